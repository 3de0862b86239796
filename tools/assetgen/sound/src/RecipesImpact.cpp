// Blows, swings and footsteps: a pitched body for weight, filtered noise for
// texture, a click for the moment of contact.
#include "Instruments.h"
#include "Recipes.h"

namespace assetgen::sound {

namespace {

// A sine whose pitch falls from `from` to `to` Hz over `fall` seconds.
void thump(Canvas& c, float start, float from, float to, float fall, float decay, float gain)
{
    // The glide time and the decay are independent: a short `fall` with a long `decay` gives a
    // quick knock followed by a steady low note. The extra 0.01 s keeps very short thumps from
    // being cut.
    Osc o;
    c.add(start, decay * 1.2f + 0.01f,
          [&](float t) { return gain * o.sine(expGlide(from, to, t / fall), c.rate) * hitEnv(t, 0.0015f, decay); });
}

// Noise through a band-pass that glides from `from` to `to` Hz.
void noiseBand(Canvas& c, Rng& rng, float start, float seconds, float from, float to, float q, float attack,
               float decay, float gain, Svf::Mode mode = Svf::Band)
{
    Svf f;
    c.add(start, seconds, [&](float t) {
        // The glide is spread over the whole of `seconds`, not over `decay`, so with a short decay
        // most of the sweep happens when the noise is already faint.
        return gain * f.process(rng.bipolar(), expGlide(from, to, t / seconds), q, c.rate, mode) *
               hitEnv(t, attack, decay);
    });
}

// A swish: band-passed noise rising then falling in pitch and level.
void swish(Canvas& c, Rng& rng, float start, float seconds, float lowHz, float highHz, float q, float gain)
{
    Svf f, g;
    c.add(start, seconds, [&](float t) {
        const float u = t / seconds;
        // The 0.7 power moves the peak forward, to about 37% of the way through, so the swish
        // rushes in and trails off. This one curve drives both level and pitch, which makes the
        // loudest moment the highest too.
        const float shape = std::pow(std::sin(kPi * std::pow(u, 0.7f)), 2.0f);
        const float hz = lowHz + (highHz - lowHz) * shape;
        const float n = rng.bipolar();
        return gain * shape *
               (f.process(n, hz, q, c.rate, Svf::Band) + 0.4f * g.process(n, hz * 2.1f, q, c.rate, Svf::Band));
    });
}

} // namespace

std::vector<float> hit(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.3f * L);
    thump(c, 0, 190 * k, 60 * k, 0.04f, 0.07f * L, 0.9f);
    noiseBand(c, rng, 0, 0.1f * L, 2600 * k * b, 1400 * k * b, 0.9f, 0.0005f, 0.05f * L, 1.6f);
    // The contact click keeps its 10 ms and 6000 Hz under all controls, so the moment of impact
    // stays sharp even in low or long variants.
    noiseBand(c, rng, 0, 0.01f, 6000, 6000, 0.5f, 0.0001f, 0.004f, 0.8f, Svf::High);
    if (p.variant() == 1) // a flat slap on top
        noiseBand(c, rng, 0.004f, 0.06f, 3500 * b, 3500 * b, 0.6f, 0.0005f, 0.02f, 0.9f, Svf::High);
    // Drive follows the layers, including the optional slap, so that they distort as one blow.
    c.drive(1.8f);
    return c.data;
}

std::vector<float> heavyHit(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.75f * L);
    thump(c, 0, 140 * k, 40 * k, 0.09f, 0.3f * L, 1.0f);
    // A second, slower thump holds the weight after the first has dropped. At L = 1 it lasts 0.55
    // * 1.2 + 0.01 = 0.67 s, inside the canvas of 0.75 s.
    thump(c, 0, 60 * k, 38 * k, 0.3f, 0.55f * L, 0.5f);
    noiseBand(c, rng, 0, 0.5f * L, 4500 * b, 250, 0.7f, 0.001f, 0.22f * L, 1.3f, Svf::Low);
    noiseBand(c, rng, 0, 0.05f, 2200 * k, 1200 * k, 1.2f, 0.0003f, 0.03f, 1.0f);
    c.drive(3.0f);
    return c.data;
}

