// Renders a score to stereo: every note through its instrument, panned and
// levelled by its role, with a shared room, an echo on the lead and the
// master chain (loudness, limiter). A looping tune gets its tail folded into
// its start so the loop point is seamless.
#pragma once

#include "Composer.h"

namespace assetgen::sound {

constexpr int kMusicRate = 32000;

Buffer mix(const Score& score, const Tune& tune, int rate = kMusicRate);

} // namespace assetgen::sound
