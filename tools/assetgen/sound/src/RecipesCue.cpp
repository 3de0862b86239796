// Voices, interface sounds and stingers: the cries and shouts come from the
// formant voice, the fanfares and streak stingers from brass chords over
// timpani and cymbals.
#include "Instruments.h"
#include "Recipes.h"
#include "Voice.h"

#include <algorithm>

namespace assetgen::sound {

namespace {

// Turns a frequency ratio into semitones to add to MIDI notes: 2 gives 12, 1 gives 0 and 0.5 gives
// -12. The ratio must be above zero for the logarithm to be finite.
float semis(float pitch) { return 12.0f * std::log2(pitch); }

// Rendering at the canvas rate keeps pitch and timing right. Whatever runs past the canvas end is
// dropped, so callers size the canvas for the release too. All notes draw on one generator, so
// reordering calls can change the noise of later ones.
void note(Canvas& c, Rng& rng, Patch patch, float start, float midi, float seconds, float gain, float velocity = 1)
{
    Note n;
    n.hz = midiToHz(midi);
    n.seconds = seconds;
    n.velocity = velocity;
    c.mix(play(patch, n, c.rate, rng), start, gain);
}

// A major (or minor) triad with the octave, voiced around `root`.
void chord(Canvas& c, Rng& rng, Patch patch, float start, float root, float seconds, float gain, bool minor = false)
{
    // A root of 60 gives 60, 64, 67 and 72, or 63 in place of 64 when minor.
    for (int step : {0, minor ? 3 : 4, 7, 12})
        note(c, rng, patch, start, root + float(step), seconds, gain);
}

// Gain comes before the tuning here, and the key is held for a fixed 0.1 s.
void drum(Canvas& c, Rng& rng, Patch patch, float start, float gain, float midi = 45)
{
    note(c, rng, patch, start, midi, 0.1f, gain);
}

void roll(Canvas& c, Rng& rng, float start, float seconds, float gain)
{
    constexpr float kStrokeSeconds = 0.045f;
    // The gain climbs from 0.4 of the full value towards 1. Over 0.2 s there are five strokes, the
    // last at 0.18 s with a factor of 0.94. A zero length plays nothing and never reaches the
    // division.
    for (float t = 0; t < seconds; t += kStrokeSeconds)
        drum(c, rng, Patch::Snare, start + t, gain * (0.4f + 0.6f * t / seconds));
}

// Scores of melodic stingers: start (beats), semitones from the root, length (beats).
struct Hit
{
    float beat;
    int step;
    float beats;
};

void brassLine(Canvas& c, Rng& rng, const std::vector<Hit>& line, float root, float beat, float gain)
{
    for (const auto& h : line) {
        // Holding a note for 0.9 of its length leaves a gap before the next. With a beat of 0.16
        // s, a two-beat note is held for 0.288 s.
        note(c, rng, Patch::Brass, h.beat * beat, root + float(h.step), h.beats * beat * 0.9f, gain);
        // The same line an octave lower and softer, for weight.
        note(c, rng, Patch::Brass, h.beat * beat, root + float(h.step) - 12, h.beats * beat * 0.9f, gain * 0.6f);
    }
}

// Works on the whole canvas, so it has to come after the last layer. The spare seconds each caller
// adds to its canvas give the reverb room to decay.
std::vector<float> finish(Canvas& c, float room, float wet)
{
    reverbMono(c.data, c.rate, room, 0.35f, wet);
    return c.data;
}

} // namespace

std::vector<float> deathCry(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length();
    VoiceShape v;
    // Parks the voice parameter in v so that the lists below can read it; each list is evaluated
    // in full before it replaces v.
    v.formantScale = p.get("voice", 1);
    // Clamping means one case always runs: variant 9 gives the wail and a negative one the falling
    // cry. The lists are positional and must follow the field order of VoiceShape.
    switch (std::clamp(p.variant(), 0, 4)) {
    case 0: // a long falling cry
        v = {300 * k, 340 * k, 0.15f, 140 * k, 0.7f * L, Vowel::A, Vowel::O,
             0.02f,   0.2f,    0,     0.12f,   0.3f,     0.3f,     v.formantScale};
        break;
    case 1: // a short grunt
        v = {190 * k, 0,    0.3f,  105 * k, 0.28f * L, Vowel::U, Vowel::O,
             0.01f,   0.1f, 0.03f, 0.2f,    0.45f,     0,        v.formantScale};
        break;
    case 2: // a beast's growl
        // The case's own throat size multiplies the parameter, so a voice of 1.2 ends up at 0.96.
        v = {115 * k, 130 * k, 0.2f, 70 * k, 0.9f * L, Vowel::O, Vowel::U,
             0.04f,   0.25f,   0,    0.3f,   0.9f,     0.2f,     v.formantScale * 0.8f};
        break;
    case 3: // a shriek
        v = {520 * k, 610 * k, 0.2f, 260 * k, 0.6f * L, Vowel::E, Vowel::A,
             0.01f,   0.2f,    0,    0.1f,    0.2f,     0.4f,     v.formantScale * 1.2f};
        break;
    case 4: // a fading wail
        v = {420 * k, 0, 0.3f, 240 * k, 0.9f * L, Vowel::O, Vowel::U, 0.1f, 0.4f, 0, 0.5f, 0.1f, 0.6f, v.formantScale};
        break;
    }
    // Sized only now, because the length depends on the shape chosen above.
    Canvas c(v.aspiration + v.seconds + v.release + 0.6f);
    c.mix(sing(v, c.rate, rng), 0, 1.0f);
    return finish(c, 0.4f, 0.25f);
}

std::vector<float> shout(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), throat = p.get("voice", 1);
    Canvas c(1.5f * L + 0.6f);
    // Takes the shape by value and overwrites its throat size, so the closing 1 in each list below
    // is only a placeholder. Syllables that overlap are summed.
    auto say = [&](float at, VoiceShape v) {
        v.formantScale = throat;
        c.mix(sing(v, c.rate, rng), at, 1.0f);
    };
    switch (std::clamp(p.variant(), 0, 3)) {
    case 0: // "hyaa!"
        say(0, {250 * k, 390 * k, 0.25f, 300 * k, 0.5f * L, Vowel::I, Vowel::A, 0.02f, 0.15f, 0.05f, 0.12f, 0.2f, 0.2f,
                1});
        break;
    case 1: // "ha-aah!"
        say(0, {230 * k, 0, 0.3f, 280 * k, 0.14f * L, Vowel::A, Vowel::A, 0.01f, 0.05f, 0.04f, 0.15f, 0.2f, 0, 1});
        // The start scales with length like the syllables themselves, so the rhythm holds at any
        // length.
        say(0.2f * L, {280 * k, 360 * k, 0.3f, 250 * k, 0.55f * L, Vowel::A, Vowel::O, 0.02f, 0.18f, 0.03f, 0.12f,
                       0.25f, 0.25f, 1});
        break;
    case 2: // "o-rah!"
        say(0, {200 * k, 0, 0.3f, 240 * k, 0.16f * L, Vowel::O, Vowel::O, 0.02f, 0.04f, 0, 0.12f, 0.2f, 0, 1});
        say(0.18f * L,
            {260 * k, 340 * k, 0.2f, 220 * k, 0.5f * L, Vowel::E, Vowel::A, 0.01f, 0.18f, 0, 0.12f, 0.3f, 0.2f, 1});
        break;
    case 3: // "tah! hah!"
        say(0, {300 * k, 0, 0.3f, 240 * k, 0.18f * L, Vowel::A, Vowel::A, 0.003f, 0.06f, 0, 0.1f, 0.3f, 0, 1});
        say(0.3f * L,
            {320 * k, 380 * k, 0.2f, 260 * k, 0.4f * L, Vowel::A, Vowel::O, 0.01f, 0.18f, 0.04f, 0.12f, 0.3f, 0.2f, 1});
        break;
    }
    return finish(c, 0.55f, 0.35f);
}

