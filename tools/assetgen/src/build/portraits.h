#pragma once
// The HUD and cut-in pictures of a fighter (see portraits.cpp for the names).
#include "build/kit.h"
#include "image/sheet.h"

namespace assetgen {

std::vector<TrimmedFrame> drawPortraits(LuaState& lua, const Kit& kit);

} // namespace assetgen
