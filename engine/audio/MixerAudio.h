#pragma once

#include "audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The real back end: SDL2_mixer on the default audio device, Ogg and MP3. Effects are decoded whole when
// loaded and mixed on a fixed set of channels; music streams from its file.
class MixerAudio : public AudioBackend
{
public:
    // Opens the device; null (with the reason in `fault`) when there is none.
    static std::unique_ptr<MixerAudio> open(std::string& fault);
    ~MixerAudio() override;

    bool isSilent() const override { return false; }

    std::string loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    std::string loadMusic(const std::string& path) override;
    void playMusic(bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

private:
    MixerAudio();
    // The channel that still plays the effect with this id, or -1 once another effect has taken it over.
    int channelOf(int id) const;
    void freeMusic();

    std::map<std::string, Mix_Chunk*> chunks_;
    // The id of the effect last started on each channel.
    std::vector<int> channelEffect_;
    int lastEffect_ = 0;
    _Mix_Music* music_ = nullptr;
};

} // namespace engine
