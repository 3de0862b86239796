/*
 * Plays effects and music through SDL_mixer, owning the decoded chunks by path and at most one
 * music track. An effect's id is not its channel number: each play stores a fresh id for the
 * channel it got, and later calls search for that id, so an old id cannot reach a newer sound on a
 * reused channel. The library must be open for as long as an object of this class lives, so open()
 * sets it up first and the destructor closes it last.
 */
#include "audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// At 44100 frames a second this is about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;
// Effects that can sound at once; one more is dropped rather than cutting another short.
constexpr int kMixChannels = 32;
constexpr int kDecoders = MIX_INIT_OGG | MIX_INIT_MP3;

// Maps 0 to 1 onto SDL_mixer's whole-number scale up to 128, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

MixerAudio::MixerAudio() : channelEffect_(kMixChannels, 0) {}

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& fault)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fault = SDL_GetError();
        return nullptr;
    }
    Mix_Init(kDecoders);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        // Copied before the shutdown calls, which could replace the library's error text. The
        // audio subsystem is released too, since its start had succeeded.
        fault = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The count must match the size of channelEffect_, which is indexed by channel.
    Mix_AllocateChannels(kMixChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio()
{
    // Playback ends before the data is freed, and the data is freed before the mixer closes.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::loadEffect(const std::string& path)
{
    // Loading again would overwrite the map's pointer and leak the first chunk.
    if (chunks_.contains(path))
        return {};
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return Mix_GetError();
    chunks_[path] = chunk;
    return {};
}

void MixerAudio::unloadEffect(const std::string& path)
{
    auto it = chunks_.find(path);
    if (it == chunks_.end())
        return;
    // A chunk must not be freed while a channel still reads it.
    for (int channel = 0; channel < kMixChannels; ++channel) {
        // One effect can sound on several channels at once, so the search does not end at the
        // first match.
        if (Mix_GetChunk(channel) == it->second)
            Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

int MixerAudio::playEffect(const std::string& path, bool loop)
{
    auto it = chunks_.find(path);
    if (it == chunks_.end())
        return 0;
    // Channel -1 asks for any free one, and the call returns -1 when all are busy. The last
    // argument counts extra repeats: 0 plays once, -1 loops without end.
    int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || channel >= kMixChannels)
        return 0;
    channelEffect_[channel] = ++lastEffect_;
    return lastEffect_;
}

int MixerAudio::channelOf(int id) const
{
    for (int channel = 0; channel < kMixChannels; ++channel) {
        // Unused channels hold 0, so without the first test the id for "nothing played" would
        // match one of them.
        if (id != 0 && channelEffect_[channel] == id)
            return channel;
    }
    return -1;
}

void MixerAudio::stopEffect(int id)
{
    // The check matters because SDL_mixer takes channel -1 to mean all channels: an unknown id
    // would silence every effect.
    if (int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerAudio::pauseEffect(int id)
{
    if (int channel = channelOf(id); channel >= 0)
        Mix_Pause(channel);
}

void MixerAudio::resumeEffect(int id)
{
    if (int channel = channelOf(id); channel >= 0)
        Mix_Resume(channel);
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }
void MixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudio::resumeAllEffects() { Mix_Resume(-1); }
// The volume belongs to the channels and not to the sounds, so it holds for later plays too.
void MixerAudio::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

std::string MixerAudio::loadMusic(const std::string& path)
{
    // The old track goes first, so after a failed load there is no music at all and playMusic()
    // does nothing.
    freeMusic();
    music_ = Mix_LoadMUS(path.c_str());
    return music_ ? std::string() : std::string(Mix_GetError());
}

void MixerAudio::freeMusic()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudio::playMusic(bool loop)
{
    if (music_)
        Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData)
        freeMusic();
}

void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudio::rewindMusic() { Mix_RewindMusic(); }
// SDL_mixer reports paused music as playing, which is what the interface asks for.
bool MixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }
void MixerAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

} // namespace engine