// Two bell notes five semitones apart, the second 75 ms later with a pluck to sharpen its attack.
// The canvas is fixed and the length parameter is not read; no reverb is added.
std::vector<float> coin(const Params& p, Rng& rng)
{
    const float s = semis(p.pitch());
    Canvas c(0.6f);
    note(c, rng, Patch::Bell, 0, 83 + s, 0.05f, 0.6f);
    note(c, rng, Patch::Bell, 0.075f, 88 + s, 0.2f, 0.7f);
    note(c, rng, Patch::Pluck, 0.075f, 88 + s, 0.1f, 0.3f);
    return c.data;
}

// Rises seven semitones, from 76 to 83, with pluck and bell striking together on both notes.
std::vector<float> uiConfirm(const Params& p, Rng& rng)
{
    const float s = semis(p.pitch());
    Canvas c(0.45f);
    note(c, rng, Patch::Pluck, 0, 76 + s, 0.06f, 0.6f);
    note(c, rng, Patch::Bell, 0, 76 + s, 0.05f, 0.3f);
    note(c, rng, Patch::Pluck, 0.07f, 83 + s, 0.12f, 0.7f);
    note(c, rng, Patch::Bell, 0.07f, 83 + s, 0.1f, 0.35f);
    return finish(c, 0.3f, 0.15f);
}

