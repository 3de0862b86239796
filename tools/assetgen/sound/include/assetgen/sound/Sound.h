// The game's synthesised sound: effects made from a vocabulary of recipes and
// music made by a seeded composer, both described in Lua files under
// <content>/sound/. The asset tool calls four functions: load the
// descriptions, list the files they produce (with a hash of each one's
// inputs for incremental runs), render one file, and write the sound list.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::sound {

// A mistake in a description: what() reads "file:line: what was expected".
class DescriptionError : public std::runtime_error
{
public:
    DescriptionError(const std::string& file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Where a description came from, for messages.
struct Origin
{
    std::string file;
    int line = 0;
};

// One effect: a recipe of the vocabulary and its parameters.
struct Effect
{
    std::string path;  // under the assets folder, e.g. "Audio/Effect/poof.ogg"
    std::string group; // key in the sound list, empty when not listed
    std::string recipe;
    std::map<std::string, double> params;
    Origin origin;
};

// One tune: the composer's settings and optional hand-written motifs.
struct Tune
{
    std::string path;
    std::string key = "C";      // tonic: C, C#, Db, ... B
    std::string mode = "major"; // major, minor, dorian, mixolydian, lydian, harmonic
    double bpm = 120;
    double seconds = 48; // at least this long, rounded up to whole phrases
    std::string groove = "drive";
    std::string lead = "brass";
    std::string harmony = "pad";
    std::string bass = "synth";
    std::string arp;           // optional arpeggio instrument over the harmony
    std::string counter;       // optional second melody instrument
    std::string motif;         // name of a motif, or empty to let the seed invent one
    std::string form = "ABAC"; // sections of eight bars
    double swing = 0;          // 0..0.3, delays off-beat eighths
    double reverb = 0.3;
    uint32_t seed = 1;
    bool loop = true; // fold the tail into the start so it loops cleanly
    Origin origin;
};

// A named melody in scale degrees, by eighth notes.
struct Motif
{
    static constexpr int kRest = 1000;
    static constexpr int kHold = 1001;
    std::string name;
    std::vector<int> degrees; // degree 1 is the tonic, 8 its octave; or kRest, kHold
    Origin origin;
};

struct Library
{
    std::vector<Effect> effects;
    std::vector<Tune> tunes;
    std::vector<Motif> motifs;
};

struct OutputFile
{
    std::string path; // relative to the assets folder
    std::string hash; // changes whenever anything that shapes the file changes
    bool music = false;
    size_t index = 0; // into Library::effects or Library::tunes
};

// Reads every *.lua under <contentDir>/sound in name order; throws
// DescriptionError on the first mistake.
Library load(const std::string& contentDir);

std::vector<OutputFile> outputs(const Library& lib);

// Samples of an output before encoding: interleaved, at `rate`.
struct Rendered
{
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;
};
Rendered synthesise(const Library& lib, const OutputFile& out);

// Synthesises and writes the file (Ogg Vorbis or MP3 by extension); the same
// description always gives the same bytes. Throws std::runtime_error.
void render(const Library& lib, const OutputFile& out, const std::string& outPath);

// The sound list "Audio/list.xml": one element per listed effect, first
// attribute its group, text its path.
std::string listXml(const Library& lib);

// Names of the effect recipes, for help texts and messages.
std::vector<std::string> recipeNames();

} // namespace assetgen::sound
