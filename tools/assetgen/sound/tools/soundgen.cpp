// soundgen: renders the sound descriptions on their own, for trying out a
// recipe or a tune without running the whole asset tool.
//
//   soundgen --content DIR [--out DIR] [--only TEXT] [--jobs N] [--list] [--measure]
//
// --list prints each output with its hash; --measure prints, for each output,
// its length, loudness, peak, brightness (frequency centroid) and onsets a
// second: an ear-free check that a tune keeps moving and an effect has the
// right colour.
#include "Dsp.h"

#include "assetgen/sound/Sound.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

using namespace assetgen::sound;

namespace {

// Loudness is in dB, peak is a linear sample value and centroid is in Hz.
struct Measures
{
    double seconds, loudness, peak, centroid, onsetsPerSecond;
};

// Frequency centroid from short DFT frames of the mono mix, and onsets as
// rises of 6 dB in 20 ms energy frames.
Measures measure(const Rendered& r)
{
    Buffer b{r.rate, r.channels, r.samples};
    std::vector<float> mono(b.frames());
    // Averages the interleaved channels of each frame: 0.6 left and 0.2 right give 0.4.
    for (size_t i = 0; i < mono.size(); ++i) {
        float s = 0;
        for (int c = 0; c < r.channels; ++c)
            s += r.samples[i * size_t(r.channels) + size_t(c)];
        mono[i] = s / float(r.channels);
    }
    constexpr size_t kFrame = 512;
    double weighted = 0, total = 0;
    // Spreads about 48 frames over a long sound, which bounds the cost of the plain DFT. 960000
    // samples give a hop of 20000; a short sound uses 512, so frames never overlap.
    const size_t hopFrames = std::max<size_t>(kFrame, mono.size() / 48);
    // One turn of the unit circle, computed once. The factor for bin k and sample n repeats every
    // 512 steps, so k = 3, n = 200 uses entry 600 % 512 = 88.
    std::vector<std::complex<double>> twiddle(kFrame);
    for (size_t n = 0; n < kFrame; ++n)
        twiddle[n] = std::polar(1.0, -2.0 * M_PI * double(n) / double(kFrame));
    for (size_t start = 0; start + kFrame <= mono.size(); start += hopFrames) {
        // Bin 0 is left out because a constant offset has no pitch, and the upper bins mirror the
        // lower ones for real input.
        for (size_t k = 1; k < kFrame / 2; ++k) {
            std::complex<double> acc = 0;
            for (size_t n = 0; n < kFrame; ++n)
                acc += double(mono[start + n]) * twiddle[(k * n) % kFrame];
            const double mag = std::abs(acc);
            // Each bin's frequency is weighted by its magnitude. At 32 kHz bins are 62.5 Hz apart,
            // so bin 16 counts as 1000 Hz.
            weighted += mag * double(k) * r.rate / double(kFrame);
            total += mag;
        }
    }
    const size_t hop = size_t(0.02 * r.rate);
    int onsets = 0;
    double prev = 0;
    for (size_t start = 0; start + hop <= mono.size(); start += hop) {
        double e = 1e-9;
        for (size_t i = 0; i < hop; ++i)
            e += double(mono[start + i]) * mono[start + i];
        // Four times the energy is 6 dB. The second condition ignores rises in near silence: the
        // mean square must exceed 1e-4, an RMS level of 0.01. As prev starts at 0, a sound that
        // begins above that level counts as an onset.
        if (e > prev * 4.0 && e > 1e-4 * double(hop))
            ++onsets;
        prev = e;
    }
    const double secs = b.seconds();
    // Silence or a sound shorter than one frame leaves total at 0, and an empty one has no length,
    // so both divisions are guarded.
    return {secs, loudnessDb(b), peak(b), total > 0 ? weighted / total : 0, secs > 0 ? onsets / secs : 0};
}

} // namespace

// Returns 0 on success, 1 when loading or an output fails, and 2 for a wrong command line.
int main(int argc, char** argv)
{
    std::string content, out, only;
    bool listOnly = false, measureOnly = false;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // At the end of the line it gives an empty string, which leaves --content unset and turns
        // --jobs into 1.
        auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--content")
            content = value();
        else if (a == "--out")
            out = value();
        else if (a == "--only")
            only = value();
        else if (a == "--jobs")
            jobs = unsigned(std::max(1, std::atoi(value().c_str())));
        else if (a == "--list")
            listOnly = true;
        else if (a == "--measure")
            measureOnly = true;
        else {
            std::fprintf(stderr,
                         "usage: soundgen --content DIR [--out DIR] [--only TEXT] [--jobs N] [--list] [--measure]\n");
            return 2;
        }
    }
    if (content.empty() || (out.empty() && !listOnly && !measureOnly)) {
        std::fprintf(stderr, "soundgen: --content and one of --out, --list, --measure are needed\n");
        return 2;
    }
    try {
        const Library lib = load(content);
        std::vector<OutputFile> todo;
        // A plain, case-sensitive substring match on the path; without --only everything is taken.
        for (const auto& o : outputs(lib))
            if (only.empty() || o.path.find(only) != std::string::npos)
                todo.push_back(o);
        // Comes before any synthesis, so --list wins if --measure or --out is given too.
        if (listOnly) {
            for (const auto& o : todo)
                std::printf("%s  %s\n", o.hash.c_str(), o.path.c_str());
            return 0;
        }
        // The workers share this counter, and each takes the next index when it is free, so long
        // tunes do not hold up a fixed share of the list. The mutex guards both the printed lines
        // and `failure`.
        std::atomic<size_t> next{0};
        std::mutex printing;
        std::string failure;
        auto worker = [&] {
            for (size_t i; (i = next++) < todo.size();) {
                const auto& o = todo[i];
                const auto t0 = std::chrono::steady_clock::now();
                // Caught per output, because an exception leaving a thread function ends the
                // process. The worker goes on with the next output.
                try {
                    if (measureOnly) {
                        const Measures m = measure(synthesise(lib, o));
                        const double ms =
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                        // Locked only after the work and the timing are done, so synthesis runs in
                        // parallel and waiting to print is not counted.
                        std::lock_guard lock(printing);
                        std::printf("%-40s %6.2fs %6.1fdB peak %.3f centroid %5.0fHz onsets %4.1f/s  %6.0fms\n",
                                    o.path.c_str(), m.seconds, m.loudness, m.peak, m.centroid, m.onsetsPerSecond, ms);
                    } else {
                        render(lib, o, (std::filesystem::path(out) / o.path).string());
                        const double ms =
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                        std::lock_guard lock(printing);
                        std::printf("%-40s %6.0fms\n", o.path.c_str(), ms);
                    }
                } catch (const std::exception& e) {
                    std::lock_guard lock(printing);
                    // Later failures overwrite earlier ones, so a single message is reported at
                    // the end.
                    failure = e.what();
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned j = 0; j < jobs; ++j)
            pool.emplace_back(worker);
        // The workers hold references to locals of this block, so they must finish before it is
        // left; after that `failure` can be read without the lock.
        for (auto& t : pool)
            t.join();
        if (!failure.empty()) {
            std::fprintf(stderr, "soundgen: %s\n", failure.c_str());
            return 1;
        }
        // The list covers the whole library, so it is written only after a full render without
        // failures. With --only it would name files this run did not make.
        if (!out.empty() && !measureOnly && only.empty()) {
            std::ofstream list(std::filesystem::path(out) / "Audio" / "list.xml");
            list << listXml(lib);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
