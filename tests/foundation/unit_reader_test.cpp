#include "foundation/KTools.h"

#include "audio/AudioEngine.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/String.h"
#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<std::string, std::string>;
using List = std::vector<Item>;
struct Entry
{
    List data;
    List frames;
    bool operator==(const Entry&) const = default;
};

// The reader's nested arrays as plain values, checking their shape on the way: two lists an entry, one key an item.
std::vector<Entry> flatten(const engine::Array& out)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < out.count(); ++i) {
        auto* entry = out.at<engine::Array>(i);
        EXPECT_TRUE(entry && entry->count() == 2);
        if (!entry || entry->count() != 2)
            return entries;
        Entry& flat = entries.emplace_back();
        for (int list = 0; list < 2; ++list) {
            for (const auto& object : *entry->at<engine::Array>(list)) {
                auto* record = dynamic_cast<engine::Dictionary*>(object.get());
                EXPECT_TRUE(record && record->count() == 1);
                const auto* only = record->entryAt(0);
                auto* text = dynamic_cast<engine::String*>(only->second.get());
                EXPECT_TRUE(text);
                (list == 0 ? flat.data : flat.frames).emplace_back(only->first, text ? text->str() : "");
            }
        }
    }
    return entries;
}

struct Captured
{
    std::vector<std::pair<std::string, std::string>> boxes;
    std::vector<std::string> lines;
    Captured()
    {
        engine::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { boxes.emplace_back(text, title); });
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~Captured()
    {
        engine::setMessageBoxHandler(nullptr);
        engine::setLogSink(nullptr);
        engine::ReleasePool::shared().drain();
    }
    bool logged(const std::string& part) const
    {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

const std::string kData = TAZMEL_TEST_DATA "/foundation/";

TEST(UnitReader, ReadsEveryShapeOfEntry)
{
    Captured captured;
    auto* out = engine::create<engine::Array>();
    ASSERT_TRUE(KTools::readXMLToArray(kData + "unit.xml", *out));
    const std::vector<Entry> expected = {
        {{{"attackType", "nAttack"}, {"attackValue", "1200"}, {"cd", "3"}},
         {{"f", "Runner_Attack_01"}, {"setAttackBox", "n_hit"}, {"f", "Runner_Attack_02"}}},
        {{}, {}},
        // An "f" keeps its key whatever attributes it carries.
        {{}, {{"f", "Runner_Walk_01"}, {"f", "Runner_Walk_01"}}},
        // Two data lists go into one, in file order; the first attribute names the key; entities are decoded and
        // whitespace kept.
        {{{"first", "1"}, {"second", "2"}, {"third", " spaced & <kept> "}}, {}},
        // Items without a key are skipped; items without text hold the empty text.
        {{{"noText", ""}, {"nested", ""}}, {{"f", ""}}},
    };
    EXPECT_EQ(flatten(*out), expected);
    EXPECT_TRUE(captured.boxes.empty());
}

TEST(UnitReader, AppendsToWhatTheArrayHolds)
{
    Captured captured;
    auto* out = engine::create<engine::Array>();
    ASSERT_TRUE(KTools::readXMLToArray(kData + "empty_root.xml", *out));
    EXPECT_EQ(out->count(), 0u);
    ASSERT_TRUE(KTools::readXMLToArray(kData + "unit.xml", *out));
    ASSERT_TRUE(KTools::readXMLToArray(kData + "unit.xml", *out));
    EXPECT_EQ(out->count(), 10u);
}

// Every failure shows its box, is logged naming the file, returns false and leaves what the caller already had.
TEST(UnitReader, BadFilesShowTheirBoxAndLeaveTheArray)
{
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("tazmel_reader_empty_" + std::to_string(::getpid()) + ".xml");
    std::ofstream(empty.string()).close();
    const struct
    {
        std::string path;
        std::string text;
        std::string title;
    } cases[] = {
        {kData + "missing.xml", "Data " + kData + "missing.xml is null", "Read XML Error"},
        {empty.string(), "Data " + empty.string() + " is null", "Read XML Error"},
        {kData + "malformed.xml", "XML Error: XML_ERROR_MISMATCHED_ELEMENT", "Parse XML Error"},
        {kData + "no_root.xml", "XML Error: XML_ERROR_EMPTY_DOCUMENT", "Parse XML Error"},
    };
    for (const auto& c : cases) {
        Captured captured;
        auto* out = engine::create<engine::Array>();
        out->add(engine::create<engine::String>("kept"));
        EXPECT_FALSE(KTools::readXMLToArray(c.path, *out)) << c.path;
        ASSERT_EQ(captured.boxes.size(), 1u) << c.path;
        EXPECT_EQ(captured.boxes[0].first, c.text);
        EXPECT_EQ(captured.boxes[0].second, c.title);
        // The parser's box names no file; a log line always does.
        EXPECT_TRUE(captured.logged(c.path)) << "no line names " << c.path;
        ASSERT_EQ(out->count(), 1u);
        EXPECT_EQ(out->at<engine::String>(0)->str(), "kept");
    }
    std::filesystem::remove(empty);
}

// The sound list: only with "isPreload" on, only the exact group, and only items with both a group and a file.
// Missing sound files are reported by the audio engine by name, which shows what it was asked to load.
TEST(SoundList, PreloadsTheExactGroupWhenAllowed)
{
    namespace fs = std::filesystem;
    const fs::path saved = fs::temp_directory_path() / ("tazmel_sound_list_" + std::to_string(::getpid()));
    fs::remove_all(saved);
    auto& files = engine::FileUtils::shared();
    const std::string oldRoot = files.getAssetRoot();
    files.setAssetRoot(kData + "assets");
    files.setWritablePath(saved.string());
    engine::UserDefaults::shared().reload();
    engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);

    {
        Captured captured;
        KTools::prepareFileOGG("Gromdle", false);
        EXPECT_FALSE(captured.logged("gromdle_hit.ogg")) << "preloaded with isPreload off";
    }
    engine::UserDefaults::shared().setBoolForKey("isPreload", true);
    {
        Captured captured;
        KTools::prepareFileOGG("gromdle", false);
        EXPECT_FALSE(captured.logged("gromdle_hit.ogg")) << "the group matched in another letter case";
    }
    {
        Captured captured;
        KTools::prepareFileOGG("Gromdle", false);
        EXPECT_TRUE(captured.logged("gromdle_hit.ogg"));
        EXPECT_TRUE(captured.logged("gromdle_cry.ogg"));
        EXPECT_FALSE(captured.logged("effect_boom.ogg"));
        EXPECT_FALSE(captured.logged("no_group.ogg"));
    }

    engine::AudioEngine::shared().end();
    files.setAssetRoot(oldRoot);
    files.setWritablePath("");
    engine::UserDefaults::shared().reload();
    fs::remove_all(saved);
}

} // namespace
