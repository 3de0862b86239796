#pragma once
// Checks the written assets against what the game loads (see check.cpp).
#include "build/context.h"

namespace assetgen {

void checkLoadedFrames(const BuildContext& ctx);

} // namespace assetgen
