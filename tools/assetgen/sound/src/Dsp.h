// Building blocks shared by the effect recipes and the instruments: a seeded
// noise source, oscillators, a state-variable filter, envelopes, a stereo
// reverb, loudness measurement and the output limiter. Everything is plain
// float arithmetic in a fixed order, so a render is the same on every run.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::sound {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// Mono or interleaved stereo samples at a fixed rate.
struct Buffer
{
    int rate = 44100;
    int channels = 1;
    std::vector<float> data;

    size_t frames() const { return channels ? data.size() / size_t(channels) : 0; }
    double seconds() const { return double(frames()) / rate; }
};

// Seeded xorshift generator; the only source of randomness in a render.
class Rng
{
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) { next(); }
    uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    float unit() { return float(next() >> 40) / float(1 << 24); }
    // Uniform in [-1, 1).
    float bipolar() { return unit() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n > 0 ? int(next() % uint64_t(n)) : 0; }
    bool chance(float p) { return unit() < p; }

private:
    uint64_t state_;
};

inline float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// Exponential glide from a to b as t goes 0..1 (for pitch and cutoff sweeps).
inline float expGlide(float a, float b, float t) { return a * std::pow(b / a, clamp01(t)); }

// Attack then exponential decay; t and times in seconds, decay to -60 dB.
inline float hitEnv(float t, float attack, float decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-6.9f * (t - attack) / decay);
}

// Linear attack, hold at sustain, linear release after `gate` seconds.
float adsr(float t, float gate, float a, float d, float s, float r);

// sin(2 pi phase) by a short polynomial, accurate to about 3e-5: far below
// what the ear or the encoder keeps, and much cheaper than sin().
inline float fastSine(float phase)
{
    float x = phase - std::floor(phase);
    float sign = 1.0f;
    if (x >= 0.5f) {
        x -= 0.5f;
        sign = -1.0f;
    }
    const float y = kTwoPi * (x - 0.25f); // -pi/2 .. pi/2 around the crest
    const float y2 = y * y;
    // cos(y) by its Taylor series to the y^8 term.
    return sign * (1.0f + y2 * (-0.5f + y2 * (1.0f / 24.0f + y2 * (-1.0f / 720.0f + y2 * (1.0f / 40320.0f)))));
}

// Band-limited step correction for saw and pulse edges.
inline float polyBlep(float phase, float inc)
{
    if (phase < inc) {
        const float t = phase / inc;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - inc) {
        const float t = (phase - 1.0f) / inc;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Phase-accumulating oscillator with a sine and band-limited saw and pulse.
class Osc
{
public:
    void reset(float phase = 0) { phase_ = phase; }
    float sine(float hz, int rate)
    {
        const float p = phase_;
        advance(hz, rate);
        return fastSine(p);
    }
    float saw(float hz, int rate)
    {
        const float p = phase_;
        const float inc = advance(hz, rate);
        return 2.0f * p - 1.0f - polyBlep(p, inc);
    }
    float pulse(float hz, int rate, float width);

private:
    float advance(float hz, int rate)
    {
        const float inc = hz / float(rate);
        phase_ += inc;
        if (phase_ >= 1.0f || phase_ < 0.0f)
            phase_ -= std::floor(phase_);
        return inc;
    }
    float phase_ = 0;
};

// Topology-preserving state-variable filter; cutoff may move every sample.
class Svf
{
public:
    enum Mode
    {
        Low,
        Band,
        High
    };
    float process(float x, float cutoffHz, float q, int rate, Mode mode);
    void reset() { ic1_ = ic2_ = 0; }

private:
    float ic1_ = 0, ic2_ = 0;
    // Coefficients are recomputed only when the cutoff or Q moves.
    float lastCutoff_ = -1, lastQ_ = -1;
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
};

// One-pole smoother / tone control.
class OnePole
{
public:
    float low(float x, float hz, int rate)
    {
        if (hz != hz_) {
            hz_ = hz;
            a_ = 1.0f - std::exp(-kTwoPi * hz / float(rate));
        }
        z_ += a_ * (x - z_);
        return z_;
    }
    float high(float x, float hz, int rate) { return x - low(x, hz, rate); }

private:
    float z_ = 0;
    float hz_ = -1, a_ = 0;
};

// Plucked string by the delay-line-and-average method.
class PluckedString
{
public:
    PluckedString(float hz, int rate, float brightness, Rng& rng);
    float next(float damping);

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    float frac_ = 0;
    float lastIn_ = 0, lastOut_ = 0;
};

// Stereo room: parallel combs and series all-passes per side, a touch of
// pre-delay. Processes an interleaved stereo buffer of send signal in place.
void reverb(std::vector<float>& stereo, int rate, float roomSize, float damping);

// Mono convenience: adds a mono room to a mono buffer.
void reverbMono(std::vector<float>& mono, int rate, float roomSize, float damping, float wet);

// Stereo echo with cross feedback, in place.
void echo(std::vector<float>& stereo, int rate, float seconds, float feedback, float wet);

// Loudness in dB of the gated mean square of a weighted signal (all
// channels), a simple stand-in for a broadcast loudness meter: 400 ms
// blocks, quiet blocks 12 dB below the mean left out.
float loudnessDb(const Buffer& b);

// Largest absolute sample.
float peak(const Buffer& b);

// Look-ahead peak limiter to `ceiling` (linear), in place.
void limit(Buffer& b, float ceiling);

// Scales to `targetDb` loudness and limits below `ceiling`, twice so that
// the limiter's loss of level is made good.
void master(Buffer& b, float targetDb, float ceiling);

// Short fades so no file starts or ends on a step; the fade-in is kept
// shorter than any attack worth keeping.
void edgeFade(Buffer& b, float inSeconds, float outSeconds);

} // namespace assetgen::sound
