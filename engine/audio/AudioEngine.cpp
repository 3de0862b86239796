/*
 * Turns sound names into full paths, keeps track of what is loaded and hands the playing to a back
 * end made on demand. Calls that need sound go through backend(), which opens the device or falls
 * back to the silent back end. The records of loaded files describe the present back end and must
 * be dropped with it, whereas volumes and the faults already reported outlive it.
 */
#include "audio/AudioEngine.h"

#include "audio/MixerAudio.h"
#include "audio/NullAudio.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>

namespace engine {

AudioEngine& AudioEngine::shared()
{
    static AudioEngine engine;
    return engine;
}

// Defined here because destroying the unique_ptr needs the complete AudioBackend type, which the
// header just declares.
AudioEngine::~AudioEngine() = default;

void AudioEngine::setOutput(AudioOutput output)
{
    // Asking for the same output does not restart anything, so after a fallback to silence it
    // takes end() to try the device again.
    if (output == output_)
        return;
    end();
    output_ = output;
}

AudioBackend& AudioEngine::backend()
{
    if (backend_)
        return *backend_;
    if (output_ == AudioOutput::Device) {
        std::string fault;
        backend_ = MixerAudio::open(fault);
        if (!backend_ && !deviceMissingLogged_) {
            log("audio: no audio device (%s); the game runs silent", fault.c_str());
            deviceMissingLogged_ = true;
        }
    }
    if (!backend_)
        backend_ = std::make_unique<NullAudio>();
    // A new back end knows nothing of volumes set earlier, so they are handed over at every start.
    backend_->setEffectsVolume(effectsVolume_);
    backend_->setMusicVolume(musicVolume_);
    return *backend_;
}

// Even this question starts the engine, since the answer depends on whether a device opens.
bool AudioEngine::isSilent() { return backend().isSilent(); }

void AudioEngine::reportFault(const std::string& name, const std::string& fault)
{
    // The insert succeeds just the first time for a name, so a later fault of a different kind
    // under that name is not reported either.
    if (faultyFiles_.insert(name).second)
        reportAssetFault(name, fault);
}

std::string AudioEngine::resolve(const std::string& name)
{
    std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty())
        reportFault(name, "sound file not found");
    return path;
}

bool AudioEngine::ensureEffect(const std::string& name, std::string& path)
{
    path = resolve(name);
    if (path.empty())
        return false;
    // Keyed by full path, so two names that lead to one file load it once. A file that failed is
    // not recorded and is tried again at the next play.
    if (loadedEffects_.contains(path))
        return true;
    if (std::string fault = backend().loadEffect(path); !fault.empty()) {
        reportFault(name, "unreadable sound: " + fault);
        return false;
    }
    loadedEffects_.insert(path);
    return true;
}

void AudioEngine::preloadEffect(const std::string& name)
{
    std::string path;
    ensureEffect(name, path);
}

void AudioEngine::unloadEffect(const std::string& name)
{
    // Looked up without resolve(), so that unloading a missing file reports no fault. An effect
    // that is not loaded returns early and does not start the engine.
    std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty() || !loadedEffects_.erase(path))
        return;
    backend().unloadEffect(path);
}

int AudioEngine::playEffect(const std::string& name, bool loop)
{
    std::string path;
    if (!ensureEffect(name, path))
        return kNoEffect;
    return backend().playEffect(path, loop);
}

void AudioEngine::stopEffect(int id) { backend().stopEffect(id); }
void AudioEngine::pauseEffect(int id) { backend().pauseEffect(id); }
void AudioEngine::resumeEffect(int id) { backend().resumeEffect(id); }
void AudioEngine::stopAllEffects() { backend().stopAllEffects(); }
void AudioEngine::pauseAllEffects() { backend().pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend().resumeAllEffects(); }

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadBackgroundMusic(const std::string& name)
{
    std::string path = resolve(name);
    if (path.empty() || path == musicPath_)
        return;
    // Forgotten before the load, as the back end may drop its old track even when the new one
    // fails; a stale path would make the next play skip loading.
    musicPath_.clear();
    if (std::string fault = backend().loadMusic(path); !fault.empty()) {
        reportFault(name, "unreadable music: " + fault);
        return;
    }
    musicPath_ = path;
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop)
{
    std::string path = resolve(name);
    if (path.empty()) {
        // A missing file still ends the music that was playing, but keeps its data loaded.
        stopBackgroundMusic();
        return;
    }
    if (path != musicPath_)
        preloadBackgroundMusic(name);
    // The paths differ here when the load just failed, which has been reported already.
    if (musicPath_ != path)
        return;
    backend().playMusic(loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    backend().stopMusic(releaseData);
    if (releaseData)
        musicPath_.clear();
}

void AudioEngine::pauseBackgroundMusic() { backend().pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend().resumeMusic(); }
void AudioEngine::rewindBackgroundMusic() { backend().rewindMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return backend().isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

void AudioEngine::end()
{
    backend_.reset();
    // If these entries stayed, ensureEffect() would skip the load and ask the next back end for an
    // effect it never had.
    loadedEffects_.clear();
    musicPath_.clear();
}

} // namespace engine
