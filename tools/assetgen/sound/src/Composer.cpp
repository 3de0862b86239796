/*
 * Turns a tune's settings into a time-ordered list of notes for lead, counter-melody, harmony,
 * arpeggio, bass and drums. A tune is checked by checkTune first, because the Writer built in
 * compose looks up its groove, mode and key without testing the result. The Writer repeats the
 * letters of the form as eight-bar sections, invents chords and a melody once for each letter, and
 * lays the parts over them bar by bar. Pitches stay scale degrees until a note is added, when
 * midi() turns them into note numbers. Random choices draw from one generator seeded by the tune,
 * so adding, removing or reordering a draw changes what is drawn after it. parseMotif turns
 * hand-written text into the degrees that the first section can use.
 */
#include "Composer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

namespace assetgen::sound {

namespace {

constexpr int kRest = Motif::kRest;
constexpr int kHold = Motif::kHold;
constexpr int kSectionBars = 8;
constexpr int kCodaBars = 2;
constexpr int kHarmonyCentre = 58; // MIDI note the held chords gather around, under the melody

// The seven steps are semitones above the tonic for degrees 1 to 7. The flag also selects the dark
// progressions, so dorian draws from those as well.
struct ModeInfo
{
    const char* name;
    std::array<int, 7> steps;
    bool minorish; // borrows a major dominant at cadences
};

constexpr ModeInfo kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}, false},  {"minor", {0, 2, 3, 5, 7, 8, 10}, true},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}, true},  {"mixolydian", {0, 2, 4, 5, 7, 9, 10}, false},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}, false}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}, true},
};

