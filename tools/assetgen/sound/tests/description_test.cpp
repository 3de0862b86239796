// Mistakes in the descriptions stop the load with the file, the line and
// what was expected.
#include "assetgen/sound/Sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace assetgen::sound;
namespace fs = std::filesystem;

namespace {

// A scratch content folder holding one description file.
class Scratch
{
public:
    // The process id keeps parallel test runs apart and the counter keeps instances within one run
    // apart. The stream is a temporary, closed at the end of its statement, so the text is on disk
    // before load() reads the folder.
    explicit Scratch(const std::string& text)
    {
        dir_ =
            fs::temp_directory_path() / ("sound_desc_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(dir_ / "sound");
        std::ofstream(dir_ / "sound" / "test.lua") << text;
    }
    // Removes the whole folder, so anything loaded from it must not need the file after this
    // object goes.
    ~Scratch() { fs::remove_all(dir_); }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
    static inline int counter_ = 0;
};

} // namespace

TEST(Description, MistakesNameFileLineAndWhatWasExpected)
{
    // The line counts from 1 within test.lua, and the expected text is a fragment of the message
    // rather than all of it.
    struct Case
    {
        const char* text;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {"effect 'Audio/Effect/a.ogg' { 'hit' }\n\neffect 'Audio/Effect/b.ogg' { 'hitt' }\n", 3,
         "unknown recipe 'hitt': expected one of hit"},
        {"effect 'Audio/Effect/a.ogg' { 'hit', pich = 2 }\n", 1,
         "unknown parameter 'pich': expected group or one of pitch"},
        {"effect 'Audio/Effect/a.ogg' { 'hit', pitch = 'high' }\n", 1, "pitch: expected a number"},
        {"effect 'Audio/Effect/a.ogg' { 'hit', pitch = 0 }\n", 1, "expected a factor between"},
        {"effect 'Audio/Effect/a.ogg' { pitch = 2 }\n", 1, "expected the recipe's name first"},
        {"effect 'Sounds/a.wav' { 'hit' }\n", 1, "expected \"Audio/...\" ending in .ogg or .mp3"},
        {"effect 'Audio/Effect/a.ogg' { 'hit' }\neffect 'Audio/Effect/a.ogg' { 'poof' }\n", 2, "made twice (also at"},
        {"\n\ntune 'Audio/Music/x.ogg' { key = 'H' }\n", 3, "key 'H': expected one of C, C#"},
        {"tune 'Audio/Music/x.ogg' { mode = 'phrygian' }\n", 1, "mode 'phrygian': expected one of major"},
        {"tune 'Audio/Music/x.ogg' { groove = 'polka' }\n", 1, "groove 'polka': expected one of drive"},
        {"tune 'Audio/Music/x.ogg' { lead = 'kazoo' }\n", 1, "instrument 'kazoo': expected one of brass"},
        {"tune 'Audio/Music/x.ogg' { bass = 'brass' }\n", 1, "bass 'brass': expected one of synth"},
        {"tune 'Audio/Music/x.ogg' { tempo = 120 }\n", 1, "unknown setting 'tempo'"},
        {"tune 'Audio/Music/x.ogg' { motif = 'nope' }\n", 1, "motif 'nope': expected the name of a motif"},
        {"motif 'm' '1 2 q'\n", 1, "unexpected 'q'"},
        {"kit 'k' { attack = { 'slash' } }\n\nroster 'kk' { 'Ezmo' }\n", 3, "roster 'kk': unknown kit"},
        {"fighter 'Ezmo' { cry = 'loud' }\n", 1, "cry: expected a number"},
        {"fighter 'Ezmo' { swing = { 'swung' } }\n", 1, "sound 'swing': unknown recipe 'swung'"},
        {"effect 'Audio/Effect/a.ogg' { 'hit' \n\n", 3, "expected"},
        {"effect 'Audio/Effect/a.ogg'\n", 1, "expected its settings in braces"},
        {"effect 'Audio/Effect/a.ogg'\neffect 'Audio/Effect/b.ogg' { 'hit' }\n", 1, "expected its settings in braces"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, removed at the end of the pass, so no case sees another's
        // file.
        Scratch s(c.text);
        try {
            load(s.dir());
            // Reached only if load() returned. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded without complaint: " << c.text;
        } catch (const DescriptionError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("test.lua:" + std::to_string(c.line) + ":"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
            EXPECT_EQ(e.line(), c.line) << what;
        }
    }
}

TEST(Description, RosterMembersGetDistinctVoicesAndTheKitsSounds)
{
    // The kit gives no death sound, yet one is expected for Ezmo below, so a roster member gets
    // more than the kit lists. The ult entry stays under the member's folder, and the shout
    // appears separately under Ougis.
    Scratch s("kit 'k' { attack = { 'slash' }, ult = { 'ultimate' } }\nroster 'k' { 'Ezmo', 'Tolm' }\n");
    const Library lib = load(s.dir());
    // The map holds pointers into lib.effects, so lib must stay alive and unchanged while they are
    // used.
    std::map<std::string, const Effect*> byPath;
    for (const auto& e : lib.effects)
        byPath[e.path] = &e;
    // Fatal checks, because operator[] below would insert a null pointer for a missing path and
    // the test would then dereference it.
    for (const char* p : {"Audio/Ezmo/attack.ogg", "Audio/Ezmo/ult.ogg", "Audio/Ezmo/death.ogg",
                          "Audio/Ougis/Ezmo_ougis.ogg", "Audio/Tolm/attack.ogg", "Audio/Ougis/Tolm_ougis.ogg"})
        ASSERT_TRUE(byPath.count(p)) << p;
    // The group is the member's name for its own folder, but Ougis for the shout.
    EXPECT_EQ(byPath["Audio/Ezmo/attack.ogg"]->group, "Ezmo");
    EXPECT_EQ(byPath["Audio/Ougis/Ezmo_ougis.ogg"]->group, "Ougis");
    // Both members share one kit, so the difference in parameters has to come from the member.
    EXPECT_NE(byPath["Audio/Ezmo/attack.ogg"]->params, byPath["Audio/Tolm/attack.ogg"]->params);
    EXPECT_NE(byPath["Audio/Ougis/Ezmo_ougis.ogg"]->params, byPath["Audio/Ougis/Tolm_ougis.ogg"]->params);
}
