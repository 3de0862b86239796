#pragma once

#include "audio/AudioBackend.h"

#include <set>

namespace engine {

// The silent back end, for runs without an audio device: it plays nothing but keeps the state a caller can ask
// about, so the same game runs the same way with and without sound. Music never finishes on its own here, since
// a silent run does not decode files to learn their length.
class NullAudio : public AudioBackend
{
public:
    bool isSilent() const override { return true; }

    std::string loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override { effects_.erase(path); }
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int) override {}
    void pauseEffect(int) override {}
    void resumeEffect(int) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

    std::string loadMusic(const std::string& path) override;
    void playMusic(bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float) override {}

private:
    std::set<std::string> effects_;
    bool musicLoaded_ = false;
    bool musicPlaying_ = false;
    int lastEffect_ = 0;
};

} // namespace engine
