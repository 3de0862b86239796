// Internal entry points used across the library's source files.
#pragma once

#include "Dsp.h"

#include "assetgen/sound/Sound.h"

namespace assetgen::sound {

// Bumped whenever a change to the synthesis alters what any file sounds like.
constexpr int kSynthVersion = 1;

// Loudness targets (see loudnessDb) and the sample ceiling, -1 dBFS, which
// leaves room for the encoder's overshoot.
constexpr float kEffectLoudnessDb = -15.0f;
constexpr float kMusicLoudnessDb = -17.0f;
constexpr float kCeiling = 0.89f;

// The loudness an output is mastered to: effects sit around the common
// target by their recipe's offset and their own "gain".
float targetLoudness(const Library& lib, const OutputFile& out);

Buffer renderEffect(const Effect& e);
Buffer renderTune(const Tune& t, const std::vector<Motif>& motifs);

// Encodes by the path's extension (.ogg Vorbis or .mp3) into `outPath`.
void encode(const Buffer& b, const std::string& assetPath, const std::string& outPath);

} // namespace assetgen::sound