// Falls five semitones, from 81 to 76, the opposite direction to uiConfirm(). The last argument of
// the plucks lowers their velocity, and the organ sits an octave under the second one.
std::vector<float> uiCancel(const Params& p, Rng& rng)
{
    const float s = semis(p.pitch());
    Canvas c(0.4f);
    note(c, rng, Patch::Pluck, 0, 81 + s, 0.05f, 0.5f, 0.6f);
    note(c, rng, Patch::Pluck, 0.08f, 76 + s, 0.1f, 0.55f, 0.5f);
    note(c, rng, Patch::Organ, 0.08f, 64 + s, 0.08f, 0.15f);
    return finish(c, 0.3f, 0.1f);
}

std::vector<float> uiSelect(const Params& p, Rng& rng)
{
    const float k = p.pitch();
    Canvas c(0.12f);
    // The oscillator and the filter carry state from sample to sample. They are captured by
    // reference and rely on Canvas::add() calling in time order.
    Osc o;
    c.add(0, 0.1f, [&](float t) { return 0.5f * o.sine(1650 * k, c.rate) * hitEnv(t, 0.001f, 0.04f); });
    Svf f;
    // A 10 ms burst of filtered noise gives the tone its click.
    c.add(0, 0.01f, [&](float t) {
        return 0.6f * f.process(rng.bipolar(), 4000, 1, c.rate, Svf::Band) * hitEnv(t, 0.0002f, 0.003f);
    });
    return c.data;
}

std::vector<float> streak(const Params& p, Rng& rng)
{
    const float s = semis(p.pitch());
    const int level = std::clamp(int(p.get("level", 1)), 1, 5);
    // One root per stab: level 5 plays six stabs and uses every entry, so a higher level would
    // need more roots here.
    constexpr int kRoots[] = {0, 5, 7, 12, 14, 19};
    constexpr float kStab = 0.13f;
    const int stabs = level + 1;
    const float tail = 0.7f + 0.1f * float(level);
    // At level 3 there are four stabs and a tail of 1 s, so the canvas is 0.52 + 1.0 + 1.2 = 2.72
    // s.
    Canvas c(kStab * float(stabs) + tail + 1.2f);
    const float root = 55 + s;
    for (int i = 0; i < stabs; ++i) {
        const bool last = i == stabs - 1;
        // Stabs alternate major and minor, but the last is always major and held for the tail.
        // Level 3 plays roots 55, 60, 62 and 67, of which only 60 is minor.
        chord(c, rng, Patch::Brass, kStab * float(i), root + float(kRoots[i]), last ? tail : kStab * 0.8f, 0.3f,
              !last && (i % 2 == 1));
        drum(c, rng, last ? Patch::Timpani : Patch::Tom, kStab * float(i), 0.6f, root - 12 + float(kRoots[i]));
    }
    // Onset of the last stab, where the crash and choir enter and the roll stops. The level tests
    // add up, so level 5 has all three.
    const float end = kStab * float(stabs - 1);
    if (level >= 3)
        drum(c, rng, Patch::Crash, end, 0.6f);
    if (level >= 4)
        roll(c, rng, 0, end, 0.4f);
    if (level >= 5)
        chord(c, rng, Patch::Choir, end, root + 12 + float(kRoots[stabs - 1]), tail, 0.25f);
    return finish(c, 0.6f, 0.3f);
}

