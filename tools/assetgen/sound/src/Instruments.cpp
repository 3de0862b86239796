/*
 * Renders one note or drum hit at a time into a new mono buffer, with play choosing the recipe for
 * each Patch. A recipe sizes its buffer for the note plus its tail, then runs oscillators or noise
 * through filters and envelopes sample by sample, so the result is usually longer than the note
 * and the caller must go by its size. Nothing is kept between notes except the shared Rng: the
 * number and order of draws in a recipe decide what later notes get, so changing them alters the
 * rest of a render. The name table serves lookup and the two name lists.
 */
#include "Instruments.h"

#include "Voice.h"

#include <algorithm>
#include <utility>

namespace assetgen::sound {

namespace {

// Filter envelopes and cutoffs are moved at this control rate.
constexpr int kControlEvery = 16;

// The lead's second saw, a few cents sharp, for width.
const float kLeadDetune = std::exp2(8.0f / 1200.0f);

// Ties a text name to a patch and says which name list it belongs in. The drum patches have no
// row, so they can be reached only through their enum value.
struct PatchName
{
    const char* name;
    Patch patch;
    bool melodic;
    bool bass;
};

constexpr PatchName kPatchNames[] = {
    {"brass", Patch::Brass, true, false},       {"lead", Patch::Lead, true, false},
    {"reed", Patch::Reed, true, false},         {"flute", Patch::Flute, true, false},
    {"bell", Patch::Bell, true, false},         {"pluck", Patch::Pluck, true, false},
    {"harp", Patch::Harp, true, false},         {"pad", Patch::Pad, true, false},
    {"strings", Patch::Strings, true, false},   {"organ", Patch::Organ, true, false},
    {"choir", Patch::Choir, true, false},       {"synth", Patch::BassSynth, false, true},
    {"upright", Patch::BassPluck, false, true}, {"fm", Patch::BassFm, false, true},
};

// Keeps the order of the table, so moving a row also moves its name in the list.
std::vector<std::string> namesWhere(bool bass)
{
    std::vector<std::string> v;
    for (const auto& p : kPatchNames)
        if (bass ? p.bass : p.melodic)
            v.push_back(p.name);
    return v;
}

// At least 10 ms, 441 samples at 44.1 kHz, so a note of no length still gives a buffer that is not
// empty.
std::vector<float> buffer(float seconds, int rate)
{
    return std::vector<float>(size_t(std::max(seconds, 0.01f) * float(rate)), 0.0f);
}

// Vibrato depth in semitones that fades in after `delay` seconds.
float vibrato(float t, float delay, float depth, float rateHz)
{
    // The fade takes 0.3 s from `delay` on; before that the clamp holds the depth at zero.
    const float fade = clamp01((t - delay) / 0.3f);
    return depth * fade * std::sin(kTwoPi * rateHz * t);
}

// Two saws 7 cents apart through a low-pass that opens with the note. The swell rises in 60 ms
// against 35 ms for the loudness, so the tone brightens just after it speaks. Velocity moves only
// the cutoff: at 220 Hz with velocity and brightness 1 it peaks at 330 + 4400 = 4730 Hz.
std::vector<float> brass(const Note& n, int rate, Rng& rng, float brightness)
{
    const float release = 0.18f;
    auto out = buffer(n.seconds + release, rate);
    Osc a, b;
    a.reset(rng.unit());
    b.reset(rng.unit());
    Svf f;
    const float detune = std::exp2(7.0f / 1200.0f);
    float cutoff = 0;
    float hz = n.hz;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.035f, 0.25f, 0.75f, release);
        // Holding the cutoff for 16 samples spares the filter a new tan() on each one. The test
        // passes at i = 0, so the starting value of 0 is never used.
        if (i % kControlEvery == 0) {
            const float swell = adsr(t, n.seconds, 0.06f, 0.35f, 0.55f, release);
            cutoff = n.hz * 1.5f + (600.0f + 3800.0f * n.velocity * brightness) * swell;
        }
        // Vibrato comes in semitones, hence the division by 12 before exp2.
        if (i % kControlEvery == 0)
            hz = n.hz * std::exp2(vibrato(t, 0.25f, 0.12f, 5.2f) / 12.0f);
        const float x = a.saw(hz, rate) + b.saw(hz * detune, rate);
        out[i] = 0.35f * env * f.process(x, cutoff, 0.8f, rate, Svf::Low);
    }
    return out;
}

