/*
 * Takes library entries from description to sound. outputs() gives each tune and effect a path, a
 * content hash and an index, and synthesise() or render() later follow that index back into the
 * same Library, so its vectors must keep their order in between. An effect runs its recipe, then
 * is trimmed, mastered and faded; a tune goes through compose() and mix().
 */
#include "Library.h"

#include "Composer.h"
#include "Mixer.h"
#include "Recipes.h"

#include <assetgen/Xml.h>

#include <cstdio>
#include <sstream>

namespace assetgen::sound {

namespace {

constexpr float kFadeInSeconds = 0.0005f;
constexpr float kFadeOutSeconds = 0.005f;

// Zero padding gives 16 digits for any value, which with the terminator exactly fills the 17
// bytes.
std::string hex(uint64_t h)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// XORs in each byte, then multiplies, wrapping modulo 2^64. renderEffect() also seeds its noise
// from this, so a change here alters sounds as well as hashes.
uint64_t fnv(const std::string& s)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// The group is left out, so regrouping an effect keeps its hash. Params come out sorted by name,
// and 17 digits tell any two doubles apart.
std::string canonical(const Effect& e)
{
    std::ostringstream o;
    o.precision(17);
    o << "effect " << kSynthVersion << '|' << e.path << '|' << e.recipe;
    for (const auto& [k, v] : e.params)
        o << '|' << k << '=' << v;
    return o.str();
}

std::string canonical(const Tune& t, const std::vector<Motif>& motifs)
{
    std::ostringstream o;
    o.precision(17);
    o << "tune " << kSynthVersion << '|' << t.path << '|' << t.key << '|' << t.mode << '|' << t.bpm << '|' << t.seconds
      << '|' << t.groove << '|' << t.lead << '|' << t.harmony << '|' << t.bass << '|' << t.arp << '|' << t.counter
      << '|' << t.form << '|' << t.swing << '|' << t.reverb << '|' << t.seed << '|' << t.loop << '|' << t.motif;
    // Only the degrees of the motif the tune names are added, so editing a motif leaves the hashes
    // of other tunes alone.
    for (const auto& m : motifs)
        if (m.name == t.motif)
            for (int d : m.degrees)
                o << ',' << d;
    return o.str();
}

} // namespace

Buffer renderEffect(const Effect& e)
{
    const RecipeInfo* r = findRecipe(e.recipe);
    if (!r)
        throw std::runtime_error("unknown recipe '" + e.recipe + "'");
    Params p;
    p.values = e.params;
    // Mixing in the recipe name gives two recipes with the same seed different noise.
    Rng rng(uint64_t(p.get("seed", 0)) * 31u + fnv(e.recipe));
    Buffer b;
    b.rate = kEffectRate;
    b.channels = 1;
    b.data = r->make(p, rng);
    // Trim the silent tail that recipes leave for their reverbs.
    constexpr float kSilence = 1e-4f;
    // The threshold follows the peak: for a peak of 0.5 it is 0.00005. About 10 ms is kept after
    // the last louder sample, and an all-zero buffer is not shortened.
    size_t end = b.data.size();
    float top = 0;
    for (float s : b.data)
        top = std::max(top, std::fabs(s));
    while (end > 1 && std::fabs(b.data[end - 1]) < kSilence * top)
        --end;
    b.data.resize(std::min(b.data.size(), end + size_t(0.01f * float(b.rate))));
    master(b, kEffectLoudnessDb + r->loudness + p.get("gain", 0), kCeiling);
    edgeFade(b, kFadeInSeconds, kFadeOutSeconds);
    return b;
}

// Must stay the same sum as in renderEffect(): a footstep with gain 2 gives -15 - 9 + 2 = -22 dB.
// The recipe name must be in the table.
float targetLoudness(const Library& lib, const OutputFile& out)
{
    if (out.music)
        return kMusicLoudnessDb;
    const Effect& e = lib.effects.at(out.index);
    const auto gain = e.params.find("gain");
    return kEffectLoudnessDb + findRecipe(e.recipe)->loudness + float(gain == e.params.end() ? 0.0 : gain->second);
}

Buffer renderTune(const Tune& t, const std::vector<Motif>& motifs) { return mix(compose(t, motifs), t); }

std::vector<OutputFile> outputs(const Library& lib)
{
    std::vector<OutputFile> out;
    // Tunes first: they take longest, so a pool started in this order ends sooner.
    for (size_t i = 0; i < lib.tunes.size(); ++i)
        out.push_back({lib.tunes[i].path, hex(fnv(canonical(lib.tunes[i], lib.motifs))), true, i});
    for (size_t i = 0; i < lib.effects.size(); ++i)
        out.push_back({lib.effects[i].path, hex(fnv(canonical(lib.effects[i]))), false, i});
    return out;
}

Rendered synthesise(const Library& lib, const OutputFile& out)
{
    const Buffer b =
        out.music ? renderTune(lib.tunes.at(out.index), lib.motifs) : renderEffect(lib.effects.at(out.index));
    return {b.rate, b.channels, b.data};
}

// The format follows out.path, while outPath only says where to write.
void render(const Library& lib, const OutputFile& out, const std::string& outPath)
{
    const Buffer b =
        out.music ? renderTune(lib.tunes.at(out.index), lib.motifs) : renderEffect(lib.effects.at(out.index));
    encode(b, out.path, outPath);
}

std::string listXml(const Library& lib)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sounds>\n";
    for (const auto& e : lib.effects)
        if (!e.group.empty())
            s += "    <sound group=\"" + xmlEscape(e.group) + "\">" + xmlEscape(e.path) + "</sound>\n";
    s += "</sounds>\n";
    return s;
}

} // namespace assetgen::sound