std::vector<float> punch(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.22f * L);
    thump(c, 0, 230 * k, 80 * k, 0.04f, 0.07f * L, 1.0f);
    // The low-pass keeps this noise dull, like a blow on cloth or flesh, and the short band above
    // it supplies the contact.
    noiseBand(c, rng, 0, 0.12f * L, 900 * b, 600 * b, 0.7f, 0.0008f, 0.05f * L, 1.0f, Svf::Low);
    noiseBand(c, rng, 0, 0.03f, 1800 * k * b, 1200 * k, 1.0f, 0.0003f, 0.012f, 0.9f);
    c.drive(2.2f);
    return c.data;
}

std::vector<float> swing(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.34f * L);
    swish(c, rng, 0, 0.32f * L, 350 * k, 2300 * k * b, 2.2f, 1.0f);
    return c.data;
}

std::vector<float> whoosh(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.62f * L);
    swish(c, rng, 0, 0.6f * L, 220 * k, 1300 * k * b, 1.4f, 1.0f);
    // The deeper swish starts later but is shorter, so both peak at about 0.22 * L and merge into
    // one gust.
    swish(c, rng, 0.04f * L, 0.5f * L, 160 * k, 700 * k * b, 1.0f, 0.6f);
    return c.data;
}

std::vector<float> slash(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.6f * L);
    swish(c, rng, 0, 0.22f * L, 600 * k, 3800 * k * b, 2.5f, 1.0f);
    // The edge rings: a few inharmonic partials entering at the cut.
    constexpr float kRing[] = {1.0f, 1.43f, 1.91f, 2.72f};
    const float base = 2600 * k;
    for (size_t i = 0; i < std::size(kRing); ++i) {
        Osc o;
        // Higher partials die sooner: the decays run 0.28, 0.23, 0.18 and 0.13 times L. They start
        // at 0.09 * L, just after the swish peaks at about 0.08 * L.
        const float decay = (0.28f - 0.05f * float(i)) * L;
        c.add(0.09f * L, decay * 1.3f,
              [&](float t) { return 0.3f * o.sine(base * kRing[i], c.rate) * hitEnv(t, 0.002f, decay); });
    }
    noiseBand(c, rng, 0.09f * L, 0.08f, 7000 * b, 5000 * b, 0.8f, 0.001f, 0.03f, 0.5f, Svf::High);
    return c.data;
}

std::vector<float> spin(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    // Each turn starts 0.16 * L after the last and takes 0.26 * L, so neighbours overlap. Level 2
    // gives 4 turns and a canvas of 0.94 * L, with the last turn ending at 0.74 * L.
    const int turns = 2 + int(p.get("level", 2));
    Canvas c((0.16f * float(turns) + 0.3f) * L);
    for (int i = 0; i < turns; ++i)
        swish(c, rng, 0.16f * float(i) * L, 0.26f * L, 300 * k, (1500 + 250 * float(i)) * k * b, 2.0f,
              0.7f + 0.3f * float(i) / float(turns));
    return c.data;
}