std::vector<float> lead(const Note& n, int rate, Rng& rng)
{
    const float release = 0.12f;
    auto out = buffer(n.seconds + release, rate);
    Osc a, b;
    // Only the first saw starts at a random phase, which is enough to make the phase between the
    // two differ from note to note.
    a.reset(rng.unit());
    Svf f;
    float cutoff = 0;
    float hz = n.hz;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.01f, 0.2f, 0.7f, release);
        if (i % kControlEvery == 0)
            cutoff = n.hz * 2.0f + 2600.0f * adsr(t, n.seconds, 0.005f, 0.3f, 0.45f, release) * n.velocity;
        if (i % kControlEvery == 0)
            hz = n.hz * std::exp2(vibrato(t, 0.18f, 0.2f, 5.8f) / 12.0f);
        const float x = 0.6f * a.saw(hz, rate) + 0.4f * b.saw(hz * kLeadDetune, rate);
        out[i] = 0.4f * env * f.process(x, cutoff, 1.1f, rate, Svf::Low);
    }
    return out;
}

std::vector<float> reed(const Note& n, int rate, Rng& rng)
{
    const float release = 0.08f;
    auto out = buffer(n.seconds + release, rate);
    Osc a;
    a.reset(rng.unit());
    Svf f, body;
    float hz = n.hz;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.02f, 0.1f, 0.8f, release);
        if (i % kControlEvery == 0)
            hz = n.hz * std::exp2(vibrato(t, 0.2f, 0.15f, 5.0f) / 12.0f);
        const float x = a.pulse(hz, rate, 0.28f);
        // Here the cutoff follows pitch and velocity, while the band-pass below stays at 1400 Hz
        // for all notes, like the fixed resonance of an instrument's body.
        const float y = f.process(x, n.hz * 4.0f + 900.0f * n.velocity, 1.6f, rate, Svf::Low);
        out[i] = 0.5f * env * (y + 0.3f * body.process(x, 1400.0f, 3.0f, rate, Svf::Band));
    }
    return out;
}

std::vector<float> flute(const Note& n, int rate, Rng& rng)
{
    const float release = 0.1f;
    auto out = buffer(n.seconds + release, rate);
    Osc a, b;
    Svf breath;
    float hz = n.hz;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.06f, 0.1f, 0.85f, release);
        if (i % kControlEvery == 0)
            hz = n.hz * std::exp2(vibrato(t, 0.25f, 0.18f, 4.8f) / 12.0f);
        // Breath is noise narrowed to a band an octave above the note. It takes one draw per
        // sample, so a longer note uses up more of the generator.
        const float air = breath.process(rng.bipolar(), n.hz * 2.0f, 2.0f, rate, Svf::Band);
        const float chiff = 0.5f * hitEnv(t, 0.005f, 0.06f);
        out[i] = 0.5f * env * (a.sine(hz, rate) + 0.18f * b.sine(hz * 2.0f, rate) + (0.25f + chiff) * air);
    }
    return out;
}

std::vector<float> bell(const Note& n, int rate, float ratio, float index, float decay)
{
    auto out = buffer(n.seconds + decay, rate);
    Osc carrier, mod;
    float env = 0, idx = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        if (i % kControlEvery == 0) {
            // The bell ignores the gate and rings on. For a 1 s note with decay 1.2 it reaches -60
            // dB after about 1.7 s, inside the 2.2 s buffer.
            env = hitEnv(t, 0.002f, decay + n.seconds * 0.5f);
            idx = index * n.velocity * std::exp(-t * 5.0f);
        }
        const float m = mod.sine(n.hz * ratio, rate);
        out[i] = 0.45f * env * carrier.sine(n.hz * (1.0f + idx * m / ratio * 0.5f), rate);
    }
    return out;
}

std::vector<float> pluck(const Note& n, int rate, Rng& rng, float brightness, float ring)
{
    auto out = buffer(n.seconds + ring, rate);
    // Velocity darkens or brightens the excitation; the output itself has no velocity factor.
    PluckedString s(n.hz, rate, brightness * n.velocity, rng);
    // A longer ring brings the loop gain closer to 1: 0.35 gives about 0.9917 and 1.2 about
    // 0.9966. It has to stay below 1 for the string to die away.
    const float damping = 1.0f - 0.02f / (1.0f + ring * 4.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        // The string rings freely up to the gate, then is damped over a time that also grows with
        // `ring`.
        const float let = t < n.seconds ? 1.0f : std::exp(-(t - n.seconds) / (0.05f + ring * 0.3f));
        out[i] = 0.6f * let * s.next(damping);
    }
    return out;
}

