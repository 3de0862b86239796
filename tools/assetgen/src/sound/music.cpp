/*
 * Renders a tune description into a stereo buffer. A melody is parsed from text or composed from
 * the seed, then render plans sections (intro, main, optional bridge, ending) until the wanted
 * length is met. It goes through them bar by bar, mixing harmony, bass and drums, and lays the
 * melody over each main section once its bars are done. One running seed feeds the noisy voices,
 * so the order of the mixing steps is part of the result.
 */
#include "sound/music.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assetgen::sound {

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Degrees count from 1 and may lie outside 1 to 7, moving the octave instead. In major with key
// 60, degree 9 gives 74 and degree 0 gives 59.
int degreeToMidi(const Tune& t, int degree, int octave = 0)
{
    const int* s = t.minor ? kMinor : kMajor;
    int d = degree - 1;
    int o = octave;
    while (d < 0)
        d += 7, --o;
    while (d >= 7)
        d -= 7, ++o;
    return t.key + s[d] + 12 * o;
}

// A triad on a root degree, as MIDI notes.
std::vector<int> chord(const Tune& t, int root, int octave)
{
    return {degreeToMidi(t, root, octave), degreeToMidi(t, root + 2, octave), degreeToMidi(t, root + 4, octave)};
}

struct Event
{
    int degree; // 0 = rest
    int length; // in eighths
};

// Each number opens a note of one eighth, "-" lengthens the event before it (a rest too) and "."
// is a rest. "1 - 3 ." becomes {1, 2}, {3, 1}, {0, 1}. A leading "-" is dropped, and std::stoi
// throws on a token that does not begin with a number.
std::vector<Event> parseMelody(const std::string& text)
{
    std::vector<Event> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        if (tok == "|")
            continue;
        if (tok == "-") {
            if (!out.empty())
                out.back().length++;
            continue;
        }
        if (tok == ".") {
            out.push_back({0, 1});
            continue;
        }
        out.push_back({std::stoi(tok), 1});
    }
    return out;
}

// Composes eight bars from a motif: A (bars 1-2), A varied (3-4), B (5-6), A (7-8).
std::vector<Event> compose(const Tune& t)
{
    Noise n(t.seed * 7919u + 17);
    // Maps noise from -1..1 to lo..hi inclusive; the modulo catches the top value, which would
    // give hi + 1. Each call advances the generator, so adding or reordering picks changes the
    // tune a seed gives.
    auto pick = [&](int lo, int hi) {
        return lo + static_cast<int>((n.next() * 0.5f + 0.5f) * (hi - lo + 1)) % (hi - lo + 1);
    };
    // Lengths in eighths; each row adds up to 8, one bar of four beats, and a 0 ends the row
    // early.
    const int rhythms[4][5] = {{2, 1, 1, 2, 2}, {1, 1, 2, 1, 3}, {3, 1, 2, 2, 0}, {2, 2, 1, 1, 2}};
    auto phrase = [&](int start, int rhythm, int drift) {
        std::vector<Event> p;
        int deg = start;
        int used = 0;
        for (int i = 0; i < 5 && used < 8; ++i) {
            int len = rhythms[rhythm][i];
            if (len == 0)
                break;
            len = std::min(len, 8 - used);
            p.push_back({deg, len});
            used += len;
            deg += pick(-2, 2) + drift;
            deg = std::clamp(deg, -1, 9);
        }
        if (used < 8)
            p.push_back({0, 8 - used});
        return p;
    };
    const int r1 = pick(0, 3), r2 = pick(0, 3);
    std::vector<Event> a1 = phrase(pick(3, 5), r1, 0), a2 = phrase(pick(1, 3), r1, 0);
    std::vector<Event> b1 = phrase(pick(5, 7), r2, -1), b2 = phrase(pick(4, 6), r2, -1);
    std::vector<Event> end = phrase(3, r1, 0);
    // Ends on the first degree but keeps the length, so the bar stays full.
    end.back() = {1, end.back().length};
    std::vector<Event> out;
    for (const auto* part : {&a1, &a2, &a1, &b2, &b1, &b2, &a1, &end})
        out.insert(out.end(), part->begin(), part->end());
    return out;
}

