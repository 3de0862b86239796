/*
 * Generates, filters and measures samples: oscillators, filters and strings that keep state
 * between calls, then effects that work on whole buffers in place. An Osc, Svf or PluckedString
 * has to be called once per output sample, in order, because each call moves its state on by one
 * sample. The room and echo build their delay lines afresh in each call and never lengthen the
 * buffer, so a tail is heard only over samples the caller already has there. master ties the last
 * stage together: it measures with loudnessDb, applies gain, passes the peaks to limit and
 * measures again.
 */
#include "Dsp.h"

#include <algorithm>

namespace assetgen::sound {

// The release starts from the level reached at the gate, so a short note does not jump. With a =
// 0.1 and gate = 0.05, held gives 0.5 and the release ramps from 0.5 to 0. A zero a, d or r skips
// its stage, because the strict comparisons then never reach the division.
float adsr(float t, float gate, float a, float d, float s, float r)
{
    if (t < 0)
        return 0;
    auto held = [&](float u) {
        if (u < a)
            return u / a;
        if (u < a + d)
            return 1.0f - (1.0f - s) * (u - a) / d;
        return s;
    };
    if (t < gate)
        return held(t);
    const float from = held(gate);
    return t < gate + r ? from * (1.0f - (t - gate) / r) : 0.0f;
}

// Subtracts two band-limited saws set `width` of a cycle apart. The ramps cancel and leave width -
// 1 for the first `width` of the cycle and width for the rest, so the mean is zero: at 0.28 the
// levels are -0.72 and 0.28.
float Osc::pulse(float hz, int rate, float width)
{
    const float p = phase_;
    const float inc = advance(hz, rate);
    float q = p + (1.0f - width);
    q -= std::floor(q);
    const float a = 2.0f * p - 1.0f - polyBlep(p, inc);
    const float b = 2.0f * q - 1.0f - polyBlep(q, inc);
    return 0.5f * (a - b);
}

float Svf::process(float x, float cutoffHz, float q, int rate, Mode mode)
{
    // The cache is keyed on cutoff and Q only, so one filter has to stay at one sample rate. The
    // requested cutoff is stored unclamped, so an out-of-range request still matches on the next
    // call.
    if (cutoffHz != lastCutoff_ || q != lastQ_) {
        lastCutoff_ = cutoffHz;
        lastQ_ = q;
        // tan() runs away as the cutoff nears half the rate, so it stops at 0.45 of it, 19845 Hz
        // at 44.1 kHz.
        const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * float(rate));
        const float g = std::tan(kPi * fc / float(rate));
        k_ = 1.0f / std::max(q, 0.05f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const float k = k_;
    const float v3 = x - ic2_;
    // v1 is the band-pass and v2 the low-pass output; the two integrator states must be updated
    // after both are known.
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode) {
    case Low:
        return v2;
    case Band:
        return v1;
    case High:
        return x - k * v1 - v2;
    }
    return v2;
}

PluckedString::PluckedString(float hz, int rate, float brightness, Rng& rng)
{
    // The loop delays by the line less half a sample (the two-point average)
    // plus the all-pass's fraction, kept within 0.1 .. 1.1 samples.
    const float period = float(rate) / std::max(hz, 20.0f);
    // At 44.1 kHz and 440 Hz the period is 100.227 samples: the line gets 100 and frac_ 0.727, and
    // 100 - 0.5 + 0.727 gives the period back.
    const float whole = std::floor(period - 0.6f) + 1.0f;
    line_.resize(size_t(std::max(whole, 2.0f)));
    frac_ = period + 0.5f - float(line_.size());
    // Darker excitation for a softer pluck: noise through a one-pole.
    OnePole tone;
    const float cutoff = 300.0f + brightness * 9000.0f;
    for (auto& s : line_)
        s = tone.low(rng.bipolar(), cutoff, rate);
    // The averaging loop passes a constant offset almost undamped, so the mean of the noise is
    // taken out before it can circulate.
    float mean = 0;
    for (float s : line_)
        mean += s;
    mean /= float(line_.size());
    for (auto& s : line_)
        s -= mean;
}

float PluckedString::next(float damping)
{
    const size_t n = line_.size();
    const size_t after = pos_ + 1 == n ? 0 : pos_ + 1;
    const float cur = line_[pos_];
    const float nxt = line_[after];
    const float avg = damping * 0.5f * (cur + nxt);
    const float c = (1.0f - frac_) / (1.0f + frac_);
    // First-order all-pass: it adds the fractional delay that tunes the string without changing
    // the level of any partial. Decay comes from `damping` and the two-point average alone.
    const float ap = c * avg + lastIn_ - c * lastOut_;
    lastIn_ = avg;
    lastOut_ = ap;
    line_[pos_] = ap;
    pos_ = after;
    return cur;
}

namespace {

// Comb lengths and all-pass lengths in samples at 44.1 kHz.
constexpr int kCombs[] = {1116, 1277, 1422, 1557};
constexpr int kAllpasses[] = {556, 341};
// Extra samples, at 44.1 kHz, on each right-hand delay, so the two sides do not ring alike.
constexpr int kStereoSpread = 23;
constexpr float kPreDelaySeconds = 0.012f;

struct Comb
{
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
    // The slot is read before it is overwritten, which makes the delay the full line length.
    // `store` low-passes the feedback path, so highs die sooner as damp rises.
    float process(float x, float feedback, float damp)
    {
        const float out = line[pos];
        store = out * (1.0f - damp) + store * damp;
        line[pos] = x + store * feedback;
        if (++pos == line.size())
            pos = 0;
        return out;
    }
};

struct Allpass
{
    std::vector<float> line;
    size_t pos = 0;
    float process(float x)
    {
        const float buffered = line[pos];
        const float out = buffered - x;
        line[pos] = x + buffered * 0.5f;
        if (++pos == line.size())
            pos = 0;
        return out;
    }
};

// Replaces one interleaved channel with its wet signal only; the other channels are left alone.
// Lengths scale with the rate, so 1116 samples become 558 at 22050 Hz.
void roomChannel(std::vector<float>& io, size_t channel, size_t channels, int rate, float roomSize, float damping,
                 int spread)
{
    const float scale = float(rate) / 44100.0f;
    std::vector<Comb> combs;
    for (int len : kCombs)
        combs.push_back({std::vector<float>(size_t(float(len + spread) * scale), 0.0f)});
    std::vector<Allpass> passes;
    for (int len : kAllpasses)
        passes.push_back({std::vector<float>(size_t(float(len + spread) * scale), 0.0f)});
    // Stays within 0.7 .. 0.98, below 1, so the combs die away. At 0.98 a comb can build a steady
    // input up 50 times, which the 0.05 input scale brings down to 2.5.
    const float feedback = 0.7f + 0.28f * clamp01(roomSize);
    std::vector<float> pre(size_t(kPreDelaySeconds * float(rate)) + 1, 0.0f);
    size_t prePos = 0;
    const size_t frames = io.size() / channels;
    for (size_t i = 0; i < frames; ++i) {
        float& s = io[i * channels + channel];
        const float in = pre[prePos];
        pre[prePos] = s;
        if (++prePos == pre.size())
            prePos = 0;
        float acc = 0;
        for (auto& c : combs)
            acc += c.process(in * 0.05f, feedback, damping);
        for (auto& a : passes)
            acc = a.process(acc);
        s = acc;
    }
}

} // namespace

void reverb(std::vector<float>& stereo, int rate, float roomSize, float damping)
{
    roomChannel(stereo, 0, 2, rate, roomSize, damping, 0);
    roomChannel(stereo, 1, 2, rate, roomSize, damping, kStereoSpread);
}

void reverbMono(std::vector<float>& mono, int rate, float roomSize, float damping, float wet)
{
    // The room overwrites its input, so it works on a copy and the dry signal stays in `mono`.
    std::vector<float> send = mono;
    roomChannel(send, 0, 1, rate, roomSize, damping, 0);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] += wet * send[i];
}

