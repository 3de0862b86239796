/*
 * Builds a voice from a source and a filter: a sawtooth mixed with noise passes through three
 * resonant bands that glide from one vowel to another. The sound runs through a breathy lead-in,
 * the voiced part and a release, and their sum sets the buffer length.
 */
#include "Voice.h"

#include <algorithm>
#include <array>

namespace assetgen::sound {

namespace {

struct Formants
{
    std::array<float, 3> hz;
    std::array<float, 3> gain;
};

// Resonances of an adult throat for each vowel.
constexpr Formants kVowels[] = {
    {{730, 1090, 2440}, {1.0f, 0.50f, 0.25f}}, // A
    {{530, 1840, 2480}, {1.0f, 0.45f, 0.30f}}, // E
    {{300, 2250, 3000}, {1.0f, 0.30f, 0.25f}}, // I
    {{570, 840, 2410}, {1.0f, 0.60f, 0.15f}},  // O
    {{320, 870, 2240}, {1.0f, 0.35f, 0.10f}},  // U
};
// Dividing a formant's frequency by its width gives the filter's q: 730 / 90 is about 8.1.
constexpr float kBandwidthHz[] = {90, 110, 160};

float contour(const VoiceShape& v, float u)
{
    // A peak of zero or less means a plain glide from start to end. Otherwise peakAt must stay
    // below 1, or the last division fails.
    if (v.peakHz <= 0)
        return expGlide(v.startHz, v.endHz, u);
    if (u < v.peakAt)
        return expGlide(v.startHz, v.peakHz, u / v.peakAt);
    return expGlide(v.peakHz, v.endHz, (u - v.peakAt) / (1.0f - v.peakAt));
}

} // namespace

std::vector<float> sing(const VoiceShape& v, int rate, Rng& rng)
{
    const float total = v.aspiration + v.seconds + v.release;
    std::vector<float> out(size_t(total * float(rate)), 0.0f);
    Osc glottis;
    std::array<Svf, 3> bands;
    Svf hiss;
    float jitter = 0, jitterTarget = 0;
    // The vowel's numeric value picks the row, so the enum and the table must keep the same order.
    const Formants& a = kVowels[int(v.vowelFrom)];
    const Formants& b = kVowels[int(v.vowelTo)];
    // Pitch and resonances move at a control rate; the buzz and filters run per sample.
    constexpr size_t kControlEvery = 16;
    float hz = v.startHz;
    std::array<float, 3> formantHz{}, formantGain{};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float tv = t - v.aspiration;
        if (i % kControlEvery == 0) {
            // Clamping holds the first vowel during the lead-in and the last one during the
            // release.
            const float u = clamp01(tv / v.seconds);
            if (i % 64 == 0)
                jitterTarget = rng.bipolar() * v.roughness;
            jitter += 0.3f * (jitterTarget - jitter);
            const float semis = v.vibrato * fastSine(5.5f * t) + 1.5f * jitter;
            hz = contour(v, u) * std::exp2(semis / 12.0f);
            for (size_t k = 0; k < 3; ++k) {
                formantHz[k] = lerp(a.hz[k], b.hz[k], u) * v.formantScale;
                formantGain[k] = lerp(a.gain[k], b.gain[k], u);
            }
        }
        const float buzz = glottis.saw(hz, rate) * (1.0f + 0.6f * jitter);
        const float noise = rng.bipolar();
        const float voiced = tv < 0 ? 0.0f : adsr(tv, v.seconds, v.attack, 0.1f, 0.85f, v.release);
        // The puff rises over 20 ms, holds until voicing starts, then fades over 30 ms: at tv =
        // 0.015 it is at half level.
        const float h =
            v.aspiration > 0 && tv < 0.03f ? clamp01(t / 0.02f) * (tv < 0 ? 1.0f : 1.0f - tv / 0.03f) : 0.0f;
        const float src = voiced * (buzz * (1.0f - v.breath) + noise * v.breath) + 0.6f * h * noise;
        float y = 0;
        for (size_t k = 0; k < 3; ++k)
            y += formantGain[k] * bands[k].process(src, formantHz[k], formantHz[k] / kBandwidthHz[k], rate, Svf::Band);
        y += 0.05f * hiss.process(src, 4500.0f, 0.7f, rate, Svf::High);
        out[i] = 0.8f * y;
    }
    return out;
}

} // namespace assetgen::sound
