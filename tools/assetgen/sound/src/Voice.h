// A small formant voice: a glottal buzz with breath, shaped by three vowel
// resonances. It gives the battle cries, death cries, ultimate shouts and
// the choir its human (or beastly) colour.
#pragma once

#include "Dsp.h"

#include <vector>

namespace assetgen::sound {

enum class Vowel
{
    A,
    E,
    I,
    O,
    U
};

struct VoiceShape
{
    float startHz = 180;  // pitch at the start
    float peakHz = 0;     // pitch at `peakAt` of the way, 0 for a straight glide
    float peakAt = 0.3f;  // fraction of the length
    float endHz = 140;    // pitch at the end
    float seconds = 0.6f; // voiced length, release excluded
    Vowel vowelFrom = Vowel::A;
    Vowel vowelTo = Vowel::A;
    float attack = 0.02f;
    float release = 0.12f;
    float aspiration = 0;   // seconds of breathy "h" before the vowel
    float breath = 0.15f;   // noise mixed into the buzz, 0..1
    float roughness = 0;    // random pitch and level jitter, 0..1 (growls)
    float vibrato = 0;      // depth in semitones
    float formantScale = 1; // above 1 a smaller throat, below 1 a bigger one
};

std::vector<float> sing(const VoiceShape& v, int rate, Rng& rng);

} // namespace assetgen::sound