void echo(std::vector<float>& stereo, int rate, float seconds, float feedback, float wet)
{
    const size_t d = std::max<size_t>(1, size_t(seconds * float(rate)));
    const size_t frames = stereo.size() / 2;
    std::vector<float> l(d, 0.0f), r(d, 0.0f);
    size_t pos = 0;
    for (size_t i = 0; i < frames; ++i) {
        const float dl = l[pos], dr = r[pos];
        const float inL = stereo[2 * i], inR = stereo[2 * i + 1];
        // Each side is fed the other's delayed output: a sound on the left repeats first on the
        // left after d frames, then on the right after 2d.
        l[pos] = inL + dr * feedback;
        r[pos] = inR + dl * feedback;
        if (++pos == d)
            pos = 0;
        stereo[2 * i] = inL + wet * dl;
        stereo[2 * i + 1] = inR + wet * dr;
    }
}

namespace {
constexpr float kBlockSeconds = 0.4f;
constexpr float kRelativeGateDb = 12.0f;
constexpr float kLowCutHz = 60.0f;
constexpr float kPresenceHz = 1500.0f;
constexpr float kPresenceBoost = 0.6f;
constexpr float kSilenceDb = -120.0f;
} // namespace

float loudnessDb(const Buffer& b)
{
    const size_t frames = b.frames();
    const size_t block = std::max<size_t>(1, size_t(kBlockSeconds * float(b.rate)));
    std::vector<double> blocks;
    std::vector<OnePole> low(size_t(b.channels) * 2), pres(size_t(b.channels));
    double acc = 0;
    size_t inBlock = 0;
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < b.channels; ++c) {
            const float x = b.data[i * size_t(b.channels) + size_t(c)];
            // Two low cuts in series, each with its own state per channel, give a steeper slope
            // than one.
            const float cut =
                low[size_t(c) * 2 + 1].high(low[size_t(c) * 2].high(x, kLowCutHz, b.rate), kLowCutHz, b.rate);
            const float w = cut + kPresenceBoost * pres[size_t(c)].high(cut, kPresenceHz, b.rate);
            acc += double(w) * w;
        }
        // The last block may be short; it is averaged over its own frames but counts as much as a
        // full one.
        if (++inBlock == block || i + 1 == frames) {
            blocks.push_back(acc / double(inBlock * size_t(b.channels)));
            acc = 0;
            inBlock = 0;
        }
    }
    auto meanDb = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v)
            s += x;
        return v.empty() || s <= 0 ? kSilenceDb : float(10.0 * std::log10(s / double(v.size())));
    };
    // The gate is relative to the mean of all blocks. For powers 1 and 0.01 that is about -3 dB,
    // so the gate sits at -15, the -20 dB block drops out and the result is 0 dB.
    const float all = meanDb(blocks);
    std::vector<double> kept;
    for (double x : blocks)
        if (x > 0 && 10.0 * std::log10(x) > all - kRelativeGateDb)
            kept.push_back(x);
    return meanDb(kept);
}

