// The game's own descriptions: every sound the game plays by name exists,
// the sound list names every group, and hashes follow the inputs.
#include "assetgen/sound/Sound.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <set>

using namespace assetgen::sound;

namespace {

// Loaded once and shared by the tests; the hash test copies it before making changes.
const Library& game()
{
    static const Library lib = load(SOUND_TEST_CONTENT);
    return lib;
}

// Collects the paths for lookup by name. A set folds duplicates together, so it cannot show that a
// path was made twice.
std::set<std::string> outputPaths()
{
    std::set<std::string> s;
    for (const auto& o : outputs(game()))
        s.insert(o.path);
    return s;
}

// Fighters of the roster and the guardians: each has a group and a shout.
const char* const kFighters[] = {
    "Gromdle",       "Ezmo",      "Tolm",     "BlackPlomvar", "Wexamond",  "Dremot",        "Mirdra",
    "Balvur",        "Tessomar",  "Kulmest",  "Sorvanet",     "Tormid",    "Pelk",          "Selvo",
    "Trevik",        "Moldevar",  "Corbask",  "Olimbre",      "Dastenor",  "Pramvold",      "Volmeth",
    "Urvo",          "Belstro",   "Marvolen", "Phendrox",     "Strovane",  "JoninParvenol", "JoninPalquen",
    "JoninDelgrath", "Vemro",     "Mendrel",  "Sylvore",      "Dubrasse",  "Threlmo",       "Pellidor",
    "Lusmere",       "Bortheld",  "Yelmoth",  "Tolvey",       "Orvendal",  "Glostrum",      "GlostrumET",
    "Dravenor",      "Vestrowin", "Pelthira", "Tambrid",      "Elvondra",  "Ikro",          "Stelvorn",
    "Masked",        "Yorv",      "Delgrath", "Parvenol",     "Parvenol2", "Dulk",          "Tazmel",
    "TazmelBaryon",  "Ovrel",     "Grelmund", "Pestrav",      "Venthalor", "Drulo",         "Osve",
    "Frel",          "Fiomeld",   "Mildrev",  "Mildrev2",     "Kestrovan", "Tedrovin",      "VortselKestrovan",
    "Wurmelt",       "Palquen",   "Bravolin", "Glaswen",      "Ruvelda",   "Vesk",          "VeskMasked",
    "Quendral",      "Pelgrast",  "Helvisma", "Drisvel",      "Krendal",   "Plomvar",       "Ubro",
    "Trabelm",       "Murzhelt",  "Ostrag",
};

} // namespace

// Checks one direction only: each wanted path must be made, while further outputs are allowed.
TEST(Library, MakesEverySoundTheGamePlaysByName)
{
    const auto paths = outputPaths();
    std::vector<std::string> wanted = {
        "Audio/Menu/confirm.ogg",        "Audio/Menu/cancel.ogg",         "Audio/Menu/select.ogg",
        "Audio/Menu/battle_start.ogg",   "Audio/Menu/battle_start1.ogg",  "Audio/Menu/battle_over.ogg",
        "Audio/Menu/battle_over1.ogg",   "Audio/Menu/battle_win.ogg",     "Audio/Menu/firstBlood.mp3",
        "Audio/Menu/kill4.ogg",          "Audio/Effect/poof.ogg",         "Audio/Effect/poof2.ogg",
        "Audio/Effect/suzou_effect.ogg", "Audio/Frel/ink_mouse.ogg",      "Audio/Music/intro_music.ogg",
        "Audio/Music/credits_music.ogg", "Audio/Music/loading_music.ogg",
    };
    // Adds kill2_1 to kill2_4 and kill3_1 to kill3_4; kill4 has no variants and stands in the list
    // above.
    for (int n = 2; n <= 3; ++n)
        for (int k = 1; k <= 4; ++k)
            wanted.push_back("Audio/Menu/kill" + std::to_string(n) + "_" + std::to_string(k) + ".ogg");
    for (int t = 1; t <= 15; ++t)
        wanted.push_back("Audio/Music/Battle" + std::to_string(t) + ".ogg");
    // The file name is built from the fighter's name, so the spelling and case in kFighters must
    // match the descriptions exactly.
    for (const char* f : kFighters)
        wanted.push_back(std::string("Audio/Ougis/") + f + "_ougis.ogg");
    for (const auto& w : wanted)
        EXPECT_TRUE(paths.count(w)) << w;
}

TEST(Library, SoundListParsesAndNamesEveryGroup)
{
    const std::string xml = listXml(game());
    tinyxml2::XMLDocument doc;
    // Fatal, since the walk below needs a parsed document and its root element.
    ASSERT_EQ(doc.Parse(xml.c_str(), xml.size()), tinyxml2::XML_SUCCESS);
    const auto* root = doc.RootElement();
    ASSERT_NE(root, nullptr);
    const auto paths = outputPaths();
    std::map<std::string, int> groups;
    for (const auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // The game reads the first attribute as the group and the text as the path.
        ASSERT_NE(e->FirstAttribute(), nullptr);
        // GetText() returns null for an element without text, and building a std::string from null
        // for the lookup is undefined, so this has to stop the test first.
        ASSERT_NE(e->GetText(), nullptr);
        // Counts the entries of each group; the first use of a name starts it at 0.
        groups[e->FirstAttribute()->Value()]++;
        // The opposite direction to the test above: nothing may be listed unless it is also made.
        EXPECT_TRUE(paths.count(e->GetText())) << "listed but not made: " << e->GetText();
    }
    EXPECT_GT(groups["Effect"], 0);
    // Forms and summons with sounds of their own have a shout too.
    EXPECT_GE(groups["Ougis"], int(std::size(kFighters)));
    // Reading a missing group through operator[] inserts it with 0, so an absent fighter fails the
    // comparison and is named in the message.
    for (const char* f : kFighters)
        EXPECT_GT(groups[f], 0) << f;
    EXPECT_GT(groups["Frel"], 0);
    // Uses count() because operator[] would create the empty group it is checking for.
    EXPECT_EQ(groups.count(""), 0u);
}

TEST(Library, HashesAreStableUniqueAndFollowTheInputs)
{
    const auto first = outputs(game());
    // Loads the descriptions afresh instead of reusing the shared library, so the comparison
    // covers loading as well as hashing.
    const auto again = outputs(load(SOUND_TEST_CONTENT));
    // The loop indexes both lists by position, so they must be equally long.
    ASSERT_EQ(first.size(), again.size());
    std::set<std::string> hashes;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, again[i].path);
        EXPECT_EQ(first[i].hash, again[i].hash) << first[i].path;
        hashes.insert(first[i].hash);
    }
    // A shared hash would make the set smaller than the list.
    EXPECT_EQ(hashes.size(), first.size());

    // A copy, so the shared library keeps its values for the other tests.
    Library changed = game();
    // Small edits to inputs, a pitch of 1.01 and one more beat a minute, must be enough to change
    // a hash. The paths stay as they were, so outputs can be paired by position.
    changed.effects[0].params["pitch"] = 1.01;
    changed.tunes[0].bpm += 1;
    const auto after = outputs(changed);
    for (size_t i = 0; i < after.size(); ++i) {
        // The index counts separately within effects and within tunes, so 0 turns up once in each.
        const bool touched = after[i].index == 0; // the first effect and the first tune
        // Comparing two booleans tests both ways: an edited output must get a new hash, and an
        // untouched one must keep its old hash.
        EXPECT_EQ(after[i].hash != first[i].hash, touched) << after[i].path;
    }
}
