// The composer: turns a tune's settings (key, mode, tempo, groove, form,
// instruments, seed and an optional motif) into a score of timed notes.
// Sections are eight bars of two four-bar phrases; each phrase states a
// two-bar motif and answers it, the second phrase ends on a cadence, and
// every section closes on the dominant so the next one (or the loop back to
// the start) lands on the tonic. Drums follow the groove with fills at
// phrase ends and a crash at each section.
#pragma once

#include "Instruments.h"

#include "assetgen/sound/Sound.h"

#include <vector>

namespace assetgen::sound {

// What a note is for in the mix: sets its level, pan and reverb send.
enum class Role
{
    Lead,
    Counter,
    Harmony,
    Arp,
    Bass,
    Drum,
    Cymbal,
};

struct ScoreNote
{
    double start = 0;  // seconds
    float seconds = 0; // held length
    float midi = 60;
    float velocity = 1;
    Patch patch = Patch::Lead;
    Role role = Role::Lead;
};

struct Score
{
    double seconds = 0; // length of one pass, the loop point
    std::vector<ScoreNote> notes;
};

// Checks names used by a tune; returns an empty string when fine, else what
// was expected.
std::string checkTune(const Tune& tune, const std::vector<Motif>& motifs);

Score compose(const Tune& tune, const std::vector<Motif>& motifs);

// Parses a motif written as scale degrees by eighths: "1 . 3 5 - | 6 5,"
// ("." rests, "-" holds, "," after a degree drops it an octave, "'" raises
// it, "|" is only for the eye). Returns false with `error` on a bad token.
bool parseMotif(const std::string& text, std::vector<int>& degrees, std::string& error);

const std::vector<std::string>& grooveNames();
const std::vector<std::string>& modeNames();

} // namespace assetgen::sound
