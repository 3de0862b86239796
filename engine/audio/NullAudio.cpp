/*
 * Keeps only the state a silent run needs: loaded paths decide whether an effect gets an id, and a
 * loaded flag decides whether music counts as playing.
 */
#include "audio/NullAudio.h"

namespace engine {

std::string NullAudio::loadEffect(const std::string& path)
{
    effects_.insert(path);
    return {};
}

// Ids start at 1, which leaves 0 to mean that the path was not loaded.
int NullAudio::playEffect(const std::string& path, bool) { return effects_.contains(path) ? ++lastEffect_ : 0; }

std::string NullAudio::loadMusic(const std::string&)
{
    musicPlaying_ = false;
    musicLoaded_ = true;
    return {};
}

void NullAudio::playMusic(bool) { musicPlaying_ = musicLoaded_; }

void NullAudio::stopMusic(bool releaseData)
{
    musicPlaying_ = false;
    if (releaseData)
        musicLoaded_ = false;
}

} // namespace engine