std::vector<float> ultimate(const Params& p, Rng& rng)
{
    const float k = p.pitch(), L = p.length(), b = p.bright();
    const float s = semis(k);
    // The moment of impact. The noise swells up to it and everything after is timed from it.
    const float rise = 0.45f * L;
    Canvas c(rise + 1.6f * L + 0.8f);
    Svf f;
    c.add(0, rise, [&](float t) {
        const float u = t / rise;
        // Squaring u holds the swell back: halfway through, the level is only a quarter of its
        // peak.
        return 0.8f * u * u * f.process(rng.bipolar(), expGlide(300, 5000 * b, u), 2.0f, c.rate, Svf::Band);
    });
    Osc sub;
    c.add(rise, 1.2f * L, [&](float t) {
        return 0.9f * sub.sine(expGlide(110 * k, 40 * k, t / 0.3f), c.rate) * hitEnv(t, 0.003f, 0.8f * L);
    });
    drum(c, rng, Patch::Crash, rise, 0.7f);
    drum(c, rng, Patch::Timpani, rise, 0.8f, 38 + s);
    // Even variants are minor, including the default 0, and odd ones major.
    const bool minor = p.variant() % 2 == 0;
    chord(c, rng, Patch::Brass, rise, 50 + s, 0.9f * L, 0.35f, minor);
    chord(c, rng, Patch::Strings, rise, 62 + s, 1.0f * L, 0.25f, minor);
    // Steps of seven folded into one octave give 0, 7, 2, 9, 4 and 11, a scattered shimmer rather
    // than a plain scale.
    for (int i = 0; i < 6; ++i)
        note(c, rng, Patch::Bell, rise + 0.06f * float(i), 86 + s + float((i * 7) % 12), 0.1f, 0.15f);
    return finish(c, 0.7f, 0.35f);
}

std::vector<float> fanfare(const Params& p, Rng& rng)
{
    const float root = 60 + semis(p.pitch());
    const float beat = 0.16f * p.length();
    // Only variant 1 picks the first line; any other value plays the second, which opens with
    // three repeated pickup notes.
    const std::vector<Hit> line =
        p.variant() == 1 ? std::vector<Hit>{{0, 0, 1}, {1, 4, 1}, {2, 7, 1}, {3, 12, 1}, {4, 11, 0.5f}, {4.5f, 12, 5}}
                         : std::vector<Hit>{{0, -5, 0.5f}, {0.5f, -5, 0.5f}, {1, -5, 0.5f},
                                            {1.5f, 0, 2},  {3.5f, 4, 0.5f},  {4, 7, 5}};
    // The last entry has to be the held final note, since strings, timpani, crash and the end of
    // the roll are timed from it. In the default line at length 1 it starts at 0.64 s and is held
    // for up to 0.8 s.
    const float end = line.back().beat * beat;
    Canvas c(end + line.back().beats * beat + 1.5f);
    brassLine(c, rng, line, root, beat, 0.35f);
    chord(c, rng, Patch::Strings, end, root - 12, line.back().beats * beat, 0.2f);
    roll(c, rng, 0, end, 0.35f);
    drum(c, rng, Patch::Timpani, 0, 0.6f, root - 24);
    drum(c, rng, Patch::Timpani, end, 0.8f, root - 24);
    drum(c, rng, Patch::Crash, end, 0.6f);
    return finish(c, 0.6f, 0.3f);
}

