/*
 * Places each note of a score on a stereo timeline and masters the sum. Notes land on one of two
 * dry buses, the lead's or the common one, and also feed a shared room bus by their role's send.
 * Echo and reverb run once on whole buses, after the last note is in. Note order matters, because
 * it sets both a note's random seed and its place in the pan cycle.
 */
#include "Mixer.h"

#include "Library.h"

#include <algorithm>
#include <map>

namespace assetgen::sound {

namespace {

struct RoleMix
{
    Role role;
    float gain;
    float pan;    // -1 left .. 1 right; spread roles alternate around it
    float spread; // how far successive notes move from `pan`
    float send;   // into the room
};

constexpr RoleMix kRoles[] = {
    {Role::Lead, 0.50f, 0.08f, 0.0f, 0.22f},    {Role::Counter, 0.32f, -0.3f, 0.0f, 0.3f},
    {Role::Harmony, 0.22f, 0.0f, 0.35f, 0.4f},  {Role::Arp, 0.22f, 0.0f, 0.55f, 0.35f},
    {Role::Bass, 0.55f, 0.0f, 0.0f, 0.03f},     {Role::Drum, 0.55f, 0.0f, 0.1f, 0.12f},
    {Role::Cymbal, 0.28f, 0.25f, 0.15f, 0.12f},
};

// A role without a row in the table is mixed as the first row, the lead.
const RoleMix& roleMix(Role r)
{
    for (const auto& m : kRoles)
        if (m.role == r)
            return m;
    return kRoles[0];
}

// Extra time after the score's end in which releases, echo and reverb can ring out.
constexpr double kTailSeconds = 3.0;
constexpr float kEchoFeedback = 0.3f;
constexpr float kEchoWet = 0.22f;

} // namespace

Buffer mix(const Score& score, const Tune& tune, int rate)
{
    const size_t frames = size_t((score.seconds + kTailSeconds) * rate);
    std::vector<float> dry(frames * 2, 0.0f), room(frames * 2, 0.0f), lead(frames * 2, 0.0f);
    uint32_t index = 0;
    int alternate = 0;
    std::map<std::pair<int, float>, std::vector<float>> drums;
    for (const auto& n : score.notes) {
        // A generator per note, seeded by tune and position, keeps a note's noise independent of
        // how much the notes before it drew.
        Rng rng(uint64_t(tune.seed) * 1000003u + index++);
        Note note;
        note.hz = midiToHz(n.midi);
        note.seconds = n.seconds;
        note.velocity = n.velocity;
        const bool drum = n.role == Role::Drum || n.role == Role::Cymbal;
        std::vector<float> fresh;
        if (drum) {
            // Drum hits of one kind and tuning are the same sound at another
            // level: render each once.
            note.velocity = 1;
            // The key holds patch and tuning only, so the first such hit sets the noise and length
            // for the later ones.
            auto key = std::make_pair(int(n.patch), n.midi);
            auto it = drums.find(key);
            if (it == drums.end())
                it = drums.emplace(key, play(n.patch, note, rate, rng)).first;
        } else {
            fresh = play(n.patch, note, rate, rng);
        }
        const auto& samples = drum ? drums[std::make_pair(int(n.patch), n.midi)] : fresh;
        const RoleMix& m = roleMix(n.role);
        // The factor cycles through -1, 0 and 1, so harmony can sit at -0.35, 0 or 0.35. The
        // counter is shared by all roles.
        const float pan = std::clamp(m.pan + m.spread * ((alternate++ % 3) - 1.0f), -1.0f, 1.0f);
        // Equal-power panning: the squares of both gains sum to 1, and a centred note gets about
        // 0.707 on each side.
        const float gl = std::cos((pan + 1) * kPi / 4), gr = std::sin((pan + 1) * kPi / 4);
        const float g = m.gain * n.velocity;
        const size_t from = size_t(n.start * rate);
        auto& target = n.role == Role::Lead ? lead : dry;
        for (size_t i = 0; i < samples.size() && from + i < frames; ++i) {
            const float s = g * samples[i];
            const size_t f = (from + i) * 2;
            target[f] += gl * s;
            target[f + 1] += gr * s;
            room[f] += m.send * gl * s;
            room[f + 1] += m.send * gr * s;
        }
    }
    // The delay is three quarters of a beat, 0.375 s at 120 bpm.
    echo(lead, rate, float(60.0 / tune.bpm * 0.75), kEchoFeedback, kEchoWet);
    reverb(room, rate, 0.75f, 0.4f);
    Buffer out;
    out.rate = rate;
    out.channels = 2;
    out.data.resize(frames * 2);
    const float wet = float(tune.reverb) * 2.0f;
    for (size_t i = 0; i < out.data.size(); ++i)
        out.data[i] = dry[i] + lead[i] + wet * room[i];
    const size_t loopFrames = size_t(score.seconds * rate);
    // Folding comes before mastering, so that the limiter sees the summed samples. A loop gets no
    // edge fade, which would leave a dip at the seam.
    if (tune.loop) {
        for (size_t i = loopFrames * 2; i < out.data.size(); ++i)
            out.data[i - loopFrames * 2] += out.data[i];
        out.data.resize(loopFrames * 2);
    }
    master(out, kMusicLoudnessDb, kCeiling);
    if (!tune.loop)
        edgeFade(out, 0.001f, 0.05f);
    return out;
}

} // namespace assetgen::sound
