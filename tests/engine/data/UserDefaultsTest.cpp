/*
 * Checks that settings reach the disk at each change, survive a reload, follow the writable folder
 * and recover from a bad file. The defaults are one shared object, so the fixture reloads them on
 * both sides of a test, and within a test reload() plays the part of a restart.
 */
#include "core/UserDefaults.h"
#include "Scratch.h"

using engine::UserDefaults;

namespace {

// Each test starts from a fresh writable folder, so the shared defaults must forget the previous one.
class UserDefaultsTest : public Scratch
{
protected:
    void SetUp() override
    {
        Scratch::SetUp();
        // Must follow the base SetUp, which switches the writable folder; otherwise values of the
        // previous folder could remain.
        UserDefaults::shared().reload();
    }
    void TearDown() override
    {
        UserDefaults::shared().reload();
        Scratch::TearDown();
    }

    // Worked out on each call, so it follows a change of the writable folder.
    std::string file() const { return engine::FileUtils::shared().getWritablePath() + UserDefaults::kFileName; }
};

} // namespace

TEST_F(UserDefaultsTest, NeverWrittenReadsFalseAndValuesSurviveARestart)
{
    auto& defaults = UserDefaults::shared();
    EXPECT_FALSE(defaults.getBoolForKey("isVoice"));
    EXPECT_TRUE(defaults.getBoolForKey("isVoice", true)) << "the fallback is for keys never written";
    // Reading with a fallback must not create the key.
    EXPECT_FALSE(defaults.hasKey("isVoice"));

    defaults.setBoolForKey("isVoice", true);
    defaults.setBoolForKey("isBGM", false);
    defaults.setIntegerForKey("volume", -7);
    // The ampersand and angle brackets are markup in XML, so they show whether text is escaped on
    // writing and restored on reading.
    defaults.setStringForKey("name", "Ash & <Oak>");
    ASSERT_TRUE(std::filesystem::exists(file())) << "changes are written at once";

    defaults.reload();
    EXPECT_TRUE(defaults.getBoolForKey("isVoice"));
    // The fallback is the opposite of the stored value, so a lost key would show as true.
    EXPECT_FALSE(defaults.getBoolForKey("isBGM", true));
    EXPECT_EQ(defaults.getIntegerForKey("volume"), -7);
    EXPECT_EQ(defaults.getStringForKey("name"), "Ash & <Oak>");

    defaults.removeKey("isVoice");
    defaults.reload();
    EXPECT_FALSE(defaults.hasKey("isVoice"));
    EXPECT_TRUE(defaults.flush());

    // Another writable folder has its own settings, and the first folder's file is left as it was.
    engine::FileUtils::shared().setWritablePath(root() + "/other");
    // No reload() comes before this: the change of folder alone must make the defaults drop the
    // old values.
    EXPECT_FALSE(defaults.hasKey("isBGM")) << "nothing is known yet in the new folder";
    defaults.setBoolForKey("isBGM", true);
    engine::FileUtils::shared().setWritablePath(root() + "/save");
    // False proves that the first folder's file was read: the other folder holds true, and a
    // missing key would give the fallback true.
    EXPECT_FALSE(defaults.getBoolForKey("isBGM", true));
}

TEST_F(UserDefaultsTest, AGarbledOrMissingFileGivesOneLineAndEmptyDefaults)
{
    struct Case
    {
        const char* what;
        const char* content; // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"truncated", "<plist><dict><key>isVoice</key><tr"},
        {"not a dictionary", "<plist><array><true/></array></plist>"},
        {"binary junk", "\x01\x02\x03\xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row's last change wrote; removing an absent file is no error.
        std::filesystem::remove(file());
        if (c.content)
            std::ofstream(file(), std::ios::binary) << c.content;
        // Emptied just before the reload, so that only lines about this row's file are counted.
        logs.clear();
        auto& defaults = UserDefaults::shared();
        defaults.reload();
        EXPECT_FALSE(defaults.getBoolForKey("isVoice"));
        EXPECT_FALSE(defaults.getBoolForKey("isBGM"));
        ASSERT_EQ(logs.size(), 1u) << "one line for the whole file, not one per key";
        EXPECT_NE(logs[0].find(UserDefaults::kFileName), std::string::npos) << logs[0];

        // The next change replaces the bad file with a good one.
        defaults.setBoolForKey("isBGM", true);
        defaults.reload();
        EXPECT_TRUE(defaults.getBoolForKey("isBGM"));
    }
}
