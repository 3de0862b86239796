// Fire, water, wind, thunder, earth and the magic sounds: long noise beds
// with slow random motion, scattered grains (crackles, bubbles, debris) and,
// for magic, bell partials over a shimmer.
#include "Instruments.h"
#include "Recipes.h"

namespace assetgen::sound {

namespace {

// A value that wanders smoothly between random targets, `hz` new targets a second.
class Wander
{
public:
    // `step_` is the number of samples between targets: 6 Hz at a rate of 48000 gives 8000. Keep
    // `hz` below the rate, because a step of 0 would make the modulo in next() divide by zero.
    Wander(Rng& rng, float hz, int rate) : rng_(rng), step_(size_t(float(rate) / hz)) {}
    // Expects one call per output sample, since it measures time by counting calls. It draws from
    // the same generator as the noise, so adding or removing a call shifts the random values drawn
    // after it.
    float next()
    {
        if (count_++ % step_ == 0)
            target_ = rng_.unit();
        // Each call closes 4 / step_ of the remaining gap, which adds up to about 98% of the way
        // by the time a new target is drawn. With a step of 8000 that is 0.0005 of the gap per
        // sample.
        value_ += (target_ - value_) * 4.0f / float(step_);
        return value_;
    }

private:
    Rng& rng_;
    size_t step_;
    size_t count_ = 0;
    float target_ = 0.5f, value_ = 0.5f;
};

// A short filtered click: a crackle, a pebble, a spark.
void grain(Canvas& c, Rng& rng, float start, float hz, float decay, float gain)
{
    // The filter carries state from one sample to the next, so it lives outside the lambda, and a
    // fresh one per grain keeps overlapping grains apart.
    Svf f;
    c.add(start, decay * 4.0f, [&](float t) {
        return gain * f.process(rng.bipolar(), hz, 2.0f, c.rate, Svf::Band) * hitEnv(t, 0.0003f, decay);
    });
}

void boom(Canvas& c, float start, float from, float to, float decay, float gain)
{
    Osc o;
    c.add(start, decay * 1.1f, [&](float t) {
        return gain * o.sine(expGlide(from, to, t / (decay * 0.4f)), c.rate) * hitEnv(t, 0.003f, decay);
    });
}

void bell(Canvas& c, Rng& rng, float start, float hz, float seconds, float gain)
{
    Note n;
    n.hz = hz;
    n.seconds = seconds;
    c.mix(play(Patch::Bell, n, c.rate, rng), start, gain);
}

} // namespace

std::vector<float> fire(const Params& p, Rng& rng)
{
    // The three controls act separately: k scales pitch, L scales time and b scales the upper
    // filter frequencies. Values without L, such as the 0.35 s flare glide below, keep their
    // length in a longer sound.
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.1f * L;
    Canvas c(T);
    Svf roar, flare;
    Wander w(rng, 9.0f, c.rate);
    c.add(0, T, [&](float t) {
        const float env = hitEnv(t, 0.08f, T * 0.9f);
        // One noise sample feeds both filters, so roar and flare move as one source. Drawing twice
        // would also change the random sequence for the crackles that follow.
        const float n = rng.bipolar();
        const float body = roar.process(n, (350 + 500 * w.next()) * k * b, 0.8f, c.rate, Svf::Low);
        const float whoosh = flare.process(n, expGlide(300 * k, 1600 * k * b, t / 0.35f), 1.5f, c.rate, Svf::Band) *
                             hitEnv(t, 0.05f, 0.4f);
        return env * (1.4f * body + 0.7f * whoosh);
    });
    // The count grows with the length to keep the density steady, and the cast drops the fraction:
    // L = 0.5 gives 22 crackles. Starts stop at 85% of T so that the last grains have room to
    // fade.
    const int crackles = int(45 * L);
    for (int i = 0; i < crackles; ++i)
        grain(c, rng, rng.range(0.02f, T * 0.85f), rng.range(1800, 6000) * b, rng.range(0.002f, 0.006f),
              rng.range(0.3f, 0.9f));
    return c.data;
}

std::vector<float> water(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 0.9f * L;
    Canvas c(T);
    Svf splash, hiss;
    c.add(0, T, [&](float t) {
        const float n = rng.bipolar();
        // The low-pass closes from 3500 * b to 700 Hz in 0.4 s, while the high-passed hiss keeps
        // its pitch and decays more slowly, so spray outlasts the splash.
        return 0.9f * splash.process(n, expGlide(3500 * b, 700, t / 0.4f), 0.7f, c.rate, Svf::Low) *
                   hitEnv(t, 0.004f, 0.35f * L) +
               0.3f * hiss.process(n, 5000 * b, 0.7f, c.rate, Svf::High) * hitEnv(t, 0.01f, 0.5f * L);
    });
    // Bubbles: short sines whose pitch rises as they close.
    const int bubbles = int(26 * L);
    for (int i = 0; i < bubbles; ++i) {
        const float f0 = rng.range(450, 1400) * k;
        const float d = rng.range(0.03f, 0.07f);
        // Each bubble needs its own oscillator, or its phase would carry over from the previous
        // one. With d = 0.05 the layer lasts 0.15 s and the pitch ends at 1.9 times f0.
        Osc o;
        c.add(rng.range(0.0f, T * 0.7f), d * 3,
              [&, f0, d](float t) { return 0.22f * o.sine(f0 * (1.0f + 6.0f * t), c.rate) * hitEnv(t, 0.001f, d); });
    }
    return c.data;
}

std::vector<float> wind(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.4f * L;
    Canvas c(T);
    Svf body, whistle;
    Wander w(rng, 3.0f, c.rate), gust(rng, 2.0f, c.rate);
    c.add(0, T, [&](float t) {
        const float u = t / T;
        // The sine arch brings the level to zero at both ends, and gust.next() varies it in
        // between. Keep u within 0 to 1: a negative sine raised to 1.4 gives NaN.
        const float env = std::pow(std::sin(kPi * u), 1.4f) * (0.6f + 0.6f * gust.next());
        // Both bands follow this one centre, with the whistle 2.3 times higher and much narrower,
        // so they rise and fall together. At a wander value of 0.5 and neutral controls the centre
        // is 730 Hz and the whistle about 1680 Hz.
        const float centre = (380 + 700 * w.next()) * k * b;
        const float n = rng.bipolar();
        return env * (body.process(n, centre, 2.2f, c.rate, Svf::Band) +
                      0.35f * whistle.process(n, centre * 2.3f, 12.0f, c.rate, Svf::Band));
    });
    return c.data;
}

std::vector<float> thunder(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 2.2f * L;
    Canvas c(T);
    // The crack: a bright burst of a few close strokes.
    for (int i = 0; i < 4; ++i) {
        Svf f;
        // The strokes start at random within 40 ms and last 150 ms each, so they overlap into one
        // ragged crack. None of these times scale with L.
        const float at = rng.range(0, 0.04f);
        c.add(at, 0.15f, [&](float t) {
            return 1.2f * f.process(rng.bipolar(), 2500 * b, 0.6f, c.rate, Svf::High) * hitEnv(t, 0.0005f, 0.05f);
        });
    }
    Svf rumble, low;
    Wander w(rng, 7.0f, c.rate);
    c.add(0.02f, T, [&](float t) {
        // The noise passes two low-passes in series, this falling one and then `low`, which
        // removes more of the top than either would alone.
        const float n = rumble.process(rng.bipolar(), expGlide(600 * k, 120 * k, t / T), 0.8f, c.rate, Svf::Low);
        const float roll = 0.4f + 1.2f * w.next();
        return 2.2f * roll * low.process(n, 300 * k, 0.7f, c.rate, Svf::Low) * hitEnv(t, 0.06f, T * 0.8f);
    });
    boom(c, 0.02f, 80 * k, 35 * k, 0.9f * L, 0.6f);
    return c.data;
}

std::vector<float> earth(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.2f * L;
    Canvas c(T);
    boom(c, 0, 75 * k, 30 * k, 0.6f * L, 1.0f);
    Svf rumble;
    Osc shake;
    c.add(0, T, [&](float t) {
        // The tremolo swings the rumble between 0.2 and 1.0 of its level nine times a second, so
        // it shakes without ever cutting out.
        const float trem = 0.6f + 0.4f * shake.sine(9.0f, c.rate);
        return 1.4f * trem * rumble.process(rng.bipolar(), 160 * k, 0.8f, c.rate, Svf::Low) *
               hitEnv(t, 0.02f, T * 0.8f);
    });
    const int stones = int(28 * L);
    for (int i = 0; i < stones; ++i)
        grain(c, rng, rng.range(0.03f, T * 0.7f), rng.range(700, 2600) * b, rng.range(0.006f, 0.02f),
              rng.range(0.2f, 0.6f));
    // Drive comes after the boom, rumble and stones so that it shapes their sum. A layer added
    // below this line would escape it.
    c.drive(1.5f);
    return c.data;
}

std::vector<float> explosion(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.7f * L;
    Canvas c(T);
    boom(c, 0, 100 * k, 30 * k, 0.7f * L, 1.0f);
    Svf f;
    c.add(0, T, [&](float t) {
        // The cutoff takes 0.9 * L to fall while the envelope decays over 1.0 * L, so the blast
        // darkens as it fades. Its end point of 180 Hz ignores both pitch and brightness.
        return 1.6f * f.process(rng.bipolar(), expGlide(7000 * b, 180, t / (0.9f * L)), 0.7f, c.rate, Svf::Low) *
               hitEnv(t, 0.002f, 1.0f * L);
    });
    // Debris starts no earlier than 0.15 s, which leaves the first blast uncluttered.
    const int debris = int(30 * L);
    for (int i = 0; i < debris; ++i)
        grain(c, rng, rng.range(0.15f, T * 0.8f), rng.range(1500, 5000) * b, rng.range(0.002f, 0.008f),
              rng.range(0.1f, 0.4f));
    c.drive(2.5f);
    return c.data;
}

std::vector<float> poof(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.5f * L);
    Svf f;
    c.add(0, 0.45f * L, [&](float t) {
        return 1.2f *
               f.process(rng.bipolar(), expGlide(2200 * k * b, 450 * k, t / (0.3f * L)), 0.9f, c.rate, Svf::Band) *
               hitEnv(t, 0.008f, 0.28f * L);
    });
    // The pop keeps its 80 ms whatever the length, so stretching the sound lengthens only the puff
    // of noise.
    Osc pop;
    c.add(0, 0.08f, [&](float t) {
        return 0.5f * pop.sine(expGlide(320 * k, 110 * k, t / 0.05f), c.rate) * hitEnv(t, 0.001f, 0.05f);
    });
    return c.data;
}

