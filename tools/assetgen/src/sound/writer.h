#pragma once
// Writes a buffer as Ogg Vorbis (or MP3 for a ".mp3" path) through libsndfile.
// The Ogg stream's serial number, which the encoder picks at random, is
// rewritten to a fixed one so that the same sound gives the same file.
#include "sound/synth.h"

#include <string>

namespace assetgen::sound {

void writeSound(const std::string& path, const Buffer& b);

} // namespace assetgen::sound
