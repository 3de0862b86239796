/*
 * Turns PNG bytes in memory into premultiplied RGBA, or into palette indices with a premultiplied
 * palette. decode first walks the chunks, gathering header, palette and views of the compressed
 * data; only when the picture is one it handles does it take room and inflate row by row, undoing
 * each row's filter before converting the pixels. Chunk checksums are tested in fault alone, so a
 * caller who wants them tested runs it before decode. A palette picture is spread to RGBA later,
 * through rows or image.
 */
#include "render/PixelImagePng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::png {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kChunkFrame = 12; // length, type and check
// Larger pictures than this many pixels are left to SDL_image, which says what it makes of them.
constexpr std::uint64_t kMostPixels = std::uint64_t(1) << 28;
// The most bytes that deflate makes of one (a little over 1032).
constexpr std::size_t kMostInflation = 1040;

enum ColourType : int
{
    kGrey = 0,
    kRgb = 2,
    kPalette = 3,
    kGreyAlpha = 4,
    kRgba = 6,
};

// Needs four bytes from `at` on. Each char goes through uint8_t because a signed char of 0x80 or
// more would spread its sign over the higher bytes. The bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The same sum as PixelImage::premultiply.
inline void premultiplyPixel(std::uint8_t* pixel)
{
    const unsigned alpha = pixel[3];
    if (alpha == 255)
        return;
    if (alpha == 0) {
        pixel[0] = pixel[1] = pixel[2] = 0;
        return;
    }
    // Adding 127, half the divisor, rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255
    // = 100. The two early ways out above give what this sum would.
    for (int c = 0; c < 3; ++c)
        pixel[c] = std::uint8_t((pixel[c] * alpha + 127) / 255);
}

// Picks whichever of left (a), above (b) and above-left (c) lies nearest to a + b - c. Ties go to
// a, then b, as the PNG standard fixes, so the order of the tests matters. With a = 50, b = 60, c
// = 40 the estimate is 70, the distances are 20, 10 and 30, and b wins.
inline std::uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return std::uint8_t(a);
    return std::uint8_t(pb <= pc ? b : c);
}

// Undoes a row's filter in place; `above` is the row before, already undone (zeros for the first).
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t bpp)
{
    // The casts to a byte wrap sums at 256, as the filters are defined. Loops run left to right
    // because row[i - bpp] must be undone before it is read; the first bpp bytes have no left
    // neighbour, which counts as zero.
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = std::uint8_t(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            row[i] = std::uint8_t(row[i] + above[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = std::uint8_t(row[i] + (above[i] >> 1));
        // The sum is wider than a byte before it is halved: 200 and 100 give 150, where a wrapped
        // sum would give 22.
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = std::uint8_t(row[i] + ((unsigned(row[i - bpp]) + above[i]) >> 1));
        return true;
    case 4:
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = std::uint8_t(row[i] + paeth(0, above[i], 0));
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = std::uint8_t(row[i] + paeth(row[i - bpp], above[i], above[i - bpp]));
        return true;
    default:
        return false;
    }
}

struct Header
{
    int width = 0, height = 0, depth = 0, colour = 0, interlace = 0;
};

} // namespace

std::string fault(std::string_view bytes)
{
    if (bytes.substr(0, kSignature.size()) != kSignature)
        return {};
    for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at);
        // The loop condition keeps this subtraction from wrapping, and no sum is formed with a
        // length that is still untested.
        if (length > bytes.size() - at - kChunkFrame)
            return "PNG is cut short";
        auto type = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The check covers the type and the data but not the length field, hence the start at + 4
        // and the 4 extra bytes.
        if (crc32(0, type, length + 4) != bigEndian(bytes, at + 8 + length))
            return "PNG is damaged (chunk check fails)";
        if (bytes.substr(at + 4, 4) == "IEND")
            return {};
        at += kChunkFrame + length;
    }
    return "PNG is cut short";
}

std::optional<std::pair<int, int>> size(std::string_view bytes)
{
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || bytes.substr(0, kSignature.size()) != kSignature ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // The signature, chunk length and type fill the first 16 bytes. A value of 2^31 or more turns
    // negative here, so callers must test for sizes above zero.
    return std::pair{int(bigEndian(bytes, kWidthAt)), int(bigEndian(bytes, kHeightAt))};
}