std::vector<float> smoke(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.1f * L;
    Canvas c(T);
    Svf f;
    Wander w(rng, 6.0f, c.rate);
    c.add(0, T, [&](float t) {
        // The slow attack hides any onset, and the wander offset of 0.5 keeps the level from
        // dropping to nothing when the value nears zero.
        const float env = hitEnv(t, 0.15f * L, 0.85f * L) * (0.5f + w.next());
        return env * f.process(rng.bipolar(), expGlide(1400 * k * b, 500 * k, t / T), 0.7f, c.rate, Svf::Low);
    });
    return c.data;
}

std::vector<float> zap(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 0.5f * L;
    Canvas c(T);
    Osc carrier, mod, buzz;
    Svf f;
    c.add(0, T, [&](float t) {
        const float u = t / T;
        const float hz = expGlide(1900 * k, 280 * k, u);
        // The modulator runs at 1.41 times the carrier, a ratio that gives inharmonic, electric
        // overtones. Its depth of 0.8 swings 1000 Hz between 200 and 1800, so the frequency stays
        // above zero.
        const float fm = carrier.sine(hz * (1.0f + 0.8f * mod.sine(hz * 1.41f, c.rate)), c.rate);
        const float hum = f.process(buzz.saw(110 * k, c.rate), 1800 * b, 3.0f, c.rate, Svf::Band);
        return hitEnv(t, 0.003f, T * 0.8f) * (0.6f * fm + 0.5f * hum * (1.0f - u));
    });
    const int sparks = int(14 * L);
    for (int i = 0; i < sparks; ++i)
        grain(c, rng, rng.range(0, T * 0.7f), rng.range(3000, 8000) * b, 0.002f, 0.5f);
    return c.data;
}