std::vector<float> metal(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(1.1f * L);
    // Partials of a struck plate, each in a slightly beating pair.
    struct Partial
    {
        float ratio, gain, decay;
    };
    // The order is ratio, gain, decay. The longest decay of 0.9 makes a layer of 1.08 * L, which
    // just fits the canvas of 1.1 * L, so a longer one needs a larger canvas.
    constexpr Partial kPlate[] = {{1.0f, 0.5f, 0.9f},   {2.76f, 0.35f, 0.6f}, {5.40f, 0.25f, 0.35f},
                                  {8.93f, 0.15f, 0.2f}, {1.5f, 0.2f, 0.5f},   {3.9f, 0.2f, 0.4f}};
    const float base = 440 * k * (p.variant() == 1 ? 0.6f : 1.0f);
    for (const auto& pt : kPlate) {
        Osc o1, o2;
        c.add(0, pt.decay * L * 1.2f, [&](float t) {
            const float hz = base * pt.ratio;
            // The detuning of 0.4% makes a 440 Hz pair beat about 1.8 times a second, and higher
            // partials beat faster. The factor 0.5 keeps the two sines together within the
            // partial's gain.
            return pt.gain * 0.5f * (o1.sine(hz, c.rate) + o2.sine(hz * 1.004f, c.rate)) *
                   hitEnv(t, 0.0008f, pt.decay * L);
        });
    }
    noiseBand(c, rng, 0, 0.04f, 5000 * b, 4000 * b, 0.9f, 0.0002f, 0.015f, 1.0f);
    thump(c, 0, 300 * k, 150 * k, 0.03f, 0.05f, 0.4f);
    return c.data;
}

std::vector<float> footstep(const Params& p, Rng& rng)
{
    const float k = p.pitch(), b = p.bright();
    // The step has a fixed size and doesn't read the length parameter.
    Canvas c(0.2f);
    thump(c, 0, 95 * k, 50 * k, 0.04f, 0.05f, 0.8f);
    // Grit: a few grains scattered over the first tens of milliseconds.
    for (int i = 0; i < 5; ++i)
        noiseBand(c, rng, rng.range(0, 0.03f), 0.04f, rng.range(1200, 2600) * b, 1000 * b, 1.0f, 0.0005f, 0.012f, 0.5f);
    if (p.variant() == 1) { // armour: a little jingle of plates
        // Only pitch and length are handed on, so the step's own variant and brightness don't
        // reach metal(). A length of 0.15 asks for a jingle of about 0.165 s, which fits the step
        // when mixed in at 0.01 s.
        Params m;
        m.values = {{"pitch", 2.4 * k}, {"length", 0.15}};
        c.mix(metal(m, rng), 0.01f, 0.25f);
    }
    return c.data;
}

std::vector<float> arrow(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    Canvas c(0.5f * L);
    // Bowstring twang, then the whistle of flight.
    PluckedString s(170 * k, c.rate, 0.8f, rng);
    c.add(0, 0.2f, [&](float t) { return 0.7f * s.next(0.985f) * hitEnv(t, 0.0005f, 0.12f); });
    Svf f;
    c.add(0.03f, 0.42f * L, [&](float t) {
        const float u = t / (0.42f * L);
        // The square root puts the peak at a quarter of the flight, so the whistle swells quickly
        // and fades slowly. The high q of 9 narrows the noise until it is heard as a pitch.
        const float env = std::sin(kPi * std::sqrt(u));
        return 0.8f * env * f.process(rng.bipolar(), expGlide(3400 * k * b, 2100 * k * b, u), 9.0f, c.rate, Svf::Band);
    });
    return c.data;
}

std::vector<float> charge(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float rise = 0.7f * L;
    // The tail is a fixed 0.3 s because the release below has fixed lengths too; its thump needs
    // about 0.23 s.
    Canvas c(rise + 0.3f);
    Svf f, g;
    Osc o;
    c.add(0, rise, [&](float t) {
        const float u = t / rise;
        const float n = f.process(rng.bipolar(), expGlide(200 * k, 3200 * k * b, u), 2.5f, c.rate, Svf::Band);
        const float tone =
            g.process(o.saw(expGlide(90 * k, 360 * k, u), c.rate), expGlide(300, 2500 * b, u), 1.5f, c.rate, Svf::Low);
        // Squaring u holds the build-up back: halfway through it has a quarter of its level. It is
        // loudest at the very end, where the thump and noise burst take over.
        return u * u * (0.9f * n + 0.3f * tone);
    });
    thump(c, rise, 160 * k, 50 * k, 0.06f, 0.18f, 0.7f);
    noiseBand(c, rng, rise, 0.2f, 3000 * b, 800, 0.7f, 0.001f, 0.1f, 0.6f, Svf::Low);
    return c.data;
}

} // namespace assetgen::sound
