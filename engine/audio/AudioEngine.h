#pragma once

#include <memory>
#include <set>
#include <string>

namespace engine {

class AudioBackend;

// Where the audio engine sends its sound: the audio device when there is one, or nowhere.
enum class AudioOutput
{
    Device, // the real back end; falls back to silence (one log line) when no device opens
    Silent, // the null back end, for headless runs
};

// The game's sound: short effects by file name and one background music track. Names go through the file
// utilities' search paths. A missing or unreadable file gives one log line naming it and plays nothing; without
// an audio device the game runs silent. The engine starts on first use, and after `end` the next call starts it
// again. Volumes run from 0 (silent) to 1 (full) and survive a restart.
class AudioEngine
{
public:
    // Returned by `playEffect` when nothing was played.
    static constexpr int kNoEffect = 0;

    static AudioEngine& shared();
    ~AudioEngine();

    // Takes effect at the next start; a running engine is shut down first.
    void setOutput(AudioOutput output);
    AudioOutput getOutput() const { return output_; }

    // Decodes an effect ahead of its first play.
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    // Loads the effect when needed; returns the id that the effect calls below take, or kNoEffect.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    void preloadBackgroundMusic(const std::string& name);
    // Replaces whatever music plays; a track that is not looped plays once.
    void playBackgroundMusic(const std::string& name, bool loop = false);
    // Releasing the data also forgets the track, so the next play reads its file again.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Back to the start of the track.
    void rewindBackgroundMusic();
    // True from play until stopped or finished; a paused track counts as playing.
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Shuts the engine down: stops all sound and frees every loaded file.
    void end();
    bool isStarted() const { return backend_ != nullptr; }
    // True when the engine runs (or would start) without sound.
    bool isSilent();

private:
    AudioEngine() = default;
    AudioBackend& backend();
    // Full path of a sound file, or empty after reporting it missing.
    std::string resolve(const std::string& name);
    // Reports a file's fault once, so a sound played on every hit does not flood the log.
    void reportFault(const std::string& name, const std::string& fault);
    bool ensureEffect(const std::string& name, std::string& path);

    AudioOutput output_ = AudioOutput::Device;
    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string> loadedEffects_;
    std::set<std::string> faultyFiles_;
    std::string musicPath_;
    bool deviceMissingLogged_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace engine
