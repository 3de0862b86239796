/*
 * Synthesises short sound effects from code alone: each recipe builds a mono signal from a few
 * basic voices. sweep, drop, bell and brass make single layers, add mixes one into another at a
 * time offset, and notes strings a voice into a run. makeEffect looks the recipe up by name, runs
 * it, fades the end and normalises the level. Noise layers take their seed from the parameters, so
 * a new seed varies a noisy effect without touching its shape.
 */
#include "sound/effects.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace assetgen::sound {

namespace {

constexpr double kTau = 2 * M_PI;

using Signal = std::vector<float>;

Signal blank(double seconds) { return Signal(static_cast<size_t>(seconds * kRate), 0.f); }

// Noise through a band-pass whose centre glides from f0 to f1.
Signal sweep(double seconds, double f0, double f1, double q, double attack, std::uint32_t seed)
{
    Noise n(seed);
    Bandpass bp;
    Signal out = blank(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, u = t / seconds;
        // Glides by equal ratios, as pitch is heard, so f0 and f1 must be above zero: halfway from
        // 500 to 3200 the centre is about 1265 Hz, not 1850.
        const double hz = f0 * std::pow(f1 / f0, u);
        // Rises in a straight line over attack, then falls as a square to zero at the end. With
        // 0.06 s of attack in 0.24 s, the level at 0.15 s is (1 - 0.09 / 0.18) squared, or 0.25.
        const double env = t < attack ? t / attack : std::pow(1 - (t - attack) / (seconds - attack), 2);
        out[i] = bp.run(n.next(), static_cast<float>(hz), static_cast<float>(q)) * static_cast<float>(env);
    }
    return out;
}

// A sine whose pitch falls from f0 to f1 with the given decay.
Signal drop(double seconds, double f0, double f1, double decay)
{
    Signal out = blank(seconds);
    // Phase is summed sample by sample because the pitch changes; sin(hz * t) would sound the
    // wrong pitch while hz moves.
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The fall has a fixed rate, and decay shapes the loudness alone. From 220 to 55, about 82
        // Hz is reached after 0.1 s.
        ph += (f1 + (f0 - f1) * std::exp(-t * 18)) / kRate;
        out[i] = static_cast<float>(std::sin(kTau * ph) * std::exp(-t / decay));
    }
    return out;
}

// Frequency modulation: a faster sine at 3.5 times the pitch bends the phase of the main one. Its
// depth starts at 2.2 and dies away quickly, so the strike is bright and the ring is nearly a pure
// tone.
Signal bell(double hz, double seconds)
{
    Signal out = blank(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double mod = std::sin(kTau * hz * 3.5 * t) * 2.2 * std::exp(-t * 6);
        out[i] = static_cast<float>(std::sin(kTau * hz * t + mod) * envAD(t, 0.003, seconds * 0.3));
    }
    return out;
}

// A brass-like stab: detuned saws through a lowpass that opens and closes.
Signal brass(double hz, double seconds)
{
    Signal out = blank(seconds + 0.3);
    Lowpass lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (double d : {-0.006, 0.0, 0.007}) {
            const double p = hz * (1 + d) * t;
            v += 2 * (p - std::floor(p)) - 1;
        }
        const float cut = static_cast<float>(600 + 3500 * envAD(t, 0.05, 0.4));
        out[i] = lp.run(static_cast<float>(v / 3), cut) * envADSR(t, 0.02, 0.2, 0.7, seconds, 0.2);
    }
    return out;
}

void add(Signal& to, const Signal& s, double at, double gain)
{
    // at must not be negative, as it becomes an unsigned sample offset; a layer that runs past the
    // end lengthens the signal.
    const size_t o = static_cast<size_t>(at * kRate);
    if (to.size() < o + s.size())
        to.resize(o + s.size(), 0.f);
    for (size_t i = 0; i < s.size(); ++i)
        to[o + i] += s[i] * static_cast<float>(gain);
}

Signal notes(const std::vector<double>& midi, double step, double each, double pitch,
             const std::function<Signal(double, double)>& voice)
{
    Signal out;
    for (size_t i = 0; i < midi.size(); ++i)
        add(out, voice(noteHz(midi[i]) * pitch, each), i * step, 1);
    return out;
}