// Two saws, one 11 cents below the note and one 11 above. `shimmer` scales the vibrato depth. A
// note shorter than `attack` never reaches full level: with 0.35 s, a 0.1 s note peaks at about
// 0.29.
std::vector<float> pad(const Note& n, int rate, Rng& rng, float attack, float cutoffScale, float shimmer)
{
    const float release = 0.6f;
    auto out = buffer(n.seconds + release, rate);
    Osc a, b, lfo;
    a.reset(rng.unit());
    b.reset(rng.unit());
    Svf f;
    const float spread = std::exp2(11.0f / 1200.0f);
    float cutoff = 0;
    float hz = n.hz;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, attack, 0.3f, 0.9f, release);
        // The oscillator moves on by one sample per call, so it must run on each sample even
        // though its value is used only at control ticks.
        const float wob = lfo.sine(0.4f, rate);
        if (i % kControlEvery == 0)
            cutoff = (n.hz * 2.5f + 900.0f) * cutoffScale * (1.0f + 0.15f * wob);
        if (i % kControlEvery == 0)
            hz = n.hz * std::exp2(shimmer * vibrato(t, 0.0f, 0.06f, 4.5f) / 12.0f);
        const float x = a.saw(hz / spread, rate) + b.saw(hz * spread, rate);
        out[i] = 0.25f * env * f.process(x, cutoff, 0.7f, rate, Svf::Low);
    }
    return out;
}

std::vector<float> organ(const Note& n, int rate)
{
    const float release = 0.08f;
    auto out = buffer(n.seconds + release, rate);
    Osc o1, o2, o3, o4;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.01f, 0.05f, 0.9f, release);
        const float click = hitEnv(t, 0.001f, 0.02f);
        // Four harmonics that start in phase. The click lifts the fourth from 0.2 to 0.6 and is
        // gone within about 20 ms, which marks the key going down.
        out[i] = 0.3f * env *
                 (o1.sine(n.hz, rate) + 0.6f * o2.sine(n.hz * 2.0f, rate) + 0.35f * o3.sine(n.hz * 3.0f, rate) +
                  (0.2f + 0.4f * click) * o4.sine(n.hz * 4.0f, rate));
    }
    return out;
}

std::vector<float> bassSynth(const Note& n, int rate, Rng& rng)
{
    const float release = 0.06f;
    auto out = buffer(n.seconds + release, rate);
    Osc a, sub;
    a.reset(rng.unit());
    Svf f;
    float cutoff = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.004f, 0.15f, 0.75f, release);
        if (i % kControlEvery == 0)
            cutoff = n.hz * 2.0f + 1400.0f * n.velocity * hitEnv(t, 0.003f, 0.25f);
        // The sine runs at the note's own pitch and does not pass through an octave shift; it
        // firms up the fundamental as the filter closes.
        const float x = a.saw(n.hz, rate) + 0.6f * sub.sine(n.hz, rate);
        out[i] = 0.55f * env * f.process(x, cutoff, 1.2f, rate, Svf::Low);
    }
    return out;
}

std::vector<float> bassPluck(const Note& n, int rate, Rng& rng)
{
    // The string's buffer sets the length. It runs 0.15 s past the gate, while the sine is
    // released in 0.08 s, so the sine reaches zero before the end.
    auto body = pluck(n, rate, rng, 0.35f, 0.15f);
    Osc sub;
    for (size_t i = 0; i < body.size(); ++i) {
        const float t = float(i) / float(rate);
        body[i] = 1.2f * body[i] + 0.35f * adsr(t, n.seconds, 0.005f, 0.2f, 0.6f, 0.08f) * sub.sine(n.hz, rate);
    }
    return body;
}

std::vector<float> bassFm(const Note& n, int rate)
{
    const float release = 0.05f;
    auto out = buffer(n.seconds + release, rate);
    Osc c, m;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float env = adsr(t, n.seconds, 0.003f, 0.2f, 0.7f, release);
        // The modulator runs at the carrier's pitch, so the overtones stay harmonic. At velocity 1
        // the index falls from 1.5 to 0.3; even at 1.5 the frequency swings only between 0.25 and
        // 1.75 times the note.
        const float idx = 1.2f * n.velocity * hitEnv(t, 0.002f, 0.3f) + 0.3f;
        out[i] = 0.6f * env * c.sine(n.hz * (1.0f + idx * m.sine(n.hz, rate) * 0.5f), rate);
    }
    return out;
}

