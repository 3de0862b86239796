/*
 * Generates notes and drum hits as mono float samples, adds them into a buffer and brings the
 * finished buffer to a set loudness. The generators shape an oscillator or seeded noise with
 * envelopes and filters whose state is local to the call, so the same arguments give the same
 * samples. Buffer::mix needs a buffer that is already sized, since it drops what falls past the
 * end. normalise rewrites the samples in place and belongs after the last mix, because later
 * additions could pass its ceiling.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

namespace {
constexpr double kTau = 2 * M_PI;
}

void Buffer::mix(const std::vector<float>& mono, size_t at, float gain, float pan)
{
    const size_t n = frames();
    // Equal-power panning: the squares of l and r add up to 1, so a sound keeps its loudness as it
    // moves. The centre gives about 0.707 a side. Outside -1..1 one of the roots would be of a
    // negative number.
    const float l = channels == 2 ? std::sqrt(0.5f * (1 - pan)) : 1,
                r = channels == 2 ? std::sqrt(0.5f * (1 + pan)) : 1;
    for (size_t i = 0; i < mono.size() && at + i < n; ++i) {
        const float v = mono[i] * gain;
        if (channels == 2) {
            samples[2 * (at + i)] += v * l;
            samples[2 * (at + i) + 1] += v * r;
        } else {
            samples[at + i] += v;
        }
    }
}

float Lowpass::run(float x, float hz)
{
    // The share of the gap to the input closed in one sample, about 0.18 at 1400 Hz. The
    // exponential form keeps it between 0 and 1 for cutoffs from 0 up, so the output never
    // overshoots.
    const float a = 1 - std::exp(static_cast<float>(-kTau * hz / kRate));
    z += a * (x - z);
    return z;
}

float Bandpass::run(float x, float hz, float q)
{
    // The cap at a sixth of the rate (7350 Hz) holds f at 1 or below; larger steps can make this
    // kind of filter unstable.
    const float f = 2 * std::sin(static_cast<float>(M_PI * std::min(double(hz), kRate / 6.0) / kRate));
    low += f * band;
    const float high = x - low - band / q;
    band += f * high;
    return band;
}

float envAD(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

float envADSR(double t, double a, double d, double s, double length, double r)
{
    double v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1 - (1 - s) * (t - a) / d;
    else
        v = s;
    // The release scales whatever level the earlier stages give, so a note shorter than its attack
    // still fades without a jump.
    if (t > length)
        v *= std::exp(-(t - length) / r);
    return static_cast<float>(v);
}

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

std::vector<float> pluck(double hz, double seconds, double bright, std::uint32_t seed)
{
    // A plucked string: a short noise burst through a tuned delay loop.
    Noise n(seed);
    // The loop length is a whole number of samples, so pitch is rounded: 440 Hz gives 100 samples
    // instead of 100.2.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    std::vector<float> line(period);
    for (auto& v : line)
        v = n.next();
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    const float keep = 0.5f + 0.49f * static_cast<float>(bright);
    float prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t k = i % period;
        const float v = line[k];
        // Blending with the previous unfiltered sample wears off treble on each pass round the
        // loop. Bright 1 keeps 0.99 of the sample itself, bright 0 averages the two; the last
        // factor makes even low tones die away.
        const float next = (v * keep + prev * (1 - keep)) * 0.996f;
        prev = v;
        line[k] = next;
        out[i] = v * envADSR(double(i) / kRate, 0.002, 0.05, 0.9, seconds - 0.05, 0.04);
    }
    return out;
}

std::vector<float> tone(double hz, double seconds, int shape, double vibrato)
{
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Phase is summed step by step so that vibrato bends the pitch without jumps in the wave.
        // The vibrato grows to full depth over the first third of a second.
        ph += hz * (1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t * 3)) / kRate;
        const double p = ph - std::floor(ph);
        double v;
        switch (shape) {
        case 1:
            v = 4 * std::abs(p - 0.5) - 1;
            break;
        case 2:
            v = 2 * p - 1;
            break;
        case 3:
            v = p < 0.5 ? 0.8 : -0.8;
            break;
        default:
            v = std::sin(kTau * p);
        }
        out[i] = static_cast<float>(v);
    }
    return out;
}

std::vector<float> pad(double hz, double seconds)
{
    // The extra 0.6 s holds the release, so the result is longer than the note and overlaps the
    // next one.
    std::vector<float> out(static_cast<size_t>((seconds + 0.6) * kRate));
    Lowpass lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        // Three saws slightly out of tune beat slowly against each other: 440 Hz sounds with
        // 438.24 and 442.2 Hz.
        for (double d : {-0.004, 0.0, 0.005}) {
            const double p = hz * (1 + d) * t;
            v += 2 * (p - std::floor(p)) - 1;
        }
        out[i] = lp.run(static_cast<float>(v / 3), 1400) * envADSR(t, 0.25, 0.3, 0.7, seconds, 0.3);
    }
    return out;
}

std::vector<float> bassNote(double hz, double seconds)
{
    std::vector<float> out(static_cast<size_t>((seconds + 0.1) * kRate));
    Lowpass lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double p = hz * t;
        const double v = 0.6 * std::sin(kTau * p) + 0.4 * (2 * (p - std::floor(p)) - 1);
        // The cutoff falls from 1800 Hz towards 300 Hz, which gives a bright attack and a dull
        // body.
        out[i] = lp.run(static_cast<float>(v), static_cast<float>(300 + 1500 * std::exp(-t * 12))) *
                 envADSR(t, 0.005, 0.1, 0.75, seconds, 0.05);
    }
    return out;
}

std::vector<float> kick(double seconds)
{
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch drops from 155 Hz towards 45 Hz and is near 50 Hz after 0.1 s.
        ph += (45 + 110 * std::exp(-t * 30)) / kRate;
        out[i] = static_cast<float>(std::sin(kTau * ph) * std::exp(-t * 9));
    }
    return out;
}

std::vector<float> snare(std::uint32_t seed, double seconds)
{
    Noise n(seed);
    Bandpass bp;
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const float body = static_cast<float>(std::sin(kTau * 190 * t) * std::exp(-t * 25));
        out[i] = (bp.run(n.next(), 3000, 0.8f) * 1.6f * static_cast<float>(std::exp(-t * 16)) + body * 0.5f);
    }
    return out;
}

std::vector<float> hat(std::uint32_t seed, bool open)
{
    Noise n(seed);
    std::vector<float> out(static_cast<size_t>((open ? 0.25 : 0.06) * kRate));
    float prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = n.next();
        const float high = x - prev;
        prev = x;
        out[i] = high * 0.5f * static_cast<float>(std::exp(-double(i) / kRate * (open ? 12 : 60)));
    }
    return out;
}

void normalise(Buffer& b, double targetRmsDb, double peakDb)
{
    double sum = 0;
    float peak = 0;
    for (float v : b.samples) {
        sum += double(v) * v;
        peak = std::max(peak, std::abs(v));
    }
    if (b.samples.empty() || peak <= 0)
        return;
    const double rms = std::sqrt(sum / b.samples.size());
    double gain = std::pow(10.0, targetRmsDb / 20) / rms;
    const double ceiling = std::pow(10.0, peakDb / 20);
    // Soft-limit what would pass the ceiling instead of lowering everything.
    for (float& v : b.samples) {
        const double x = v * gain;
        const double knee = ceiling * 0.8;
        if (std::abs(x) > knee) {
            // At the knee the tanh curve has slope 1, so it joins the straight part smoothly, and
            // it levels off at the ceiling. With a -1 dB peak the knee is 0.713, and a sample of
            // 1.0 becomes about 0.878.
            const double over = (std::abs(x) - knee) / (ceiling - knee);
            v = static_cast<float>(std::copysign(knee + (ceiling - knee) * std::tanh(over), x));
        } else {
            v = static_cast<float>(x);
        }
    }
}

} // namespace assetgen::sound
