#include "core/fsutil.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/writer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace assetgen;
using namespace assetgen::sound;

namespace {

float peak(const Buffer& b)
{
    float p = 0;
    for (float v : b.samples)
        p = std::max(p, std::abs(v));
    return p;
}

} // namespace

// Every recipe gives a sound that is audible, short and never clips.
TEST(Sound, EveryRecipeIsAudibleAndUnclipped)
{
    for (const std::string& r : recipeNames()) {
        const Buffer b = makeEffect(r, {});
        EXPECT_GT(b.frames(), size_t(kRate / 20)) << r;
        EXPECT_LT(b.frames(), size_t(kRate * 4)) << r;
        EXPECT_GT(peak(b), 0.3f) << r;
        EXPECT_LE(peak(b), 0.9f) << r;
    }
    EXPECT_THROW(makeEffect("kazoo", {}), std::invalid_argument);
}

// A tune lasts at least what it asks for and stays under the ceiling.
TEST(Sound, TuneIsLongEnoughAndUnclipped)
{
    Tune t;
    t.bpm = 140;
    t.progression = {1, 6, 4, 5};
    t.bridge = {2, 5};
    t.minSeconds = 45;
    const Buffer b = render(t);
    EXPECT_EQ(b.channels, 2);
    EXPECT_GE(b.frames() / double(kRate), 45.0);
    EXPECT_LE(peak(b), 0.9f);
}

// The encoder's random stream serial is fixed, so the same sound gives the same file.
TEST(Sound, OggAndMp3FilesAreDeterministic)
{
    const fs::path dir = fs::temp_directory_path() / ("assetgen-sound-" + std::to_string(::getpid()));
    const Buffer b = makeEffect("chime", {});
    for (const char* ext : {".ogg", ".mp3"}) {
        writeSound((dir / (std::string("a") + ext)).string(), b);
        writeSound((dir / (std::string("b") + ext)).string(), b);
        const std::string a = readFile(dir / (std::string("a") + ext));
        EXPECT_GT(a.size(), 100u) << ext;
        EXPECT_TRUE(a == readFile(dir / (std::string("b") + ext))) << ext << " differs between two writes";
    }
    fs::remove_all(dir);
}