using Recipe = std::function<Signal(const EffectParams&)>;

// The table is built on first use and kept. Recipes scale their main frequencies by pitch and main
// times by length, but several short layers, such as the noise in hit, keep a fixed length.
const std::map<std::string, Recipe>& recipes()
{
    static const std::map<std::string, Recipe> table = {
        {"swing",
         [](const EffectParams& p) {
             return sweep(0.24 * p.length, 500 * p.pitch, 3200 * p.pitch, 2.5, 0.06, p.seed);
         }},
        {"slash",
         [](const EffectParams& p) {
             Signal s = sweep(0.22 * p.length, 800 * p.pitch, 4200 * p.pitch, 3, 0.04, p.seed);
             add(s, bell(2600 * p.pitch, 0.35), 0.05, 0.25);
             return s;
         }},
        {"hit",
         [](const EffectParams& p) {
             Signal s = drop(0.3 * p.length, 220 * p.pitch, 55 * p.pitch, 0.07);
             add(s, sweep(0.12, 2500 * p.pitch, 900 * p.pitch, 1.2, 0.002, p.seed), 0, 0.8);
             return s;
         }},
        {"heavy",
         [](const EffectParams& p) {
             Signal s = drop(0.55 * p.length, 160 * p.pitch, 38 * p.pitch, 0.14);
             add(s, sweep(0.3, 1800 * p.pitch, 300 * p.pitch, 0.9, 0.002, p.seed), 0, 1.0);
             return s;
         }},
        {"rush",
         [](const EffectParams& p) { return sweep(0.5 * p.length, 300 * p.pitch, 2400 * p.pitch, 1.6, 0.3, p.seed); }},
        {"zap",
         [](const EffectParams& p) {
             Signal s = blank(0.45 * p.length);
             double ph = 0;
             for (size_t i = 0; i < s.size(); ++i) {
                 const double t = double(i) / kRate;
                 // Falls from 2000 Hz toward 200 at pitch 1; the added 200 is not scaled by pitch,
                 // so it stays the floor.
                 ph += (1800 * p.pitch * std::exp(-t * 7) + 200) / kRate;
                 s[i] = static_cast<float>(std::sin(kTau * ph + 3 * std::sin(kTau * ph * 1.5)) *
                                           envAD(t, 0.005, 0.12 * p.length));
             }
             add(s, bell(3200 * p.pitch, 0.3), 0.02, 0.2);
             return s;
         }},
        {"boom",
         [](const EffectParams& p) {
             Signal s = drop(1.2 * p.length, 90 * p.pitch, 30 * p.pitch, 0.35);
             Noise n(p.seed);
             Lowpass lp;
             Signal r = blank(1.2 * p.length);
             for (size_t i = 0; i < r.size(); ++i)
                 r[i] = lp.run(n.next(), 700) * 2.2f * static_cast<float>(std::exp(-double(i) / kRate / 0.3));
             add(s, r, 0, 1);
             return s;
         }},
        {"poof",
         [](const EffectParams& p) {
             Signal s = sweep(0.35 * p.length, 1200 * p.pitch, 250 * p.pitch, 0.7, 0.01, p.seed);
             add(s, drop(0.2, 300 * p.pitch, 120 * p.pitch, 0.05), 0, 0.4);
             return s;
         }},
        {"death",
         [](const EffectParams& p) {
             Signal s =
                 notes({64, 60, 55}, 0.14 * p.length, 0.3, p.pitch, [](double hz, double d) { return tone(hz, d, 1); });
             add(s, sweep(0.6, 900, 200, 0.8, 0.05, p.seed), 0.05, 0.6);
             return s;
         }},
        {"chime",
         [](const EffectParams& p) {
             return notes({79, 86}, 0.08 * p.length, 0.5, p.pitch, bell);
         }},
        {"click",
         [](const EffectParams& p) {
             Signal s = bell(1800 * p.pitch, 0.12 * p.length);
             add(s, drop(0.05, 900, 400, 0.01), 0, 0.5);
             return s;
         }},
        {"cancel",
         [](const EffectParams& p) {
             return notes({76, 69}, 0.09 * p.length, 0.35, p.pitch, bell);
         }},
        {"stinger",
         [](const EffectParams& p) {
             Signal s = notes({55, 59, 62, 67}, 0.07 * p.length, 0.5, p.pitch, brass);
             // The held pair enters at 0.3, after the last note of the run has begun at 0.21; both
             // times scale with length.
             add(s, brass(noteHz(67) * p.pitch, 0.9 * p.length), 0.3 * p.length, 0.8);
             add(s, brass(noteHz(71) * p.pitch, 0.9 * p.length), 0.3 * p.length, 0.6);
             add(s, sweep(0.6, 400, 5000, 1.5, 0.4, p.seed), 0, 0.3);
             return s;
         }},
        {"fanfare",
         [](const EffectParams& p) {
             Signal s = notes({60, 64, 67, 72, 67, 72}, 0.16 * p.length, 0.5, p.pitch, brass);
             // 0.96 is six steps of 0.16, so the closing chord and the kick land one step after
             // the sixth note.
             add(s, brass(noteHz(76) * p.pitch, 1.4), 0.96 * p.length, 0.8);
             add(s, brass(noteHz(72) * p.pitch, 1.4), 0.96 * p.length, 0.7);
             add(s, kick(), 0.96 * p.length, 0.8);
             return s;
         }},
        {"gloom",
         [](const EffectParams& p) {
             Signal s = notes({67, 63, 60, 55}, 0.35 * p.length, 0.8, p.pitch, brass);
             add(s, pad(noteHz(43) * p.pitch, 1.6), 0.9, 0.6);
             return s;
         }},
        {"streak",
         [](const EffectParams& p) {
             std::vector<double> up;
             // Higher levels add a note and start two semitones up each time: level 1 gives 62,
             // 66, 69 and level 5 gives seven notes from 70 to 94. The modulo keeps the index
             // inside the seven offsets beyond that.
             for (int i = 0; i < 2 + p.level; ++i)
                 up.push_back(60 + 2 * p.level +
                              std::array<int, 7>{0, 4, 7, 12, 16, 19, 24}[static_cast<size_t>(i % 7)]);
             Signal s = notes(up, 0.06 * p.length, 0.4, p.pitch, brass);
             add(s, bell(noteHz(84 + p.level) * p.pitch, 0.8), up.size() * 0.06, 0.5);
             return s;
         }},
        {"voice",
         [](const EffectParams& p) {
             // A shouted vowel: a gliding buzz through two formant filters.
             Signal s = blank(0.7 * p.length);
             Bandpass f1, f2;
             double ph = 0;
             for (size_t i = 0; i < s.size(); ++i) {
                 const double t = double(i) / kRate;
                 // The buzz slides from 1.25 to 0.85 of its base over the effect, from 200 down to
                 // 136 Hz at pitch 1.
                 ph += 160 * p.pitch * (1.25 - 0.4 * t / (0.7 * p.length)) / kRate;
                 const float buzz = static_cast<float>(2 * (ph - std::floor(ph)) - 1);
                 // The filter centres do not follow pitch, so a higher voice keeps the same vowel.
                 const float v = f1.run(buzz, 750, 5) + 0.7f * f2.run(buzz, 1200, 6);
                 s[i] = v * envADSR(t, 0.03, 0.1, 0.8, 0.45 * p.length, 0.08);
             }
             return s;
         }},
    };
    return table;
}

} // namespace

// Names come out in alphabetical order, as the map sorts its keys.
const std::vector<std::string>& recipeNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : recipes())
            n.push_back(k);
        return n;
    }();
    return names;
}

bool isRecipe(const std::string& name) { return recipes().count(name) != 0; }

Buffer makeEffect(const std::string& recipe, const EffectParams& p)
{
    auto it = recipes().find(recipe);
    if (it == recipes().end())
        throw std::invalid_argument("unknown sound recipe \"" + recipe + "\"");
    Buffer b;
    b.channels = 1;
    Signal s = it->second(p);
    // A short fade keeps the end from clicking.
    const size_t fade = std::min<size_t>(s.size(), 441);
    // Works back from the end: the last sample becomes 0, and the gain climbs to almost 1 at the
    // far side of the fade. A signal shorter than 441 samples is faded over its whole length.
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= float(i) / fade;
    b.samples = std::move(s);
    normalise(b, -16);
    return b;
}

} // namespace assetgen::sound
