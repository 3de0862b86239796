#pragma once

#include <cstdint>

// The key the packed textures among the assets were made with, four 32-bit parts. Its value is a build setting
// (TAZMEL_TEXTURE_KEY, four numbers separated by commas) so that it never stands in the source.
#ifndef TAZMEL_TEXTURE_KEY
#define TAZMEL_TEXTURE_KEY 0, 0, 0, 0
#endif

constexpr std::uint32_t kPackedTextureKey[4] = {TAZMEL_TEXTURE_KEY};