// Sharps and flats of the same pitch are separate rows with the same semitone, so C# and Db give
// the same tune.
struct KeyName
{
    const char* name;
    int semitone;
};
constexpr KeyName kKeys[] = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
                             {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
                             {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

// Four-bar progressions by chord root (scale degree), bright and dark sets.
const std::vector<std::array<int, 4>> kBrightProgressions = {
    {1, 5, 6, 4}, {1, 4, 5, 1}, {1, 6, 4, 5}, {1, 6, 2, 5}, {1, 3, 4, 5},
    {4, 5, 3, 6}, {1, 4, 6, 5}, {6, 4, 1, 5}, {2, 5, 1, 6},
};
const std::vector<std::array<int, 4>> kDarkProgressions = {
    {1, 6, 3, 7}, {1, 7, 6, 7}, {1, 4, 7, 3}, {1, 6, 7, 1}, {1, 4, 5, 1},
    {6, 7, 1, 1}, {1, 3, 7, 4}, {4, 5, 1, 6}, {1, 7, 6, 5},
};

// Two-bar rhythm cells in eighths (negative: a rest of that length).
const std::vector<std::vector<int>> kCellsFour = {
    {2, 1, 1, 2, 2, 3, 1, 4},       {1, 1, 2, 2, 2, 2, 2, 4}, {3, 1, 2, 2, 3, 1, 4},     {2, 2, 1, 1, 1, 1, 4, -2, 2},
    {1, 1, 1, 1, 2, 2, 1, 1, 2, 4}, {4, 2, 2, 3, 1, 4},       {2, 1, 1, 1, 1, 2, 6, -2}, {-1, 1, 2, 2, 2, 1, 1, 2, 4},
};
const std::vector<std::vector<int>> kCellsThree = {
    {2, 2, 2, 3, 1, 2}, {4, 2, 2, 2, 2}, {2, 1, 1, 2, 4, 2}, {3, 1, 2, 4, 2}, {1, 1, 2, 2, 6},
};

// Drum and bass patterns, one character a sixteenth.
struct Groove
{
    const char* name;
    // The four pattern strings are indexed up to this count, so each needs exactly this many
    // characters. Half of it is the bar length in eighths: 8 for the sixteen-step grooves, 6 for
    // the waltz.
    int stepsPerBar;
    const char* kick;
    const char* snare; // x hit, g ghost
    const char* hat;   // x closed, o open, s shaker
    const char* bass;  // R root, 5 fifth, 8 octave, A approach, - hold, . rest
    bool strum;        // harmony struck on the beats rather than held
};

constexpr Groove kGrooves[] = {
    {"drive", 16, "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "R.R.8.R.R.R.5.A.", false},
    {"gallop", 16, "x.......x.......", "....x.......x...", "x.xxx.xxx.xxx.xx", "R.RR5.55R.RR5.5A", false},
    {"march", 16, "x.......x.....x.", "..g.x..g..g.x.gg", "s...s...s...s...", "R...5...8...5.A.", false},
    {"half", 16, "x.........x.....", "........x.......", "x.x.x.x.x.x.x.o.", "R-------5-----A.", false},
    {"dance", 16, "x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "R.8.R.8.R.8.R.8A", false},
    {"waltz", 12, "x...........", "....g...g...", "x...s...s...", "R---5---5---", true},
    {"skip", 16, "x.....x...x.....", "....x.......x..g", "x.sxx.sxx.sxx.sx", "R..R5..58..8R.A.", true},
};

const Groove* findGroove(const std::string& name)
{
    for (const auto& g : kGrooves)
        if (name == g.name)
            return &g;
    return nullptr;
}

const ModeInfo* findMode(const std::string& name)
{
    for (const auto& m : kModes)
        if (name == m.name)
            return &m;
    return nullptr;
}

const KeyName* findKey(const std::string& name)
{
    for (const auto& k : kKeys)
        if (name == k.name)
            return &k;
    return nullptr;
}

// Rounds towards minus infinity for a positive b, where plain division would round towards zero:
// floorDiv(-1, 7) is -1, not 0. Degrees below the tonic need this to land in the octave beneath.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Drops the octave of a degree: 8 becomes 1, 9 becomes 2, and 0, the note just below the tonic,
// becomes 7.
int wrapDegree(int d) { return d - 7 * floorDiv(d - 1, 7); } // 1..7

// A melody or bass note as a scale degree sounding for `eighths`.
struct Tone
{
    // Degrees may lie below 1 or above 7 for other octaves. kRest marks silence; kHold does not
    // occur here, since fromDegrees folds holds into the length.
    int degree;
    int eighths;
};

class Writer
{
public:
    // Keeps a reference to the tune, which must outlive the Writer. The groove, mode and key must
    // be known names, as their lookups are dereferenced at once.
    Writer(const Tune& t, const std::vector<Motif>& motifs)
        : tune_(t), rng_(t.seed * 7919u + 17u), groove_(*findGroove(t.groove)), mode_(*findMode(t.mode))
    {
        int tonic = findKey(t.key)->semitone;
        // Keys above F# are taken an octave lower so that the tonic stays near middle C: G is 7,
        // becomes -5 and gives note 55, while F# stays at 66.
        if (tonic > 6)
            tonic -= 12;
        tonic_ = 60 + tonic;
        // Length of a sixteenth note, the unit of the groove patterns: 0.125 seconds at 120 bpm.
        stepSeconds_ = 60.0 / t.bpm / 4.0;
        eighthsPerBar_ = groove_.stepsPerBar / 2;
        // Without a matching name motif_ stays empty, which makes invent() create the opening
        // figure itself.
        for (const auto& m : motifs)
            if (m.name == t.motif)
                motif_ = m.degrees;
        patch(t.lead, lead_);
        patch(t.harmony, harmony_);
        patch(t.bass, bass_);
        // An empty name returns false and leaves the default patch in place, so the flag, not the
        // patch, tells whether the part plays.
        hasArp_ = patch(t.arp, arp_);
        hasCounter_ = patch(t.counter, counter_);
    }

    Score write()
    {
        Score s;
        const double barSeconds = stepSeconds_ * groove_.stepsPerBar;
        std::vector<char> sections;
        // Cycles through the form until the sections cover the wanted time, with at least one
        // section. At 120 bpm in a sixteen-step groove a section lasts 16 seconds, so 48 seconds
        // with form ABAC gives A, B, A and stops before C.
        for (size_t i = 0; sections.empty() || double(sections.size()) * kSectionBars * barSeconds < tune_.seconds; ++i)
            sections.push_back(tune_.form[i % tune_.form.size()]);
        std::map<char, int> seen;
        std::map<char, Material> material;
        int bar = 0;
        for (size_t i = 0; i < sections.size(); ++i) {
            const char name = sections[i];
            // Counts the earlier appearances of this letter; section() thickens the arrangement
            // from the second one on.
            const int pass = seen[name]++;
            // Inventing a letter only once is what makes its return recognisable. The right side
            // of the assignment is evaluated before the map gains the new entry, so the first
            // letter gets index 0.
            if (!material.count(name))
                material[name] = invent(name, int(material.size()));
            section(s, material[name], name, pass, bar, i + 1 == sections.size());
            bar += kSectionBars;
        }
        if (!tune_.loop) {
            coda(s, bar);
            bar += kCodaBars;
        }
        // The length is counted in whole bars, not to the end of the last note, so that a loop
        // point falls on the beat.
        s.seconds = double(bar) * barSeconds;
        return s;
    }

private:
    struct Material
    {
        // Root of the chord in each bar, as a scale degree from 1 to 7.
        std::array<int, kSectionBars> chords;
        std::vector<Tone> melody; // the whole section's lead, in eighths
        // Shift in scale degrees of the melody's starting point, which sets the sections apart in
        // height.
        int register_ = 0;
    };

    bool patch(const std::string& name, Patch& out) { return !name.empty() && patchByName(name, out); }

    // Tests against the triad of scale thirds on the root, in any octave: over root 5 the degrees
    // 5, 7 and 2 pass, and so does 9.
    bool chordTone(int degree, int root) const
    {
        const int d = wrapDegree(degree), r = wrapDegree(root);
        return d == r || d == wrapDegree(r + 2) || d == wrapDegree(r + 4);
    }

    int nearestChordTone(int degree, int root) const
    {
        // The upward neighbour is tried before the downward one, so a tie goes up: degree 4 over
        // root 1 becomes 5, not 3.
        for (int off : {0, 1, -1, 2, -2})
            if (chordTone(degree + off, root))
                return degree + off;
        return degree;
    }

    // The chord tone nearest `degree` leaning in `dir`, avoiding a repeat of
    // `prev` so that a line keeps moving.
    int chordToneToward(int degree, int root, int dir, int prev) const
    {
        // `dir` is 1 or -1. Degree 5 over root 1 with dir 1 and prev 5 skips 5 itself, finds no
        // chord tone at 6, 4 or 7, and settles on 3. Passing kRest as prev excludes nothing, as no
        // melody degree comes near it.
        for (int off : {0, dir, -dir, 2 * dir, -2 * dir})
            if (chordTone(degree + off, root) && degree + off != prev)
                return degree + off;
        return nearestChordTone(degree, root);
    }

    // MIDI note of a degree over a chord; minor modes raise the leading note
    // over the dominant.
    float midi(int degree, int chordRoot, int base) const
    {
        const int d = degree - 1;
        // Splits the degree into octave and place in the scale. In major with base 60, degree 8
        // gives octave 1 and place 0, so 72; degree 0 gives octave -1 and place 6, so 59.
        const int oct = floorDiv(d, 7);
        const int idx = d - 7 * oct;
        int m = base + 12 * oct + mode_.steps[size_t(idx)];
        // The test for 10 leaves out the harmonic mode, whose seventh is already raised; another
        // semitone would turn it into the tonic.
        if (mode_.minorish && wrapDegree(chordRoot) == 5 && idx == 6 && mode_.steps[6] == 10)
            m += 1;
        return float(m);
    }

    // The lengths of each cell, rests included, add up to two bars: 16 eighths in the first table
    // and 12 in the second. inventMotif relies on this when it looks up one of two chords by bar.
    std::vector<int> cell()
    {
        const auto& cells = eighthsPerBar_ == 8 ? kCellsFour : kCellsThree;
        return cells[size_t(rng_.below(int(cells.size())))];
    }

    int stepInterval()
    {
        // Mostly steps, some thirds, the odd leap or repeat.
        constexpr int kSteps[] = {1, -1, 1, -1, 1, -1, 1, -1, 2, -2, 2, -2, 3, -3, 0, 4};
        return kSteps[rng_.below(int(std::size(kSteps)))];
    }

    // A two-bar motif over the given chords, starting near `start`.
    std::vector<Tone> inventMotif(const int* chords, int start)
    {
        std::vector<Tone> out;
        int pos = 0, deg = nearestChordTone(start, chords[0]);
        for (int len : cell()) {
            // `len` is negative for a rest, so subtracting it moves the position forward.
            if (len < 0) {
                out.push_back({kRest, -len});
                pos -= len;
                continue;
            }
            const int bar = pos / eighthsPerBar_;
            const int prev = deg;
            // The first entry keeps the starting degree. If the cell opens with a rest, the first
            // sounding note already takes a step.
            if (!out.empty())
                deg += stepInterval();
            // Stops the random walk from drifting away: from start 5 it is held to 2 to 9 before
            // the fitting below, which may still move it by up to two degrees.
            deg = std::clamp(deg, start - 3, start + 4);
            // Even positions are the beats, where a note must belong to the chord. Notes between
            // beats keep their degree and act as passing notes. The fit leans the way the line was
            // already moving.
            if (pos % 2 == 0)
                deg = chordToneToward(deg, chords[bar], deg >= prev ? 1 : -1, out.empty() ? kRest : prev);
            out.push_back({deg, len});
            pos += len;
        }
        return out;
    }

    // The same figure moved by `shift` degrees, strong notes fitted to the chords.
    std::vector<Tone> sequence(const std::vector<Tone>& motif, int shift, const int* chords)
    {
        std::vector<Tone> out;
        int pos = 0;
        for (const auto& t : motif) {
            Tone n = t;
            if (t.degree != kRest) {
                n.degree += shift;
                // A hand-written motif can be longer than two bars; its later bars are fitted to
                // the second chord.
                const int bar = std::min(pos / eighthsPerBar_, 1);
                if (pos % 2 == 0)
                    n.degree = nearestChordTone(n.degree, chords[bar]);
            }
            out.push_back(n);
            pos += t.eighths;
        }
        return out;
    }

    // Keeps the first bar of a figure and closes the second on a long chord
    // tone (`goal`, fitted to the last chord).
    std::vector<Tone> close(const std::vector<Tone>& motif, int goal, const int* chords)
    {
        std::vector<Tone> out;
        int pos = 0;
        for (const auto& t : motif) {
            // A note that would cross the bar line is dropped whole, and the gap it leaves is
            // filled below.
            if (pos + t.eighths > eighthsPerBar_)
                break;
            out.push_back(t);
            pos += t.eighths;
        }
        // Completes the first bar with one note a step above the last one, or with the goal after
        // a rest or an empty bar. If 6 of 8 eighths are used, the filler lasts 2.
        if (pos < eighthsPerBar_)
            out.push_back(
                {out.empty() || out.back().degree == kRest ? goal : out.back().degree + 1, eighthsPerBar_ - pos});
        // In four-time the second bar is a two-eighth neighbour note and a six-eighth close; in
        // three-time the closing note takes the whole bar. Either way the result is exactly two
        // bars long.
        const int pickup = eighthsPerBar_ == 8 ? 2 : 0;
        int last = nearestChordTone(goal, chords[1]);
        if (pickup) {
            out.push_back({last + (rng_.chance(0.5f) ? 1 : -1), pickup});
        }
        out.push_back({last, eighthsPerBar_ - pickup});
        return out;
    }

    // Each entry is one eighth and a hold lengthens the entry before it, be it a note or a rest:
    // 1, hold, 3, rest becomes degree 1 for two eighths, degree 3 for one and a rest for one.
    static std::vector<Tone> fromDegrees(const std::vector<int>& degrees)
    {
        std::vector<Tone> out;
        for (int d : degrees) {
            if (d == kHold && !out.empty())
                out.back().eighths++;
            else
                out.push_back({d == kHold ? kRest : d, 1});
        }
        return out;
    }

    Material invent(char name, int index)
    {
        Material m;
        // The theme's progression starts on the tonic; the others on another
        // chord, for contrast. Second phrase: the same start, then a
        // pre-dominant and the dominant.
        const bool theme = name == tune_.form[0];
        const auto& table = mode_.minorish ? kDarkProgressions : kBrightProgressions;
        std::vector<size_t> choices;
        // Takes only progressions that no earlier letter has used, starting on degree 1 for the
        // theme and elsewhere for the others.
        for (size_t i = 0; i < table.size(); ++i)
            if ((table[i][0] == 1) == theme && usedProgressions_.count(i) == 0)
                choices.push_back(i);
        // The choices can run out: the dark table has two progressions that start off the tonic,
        // so in a minor tune that uses all four letters the last one picks from the whole table.
        const size_t pick =
            choices.empty() ? size_t(rng_.below(int(table.size()))) : choices[size_t(rng_.below(int(choices.size())))];
        usedProgressions_.insert(pick);
        const auto& p = table[pick];
        const int pre = rng_.chance(0.5f) ? 4 : 2;
        // Progression 1 5 6 4 with a pre-dominant of 2 gives 1 5 6 4 1 5 2 5. Ending on 5 pulls
        // the ear into whatever section follows.
        m.chords = {p[0], p[1], p[2], p[3], p[0], p[1], pre, 5};
        // The first letter sits at 0, the second and fourth two degrees higher, the third one
        // degree lower.
        m.register_ = index == 0 ? 0 : (index % 2 ? 2 : -1);
        const int start = 5 + m.register_;
        std::vector<Tone> motif;
        // Only the first letter uses the hand-written motif. A shift of 0 still moves its notes on
        // the beat to chord tones, so the tune may differ slightly from the text.
        if (index == 0 && !motif_.empty()) {
            motif = sequence(fromDegrees(motif_), 0, &m.chords[0]);
        } else {
            motif = inventMotif(&m.chords[0], start);
        }
        int length = 0;
        for (const auto& t : motif)
            length += t.eighths;
        // With a figure of four bars or more, the figure and its repeat are cut to six bars and
        // the two-bar close brings the section to eight.
        if (length >= 4 * eighthsPerBar_) {
            // A hand-written four-bar phrase: state it, then close on the dominant.
            m.melody = motif;
            auto second = close(motif, 5, &m.chords[6]);
            m.melody.insert(m.melody.end(), motif.begin(), motif.end());
            trimTo(m.melody, 6 * eighthsPerBar_);
            m.melody.insert(m.melody.end(), second.begin(), second.end());
        } else {
            // The answer follows the chord root from bar one to bar three. A rise of more than
            // three degrees is turned into a fall: from root 1 to root 6 the shift is 5, which
            // becomes -2, so the melody does not climb out of its range.
            const int shift = wrapDegree(m.chords[2]) - wrapDegree(m.chords[0]);
            auto answer = close(sequence(motif, shift > 3 ? shift - 7 : shift, &m.chords[2]), 3, &m.chords[2]);
            auto cadence = close(sequence(motif, 0, &m.chords[6]), 5, &m.chords[6]);
            for (const auto* part : {&motif, &answer, &motif, &cadence})
                m.melody.insert(m.melody.end(), part->begin(), part->end());
        }
        // melody() looks up a chord for each bar of the tones, so a section must not run past its
        // eight chords.
        trimTo(m.melody, kSectionBars * eighthsPerBar_);
        return m;
    }

    // Shortens the tone that crosses the limit and drops those after it. A list that is already
    // shorter is not padded.
    static void trimTo(std::vector<Tone>& tones, int eighths)
    {
        int pos = 0;
        std::vector<Tone> out;
        for (auto t : tones) {
            if (pos >= eighths)
                break;
            t.eighths = std::min(t.eighths, eighths - pos);
            out.push_back(t);
            pos += t.eighths;
        }
        tones = out;
    }

    void add(Score& s, double start, float seconds, float midiNote, float velocity, Patch p, Role r)
    {
        // Pitched parts start up to 4 milliseconds early or late, while drums and cymbals stay on
        // the grid. The clamp to 0 below is for a note at the very start that would be moved
        // before it.
        const bool humanise = r != Role::Drum && r != Role::Cymbal;
        const double jitter = humanise ? double(rng_.range(-0.004f, 0.004f)) : 0.0;
        s.notes.push_back({std::max(0.0, start + jitter), seconds, midiNote,
                           std::clamp(velocity * rng_.range(0.92f, 1.0f), 0.05f, 1.0f), p, r});
    }

    double stepTime(int bar, int step) const
    {
        double t = (double(bar) * groove_.stepsPerBar + step) * stepSeconds_;
        // Only the third sixteenth of each beat, the off-beat eighth, is delayed. Swing 0.3 at 120
        // bpm moves it by 0.3 * 2 * 0.125, or 0.075 seconds.
        if (step % 4 == 2)
            t += tune_.swing * 2 * stepSeconds_;
        return t;
    }

    void melody(Score& s, const std::vector<Tone>& tones, const Material& m, int firstBar, Patch p, Role r, int base,
                float gain)
    {
        int pos = 0;
        for (const auto& t : tones) {
            // Bars are counted from the first tone, not from the start of the tune, so `m.chords`
            // must begin with the chord under that tone. A note held over a bar line keeps the
            // chord it started on.
            const int bar = pos / eighthsPerBar_;
            if (t.degree != kRest) {
                // Accents the downbeat most, then the other beats, then the notes between them.
                const float beatAccent = pos % eighthsPerBar_ == 0 ? 1.0f : (pos % 2 == 0 ? 0.9f : 0.78f);
                // Notes stop short of their full length so that repeated ones stay separate;
                // single eighths are cut shorter still.
                const float held = float(t.eighths * 2 * stepSeconds_) * (t.eighths > 1 ? 0.92f : 0.8f);
                add(s, stepTime(firstBar + bar, (pos % eighthsPerBar_) * 2), held,
                    midi(t.degree, m.chords[size_t(bar)], base), gain * beatAccent, p, r);
            }
            pos += t.eighths;
        }
    }

    // Voices a chord close to the previous one, within an octave around `centre`.
    std::vector<float> voicing(int root, int centre)
    {
        std::vector<float> notes;
        for (int k : {0, 2, 4}) {
            float n = midi(root + k, root, tonic_ - 12);
            // Each tone moves by octaves on its own into 52 to 64 when the centre is 58, which
            // inverts the chord as needed and keeps neighbouring chords near each other. In C
            // major the chord on 1 starts as 48, 52, 55 and becomes 52, 55, 60.
            while (n < float(centre) - 6)
                n += 12;
            while (n > float(centre) + 6)
                n -= 12;
            notes.push_back(n);
        }
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    void section(Score& s, const Material& m, char name, int pass, int firstBar, bool lastSection)
    {
        const bool bridge = name == 'C' || name == 'D';
        // The fuller arrangement adds counter-melody, arpeggio, ghost notes and claps. B has it
        // from its first appearance, other letters from their second.
        const bool full = pass > 0 || name == 'B';
        const int steps = groove_.stepsPerBar;
        const double barSeconds = steps * stepSeconds_;
        const int leadBase = tonic_;

        // Lead: the theme; in a bridge it rests for the first phrase.
        if (!bridge) {
            melody(s, m.melody, m, firstBar, lead_, Role::Lead, leadBase, 1.0f);
        } else {
            int skip = 0;
            std::vector<Tone> tail;
            for (const auto& t : m.melody) {
                // `skip` is the position of the tone in eighths; only tones that start in the
                // second phrase are kept.
                if (skip >= 4 * eighthsPerBar_)
                    tail.push_back(t);
                skip += t.eighths;
            }
            // The bridge opens with a slow falling line: a chord tone on each
            // bar's downbeat, a passing note on its second half.
            std::vector<Tone> slow;
            int prev = kRest;
            const int half = eighthsPerBar_ / 2;
            for (int b = 0; b < 4; ++b) {
                const int root = m.chords[size_t(b)];
                // Aims at 8, 6, 4 and 2 over the four bars, moved by the register, so the line
                // falls even though each target is fitted to its chord.
                const int strong = chordToneToward(8 + m.register_ - 2 * b, root, -1, prev);
                slow.push_back({strong, half});
                slow.push_back({strong - 1, eighthsPerBar_ - half});
                prev = strong - 1;
            }
            const Patch voice = hasCounter_ ? counter_ : lead_;
            melody(s, slow, m, firstBar, voice, Role::Counter, leadBase, 0.8f);
            // The tail starts at bar five of the section, but melody() would read chords from bar
            // one. The copy moves the last four chords to the front.
            Material shifted = m;
            for (int b = 0; b < 4; ++b)
                shifted.chords[size_t(b)] = m.chords[size_t(b + 4)];
            melody(s, tail, shifted, firstBar + 4, lead_, Role::Lead, leadBase, 1.0f);
        }

        // Counter-melody on later passes: a chord tone each half bar, moving
        // as little as it can, under the lead.
        if (full && hasCounter_ && !bridge) {
            int prev = 3;
            for (int b = 0; b < kSectionBars; ++b) {
                const int root = m.chords[size_t(b)];
                for (int half = 0; half < 2; ++half) {
                    // The second half of the bar looks one degree higher, which nudges the line
                    // on: over root 1 it goes from 3 to 5, because 4 is not a chord tone.
                    prev = nearestChordTone(prev + (half ? 1 : 0), root);
                    prev = std::clamp(prev, 1, 6);
                    add(s, stepTime(firstBar + b, half * steps / 2), float(barSeconds * 0.48), midi(prev, root, tonic_),
                        0.7f, counter_, Role::Counter);
                }
            }
        }

        // Harmony: held chords, or struck on the beats.
        for (int b = 0; b < kSectionBars; ++b) {
            const int root = m.chords[size_t(b)];
            for (float n : voicing(root, kHarmonyCentre)) {
                // Struck chords start on the second beat and leave the first to the bass: in the
                // waltz they fall on beats two and three. Sustaining instruments are held even in
                // such a groove.
                if (groove_.strum && !isHeld(harmony_)) {
                    for (int beat = 1; beat < steps / 4; ++beat)
                        add(s, stepTime(firstBar + b, beat * 4), float(stepSeconds_ * 3), n, 0.6f, harmony_,
                            Role::Harmony);
                } else {
                    add(s, stepTime(firstBar + b, 0), float(barSeconds * 0.98), n, 0.7f, harmony_, Role::Harmony);
                }
            }
        }

        // Arpeggio over the chords, from the second pass or the B section on.
        if (hasArp_ && (full || bridge)) {
            // Offsets in scale degrees from the chord root: up through the triad and its octave to
            // the tenth, then back down.
            constexpr int kArp[] = {0, 2, 4, 7, 9, 7, 4, 2};
            // An octave up, glittering over the melody.
            const int arpBase = tonic_ + 12;
            // Slow tunes run in sixteenths, faster ones in eighths. The figure restarts in each
            // bar.
            const int every = tune_.bpm < 110 ? 1 : 2;
            for (int b = 0; b < kSectionBars; ++b) {
                const int root = m.chords[size_t(b)];
                for (int st = 0, i = 0; st < steps; st += every, ++i)
                    add(s, stepTime(firstBar + b, st), float(stepSeconds_ * every * 1.5),
                        midi(root + kArp[i % 8], root, arpBase), 0.55f, arp_, Role::Arp);
            }
        }

        // Bass.
        for (int b = 0; b < kSectionBars; ++b) {
            const int root = m.chords[size_t(b)];
            // The last bar looks ahead to the first chord of this same section, whichever section
            // comes next.
            const int next = m.chords[size_t((b + 1) % kSectionBars)];
            const char* pat = groove_.bass;
            for (int st = 0; st < steps; ++st) {
                // In the first phrase of a bridge the pattern is reduced to one root on the
                // downbeat, which is then stretched over the whole bar below.
                const char c = bridge && b < 4 ? (st == 0 ? 'R' : (pat[st] == '-' ? '-' : '.')) : pat[st];
                if (c == '.' || c == '-')
                    continue;
                // Counts the hold marks after the note, so that they lengthen it and are skipped
                // on their own turn. In "R-------5-----A." the root lasts 8 steps and the fifth 6.
                int len = 1;
                while (st + len < steps && pat[st + len] == '-')
                    ++len;
                if (bridge && b < 4 && st == 0)
                    len = steps;
                // The fifth and the octave are 4 and 7 scale degrees above the root. An approach
                // note is a neighbour of the next root, on the side the bass comes from: from 1 to
                // 5 it plays 4, from 5 to 1 it plays 2.
                int deg = root;
                if (c == '5')
                    deg = root + 4;
                else if (c == '8')
                    deg = root + 7;
                else if (c == 'A')
                    deg = next + (wrapDegree(next) > wrapDegree(root) ? -1 : 1);
                add(s, stepTime(firstBar + b, st), float(len * stepSeconds_ * 0.85), midi(deg, root, tonic_ - 24),
                    st == 0 ? 1.0f : 0.8f, bass_, Role::Bass);
            }
        }

        drums(s, firstBar, bridge, full, lastSection);
    }

    // A tune that does not loop ends on a held tonic chord.
    void coda(Score& s, int bar)
    {
        const double held = stepSeconds_ * groove_.stepsPerBar * kCodaBars;
        const int leadBase = tonic_;
        add(s, stepTime(bar, 0), float(held * 0.9), midi(1, 1, leadBase), 0.9f, lead_, Role::Lead);
        for (float n : voicing(1, kHarmonyCentre))
            add(s, stepTime(bar, 0), float(held), n, 0.7f, harmony_, Role::Harmony);
        add(s, stepTime(bar, 0), float(held * 0.8), midi(1, 1, tonic_ - 24), 1.0f, bass_, Role::Bass);
        add(s, stepTime(bar, 0), 0.1f, 0, 0.8f, Patch::Crash, Role::Cymbal);
        add(s, stepTime(bar, 0), 0.1f, float(tonic_ - 24), 0.9f, Patch::Timpani, Role::Drum);
    }

    // Instruments that sustain a chord, which section() therefore does not strike on the beats.
    static bool isHeld(Patch p)
    {
        return p == Patch::Pad || p == Patch::Strings || p == Patch::Choir || p == Patch::Organ;
    }

    void drums(Score& s, int firstBar, bool bridge, bool full, bool lastSection)
    {
        const int steps = groove_.stepsPerBar;
        add(s, stepTime(firstBar, 0), 0.1f, 0, 0.8f, Patch::Crash, Role::Cymbal);
        for (int b = 0; b < kSectionBars; ++b) {
            const int bar = firstBar + b;
            // The first phrase of a bridge keeps only the kick on the downbeat and the hats on the
            // beats; the small fill in its fourth bar still sounds.
            const bool quiet = bridge && b < 4;
            const bool fillBar = b == kSectionBars - 1;
            const bool smallFill = b == 3;
            for (int st = 0; st < steps; ++st) {
                // The last bar's fill takes its second half, the fourth bar's only its last two
                // steps. Both replace the groove pattern there.
                const bool inFill = (fillBar && st >= steps / 2) || (smallFill && st >= steps - 2);
                // With sixteen steps the snare build rises from 0.4 at step 8 to about 0.84 at
                // step 15. The toms fall from note 52 by two semitones a step, and in the thinner
                // arrangement only even steps sound: 52, 48, 44, 40.
                if (inFill && fillBar) {
                    // Toms falling in pitch, or a snare build before the loop point.
                    if (lastSection || bridge)
                        add(s, stepTime(bar, st), 0.1f, 0, 0.4f + 0.5f * float(st - steps / 2) / float(steps / 2),
                            Patch::Snare, Role::Drum);
                    else if (st % 2 == 0 || full)
                        add(s, stepTime(bar, st), 0.1f, float(52 - (st - steps / 2) * 2), 0.8f, Patch::Tom, Role::Drum);
                    if (st == steps / 2)
                        add(s, stepTime(bar, st), 0.1f, 0, 0.9f, Patch::Kick, Role::Drum);
                    continue;
                }
                if (inFill) {
                    add(s, stepTime(bar, st), 0.1f, 0, 0.7f, Patch::Snare, Role::Drum);
                    continue;
                }
                if (groove_.kick[st] == 'x' && !(quiet && st != 0))
                    add(s, stepTime(bar, st), 0.1f, 0, 1.0f, Patch::Kick, Role::Drum);
                if (!quiet && (groove_.snare[st] == 'x' || (groove_.snare[st] == 'g' && full)))
                    add(s, stepTime(bar, st), 0.1f, 0, groove_.snare[st] == 'x' ? 0.9f : 0.35f, Patch::Snare,
                        Role::Drum);
                const char h = groove_.hat[st];
                if (h != '.' && !(quiet && st % 4 != 0)) {
                    const Patch hp = h == 'o' ? Patch::HatOpen : (h == 's' ? Patch::Shaker : Patch::HatClosed);
                    add(s, stepTime(bar, st), 0.1f, 0, st % 4 == 0 ? 0.8f : 0.55f, hp, Role::Cymbal);
                }
            }
            // A clap just before the end of every second bar. Step 14 lies outside a twelve-step
            // bar, hence the test for 16.
            if (full && !quiet && b % 2 == 1 && groove_.stepsPerBar == 16)
                add(s, stepTime(bar, 14), 0.1f, 0, 0.5f, Patch::Clap, Role::Drum);
        }
    }

    const Tune& tune_;
    Rng rng_;
    const Groove& groove_;
    const ModeInfo& mode_;
    int tonic_ = 60;
    double stepSeconds_ = 0.125;
    int eighthsPerBar_ = 8;
    std::vector<int> motif_;
    Patch lead_ = Patch::Brass, harmony_ = Patch::Pad, bass_ = Patch::BassSynth, arp_ = Patch::Harp,
          counter_ = Patch::Flute;
    bool hasArp_ = false, hasCounter_ = false;
    // Indices into the one progression table that the mode selects, which is the same for the
    // whole tune.
    std::set<size_t> usedProgressions_;
};

template<class T> std::string expectedOneOf(const T& table)
{
    std::string s;
    for (const auto& e : table)
        s += (s.empty() ? "" : ", ") + std::string(e.name);
    return s;
}

std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& e : v)
        s += (s.empty() ? "" : ", ") + e;
    return s;
}

} // namespace

const std::vector<std::string>& grooveNames()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const auto names = [] {
        std::vector<std::string> v;
        for (const auto& g : kGrooves)
            v.push_back(g.name);
        return v;
    }();
    return names;
}

const std::vector<std::string>& modeNames()
{
    static const auto names = [] {
        std::vector<std::string> v;
        for (const auto& m : kModes)
            v.push_back(m.name);
        return v;
    }();
    return names;
}

// Returns an empty string for a tune that can be composed, otherwise the first mistake found. The
// Writer relies on these checks: the names must be found, and the tempo is a divisor.
std::string checkTune(const Tune& t, const std::vector<Motif>& motifs)
{
    Patch p;
    if (!findKey(t.key))
        return "key '" + t.key + "': expected one of " + expectedOneOf(kKeys);
    if (!findMode(t.mode))
        return "mode '" + t.mode + "': expected one of " + expectedOneOf(kModes);
    if (!findGroove(t.groove))
        return "groove '" + t.groove + "': expected one of " + expectedOneOf(kGrooves);
    const auto& melodic = melodicPatchNames();
    for (const auto* field : {&t.lead, &t.harmony, &t.arp, &t.counter}) {
        // Only the arpeggio and the counter-melody may be left out. The comparison is of
        // addresses, to tell which field is at hand, not of their text.
        if (field->empty() && (field == &t.arp || field == &t.counter))
            continue;
        if (!patchByName(*field, p) || std::find(melodic.begin(), melodic.end(), *field) == melodic.end())
            return "instrument '" + *field + "': expected one of " + joined(melodic);
    }
    const auto& basses = bassPatchNames();
    if (std::find(basses.begin(), basses.end(), t.bass) == basses.end())
        return "bass '" + t.bass + "': expected one of " + joined(basses);
    if (t.bpm < 40 || t.bpm > 220)
        return "bpm " + std::to_string(int(t.bpm)) + ": expected 40 to 220";
    if (t.seconds <= 0 || t.seconds > 600)
        return "seconds: expected more than 0 and at most 600";
    // An empty form would leave write() taking a remainder by zero when it picks the section
    // letters.
    if (t.form.empty() || t.form.find_first_not_of("ABCD") != std::string::npos)
        return "form '" + t.form + "': expected letters A to D";
    if (!t.motif.empty() &&
        std::none_of(motifs.begin(), motifs.end(), [&](const Motif& m) { return m.name == t.motif; }))
        return "motif '" + t.motif + "': expected the name of a motif defined before";
    return {};
}

Score compose(const Tune& tune, const std::vector<Motif>& motifs)
{
    Writer w(tune, motifs);
    Score s = w.write();
    // The Writer adds notes part by part and section by section, so they are not in time order.
    // The stable sort leaves notes with equal starts in the order they were added, which keeps the
    // result repeatable.
    std::stable_sort(s.notes.begin(), s.notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    return s;
}

// On failure `error` holds the reason and `degrees` may hold the part read so far, so it is to be
// used only when the result is true.
bool parseMotif(const std::string& text, std::vector<int>& degrees, std::string& error)
{
    degrees.clear();
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Spaces and bar marks are for the reader alone; the bars are not checked for length.
        if (c == ' ' || c == '|' || c == '\t' || c == '\n') {
            ++i;
        } else if (c == '.') {
            degrees.push_back(kRest);
            ++i;
        } else if (c == '-') {
            // A hold needs an earlier entry to lengthen. After a '.' it lengthens the rest.
            if (degrees.empty()) {
                error = "a motif cannot start with '-' (hold): expected a degree or '.'";
                return false;
            }
            degrees.push_back(kHold);
            ++i;
        } else if (c >= '0' && c <= '9') {
            int d = 0;
            // Neighbouring digits form one number, so degrees need something between them: "35" is
            // read as thirty-five and refused, "3 5" as two notes.
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                d = d * 10 + (text[i++] - '0');
            if (d < 1 || d > 15) {
                error = "degree " + std::to_string(d) + ": expected 1 to 15";
                return false;
            }
            // Each comma lowers the degree by an octave and each apostrophe raises it, after the
            // range check, so the result may leave 1 to 15: "5," gives -2.
            while (i < text.size() && (text[i] == ',' || text[i] == '\''))
                d += text[i++] == ',' ? -7 : 7;
            degrees.push_back(d);
        } else {
            error = std::string("unexpected '") + c + "' in a motif: expected degrees, '.', '-', ',', \"'\" or '|'";
            return false;
        }
    }
    if (degrees.empty()) {
        error = "an empty motif: expected degrees by eighth notes";
        return false;
    }
    return true;
}

} // namespace assetgen::sound
