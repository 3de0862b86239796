#pragma once

#include "render/Texture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The PNG reader of the engine's own: the pictures the asset tool writes (8 bits a channel, not interlaced) are
// read here, straight into premultiplied pixels, and a palette picture stays one byte a pixel until its rows are
// asked for. Any other PNG goes to SDL_image. Pure computation on bytes in memory: safe on any thread.
namespace engine::png {

// Walks a PNG's chunks to its end, so that a cut or damaged file is told apart before any decoder sees it (SDL_image
// would print lines of its own). Empty when the file looks whole or is no PNG.
std::string fault(std::string_view bytes);

// Width and height from the header chunk; nothing when the bytes are no PNG or have no header.
std::optional<std::pair<int, int>> size(std::string_view bytes);

// A decoded picture: premultiplied RGBA, or palette indices with a premultiplied palette.
struct Decoded
{
    int width = 0;
    int height = 0;
    bool indexed = false;
    // Indices (one byte a pixel) or RGBA (four), top row first.
    std::vector<std::uint8_t> pixels;
    // Premultiplied RGBA of each index, in memory order.
    std::array<std::array<std::uint8_t, 4>, 256> palette{};

    // Rows [first, first + count) as premultiplied RGBA, width * 4 bytes a row.
    void rows(int first, int count, std::uint8_t* out) const;
    PixelImage image() &&;
    std::size_t bytes() const { return pixels.size(); }
};

// Decodes the pictures this reader knows. Nothing, with `fault` left empty, for a PNG it leaves to SDL_image
// (another depth, interlaced, a colour key); nothing with `fault` set when the stream is broken.
std::optional<Decoded> decode(std::string_view bytes, std::string& fault);

// The same picture through SDL_image, premultiplied; faults are reported as asset faults naming `name`.
std::optional<PixelImage> decodeWithSdl(const std::string& name, std::string_view bytes);

} // namespace engine::png
