// The composer's scores: in key, phrased, looping on the tonic, and distinct
// from tune to tune.
#include "Composer.h"

#include <gtest/gtest.h>

#include <set>

using namespace assetgen::sound;

namespace {

// The library is loaded on the first call and kept for the life of the process, so the tests here
// share one read-only copy. A test that wants to change a tune has to copy it first.
const Library& game()
{
    static const Library lib = load(SOUND_TEST_CONTENT);
    return lib;
}

// Rounds to the nearest semitone before folding into 0..11. The second modulo is there because %
// keeps the sign of its left side in C++: -1 % 12 is -1, and (-1 + 12) % 12 gives 11.
int pitchClass(float midi) { return (int(std::lround(midi)) % 12 + 12) % 12; }

// Semitones above the tonic for the seven degrees of each mode. The lookup uses at(), which throws
// on a missing name, so a mode used by a tune needs a row here.
const std::map<std::string, std::vector<int>> kModeSteps = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},  {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
};
// Pitch class of each key's tonic, counted from C = 0; also read through at().
const std::map<std::string, int> kTonic = {{"C", 0},  {"C#", 1}, {"D", 2}, {"Eb", 3},  {"E", 4}, {"F", 5},
                                           {"F#", 6}, {"G", 7},  {"A", 9}, {"Bb", 10}, {"B", 11}};

} // namespace

TEST(Composer, EveryTuneStaysInItsKeyAndLoopsFromDominantToTonic)
{
    for (const auto& t : game().tunes) {
        const Score s = compose(t, game().motifs);
        const int tonic = kTonic.at(t.key);
        std::set<int> scale;
        // For D minor the tonic is 2 and the steps give 2, 4, 5, 7, 9, 10 and 0, the last from (2
        // + 10) % 12.
        for (int st : kModeSteps.at(t.mode))
            scale.insert((tonic + st) % 12);
        // Minor modes borrow the raised leading note over the dominant.
        const int leading = (tonic + 11) % 12;
        std::set<Role> roles;
        for (const auto& n : s.notes) {
            roles.insert(n.role);
            // Percussion carries no key, so it skips the pitch check and the two timing checks
            // below. Its role has been recorded already, which lets the drum part count as
            // present.
            if (n.role == Role::Drum || n.role == Role::Cymbal)
                continue;
            const int pc = pitchClass(n.midi);
            EXPECT_TRUE(scale.count(pc) || pc == leading) << t.path << " note " << n.midi << " at " << n.start;
            EXPECT_GT(n.seconds, 0) << t.path;
            EXPECT_LE(n.start, s.seconds) << t.path;
        }
        for (Role r : {Role::Lead, Role::Harmony, Role::Bass, Role::Drum})
            EXPECT_TRUE(roles.count(r)) << t.path << " lacks a part";

        // The bass's first note is the tonic; a looping tune's last bar sits on the dominant.
        const ScoreNote* first = nullptr;
        // Both pointers follow the order of s.notes, not a comparison of start times.
        const ScoreNote* last = nullptr;
        for (const auto& n : s.notes)
            if (n.role == Role::Bass) {
                first = first ? first : &n;
                last = &n;
            }
        ASSERT_TRUE(first && last) << t.path;
        EXPECT_EQ(pitchClass(first->midi), tonic) << t.path;
        // A beat is 60 / bpm seconds, so a bar at 120 bpm lasts 2 s in four and 1.5 s in a waltz.
        const double barSeconds = 60.0 / t.bpm * (t.groove == "waltz" ? 3 : 4);
        if (t.loop) {
            const ScoreNote* lastBarFirst = nullptr;
            // Finds the first bass note of the final bar; the 0.01 s of slack keeps a note on the
            // bar line from being missed through rounding.
            for (const auto& n : s.notes)
                if (n.role == Role::Bass && n.start >= s.seconds - barSeconds - 0.01) {
                    lastBarFirst = &n;
                    break;
                }
            ASSERT_NE(lastBarFirst, nullptr) << t.path;
            // The dominant lies seven semitones up: for A, (9 + 7) % 12 = 4, which is E.
            EXPECT_EQ(pitchClass(lastBarFirst->midi), (tonic + 7) % 12) << t.path;
        } else {
            EXPECT_EQ(pitchClass(last->midi), tonic) << t.path << " should end at home";
        }
        // Whole bars: the loop point falls on a downbeat.
        const double bars = s.seconds / barSeconds;
        EXPECT_NEAR(bars, std::round(bars), 1e-6) << t.path;
    }
}

TEST(Composer, PhrasesEndOnHeldNotesAndTunesDiffer)
{
    std::set<std::vector<int>> openings;
    for (const auto& t : game().tunes) {
        const Score s = compose(t, game().motifs);
        const double bar = 60.0 / t.bpm * (t.groove == "waltz" ? 3 : 4);
        // A melody (the lead, or the bridge's counter line) holds a note at
        // least a half bar long in bars 4 and 8 of each section.
        for (int sectionStart = 0; (sectionStart + 8) * bar <= s.seconds + 1e-6; sectionStart += 8)
            for (int phraseEnd : {3, 7}) {
                // Bars count from 0 here, so 3 and 7 are bars 4 and 8. With 2 s bars, the end of
                // the first section spans 30 - 16 = 14 s to 16 s. Only complete eight-bar sections
                // are visited.
                const double from = (sectionStart + phraseEnd) * bar, to = from + bar;
                bool held = false;
                // One note is enough. The threshold in code is 0.4 of a bar, 0.8 s in a 2 s bar,
                // so a half-bar note played slightly short still passes.
                for (const auto& n : s.notes)
                    if ((n.role == Role::Lead || n.role == Role::Counter) && n.start >= from - 0.01 && n.start < to &&
                        n.seconds >= bar * 0.4)
                        held = true;
                EXPECT_TRUE(held) << t.path << " bar " << sectionStart + phraseEnd + 1;
            }
        std::vector<int> opening;
        for (const auto& n : s.notes)
            if (n.role == Role::Lead && opening.size() < 8)
                opening.push_back(int(std::lround(n.midi)));
        openings.insert(opening);
    }
    // The set drops duplicates, so the sizes match only if no two openings are equal. Absolute
    // pitches are compared and rhythm is not: the same melody in another key counts as different.
    EXPECT_EQ(openings.size(), game().tunes.size()) << "two tunes open with the same melody";
}

TEST(Composer, SameSeedSameScoreOtherSeedOtherMelody)
{
    Tune t = game().tunes.back();
    // With no motif named, the tune can be composed with the empty motif collection passed below.
    t.motif.clear();
    const Score a = compose(t, {}), b = compose(t, {});
    // Fatal on purpose, since the loop indexes both scores by the size of the first.
    ASSERT_EQ(a.notes.size(), b.notes.size());
    for (size_t i = 0; i < a.notes.size(); ++i)
        EXPECT_EQ(a.notes[i].midi, b.notes[i].midi);
    // Only the seed changes, and only lead pitches are compared, so a difference in another part
    // alone would not satisfy the test.
    t.seed += 1;
    const Score c = compose(t, {});
    std::vector<float> la, lc;
    for (const auto& n : a.notes)
        if (n.role == Role::Lead)
            la.push_back(n.midi);
    for (const auto& n : c.notes)
        if (n.role == Role::Lead)
            lc.push_back(n.midi);
    EXPECT_NE(la, lc);
}