void Decoded::rows(int first, int count, std::uint8_t* out) const
{
    const std::size_t wide = std::size_t(width);
    if (!indexed) {
        std::memcpy(out, pixels.data() + std::size_t(first) * wide * 4, std::size_t(count) * wide * 4);
        return;
    }
    // Indices lie one byte a pixel, so the offset has no factor of 4 here. A byte cannot point
    // past the 256 palette entries.
    const std::uint8_t* index = pixels.data() + std::size_t(first) * wide;
    const std::size_t total = std::size_t(count) * wide;
    for (std::size_t i = 0; i < total; ++i, out += 4)
        std::memcpy(out, palette[index[i]].data(), 4);
}

// Works only on a picture being given up: RGBA pixels are moved out without a copy, while indices
// are spread to four bytes each.
PixelImage Decoded::image() &&
{
    PixelImage image;
    image.width = width;
    image.height = height;
    if (!indexed) {
        image.rgba = std::move(pixels);
        return image;
    }
    image.rgba.resize(std::size_t(width) * height * 4);
    rows(0, height, image.rgba.data());
    pixels = {};
    return image;
}

std::optional<Decoded> decode(std::string_view bytes, std::string& fault)
{
    // Cleared first, so that text from an earlier call cannot make a picture that is merely passed
    // on look broken.
    fault.clear();
    if (bytes.substr(0, kSignature.size()) != kSignature)
        return std::nullopt;
    Header header;
    bool hasHeader = false, hasTransparency = false;
    int paletteEntries = 0;
    Decoded out;
    std::vector<std::string_view> data;
    for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) {
            fault = "PNG is cut short";
            return std::nullopt;
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        at += kChunkFrame + length;
        // Thirteen bytes reach up to body[12]. A shorter header leaves hasHeader false, and the
        // picture is then passed on without a fault.
        if (type == "IHDR" && length >= 13) {
            hasHeader = true;
            header.width = int(bigEndian(body, 0));
            header.height = int(bigEndian(body, 4));
            header.depth = std::uint8_t(body[8]);
            header.colour = std::uint8_t(body[9]);
            header.interlace = std::uint8_t(body[12]);
            if (body[10] != 0 || body[11] != 0)
                return std::nullopt;
        } else if (type == "PLTE") {
            // Three bytes an entry, and no more entries than the array holds. They are opaque
            // until a tRNS chunk says otherwise.
            paletteEntries = int(std::min<std::uint32_t>(length / 3, 256));
            for (int i = 0; i < paletteEntries; ++i)
                out.palette[std::size_t(i)] = {std::uint8_t(body[std::size_t(i) * 3]),
                                               std::uint8_t(body[std::size_t(i) * 3 + 1]),
                                               std::uint8_t(body[std::size_t(i) * 3 + 2]), 255};
        } else if (type == "tRNS") {
            hasTransparency = true;
            // This relies on the header chunk having come first. For other colour types the flag
            // alone matters: the test after the loop passes such a picture on.
            if (header.colour == kPalette)
                for (std::size_t i = 0; i < std::min<std::size_t>(length, 256); ++i)
                    out.palette[i][3] = std::uint8_t(body[i]);
        } else if (type == "IDAT") {
            data.push_back(body);
        } else if (type == "IEND") {
            break;
        }
    }
    // What this reader leaves to SDL_image: other depths, interlacing, a colour key, odd sizes.
    const bool known = header.colour == kGrey || header.colour == kRgb || header.colour == kPalette ||
                       header.colour == kGreyAlpha || header.colour == kRgba;
    // The sides are tested first, so the 64-bit product cannot overflow. The limit still admits
    // 16384 x 16384. `fault` stays empty on this way out.
    if (!hasHeader || header.depth != 8 || header.interlace != 0 || !known || header.width <= 0 || header.height <= 0 ||
        std::uint64_t(header.width) * std::uint64_t(header.height) > kMostPixels ||
        (hasTransparency && header.colour != kPalette) || (header.colour == kPalette && paletteEntries == 0))
        return std::nullopt;

    const std::size_t bpp = header.colour == kGrey || header.colour == kPalette ? 1
                            : header.colour == kGreyAlpha                       ? 2
                            : header.colour == kRgb                             ? 3
                                                                                : 4;
    const std::size_t wide = std::size_t(header.width), stride = wide * bpp;
    out.width = header.width;
    out.height = header.height;
    out.indexed = header.colour == kPalette;
    // Has to wait until the chunks are read, since tRNS changes alphas that PLTE set.
    for (int i = 0; out.indexed && i < 256; ++i)
        premultiplyPixel(out.palette[std::size_t(i)].data());
    // Deflate makes at most about a thousand bytes of each: data too short for the rows is told before any room
    // is taken for them.
    std::size_t packed = 0;
    for (std::string_view part : data)
        packed += part.size();
    // Each row costs its stride and one filter byte. A 100 x 100 RGBA picture needs 401 * 100 =
    // 40100 bytes, so 38 packed bytes (39532 at most) are refused and 39 (40572) go on.
    if ((stride + 1) * std::size_t(header.height) > packed * kMostInflation + kChunkFrame) {
        fault = "PNG image data ends early";
        return std::nullopt;
    }
    out.pixels.resize(wide * std::size_t(header.height) * (out.indexed ? 1 : 4));

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        fault = "PNG cannot be inflated";
        return std::nullopt;
    }
    std::size_t nextData = 0;
    std::vector<std::uint8_t> above(stride, 0), row(stride + 1);
    bool ended = false;
    // Once inflateInit has succeeded nothing returns before inflateEnd: a fault breaks out of the
    // loops instead, and the text in `fault` carries the result past the clean-up.
    for (int y = 0; y < header.height && fault.empty(); ++y) {
        stream.next_out = row.data();
        stream.avail_out = uInt(row.size());
        while (stream.avail_out > 0) {
            // One deflate stream may be split over several IDAT chunks at any byte, so input is
            // refilled in the middle of a row. The loop steps over empty chunks.
            while (stream.avail_in == 0 && nextData < data.size()) {
                stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data[nextData].data()));
                stream.avail_in = uInt(data[nextData].size());
                ++nextData;
            }
            if (ended || stream.avail_in == 0) {
                fault = "PNG image data ends early";
                break;
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK) {
                fault = "PNG image data is damaged";
                break;
            }
        }
        if (!fault.empty())
            break;
        std::uint8_t* raw = row.data() + 1;
        if (!unfilter(row[0], raw, above.data(), stride, bpp)) {
            fault = "PNG row filter is unknown";
            break;
        }
        std::uint8_t* target = out.pixels.data() + std::size_t(y) * wide * (out.indexed ? 1 : 4);
        switch (header.colour) {
        case kPalette:
            std::memcpy(target, raw, wide);
            // An index past the palette draws clear. The whole entry is zeroed because tRNS may
            // have given it an alpha.
            for (std::size_t x = 0; x < wide; ++x)
                if (raw[x] >= paletteEntries)
                    out.palette[raw[x]] = {0, 0, 0, 0};
            break;
        case kRgba:
            std::memcpy(target, raw, stride);
            for (std::size_t x = 0; x < wide; ++x)
                premultiplyPixel(target + x * 4);
            break;
        case kRgb:
            for (std::size_t x = 0; x < wide; ++x)
                target[x * 4] = raw[x * 3], target[x * 4 + 1] = raw[x * 3 + 1], target[x * 4 + 2] = raw[x * 3 + 2],
                           target[x * 4 + 3] = 255;
            break;
        case kGrey:
            for (std::size_t x = 0; x < wide; ++x)
                target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = raw[x], target[x * 4 + 3] = 255;
            break;
        case kGreyAlpha:
            for (std::size_t x = 0; x < wide; ++x) {
                target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = raw[x * 2];
                target[x * 4 + 3] = raw[x * 2 + 1];
                premultiplyPixel(target + x * 4);
            }
            break;
        default:
            break;
        }
        // Kept as the file's own bytes, not the premultiplied ones, because the next row's filter
        // refers to those.
        std::memcpy(above.data(), raw, stride);
    }
    inflateEnd(&stream);
    if (!fault.empty())
        return std::nullopt;
    return out;
}

} // namespace engine::png