std::vector<float> leadNote(const Tune& t, double hz, double seconds, std::uint32_t seed)
{
    if (t.lead == "square")
        return tone(hz, seconds, 3, 0.004);
    if (t.lead == "saw")
        return tone(hz, seconds, 2, 0.006);
    if (t.lead == "bell")
        return tone(hz, seconds, 0, 0.003);
    return pluck(hz, seconds + 0.2, 0.6, seed);
}

void envelope(std::vector<float>& s, double seconds)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= envADSR(double(i) / kRate, 0.01, 0.08, 0.7, seconds, 0.06);
}

} // namespace

bool isDrumStyle(const std::string& s)
{
    return s == "drive" || s == "march" || s == "half" || s == "waltz" || s == "none";
}
bool isLead(const std::string& s) { return s == "pluck" || s == "square" || s == "saw" || s == "bell"; }

Buffer render(const Tune& t)
{
    const double beat = 60.0 / t.bpm, eighth = beat / 2;
    const int beatsPerBar = t.drums == "waltz" ? 3 : 4;
    const double bar = beat * beatsPerBar;
    const std::vector<Event> melody = t.melody.empty() ? compose(t) : parseMelody(t.melody);
    int melodyEighths = 0;
    for (const auto& e : melody)
        melodyEighths += e.length;
    // Rounded up to whole bars: 64 eighths make 8 bars of four beats, or 11 in a waltz. At least
    // 1, since a main section of no bars could keep the planning loop from ending.
    const int melodyBars = std::max(1, (melodyEighths + beatsPerBar * 2 - 1) / (beatsPerBar * 2));

    // Sections: intro (2 bars), main, bridge, main, ending (1 bar); repeat the main until long enough.
    struct Section
    {
        bool lead, drums, bridge;
        int bars;
    };
    std::vector<Section> plan = {{false, false, false, 2}};
    double total = 2 * bar;
    const int bridgeBars = t.bridge.empty() ? 0 : static_cast<int>(t.bridge.size()) * 2;
    // One bar is held back for the ending. At 120 bpm in four, a bar is 2 s; with 60 s wanted, an
    // eight-bar melody and no bridge, the total goes 4, 20, 36, 52, 68, then 70 with the ending.
    while (total < t.minSeconds - bar) {
        plan.push_back({true, true, false, melodyBars});
        total += melodyBars * bar;
        if (bridgeBars && total < t.minSeconds - bar) {
            plan.push_back({false, true, true, bridgeBars});
            total += bridgeBars * bar;
        }
    }
    plan.push_back({false, false, false, 1});
    total += bar;

    Buffer out;
    out.channels = 2;
    out.resizeSeconds(total + 1.5);
    std::uint32_t seed = t.seed;
    int barIndex = 0;
    double time = 0;
    for (const Section& s : plan) {
        // Compared by address, as the intro holds the same flags; plan must not change during the
        // loop.
        const bool ending = &s == &plan.back();
        for (int b = 0; b < s.bars; ++b, ++barIndex) {
            const auto& prog = s.bridge ? t.bridge : t.progression;
            // barIndex runs on across sections, so a main section picks up the progression where
            // the count stands, not at its first chord. The list must not be empty, or the modulo
            // divides by zero; a bridge is planned just when it has chords.
            const int root = ending ? 1 : prog[static_cast<size_t>(barIndex) % prog.size()];
            const size_t at = static_cast<size_t>(time * kRate);
            // Harmony: a pad chord, and an arpeggio in the main sections.
            for (int note : chord(t, root, 0))
                out.mix(pad(noteHz(note - 12), bar * (ending ? 2 : 1)), at, 0.09f, (note % 3 - 1) * 0.4f);
            if (s.drums && !ending) {
                const auto c = chord(t, root, 1);
                for (int i = 0; i < beatsPerBar * 2; ++i)
                    out.mix(pluck(noteHz(c[static_cast<size_t>(i) % 3]), eighth * 1.5, 0.3, ++seed),
                            at + static_cast<size_t>(i * eighth * kRate), 0.1f, 0.45f);
            }
            // Bass: root on the beats, fifth on the off-beats of the last beat.
            for (int i = 0; i < beatsPerBar; ++i) {
                // The last beat takes the fifth above the root, leading into the next bar; the
                // ending plays a single root note and stops.
                const int note = degreeToMidi(t, i == beatsPerBar - 1 && !ending ? root + 4 : root, -2);
                out.mix(bassNote(noteHz(note), beat * 0.85), at + static_cast<size_t>(i * beat * kRate), 0.32f, 0);
                if (ending)
                    break;
            }
            // Drums.
            if (s.drums && t.drums != "none") {
                for (int i = 0; i < beatsPerBar * 2; ++i) {
                    const size_t o = at + static_cast<size_t>(i * eighth * kRate);
                    const bool down = i % 2 == 0;
                    const int beatNo = i / 2;
                    if (t.drums == "drive") {
                        if (down && (beatNo == 0 || beatNo == 2))
                            out.mix(kick(), o, 0.5f);
                        if (i == 5)
                            out.mix(kick(), o, 0.35f);
                        if (down && (beatNo == 1 || beatNo == 3))
                            out.mix(snare(++seed), o, 0.3f, 0.1f);
                        out.mix(hat(++seed, i == 7), o, down ? 0.09f : 0.06f, -0.3f);
                    } else if (t.drums == "march") {
                        if (down)
                            out.mix(kick(), o, beatNo % 2 ? 0.3f : 0.45f);
                        out.mix(snare(++seed, 0.12), o, down ? 0.12f : 0.2f, 0.15f);
                    } else if (t.drums == "half") {
                        if (i == 0)
                            out.mix(kick(), o, 0.5f);
                        if (i == 4)
                            out.mix(snare(++seed), o, 0.3f);
                        if (down)
                            out.mix(hat(++seed, false), o, 0.12f, -0.3f);
                    } else if (t.drums == "waltz") {
                        if (i == 0)
                            out.mix(kick(), o, 0.45f);
                        if (down && i > 0)
                            out.mix(hat(++seed, false), o, 0.16f, -0.2f);
                    }
                }
            }
            time += bar;
        }
        // Lead: the melody over the whole section, in its own time.
        if (s.lead) {
            // time already stands at the end of the section, so step back to its start.
            double mt = time - s.bars * bar;
            for (const Event& e : melody) {
                if (e.degree != 0) {
                    const double len = e.length * eighth;
                    // The seed advances for every lead, though only pluck uses it, so changing the
                    // lead leaves the later noise as it was.
                    auto note = leadNote(t, noteHz(degreeToMidi(t, e.degree, 1)), len, ++seed);
                    if (t.lead != "pluck")
                        envelope(note, len * 0.9);
                    out.mix(note, static_cast<size_t>(mt * kRate), t.lead == "pluck" ? 0.32f : 0.16f, -0.1f);
                }
                mt += e.length * eighth;
            }
        }
    }
    if (!t.loopable) {
        const size_t n = out.frames(), fade = static_cast<size_t>(1.0 * kRate);
        // Silences the last frame and rises going backwards over one second, in both interleaved
        // channels. A looping tune skips this, as the fade would be heard at the seam.
        for (size_t i = 0; i < fade && i < n; ++i)
            for (int c = 0; c < 2; ++c)
                out.samples[2 * (n - 1 - i) + static_cast<size_t>(c)] *= float(i) / fade;
    }
    normalise(out, -17);
    return out;
}

} // namespace assetgen::sound
