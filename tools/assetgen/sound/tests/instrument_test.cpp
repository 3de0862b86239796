// The pitched instruments sound at the pitch they are asked for, and the
// drums and effects keep to their shapes.
#include "Instruments.h"
#include "Recipes.h"

#include <gtest/gtest.h>

using namespace assetgen::sound;

namespace {

// Period of `x` near `expected` samples, by autocorrelation refined to a
// fraction of a sample; searching near the expected period avoids octave slips.
double periodNear(const std::vector<float>& x, size_t from, double expected)
{
    // The caller must leave kWindow plus the longest lag after `from`. For the lowest note tested,
    // 55 Hz at 32 kHz, the last index read is 8000 + 4095 + 728 = 12823, about 0.4 s into a 0.8 s
    // note.
    constexpr size_t kWindow = 4096;
    auto corr = [&](int lag) {
        double s = 0;
        for (size_t i = from; i < from + kWindow; ++i)
            s += double(x[i]) * x[i + size_t(lag)];
        return s;
    };
    int best = 0;
    double top = -1e30;
    // The limits stay clear of half and double the period. For 440 Hz at 32 kHz the period is 72.7
    // samples and the lags run from 58 to 90.
    for (int lag = int(expected * 0.8); lag <= int(expected * 1.25); ++lag)
        if (const double c = corr(lag); c > top) {
            top = c;
            best = lag;
        }
    // Fits a parabola through the peak and its neighbours. Values 8, 10, 9 shift the peak by 0.5 *
    // -1 / -3, about +0.17 sample. Whole lags are too coarse: at MIDI 84 one sample is about 56
    // cents, against a tolerance of 8.
    const double a = corr(best - 1), b = corr(best), c = corr(best + 1);
    return best + 0.5 * (a - c) / (a - 2 * b + c);
}

} // namespace

TEST(Instrument, PitchedPatchesPlayInTune)
{
    constexpr int kRate = 32000;
    constexpr double kToleranceCents = 8;
    struct Range
    {
        std::vector<std::string> names;
        std::vector<float> notes;
    };
    const Range ranges[] = {{melodicPatchNames(), {48.0f, 69.0f, 84.0f}}, {bassPatchNames(), {33.0f, 40.0f, 52.0f}}};
    for (const auto& range : ranges) {
        for (const auto& name : range.names) {
            Patch p;
            ASSERT_TRUE(patchByName(name, p)) << name;
            for (float midi : range.notes) {
                Rng rng(3);
                Note n;
                n.hz = midiToHz(midi);
                n.seconds = 0.8f;
                const auto samples = play(p, n, kRate, rng);
                // Measuring starts 0.25 s in, past the onset of the note.
                const double period = periodNear(samples, size_t(0.25 * kRate), kRate / n.hz);
                // 1200 cents make an octave; a positive result means the patch plays sharp.
                const double cents = 1200 * std::log2((kRate / period) / n.hz);
                EXPECT_LT(std::fabs(cents), kToleranceCents) << name << " at MIDI " << midi << " is off by " << cents;
            }
        }
    }
}

TEST(Instrument, EveryPatchAndRecipeMakesFiniteSoundThatEnds)
{
    // Walks the enum by number, so it relies on Clap being the last value and on there being no
    // gaps.
    for (int p = 0; p <= int(Patch::Clap); ++p) {
        Rng rng(1);
        Note n;
        n.hz = 220;
        n.seconds = 0.3f;
        const auto s = play(Patch(p), n, 32000, rng);
        ASSERT_FALSE(s.empty()) << "patch " << p;
        float top = 0;
        for (float v : s) {
            // Checked before the maximum is taken, because std::max(top, NaN) returns top and
            // would hide the bad sample.
            ASSERT_TRUE(std::isfinite(v)) << "patch " << p;
            top = std::max(top, std::fabs(v));
        }
        EXPECT_GT(top, 0.01f) << "patch " << p << " is silent";
        // With a peak of 0.8 the last sample must be below 0.04.
        EXPECT_LT(std::fabs(s.back()), 0.05f * top) << "patch " << p << " is cut off while sounding";
    }
    for (const auto& r : recipeTable()) {
        Rng rng(1);
        // The generator is shared by the five variants, so each one continues the random sequence
        // left by the one before.
        for (int variant = 0; variant < 5; ++variant) {
            Params params;
            params.values = {{"variant", variant}, {"level", variant + 1}};
            const auto s = r.make(params, rng);
            float top = 0;
            for (float v : s) {
                ASSERT_TRUE(std::isfinite(v)) << r.name;
                top = std::max(top, std::fabs(v));
            }
            EXPECT_GT(top, 0.01f) << r.name << " variant " << variant << " is silent";
        }
    }
}
