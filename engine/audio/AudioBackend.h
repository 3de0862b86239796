#pragma once

#include <string>

namespace engine {

// What a sound output does. The audio engine resolves names to full paths, reports faults and starts and stops
// back ends; a back end only plays. Effects are known by the id that `playEffect` returned (0: nothing played).
// Volumes run from 0 (silent) to 1 (full).
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    // True for the back end that plays nothing.
    virtual bool isSilent() const = 0;

    // Each loader returns an empty text on success, else what was wrong with the file.
    virtual std::string loadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Plays an effect that `loadEffect` has loaded.
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual std::string loadMusic(const std::string& path) = 0;
    // Plays the music that `loadMusic` loaded last, from its start.
    virtual void playMusic(bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    // True from play until stopped or finished; a paused track counts as playing.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

} // namespace engine
