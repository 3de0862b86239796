#pragma once
// Synthesis building blocks. A sound is a buffer of float samples at 44.1 kHz
// (stereo interleaved when it has two channels). Everything is deterministic:
// noise comes from a seeded generator.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

inline constexpr int kRate = 44100;

struct Buffer
{
    int channels = 1;
    std::vector<float> samples; // frames * channels

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
    void resizeSeconds(double s)
    {
        samples.assign(static_cast<size_t>(s * kRate) * static_cast<size_t>(channels), 0.f);
    }
    // Adds a mono signal at frame offset `at`, panned (-1 left .. 1 right) when stereo.
    void mix(const std::vector<float>& mono, size_t at, float gain, float pan = 0);
};

class Noise
{
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1) {}
    float next() // -1..1, xorshift
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_) / 2147483648.f - 1.f;
    }

private:
    std::uint32_t s_;
};

// One-pole and state-variable filters.
struct Lowpass
{
    float z = 0;
    float run(float x, float cutoffHz);
};
struct Bandpass
{
    float low = 0, band = 0;
    float run(float x, float hz, float q);
};

// Envelopes: attack and an exponential decay (seconds).
float envAD(double t, double attack, double decay);
// Attack, hold at sustain, release starting at length.
float envADSR(double t, double a, double d, double s, double length, double r);

double noteHz(double midi);

// Instruments: one note as a mono signal.
std::vector<float> pluck(double hz, double seconds, double bright, std::uint32_t seed);
std::vector<float> tone(double hz, double seconds, int shape, double vibrato = 0); // 0 sine 1 triangle 2 saw 3 square
std::vector<float> pad(double hz, double seconds);
std::vector<float> bassNote(double hz, double seconds);
std::vector<float> kick(double seconds = 0.35);
std::vector<float> snare(std::uint32_t seed, double seconds = 0.25);
std::vector<float> hat(std::uint32_t seed, bool open);

// Scales to a target loudness, then limits peaks so nothing clips.
void normalise(Buffer& b, double targetRmsDb, double peakDb = -1.0);

} // namespace assetgen::sound
