// Rendering: the same description gives the same bytes, nothing clips, and
// every output sits in its loudness band.
#include "Library.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace assetgen::sound;
namespace fs = std::filesystem;

namespace {

// Initialisation of a local static is thread-safe in C++, so the worker threads below may call
// this too.
const Library& game()
{
    static const Library lib = load(SOUND_TEST_CONTENT);
    return lib;
}

// Returns a reference into `all`, so the caller must keep that vector alive. A missing path
// throws, which fails the test with the path in the message.
const OutputFile& find(const std::vector<OutputFile>& all, const std::string& path)
{
    for (const auto& o : all)
        if (o.path == path)
            return o;
    throw std::runtime_error("no output " + path);
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened yields an empty vector,
// not an error.
std::vector<unsigned char> bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id separates parallel runs. An empty name gives the common folder itself, which the
// tests use to remove everything at the end.
fs::path scratch(const std::string& name)
{
    return fs::temp_directory_path() / ("sound_render_" + std::to_string(::getpid())) / name;
}

// Decodes a written file and returns its largest sample.
float decodedPeak(const fs::path& p, int& channels, double& seconds)
{
    // libsndfile expects the format field to be zero when opening a file for reading.
    SF_INFO info{};
    SNDFILE* f = sf_open(p.c_str(), SFM_READ, &info);
    if (!f)
        throw std::runtime_error("cannot read back " + p.string());
    // Samples are interleaved, so the buffer needs frames times channels, while sf_readf_float
    // counts in frames: 1000 stereo frames fill 2000 floats.
    std::vector<float> all(size_t(info.frames * info.channels));
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    channels = info.channels;
    seconds = double(info.frames) / info.samplerate;
    float peak = 0;
    for (float s : all)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

} // namespace

TEST(Render, SameDescriptionGivesSameBytes)
{
    // A tune kept short for the test, an Ogg effect and the one MP3.
    Library lib = game();
    Tune shortTune = lib.tunes.front();
    shortTune.path = "Audio/Music/short.ogg";
    shortTune.seconds = 4;
    shortTune.form = "A";
    // Outputs are listed from the altered library, and render() is given that same library, so
    // each output's index refers to the right entry.
    lib.tunes = {shortTune};
    const auto all = outputs(lib);
    for (const char* path : {"Audio/Music/short.ogg", "Audio/Effect/hit.ogg", "Audio/Menu/firstBlood.mp3"}) {
        const auto& o = find(all, path);
        const fs::path a = scratch("a") / path, b = scratch("b") / path;
        render(lib, o, a.string());
        render(lib, o, b.string());
        const auto ba = bytes(a), bb = bytes(b);
        // Two missing files would both read as empty and compare equal, so the size is checked as
        // well.
        EXPECT_GT(ba.size(), 1000u) << path;
        EXPECT_TRUE(ba == bb) << path << " differs between two renders";
        // The temporary name must be gone once render() has returned.
        EXPECT_FALSE(fs::exists(a.string() + ".part")) << path;
    }
    fs::remove_all(scratch(""));
}

TEST(Render, EncodedFilesReadBackInFormatWithoutClipping)
{
    const auto all = outputs(game());
    struct Case
    {
        const char* path;
        int channels;
    };
    // The loudest effects, the MP3, a battle track, and the hits, swings and
    // ultimates whose sharp transients the coder once rang up to full scale.
    for (const Case c :
         {Case{"Audio/Effect/hit_heavy.ogg", 1}, Case{"Audio/Effect/explosion.ogg", 1},
          Case{"Audio/Menu/firstBlood.mp3", 1}, Case{"Audio/Music/Battle1.ogg", 2}, Case{"Audio/Ondrapix2/ult2.ogg", 1},
          Case{"Audio/TulvessaPath/ult2.ogg", 1}, Case{"Audio/Bortheld/hit.ogg", 1}, Case{"Audio/Bostrel/hit.ogg", 1},
          Case{"Audio/GlostrumET/hit.ogg", 1}, Case{"Audio/Ubro/swing.ogg", 1}, Case{"Audio/Venthalor/chop.ogg", 1}}) {
        const fs::path p = scratch("peak") / c.path;
        render(game(), find(all, c.path), p.string());
        // Filled in by decodedPeak() in the next check, so that call has to come before the checks
        // on channels and length.
        int channels = 0;
        double seconds = 0;
        // Below full scale with room to spare: a 16-bit decoder clips at 1.
        EXPECT_LE(decodedPeak(p, channels, seconds), kDecodedCeiling) << c.path;
        EXPECT_EQ(channels, c.channels) << c.path;
        EXPECT_GT(seconds, 0.1) << c.path;
    }
    fs::remove_all(scratch(""));
}

TEST(Render, EveryOutputIsUnderTheCeilingAndInItsLoudnessBand)
{
    const auto all = outputs(game());
    struct Result
    {
        float peak = 0, loudness = 0, target = 0;
        double seconds = 0;
        int channels = 0;
    };
    // Sized before the threads start: each one writes only the elements whose index it drew, so no
    // lock is needed and nothing is reallocated.
    std::vector<Result> results(all.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    // hardware_concurrency() may return 0 when the count is unknown; the maximum still gives two
    // threads.
    for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
        pool.emplace_back([&] {
            // The atomic increment hands out each index once. A thread stops when it draws an
            // index past the end.
            for (size_t i; (i = next++) < all.size();) {
                const Rendered r = synthesise(game(), all[i]);
                const Buffer b{r.rate, r.channels, r.samples};
                results[i] = {peak(b), loudnessDb(b), targetLoudness(game(), all[i]), b.seconds(), r.channels};
            }
        });
    // The results may be read only after all threads have joined. The checks then run on the main
    // thread, in output order.
    for (auto& t : pool)
        t.join();

    // Allowed distance either side of the target: a target of -20 dB accepts -21.5 to -18.5.
    constexpr float kBandDb = 1.5f;
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& r = results[i];
        const auto& path = all[i].path;
        EXPECT_LE(r.peak, kCeiling) << path;
        EXPECT_NEAR(r.loudness, r.target, kBandDb) << path;
        EXPECT_GE(r.target, kEffectLoudnessDb - 10) << path; // nothing mastered to a whisper
        EXPECT_EQ(r.channels, all[i].music ? 2 : 1) << path;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (path.rfind("Audio/Music/Battle", 0) == 0) {
            EXPECT_GE(r.seconds, 45.0) << path;
        }
        if (!all[i].music) {
            EXPECT_LT(r.seconds, 5.0) << path;
        }
    }
}