// Pitch and length are fixed; of the note only the velocity counts.
std::vector<float> kick(const Note& n, int rate)
{
    auto out = buffer(0.45f, rate);
    Osc o;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        // Drops from 150 to 48 Hz in 70 ms, passing about 85 Hz halfway, and then stays at 48
        // because expGlide clamps its position.
        const float hz = expGlide(150.0f, 48.0f, t / 0.07f);
        // The envelope sits inside tanh, so the hit is driven hard at first and cleans up as it
        // fades. The second term is a bare pulse of about 6 ms that gives the beater's click.
        out[i] = n.velocity * (std::tanh(2.0f * o.sine(hz, rate) * hitEnv(t, 0.001f, 0.35f)) * 0.8f +
                               0.3f * hitEnv(t, 0.0002f, 0.006f));
    }
    return out;
}

std::vector<float> snare(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(0.35f, rate);
    Osc body;
    Svf f, hp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float tone = body.sine(expGlide(240.0f, 180.0f, t / 0.05f), rate) * hitEnv(t, 0.001f, 0.08f);
        // One noise source through a low-pass and then a high-pass leaves roughly 900 to 7000 Hz.
        // The two stages need separate filters, since each keeps its own state.
        const float noise =
            hp.process(f.process(rng.bipolar(), 7000.0f, 0.7f, rate, Svf::Low), 900.0f, 0.7f, rate, Svf::High) *
            hitEnv(t, 0.001f, 0.2f);
        out[i] = n.velocity * (0.5f * tone + 0.6f * noise);
    }
    return out;
}

std::vector<float> hat(const Note& n, int rate, Rng& rng, float decay)
{
    auto out = buffer(decay + 0.02f, rate);
    Svf f;
    Osc m1, m2;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        // The two pulse pitches are not in a simple ratio, so together they sound metallic and not
        // like a note.
        const float metal = (m1.pulse(3120.0f, rate, 0.5f) + m2.pulse(4470.0f, rate, 0.5f)) * 0.3f;
        const float x = f.process(rng.bipolar() + metal, 7500.0f, 0.9f, rate, Svf::High);
        out[i] = 0.45f * n.velocity * x * hitEnv(t, 0.0005f, decay);
    }
    return out;
}

std::vector<float> tom(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(0.5f, rate);
    Osc o;
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        // Starts a fifth or so high and settles in 40 ms: a 100 Hz tom begins at 150 Hz.
        const float hz = n.hz * expGlide(1.5f, 1.0f, t / 0.04f);
        const float skin = f.process(rng.bipolar(), 1200.0f, 0.8f, rate, Svf::Band) * hitEnv(t, 0.001f, 0.05f);
        out[i] = n.velocity * (0.8f * o.sine(hz, rate) * hitEnv(t, 0.001f, 0.4f) + 0.3f * skin);
    }
    return out;
}

std::vector<float> crash(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(2.2f, rate);
    Svf f, g;
    Osc m1, m2, m3;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float metal =
            0.25f * (m1.pulse(2630.0f, rate, 0.5f) + m2.pulse(3910.0f, rate, 0.5f) + m3.pulse(5470.0f, rate, 0.5f));
        float x = f.process(rng.bipolar() + metal, 4500.0f, 0.7f, rate, Svf::High);
        // The top closes from 14000 to 6000 Hz over 1.5 s, about 9165 Hz halfway, so the tail
        // darkens. The cutoff moves on each sample, so the filter recomputes its coefficients each
        // time until the glide ends.
        x = g.process(x, expGlide(14000.0f, 6000.0f, t / 1.5f), 0.7f, rate, Svf::Low);
        out[i] = 0.5f * n.velocity * x * hitEnv(t, 0.002f, 1.9f);
    }
    return out;
}

std::vector<float> timpani(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(1.6f, rate);
    Osc o1, o2, o3;
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        const float hz = n.hz * expGlide(1.06f, 1.0f, t / 0.1f);
        // The upper partials are not whole multiples of the pitch, and their extra decay leaves
        // the lowest one to carry the tail: after 0.25 s the second is down to 0.37 of its
        // starting share.
        const float body = o1.sine(hz, rate) + 0.5f * o2.sine(hz * 1.504f, rate) * std::exp(-t * 4.0f) +
                           0.3f * o3.sine(hz * 1.742f, rate) * std::exp(-t * 6.0f);
        const float mallet = f.process(rng.bipolar(), 600.0f, 0.8f, rate, Svf::Low) * hitEnv(t, 0.001f, 0.05f);
        out[i] = n.velocity * (0.6f * body * hitEnv(t, 0.003f, 1.3f) + 0.6f * mallet);
    }
    return out;
}

