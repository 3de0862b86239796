/*
 * Drives the shared AudioEngine through effects, music, shut-down and failures, and judges it by
 * its return values, its state and the number of log lines. The same walk through the interface
 * runs once on device output and once on silent output. The engine is one object for the whole
 * process, so the fixture ends it and restores the output after each test; otherwise a started
 * engine or a chosen back end would carry over.
 */
#include "audio/AudioEngine.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Captures log lines and points the file utilities at the test sounds.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileUtils::shared().setSearchPaths({TAZMEL_TEST_DATA "/audio"});
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        // Ended while the sink is still in place, so nothing can write to it afterwards; the sink
        // captures this fixture and is cleared next.
        AudioEngine::shared().end();
        AudioEngine::shared().setOutput(AudioOutput::Device);
        setLogSink(nullptr);
        FileUtils::shared().setSearchPaths({});
    }
    // Counts lines, not occurrences: a line naming the text twice adds one.
    std::size_t linesMentioning(const std::string& text) const
    {
        std::size_t n = 0;
        for (const auto& line : lines)
            n += line.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

struct OutputCase
{
    const char* name;
    AudioOutput output;
    // The answer isSilent should give once this output is chosen.
    bool silent;
};

class AudioOutputTest : public AudioTest, public ::testing::WithParamInterface<OutputCase>
{};

} // namespace

// The dummy SDL driver opens a real mixer, so both back ends run the whole interface here.
TEST_P(AudioOutputTest, PlaysEffectsAndMusicInBothFormats)
{
    AudioEngine& audio = AudioEngine::shared();
    audio.setOutput(GetParam().output);
    EXPECT_EQ(audio.isSilent(), GetParam().silent);

    for (const char* name : {"blip.ogg", "blip.mp3"}) {
        SCOPED_TRACE(name);
        audio.preloadEffect(name);
        int first = audio.playEffect(name);
        int looped = audio.playEffect(name, true);
        EXPECT_NE(first, AudioEngine::kNoEffect);
        EXPECT_NE(looped, AudioEngine::kNoEffect);
        // Two plays of one file get separate handles, so the pause, resume and stop below reach
        // the looping one alone.
        EXPECT_NE(first, looped);
        audio.pauseEffect(looped);
        audio.resumeEffect(looped);
        audio.stopEffect(looped);
        audio.pauseAllEffects();
        audio.resumeAllEffects();
        audio.stopAllEffects();
        audio.unloadEffect(name);
        EXPECT_NE(audio.playEffect(name), AudioEngine::kNoEffect) << "an unloaded effect loads again on play";

        audio.playBackgroundMusic(name, true);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        audio.pauseBackgroundMusic();
        EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "a paused track still counts as playing";
        audio.resumeBackgroundMusic();
        audio.rewindBackgroundMusic();
        audio.stopBackgroundMusic();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        audio.playBackgroundMusic(name);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        audio.stopBackgroundMusic(true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    // Neither format may have caused a complaint at any step above, since such a line would name
    // the file.
    EXPECT_EQ(linesMentioning("blip"), 0u);
}

// The case name becomes the end of the test name, so a failure tells which output it came from.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioOutputTest,
                         ::testing::Values(OutputCase{"Device", AudioOutput::Device, false},
                                           OutputCase{"Silent", AudioOutput::Silent, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, ShutDownThenNextCallStartsAgainWithItsVolumes)
{
    AudioEngine& audio = AudioEngine::shared();
    audio.setEffectsVolume(0.25f);
    // Above the range on purpose: it is held to 1.0, which is what the test reads back after the
    // restart.
    audio.setBackgroundMusicVolume(2.0f);
    audio.playBackgroundMusic("blip.ogg", true);
    ASSERT_TRUE(audio.isStarted());

    audio.end();
    EXPECT_FALSE(audio.isStarted());
    // Ending an engine that is not running is allowed and changes nothing.
    audio.end();

    // No explicit start is needed: the next play brings the engine up again. Volumes survive the
    // shut-down, while the looping track does not come back by itself.
    EXPECT_NE(audio.playEffect("blip.ogg"), AudioEngine::kNoEffect);
    EXPECT_TRUE(audio.isStarted());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "shutting down stopped the music";
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.playBackgroundMusic("blip.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MissingOrBrokenFileGivesOneLineNamingItAndPlaysNothing)
{
    AudioEngine& audio = AudioEngine::shared();
    for (const char* name : {"nowhere.ogg", "broken.ogg"}) {
        SCOPED_TRACE(name);
        audio.preloadEffect(name);
        EXPECT_EQ(audio.playEffect(name), AudioEngine::kNoEffect);
        EXPECT_EQ(audio.playEffect(name, true), AudioEngine::kNoEffect);
        audio.unloadEffect(name);
        // One preload and two plays all fail, yet there is one line: a failure is reported the
        // first time and then remembered. Without that, an effect played often would flood the
        // log.
        EXPECT_EQ(linesMentioning(name), 1u);
    }

    audio.playBackgroundMusic("blip.ogg", true);
    // The new track fails to load, but the old one is stopped all the same, so the wrong music
    // never plays on.
    audio.playBackgroundMusic("nowhere.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "the missing track replaced the old one";
    EXPECT_EQ(linesMentioning("nowhere.mp3"), 1u);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable is changed, because setenv may overwrite or invalidate the text
    // getenv returned.
    std::string saved = driver ? driver : "";
    // Has to come before the first engine call of this test, as the driver is looked up when the
    // engine starts.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    AudioEngine& audio = AudioEngine::shared();
    EXPECT_TRUE(audio.isSilent());
    // Silent output still hands out real handles and keeps track of the music, so callers need no
    // special case for it.
    EXPECT_NE(audio.playEffect("blip.ogg"), AudioEngine::kNoEffect);
    audio.playBackgroundMusic("blip.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.end();
    // Still silent after a shut-down, and without telling it a second time.
    EXPECT_TRUE(audio.isSilent());
    EXPECT_EQ(linesMentioning("silent"), 1u) << "the missing device is told once";

    // A variable that was not set before is removed again rather than left empty.
    if (driver)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
