/*
 * Checks how the desktop host reads its command line and finds its folders. The option tests pass
 * argument lists through one helper and look at the action, options and message that come back.
 * The rule for the default data folder is tested on plain strings, while preparing that folder and
 * finding the assets are tested on real folders, which a fixture makes afresh before each test and
 * removes after it.
 */
#include "desktop/Options.h"
#include "desktop/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace desktop;
using Action = ParsedOptions::Action;

namespace {

// The lists hold only the arguments, without the program's name in front.
ParsedOptions parse(std::vector<const char*> arguments) { return parseOptions(arguments); }

TEST(HostOptions, ReadsEveryOptionInBothSpellings)
{
    ParsedOptions parsed = parse({"--data-dir", "/tmp/d", "--assets=/a", "--window", "800x450", "--fullscreen"});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.message;
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.assetsDir, "/a");
    EXPECT_EQ(parsed.options.windowWidth, 800);
    EXPECT_EQ(parsed.options.windowHeight, 450);
    EXPECT_TRUE(parsed.options.fullscreen);

    // No arguments at all is a valid command line and gives the default window.
    ParsedOptions defaults = parse({});
    EXPECT_EQ(defaults.action, Action::Run);
    EXPECT_EQ(defaults.options.windowWidth, 1140);
    EXPECT_EQ(defaults.options.windowHeight, 640);
    EXPECT_FALSE(defaults.options.fullscreen);
}

TEST(HostOptions, HelpAndVersionWinOverTheRest)
{
    EXPECT_EQ(parse({"--window", "800x450", "--help"}).action, Action::Help);
    EXPECT_EQ(parse({"-h"}).action, Action::Help);
    // The unknown option after --version does not turn the result into an error.
    EXPECT_EQ(parse({"--version", "--bogus"}).action, Action::Version);
    EXPECT_NE(versionText().find("tazmel "), std::string::npos);
    EXPECT_NE(usageText("tazmel").find("--data-dir DIR"), std::string::npos);
}

TEST(HostOptions, MistakesGiveOneLineNamingThem)
{
    struct Case
    {
        std::vector<const char*> arguments;
        const char* mentions;
    };
    // Where a value is wrong the message must quote the value; where it is missing, the message
    // must name the option and what it needs. 10x10 is well formed but still refused.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"fullscreen"}, "fullscreen"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--assets="}, "--assets needs a directory"},
        {{"--window", "800"}, "'800'"},
        {{"--window", "800x"}, "'800x'"},
        {{"--window", "axb"}, "'axb'"},
        {{"--window", "10x10"}, "'10x10'"},
        {{"--window", "800x450x2"}, "'800x450x2'"},
        {{"--window=-800x450"}, "'-800x450'"},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = parse(c.arguments);
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(parsed.action, Action::Error);
        EXPECT_NE(parsed.message.find(c.mentions), std::string::npos) << parsed.message;
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos);
    }
}

TEST(HostPaths, DataDirFollowsXdgThenHome)
{
    EXPECT_EQ(defaultDataDir("/x/data", "/home/u"), "/x/data/tazmel");
    EXPECT_EQ(defaultDataDir("", "/home/u"), "/home/u/.local/share/tazmel");
    // A relative XDG path is passed over as if it were unset. With neither path given, the result
    // is empty.
    EXPECT_EQ(defaultDataDir("relative", "/home/u"), "/home/u/.local/share/tazmel");
    EXPECT_EQ(defaultDataDir(nullptr, nullptr), "");
}

class HostFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name and the run's seed go into the folder's name, so the tests of this
        // fixture do not share a folder.
        root = std::filesystem::temp_directory_path() /
               ("tazmel-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off before TearDown may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(HostFiles, DataDirIsMadeOrRefused)
{
    // Neither a nor b exists yet, so missing parents must be made too. An empty result means
    // success; otherwise it is the error text.
    EXPECT_EQ(prepareDataDir((root / "a" / "b").string()), "");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "a" / "b")) << "the write test leaves nothing behind";

    std::ofstream(root / "file") << "x";
    EXPECT_NE(prepareDataDir((root / "file").string()), "");
    // A folder cannot be made below a plain file, so this fails in the file system itself.
    EXPECT_NE(prepareDataDir((root / "file" / "under").string()), "");
    EXPECT_NE(prepareDataDir(""), "");
}

// From build/release/tazmel the assets are build/assets; an empty folder is no assets.
TEST_F(HostFiles, AssetsAreFoundFromTheProgramsPlace)
{
    std::filesystem::create_directories(root / "release");
    std::filesystem::create_directories(root / "assets");
    auto candidates = assetCandidates((root / "release").string() + "/");
    // The assets folder exists but is empty, so it does not count until main.lua is written into
    // it.
    EXPECT_EQ(findAssets(candidates), "");
    std::ofstream(root / "assets" / "main.lua") << "--";
    EXPECT_EQ(findAssets(candidates), (root / "assets").string());
    // A folder inside is enough to count as assets, and the place beside the program wins over the
    // one above it.
    std::filesystem::create_directories(root / "release" / "assets" / "Maps");
    EXPECT_EQ(findAssets(candidates), (root / "release" / "assets").string());
}

} // namespace
