#pragma once
// Packs trimmed frames into one texture with stb_rect_pack. The order of the
// input does not matter: frames are sorted by size and name first, so the same
// frames always give the same layout. A frame may be stored turned 90 degrees
// clockwise when that lets the texture be smaller. The width is a power of two;
// the height is the least that takes the frames at that width, and the texture
// ends one padding after the last frame on the right and at the bottom.
#include "image/image.h"

#include <string>
#include <vector>

namespace assetgen {

struct PackItem
{
    std::string name;
    int w = 0, h = 0;
};

struct Placement
{
    int x = 0, y = 0;     // top-left in the texture
    bool rotated = false; // stored turned 90 degrees clockwise (w and h swapped)
};

struct PackResult
{
    int width = 0, height = 0;
    std::vector<Placement> at; // one per input item, in input order
};

struct PackOptions
{
    int padding = 2; // empty pixels between frames (filtering bleeds otherwise)
    int maxSize = 4096;
    bool allowRotation = true;
};

// Throws std::runtime_error when the frames do not fit in maxSize x maxSize.
PackResult pack(const std::vector<PackItem>& items, const PackOptions& options = {});

} // namespace assetgen