std::vector<float> sparkle(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float T = 1.3f * L;
    Canvas c(T);
    // A rising pentatonic run of bells.
    constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    // Pitch is a frequency factor, but midiToHz takes note numbers, so it is turned into semitones
    // first: k = 2 adds 12 and gives 88. k must be positive for the logarithm.
    const float root = 76 + 12.0f * std::log2(k);
    for (size_t i = 0; i < std::size(kSteps); ++i)
        bell(c, rng, 0.055f * float(i) * L + rng.range(0, 0.01f), midiToHz(root + float(kSteps[i])), 0.1f,
             0.35f * (1.0f - 0.05f * float(i)));
    Svf f;
    Osc trem;
    c.add(0, T, [&](float t) {
        const float tr = 0.5f + 0.5f * trem.sine(28.0f, c.rate);
        return 0.25f * tr * f.process(rng.bipolar(), 7000 * b, 0.8f, c.rate, Svf::High) * hitEnv(t, 0.1f, T * 0.7f);
    });
    // The reverb works on the finished buffer, so it has to follow both the bells and the shimmer.
    reverbMono(c.data, c.rate, 0.6f, 0.3f, 0.5f);
    return c.data;
}

std::vector<float> heal(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length();
    const float T = 1.6f * L;
    Canvas c(T);
    const float root = 72 + 12.0f * std::log2(k);
    constexpr int kChord[] = {0, 4, 7, 12, 16};
    for (size_t i = 0; i < std::size(kChord); ++i)
        bell(c, rng, 0.09f * float(i) * L, midiToHz(root + float(kChord[i])), 0.3f, 0.4f);
    // A held major triad an octave below the bells, starting together with the first one, so the
    // arpeggio sounds over its own chord.
    for (int step : {0, 4, 7}) {
        Note n;
        n.hz = midiToHz(root - 12 + float(step));
        n.seconds = 0.8f * L;
        c.mix(play(Patch::Pad, n, c.rate, rng), 0, 0.25f);
    }
    reverbMono(c.data, c.rate, 0.7f, 0.3f, 0.6f);
    return c.data;
}

std::vector<float> squeak(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.55f * L);
    // Two chirps of a small creature, then a wet ink splat.
    for (int i = 0; i < 2; ++i) {
        Osc o, vib;
        // The chirps start 0.11 * L apart and last 0.09 * L, leaving a short gap. The second ends
        // at 0.2 * L, before the splat enters at 0.25 * L.
        const float at = 0.11f * float(i) * L;
        c.add(at, 0.09f * L, [&](float t) {
            const float u = t / (0.09f * L);
            const float hz = (2400 + 1200 * std::sin(kPi * u)) * k * (1.0f + 0.03f * vib.sine(60, c.rate));
            // The same half sine that bends the pitch up and back also shapes the level, so each
            // chirp begins and ends at silence without a click.
            return 0.5f * o.sine(hz, c.rate) * std::sin(kPi * u);
        });
    }
    Svf f;
    c.add(0.25f * L, 0.25f * L, [&](float t) {
        return 1.0f * f.process(rng.bipolar(), expGlide(2500 * b, 500, t / 0.15f), 1.2f, c.rate, Svf::Low) *
               hitEnv(t, 0.002f, 0.12f);
    });
    return c.data;
}

} // namespace assetgen::sound
