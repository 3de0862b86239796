#include "render/Texture.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Walks a PNG's chunks to its end, so that a cut or damaged file is told apart before the decoder sees it (the
// decoder would print lines of its own). Empty when the file looks whole or is no PNG.
std::string pngFault(const std::string& bytes)
{
    if (bytes.compare(0, kPngSignature.size(), kPngSignature) != 0)
        return {};
    constexpr std::size_t kChunkFrame = 12; // length, type and check
    for (std::size_t at = kPngSignature.size(); at + kChunkFrame <= bytes.size();) {
        std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame)
            return "PNG is cut short";
        auto type = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, type, length + 4) != bigEndian(bytes, at + 8 + length))
            return "PNG is damaged (chunk check fails)";
        if (bytes.compare(at + 4, 4, "IEND") == 0)
            return {};
        at += kChunkFrame + length;
    }
    return "PNG is cut short";
}

} // namespace

std::optional<PixelImage> PixelImage::load(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    if (!bytes) {
        reportAssetFault(name, "image file not found");
        return std::nullopt;
    }
    if (std::string fault = pngFault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        reportAssetFault(name, std::string("image cannot be decoded: ") + IMG_GetError());
        return std::nullopt;
    }
    // A PNG with alpha decodes to our byte order already; anything else is converted first.
    SDL_Surface* rgba = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!rgba) {
            reportAssetFault(name, std::string("image cannot be converted: ") + SDL_GetError());
            return std::nullopt;
        }
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    image.rgba.reserve(rowBytes * image.height);
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* from = source + std::size_t(row) * rgba->pitch;
        image.rgba.insert(image.rgba.end(), from, from + rowBytes);
    }
    SDL_FreeSurface(rgba);
    image.premultiply();
    return image;
}

std::optional<PixelImage> PixelImage::loadSize(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    if (!bytes || bytes->compare(0, kPngSignature.size(), kPngSignature) != 0)
        return load(name);
    if (std::string fault = pngFault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    // The first chunk is the header: its first two numbers are the width and the height.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes->size() < kHeightAt + 4 || bytes->compare(12, 4, "IHDR") != 0) {
        reportAssetFault(name, "PNG has no header");
        return std::nullopt;
    }
    return PixelImage{int(bigEndian(*bytes, kWidthAt)), int(bigEndian(*bytes, kHeightAt)), {}};
}

void PixelImage::premultiply()
{
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        // Most pixels of a sheet are clear or opaque: those come out as the sum below gives them, at once.
        if (alpha == 255)
            continue;
        if (alpha == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

bool PixelImage::savePng(const std::string& path) const
{
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
