// The synthesised instruments that the music and the stingers play: each
// renders one note into a mono buffer, release tail included. Pitched
// patches take a frequency; drums ignore it or use it as a tuning.
#pragma once

#include "Dsp.h"

#include <string>
#include <vector>

namespace assetgen::sound {

enum class Patch
{
    Brass,   // two detuned saws through a swelling low-pass
    Lead,    // bright saw lead with delayed vibrato
    Reed,    // narrow pulse through a resonant low-pass, woody
    Flute,   // sine and breath with vibrato
    Bell,    // two-operator FM with a falling index
    Pluck,   // plucked string
    Harp,    // bright plucked string with a long ring
    Pad,     // slow detuned saws, dark
    Strings, // saw ensemble with a medium bow attack
    Organ,   // drawbar-like sines
    Choir,   // formant "ah" voices
    BassSynth,
    BassPluck,
    BassFm,
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Tom,
    Crash,
    Timpani,
    Shaker,
    Clap,
};

// Looks up a patch by the name used in descriptions ("brass", "bell", ...).
bool patchByName(const std::string& name, Patch& out);
const std::vector<std::string>& melodicPatchNames();
const std::vector<std::string>& bassPatchNames();

struct Note
{
    float hz = 440;
    float seconds = 0.5f; // how long the key is held
    float velocity = 1;   // 0..1
};

// Renders the note at `rate` (noise and detune drawn from `rng`).
std::vector<float> play(Patch patch, const Note& note, int rate, Rng& rng);

} // namespace assetgen::sound