float peak(const Buffer& b)
{
    float p = 0;
    for (float s : b.data)
        p = std::max(p, std::fabs(s));
    return p;
}

namespace {
constexpr float kAttackSeconds = 0.002f;
constexpr float kReleaseSeconds = 0.15f;
} // namespace

void limit(Buffer& b, float ceiling)
{
    const size_t frames = b.frames();
    const size_t ch = size_t(b.channels);
    std::vector<float> gain(frames, 1.0f);
    // One gain per frame, set by its loudest channel, keeps the stereo balance unchanged while
    // limiting.
    for (size_t i = 0; i < frames; ++i) {
        float p = 0;
        for (size_t c = 0; c < ch; ++c)
            p = std::max(p, std::fabs(b.data[i * ch + c]));
        if (p > ceiling)
            gain[i] = ceiling / p;
    }
    // Ramp down ahead of each peak, then recover slowly after it; both passes
    // only lower the gain, so no frame ends above the ceiling.
    const float attack = 1.0f / (kAttackSeconds * float(b.rate));
    const float release = 1.0f / (kReleaseSeconds * float(b.rate));
    for (size_t i = frames; i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + attack);
    for (size_t i = 1; i < frames; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < ch; ++c) {
            float& s = b.data[i * ch + c];
            // The clamp catches what rounding in ceiling / p leaves above the ceiling.
            s = std::clamp(s * gain[i], -ceiling, ceiling);
        }
}

void master(Buffer& b, float targetDb, float ceiling)
{
    // Gain, then the limiter; when the limiter has cost loudness (a boom's
    // peak far above its body), round the peaks off softly and try again.
    constexpr int kPasses = 4;
    constexpr float kCloseEnoughDb = 0.5f;
    constexpr float kKnee = 0.5f; // softening starts at this fraction of the ceiling
    for (int pass = 0; pass < kPasses; ++pass) {
        const float now = loudnessDb(b);
        // Silence has no finite gain to the target, so the buffer is left as it is.
        if (now <= kSilenceDb)
            return;
        const float deficit = targetDb - now;
        if (pass > 0 && std::fabs(deficit) < kCloseEnoughDb)
            return;
        const float g = dbToGain(deficit);
        // Softening waits for a pass that found the level still too low after limiting; the first
        // pass only scales and limits.
        const bool soften = pass > 0 && deficit > 0;
        const float knee = kKnee * ceiling, room = ceiling - knee;
        for (float& s : b.data) {
            s *= g;
            const float m = std::fabs(s);
            // Above the knee tanh bends the peak towards the ceiling: with a ceiling of 0.9, a
            // sample at 0.9 becomes about 0.79.
            if (soften && m > knee)
                s = std::copysign(knee + room * std::tanh((m - knee) / room), s);
        }
        limit(b, ceiling);
    }
}

void edgeFade(Buffer& b, float inSeconds, float outSeconds)
{
    const size_t ch = size_t(b.channels);
    const size_t frames = b.frames();
    // Each fade is held to half the buffer so the two never overlap. A length of zero skips its
    // loop, and with it the division.
    const size_t in = std::min(frames / 2, size_t(inSeconds * float(b.rate)));
    const size_t out = std::min(frames / 2, size_t(outSeconds * float(b.rate)));
    for (size_t i = 0; i < in; ++i)
        for (size_t c = 0; c < ch; ++c)
            b.data[i * ch + c] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
        for (size_t c = 0; c < ch; ++c)
            b.data[(frames - 1 - i) * ch + c] *= float(i) / float(out);
}

} // namespace assetgen::sound
