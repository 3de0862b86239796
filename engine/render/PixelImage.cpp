/*
 * Turns image files into RGBA pixels, reads their sizes and writes them out as PNG. Loading checks
 * the file's bytes, then tries the PNG decoder first and SDL_image where that one declines without
 * a fault. Failures to load are reported under the asset's name and come back as nullopt.
 */
#include "render/Texture.h"

#include "render/PixelImagePng.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

} // namespace

std::optional<PixelImage> PixelImage::load(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    if (!bytes) {
        reportAssetFault(name, "image file not found");
        return std::nullopt;
    }
    if (std::string fault = png::fault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    return decode(name, *bytes);
}

// An empty result from png::decode has two meanings: with a fault text the image is refused, and
// without one it is passed on to SDL_image.
std::optional<PixelImage> PixelImage::decode(const std::string& name, const std::string& bytes)
{
    std::string fault;
    if (auto decoded = png::decode(bytes, fault))
        return std::move(*decoded).image();
    if (!fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    return png::decodeWithSdl(name, bytes);
}

std::optional<PixelImage> png::decodeWithSdl(const std::string& name, std::string_view bytes)
{
    // The stream reads the caller's bytes in place, without a copy. The 1 makes IMG_Load_RW close
    // the stream even when decoding fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        reportAssetFault(name, std::string("image cannot be decoded: ") + IMG_GetError());
        return std::nullopt;
    }
    // A PNG with alpha decodes to our byte order already; anything else is converted first.
    SDL_Surface* rgba = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the check, so the source surface is released whether or not the conversion
        // worked.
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
    // Copied row by row because a surface's pitch may be larger than width * 4; the padding must
    // not get into the packed pixels.
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* from = source + std::size_t(row) * rgba->pitch;
        image.rgba.insert(image.rgba.end(), from, from + rowBytes);
    }
    SDL_FreeSurface(rgba);
    // Must run just once per image: a second pass would darken the translucent pixels again.
    image.premultiply();
    return image;
}

std::optional<PixelImage> PixelImage::loadSize(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    // A missing, short or non-PNG file takes the full load, which reports any failure and returns
    // the pixels too. A PNG gives only its size, with rgba left empty.
    if (!bytes || bytes->compare(0, kPngSignature.size(), kPngSignature) != 0)
        return load(name);
    if (std::string fault = png::fault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    const auto size = png::size(*bytes);
    if (!size) {
        reportAssetFault(name, "PNG has no header");
        return std::nullopt;
    }
    return PixelImage{size->first, size->second, {}};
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
        // Adding 127 rounds to the nearest value: colour 100 at alpha 129 is 50.59, and (12900 +
        // 127) / 255 gives 51.
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

bool PixelImage::savePng(const std::string& path) const
{
    // Also refuses an image that holds only a size, as loadSize gives for a PNG.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4)
        return false;
    // The surface borrows the pixels, so freeing it leaves rgba intact. Colours are written as
    // stored, without undoing premultiplied alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
