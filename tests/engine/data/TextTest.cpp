/*
 * Checks how locale names and the environment select a language, and how a string table is read
 * from a property list. The language tests need no fixture, but one changes variables of the whole
 * process and must put them back. The table test runs on Scratch: put() writes the file under the
 * asset root, the table is read by its relative name, and faults collects what was reported.
 */
#include "Scratch.h"
#include "core/Language.h"
#include "core/StringTable.h"

#include <cstdlib>

using engine::LanguageType;

TEST(Language, FromLocaleNames)
{
    // Region, encoding and modifier do not matter: "pt_BR.UTF-8@euro" is judged by "pt". Both "in"
    // and "ID" give Indonesian, and an unknown code such as "xx" falls back to English.
    struct Case
    {
        const char* locale;
        LanguageType language;
    } cases[] = {
        {"", LanguageType::English},
        {"C", LanguageType::English},
        {"POSIX", LanguageType::English},
        {"en_US.UTF-8", LanguageType::English},
        {"zh_CN.UTF-8", LanguageType::Chinese},
        {"zh_TW", LanguageType::Chinese},
        {"id_ID.UTF-8", LanguageType::Indonesian},
        {"in", LanguageType::Indonesian},
        {"ID", LanguageType::Indonesian},
        {"pt_BR.UTF-8@euro", LanguageType::Portuguese},
        {"xx_YY", LanguageType::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(engine::languageFromLocale(c.locale), c.language);
    }
    // The numbers are pinned, so inserting or reordering enumerators ahead of these fails here.
    EXPECT_EQ(static_cast<int>(LanguageType::Chinese), 1);
    EXPECT_EQ(static_cast<int>(LanguageType::Indonesian), 13);
    EXPECT_EQ(engine::languageCode(LanguageType::Indonesian), "id");
}

TEST(Language, TheEnvironmentIsWeighedLikeTheCLibraryDoes)
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies are kept because later setenv calls may invalidate what getenv returned; nullopt
    // tells an unset variable from an empty one.
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names)
        saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);

    // The first non-empty variable decides: "en_GB" in LC_ALL gives English although the other two
    // name Chinese and Indonesian.
    struct Case
    {
        const char *all, *messages, *lang;
        LanguageType language;
    } cases[] = {
        {nullptr, nullptr, nullptr, LanguageType::English}, {nullptr, nullptr, "id_ID.UTF-8", LanguageType::Indonesian},
        {nullptr, "zh_CN", "id_ID", LanguageType::Chinese}, {"en_GB", "zh_CN", "id_ID", LanguageType::English},
        {"", "", "zh_CN", LanguageType::Chinese}, // empty variables count as unset
    };
    for (const auto& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            // Null has to unset the variable, or the value of the previous row would leak into
            // this one.
            if (values[i])
                ::setenv(names[i], values[i], 1);
            else
                ::unsetenv(names[i]);
        }
        // A non-fatal check, so a failing row still reaches the loop that restores the
        // environment.
        EXPECT_EQ(engine::currentLanguage(), c.language) << (c.lang ? c.lang : "none");
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

using StringTableTest = Scratch;

TEST_F(StringTableTest, ReadsTextsByKeyAndSurvivesBadFiles)
{
    put("Config/strings-en.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ComingSoon</key><string>Not in stock yet</string>
    <key>Gear0</key><string>Line one
line two</string>
    <key>Count</key><integer>3</integer>
    <key>Nested</key><dict><key>a</key><string>b</string></dict>
</dict>
</plist>)");
    const auto table = engine::StringTable::read("Config/strings-en.xml");
    EXPECT_EQ(table.get("ComingSoon"), "Not in stock yet");
    EXPECT_EQ(table.get("Gear0"), "Line one\nline two");
    // A number is handed out as its text.
    EXPECT_EQ(table.get("Count"), "3");
    EXPECT_EQ(table.find("Nested"), nullptr) << "a dictionary is not a text";
    EXPECT_EQ(table.get("Missing", "?"), "?");
    // Skipping the nested dictionary does not count as a fault.
    EXPECT_TRUE(faults.empty());

    // Well-formed, but its root is an array; strings-zz.xml is never written, so the loop covers a
    // wrong shape and an absent file.
    put("Config/strings-in.xml", "<plist><array><string>x</string></array></plist>");
    for (const char* name : {"Config/strings-zz.xml", "Config/strings-in.xml"}) {
        faults.clear();
        const auto bad = engine::StringTable::read(name);
        EXPECT_TRUE(bad.empty());
        EXPECT_EQ(bad.get("ComingSoon"), "");
        // Fatal, because faults[0] is read next.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(name), std::string::npos);
    }
}