std::vector<float> victory(const Params& p, Rng& rng)
{
    const float root = 60 + semis(p.pitch());
    const float beat = 0.2f * p.length();
    const std::vector<Hit> line = {{0, 0, 0.5f}, {0.5f, 4, 0.5f}, {1, 7, 1},        {2, 12, 1.5f}, {3.5f, 9, 0.5f},
                                   {4, 5, 1},    {5, 7, 0.5f},    {5.5f, 11, 0.5f}, {6, 12, 6}};
    // Matches the start of the last entry in the line, which also lasts 6 beats; change them
    // together. At length 1 this is 1.2 s and the canvas 3.9 s.
    const float end = 6 * beat;
    Canvas c(end + 6 * beat + 1.5f);
    brassLine(c, rng, line, root, beat, 0.33f);
    // The strings move from the tonic to the chords five and seven semitones above it, then return
    // to the tonic under the final note.
    chord(c, rng, Patch::Strings, 0, root - 12, 2 * beat, 0.18f);
    chord(c, rng, Patch::Strings, 3.5f * beat, root - 7, 1.5f * beat, 0.18f);
    chord(c, rng, Patch::Strings, 5 * beat, root - 5, beat, 0.18f);
    chord(c, rng, Patch::Strings, end, root - 12, 6 * beat, 0.2f);
    // The timpani follow the chord roots, up 5 at beat 4 and up 7 at beat 5. The exact float
    // comparisons hold because t takes only the listed values.
    for (float t : {0.0f, 2.0f, 4.0f, 5.0f})
        drum(c, rng, Patch::Timpani, t * beat, 0.6f, root - 24 + (t == 4.0f ? 5.0f : t == 5.0f ? 7.0f : 0.0f));
    roll(c, rng, 5 * beat, beat, 0.4f);
    drum(c, rng, Patch::Timpani, end, 0.8f, root - 24);
    drum(c, rng, Patch::Crash, end, 0.7f);
    // The offsets cycle through 0, 4 and 8, so the bells circle within an octave instead of
    // climbing.
    for (int i = 0; i < 8; ++i)
        note(c, rng, Patch::Bell, end + 0.07f * float(i), root + 24 + float((i * 4) % 12), 0.1f, 0.12f);
    return finish(c, 0.65f, 0.3f);
}

std::vector<float> defeat(const Params& p, Rng& rng)
{
    const float root = 57 + semis(p.pitch());
    const float beat = 0.32f * p.length();
    const std::vector<Hit> line = p.variant() == 1
                                      ? std::vector<Hit>{{0, 7, 1}, {1, 3, 1}, {2, 2, 1}, {3, -1, 1}, {4, 0, 4}}
                                      : std::vector<Hit>{{0, 7, 1}, {1, 5, 1}, {2, 3, 1}, {3, 2, 1}, {4, 0, 4}};
    // Both lines end with a note that starts at beat 4 and lasts 4, hence 8 beats plus time for
    // the reverb.
    Canvas c(8 * beat + 1.5f);
    for (const auto& h : line)
        note(c, rng, Patch::Reed, h.beat * beat, root + 12 + float(h.step), h.beats * beat * 0.95f, 0.35f);
    // Minor on the root, major four semitones below it from beat 2, then minor again an octave
    // down under the last note.
    chord(c, rng, Patch::Strings, 0, root, 2 * beat, 0.18f, true);
    chord(c, rng, Patch::Strings, 2 * beat, root - 4, 2 * beat, 0.18f);
    chord(c, rng, Patch::Brass, 4 * beat, root - 12, 4 * beat, 0.22f, true);
    drum(c, rng, Patch::Timpani, 0, 0.6f, root - 24);
    drum(c, rng, Patch::Timpani, 4 * beat, 0.7f, root - 24);
    return finish(c, 0.7f, 0.35f);
}

// Of the parameters only pitch is read here, and it moves the instruments alone: the voice has
// fixed frequencies and throat size.
std::vector<float> firstBlood(const Params& p, Rng& rng)
{
    const float s = semis(p.pitch());
    Canvas c(2.6f);
    drum(c, rng, Patch::Timpani, 0, 0.9f, 38 + s);
    drum(c, rng, Patch::Crash, 0, 0.4f);
    chord(c, rng, Patch::Choir, 0.02f, 57 + s, 1.1f, 0.3f, true);
    note(c, rng, Patch::Brass, 0.02f, 45 + s, 1.0f, 0.35f);
    note(c, rng, Patch::Brass, 0.02f, 46 + s, 0.25f, 0.2f); // a biting semitone that resolves
    VoiceShape v = {170, 210, 0.3f, 150, 0.7f, Vowel::O, Vowel::A, 0.08f, 0.3f, 0.05f, 0.2f, 0.25f, 0.15f, 0.9f};
    // The voice enters 0.15 s in, after the opening hit has struck.
    c.mix(sing(v, c.rate, rng), 0.15f, 0.6f);
    return finish(c, 0.7f, 0.4f);
}

} // namespace assetgen::sound
