// Internal entry points used across the library's source files.
#pragma once

#include "Dsp.h"

#include "assetgen/sound/Sound.h"

namespace assetgen::sound {

// Bumped whenever a change to the synthesis alters what any file sounds like.
constexpr int kSynthVersion = 2;

// Loudness targets (see loudnessDb) and the sample ceiling, -2 dBFS, which
// leaves room for the encoder's overshoot: a lossy coder rings around sharp
// transients, and at -1 dBFS hits and booms came back from it at full scale.
constexpr float kEffectLoudnessDb = -15.0f;
constexpr float kMusicLoudnessDb = -17.0f;
constexpr float kCeiling = 0.79f;
// The highest sample a file may decode to. encode() reads back what it wrote
// and, should the coder still overshoot past this, lowers the whole take
// and encodes it again.
constexpr float kDecodedCeiling = 0.97f;

// The loudness an output is mastered to: effects sit around the common
// target by their recipe's offset and their own "gain".
float targetLoudness(const Library& lib, const OutputFile& out);

Buffer renderEffect(const Effect& e);
Buffer renderTune(const Tune& t, const std::vector<Motif>& motifs);

// Encodes by the path's extension (.ogg Vorbis or .mp3) into `outPath`.
void encode(const Buffer& b, const std::string& assetPath, const std::string& outPath);

} // namespace assetgen::sound
