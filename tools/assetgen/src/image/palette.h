#pragma once
// Palette pictures: a picture reduced to at most 256 colours with alpha and
// written as an indexed PNG (colour type 3 with a tRNS chunk), a quarter of
// the bytes of the truecolour picture or less. Sprite sheets use it; pictures
// with long smooth gradients (backgrounds) stay truecolour.
//
// The reduction is deterministic: a median cut over the picture's colours
// seeds the palette, a few rounds of k-means refine it, and every pixel takes
// its nearest entry. It works on premultiplied colours, so that an error in a
// faint pixel counts as little as it shows. Fully transparent pixels keep an
// entry of their own, and a picture of few colours keeps them exactly.
#include "image/image.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct PaletteImage
{
    int width = 0, height = 0;
    std::vector<std::array<uint8_t, 4>> palette; // straight (not premultiplied) RGBA
    std::vector<uint8_t> pixels;                 // one index a pixel, row by row
};

inline constexpr int kPaletteSize = 256;

PaletteImage reduceColours(const Image& picture, int colours = kPaletteSize);

// PNG bytes of an indexed picture; the same picture gives the same bytes.
std::string palettePng(const PaletteImage& picture);

} // namespace assetgen