std::vector<float> shaker(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(0.12f, rate);
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        // A 20 ms rise, far slower than the other drums, gives a swish in place of a hit. At the
        // 0.12 s end the level is down to about 0.02.
        const float env = t < 0.02f ? t / 0.02f : std::exp(-(t - 0.02f) * 40.0f);
        out[i] = 0.35f * n.velocity * env * f.process(rng.bipolar(), 6000.0f, 1.0f, rate, Svf::High);
    }
    return out;
}

std::vector<float> clap(const Note& n, int rate, Rng& rng)
{
    auto out = buffer(0.3f, rate);
    Svf f;
    constexpr float kBursts[] = {0.0f, 0.011f, 0.022f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(rate);
        float env = 0;
        // hitEnv is zero for negative time, so a burst adds nothing before it starts. Taking the
        // maximum and not the sum keeps the envelope at or below 1, and each burst has nearly died
        // when the next begins 11 ms later.
        for (float b : kBursts)
            env = std::max(env, hitEnv(t - b, 0.0005f, 0.012f));
        env = std::max(env, 0.6f * hitEnv(t - 0.03f, 0.001f, 0.18f));
        out[i] = 0.6f * n.velocity * env * f.process(rng.bipolar(), 1300.0f, 1.3f, rate, Svf::Band);
    }
    return out;
}

} // namespace

// Matches the exact spelling, case included. On an unknown name `out` keeps its old value, so the
// result has to be checked.
bool patchByName(const std::string& name, Patch& out)
{
    for (const auto& p : kPatchNames)
        if (name == p.name) {
            out = p.patch;
            return true;
        }
    return false;
}

const std::vector<std::string>& melodicPatchNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto names = namesWhere(false);
    return names;
}

const std::vector<std::string>& bassPatchNames()
{
    static const auto names = namesWhere(true);
    return names;
}

// Related sounds share a recipe with other settings: pluck and harp, pad and strings, the two
// hats. Bell, organ, FM bass and kick take no random numbers, so swapping one of them for another
// patch shifts the draws of the notes after it.
std::vector<float> play(Patch patch, const Note& n, int rate, Rng& rng)
{
    switch (patch) {
    case Patch::Brass:
        return brass(n, rate, rng, 1.0f);
    case Patch::Lead:
        return lead(n, rate, rng);
    case Patch::Reed:
        return reed(n, rate, rng);
    case Patch::Flute:
        return flute(n, rate, rng);
    case Patch::Bell:
        return bell(n, rate, 3.5f, 2.2f, 1.2f);
    case Patch::Pluck:
        return pluck(n, rate, rng, 0.7f, 0.35f);
    case Patch::Harp:
        return pluck(n, rate, rng, 0.9f, 1.2f);
    case Patch::Pad:
        return pad(n, rate, rng, 0.35f, 1.0f, 1.0f);
    case Patch::Strings:
        return pad(n, rate, rng, 0.12f, 1.8f, 1.5f);
    case Patch::Organ:
        return organ(n, rate);
    case Patch::Choir: {
        VoiceShape v;
        // Start and end get the same pitch, as the two vowels get the same value, so the sung note
        // is asked to hold still.
        v.startHz = v.endHz = n.hz;
        v.seconds = n.seconds;
        v.vowelFrom = v.vowelTo = Vowel::A;
        v.attack = 0.15f;
        v.release = 0.3f;
        v.breath = 0.08f;
        v.vibrato = 0.12f;
        return sing(v, rate, rng);
    }
    case Patch::BassSynth:
        return bassSynth(n, rate, rng);
    case Patch::BassPluck:
        return bassPluck(n, rate, rng);
    case Patch::BassFm:
        return bassFm(n, rate);
    case Patch::Kick:
        return kick(n, rate);
    case Patch::Snare:
        return snare(n, rate, rng);
    case Patch::HatClosed:
        return hat(n, rate, rng, 0.05f);
    case Patch::HatOpen:
        return hat(n, rate, rng, 0.3f);
    case Patch::Tom:
        return tom(n, rate, rng);
    case Patch::Crash:
        return crash(n, rate, rng);
    case Patch::Timpani:
        return timpani(n, rate, rng);
    case Patch::Shaker:
        return shaker(n, rate, rng);
    case Patch::Clap:
        return clap(n, rate, rng);
    }
    // Reached only for a value outside the listed patches; the caller then gets an empty buffer.
    return {};
}

} // namespace assetgen::sound
