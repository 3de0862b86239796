#pragma once

// PNG files written byte by byte, so that a test chooses every chunk, depth, filter and interlacing, and the
// straight RGBA that each picture stands for; and pictures compared pixel by pixel.

#include "render/Texture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine::test::pngbytes {

enum Colour : int
{
    kGrey = 0,
    kRgb = 2,
    kPalette = 3,
    kGreyAlpha = 4,
    kRgba = 6,
};

struct Picture
{
    int width = 0, height = 0;
    int colour = kRgba;
    int depth = 8;
    bool interlaced = false;
    // Samples a pixel (indices for a palette picture), top row first; 16-bit samples are big-endian pairs.
    std::vector<std::uint8_t> samples;
    std::vector<std::array<std::uint8_t, 3>> palette;
    // The body of a tRNS chunk, written when not empty.
    std::vector<std::uint8_t> transparency;
    // The most compressed bytes an IDAT chunk holds; the rest go into more chunks.
    std::size_t idatPiece = 64;

    int channels() const { return colour == kRgba ? 4 : colour == kRgb ? 3 : colour == kGreyAlpha ? 2 : 1; }
    std::size_t pixelBytes() const { return std::size_t(channels()) * std::size_t(depth / 8); }
};

inline void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((value >> shift) & 0xff));
}

inline std::string chunk(const std::string& type, const std::string& body)
{
    std::string out;
    putBigEndian(out, std::uint32_t(body.size()));
    std::string typed = type + body;
    out += typed;
    putBigEndian(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    return out;
}

inline std::uint8_t paethPredictor(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Filters one row with the given filter type; `above` is the unfiltered row before (zeros for the first).
inline void filterRow(int filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
                      std::size_t bpp, std::string& out)
{
    out.push_back(char(filter));
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? paethPredictor(a, b, c)
                                            : 0;
        out.push_back(char(std::uint8_t(row[i] - predicted)));
    }
}

// The filtered scanlines of the picture, each row taking the next of the filter types 0 to 4 in turn (so that
// every type is used with every kind of row above), or passes of the seven-step interlacing.
inline std::string scanlines(const Picture& p)
{
    const std::size_t bpp = p.pixelBytes();
    std::string out;
    int filter = 0;
    auto pass = [&](int x0, int y0, int dx, int dy) {
        const int wide = (p.width - x0 + dx - 1) / dx;
        if (wide <= 0 || y0 >= p.height)
            return;
        std::vector<std::uint8_t> above(std::size_t(wide) * bpp, 0), row(above.size());
        for (int y = y0; y < p.height; y += dy) {
            for (int i = 0; i < wide; ++i)
                for (std::size_t b = 0; b < bpp; ++b)
                    row[std::size_t(i) * bpp + b] = p.samples[(std::size_t(y) * p.width + x0 + i * dx) * bpp + b];
            filterRow(filter, row.data(), above.data(), row.size(), bpp, out);
            filter = (filter + 1) % 5;
            above = row;
        }
    };
    if (!p.interlaced) {
        pass(0, 0, 1, 1);
        return out;
    }
    const int steps[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& s : steps)
        pass(s[0], s[1], s[2], s[3]);
    return out;
}

inline std::string deflated(const std::string& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

// The file's chunks around a given (compressed) image data stream.
inline std::string fileWithData(const Picture& p, const std::string& data)
{
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, std::uint32_t(p.width));
    putBigEndian(header, std::uint32_t(p.height));
    header += {char(p.depth), char(p.colour), 0, 0, char(p.interlaced ? 1 : 0)};
    out += chunk("IHDR", header);
    if (!p.palette.empty()) {
        std::string body;
        for (const auto& entry : p.palette)
            body += {char(entry[0]), char(entry[1]), char(entry[2])};
        out += chunk("PLTE", body);
    }
    if (!p.transparency.empty())
        out += chunk("tRNS", std::string(p.transparency.begin(), p.transparency.end()));
    for (std::size_t at = 0; at < data.size(); at += p.idatPiece)
        out += chunk("IDAT", data.substr(at, p.idatPiece));
    out += chunk("IEND", "");
    return out;
}

inline std::string file(const Picture& p) { return fileWithData(p, deflated(scanlines(p))); }

// The straight RGBA that the picture stands for (16-bit samples by their high byte).
inline std::vector<std::uint8_t> straightRgba(const Picture& p)
{
    std::vector<std::uint8_t> out;
    const std::size_t bpp = p.pixelBytes(), step = std::size_t(p.depth / 8);
    for (std::size_t i = 0; i < std::size_t(p.width) * p.height; ++i) {
        const std::uint8_t* s = p.samples.data() + i * bpp;
        auto sample = [&](int c) { return s[std::size_t(c) * step]; };
        std::array<std::uint8_t, 4> px{};
        switch (p.colour) {
        case kPalette: {
            const auto& entry = p.palette[s[0]];
            const std::uint8_t alpha = s[0] < p.transparency.size() ? p.transparency[s[0]] : 255;
            px = {entry[0], entry[1], entry[2], alpha};
            break;
        }
        case kGrey:
            px = {sample(0), sample(0), sample(0), 255};
            break;
        case kGreyAlpha:
            px = {sample(0), sample(0), sample(0), sample(1)};
            break;
        case kRgb:
            px = {sample(0), sample(1), sample(2), 255};
            break;
        default:
            px = {sample(0), sample(1), sample(2), sample(3)};
            break;
        }
        out.insert(out.end(), px.begin(), px.end());
    }
    return out;
}

// A picture of varied samples (every alpha from clear to opaque among them), `width` x `height` pixels.
inline Picture varied(int colour, int width, int height, int depth = 8)
{
    Picture p;
    p.colour = colour, p.width = width, p.height = height, p.depth = depth;
    const int channels = p.channels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Mixed well, so that every predictor meets neighbours of every order, ties among them.
                std::uint32_t mixed =
                    std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(c + 1) * 83492791u;
                mixed ^= mixed >> 13;
                mixed *= 0x5bd1e995u;
                mixed ^= mixed >> 15;
                // Runs of equal samples too, as drawn pictures have.
                if ((x / 3 + y) % 4 == 0)
                    mixed = std::uint32_t(y * 17 + c);
                std::uint8_t value = colour == kPalette ? std::uint8_t(mixed % 40) : std::uint8_t(mixed);
                p.samples.push_back(value);
                if (depth == 16)
                    p.samples.push_back(value); // the low byte: value * 257 in all, whose high byte is value
            }
    if (colour == kPalette)
        for (int i = 0; i < 40; ++i)
            p.palette.push_back({std::uint8_t(i * 6), std::uint8_t(255 - i * 5), std::uint8_t(i * i % 256)});
    return p;
}

} // namespace engine::test::pngbytes

namespace engine::test {

// The first pixel that differs, or none.
inline testing::AssertionResult samePixels(const PixelImage& got, const PixelImage& want)
{
    if (got.width != want.width || got.height != want.height)
        return testing::AssertionFailure()
               << "size " << got.width << " x " << got.height << ", want " << want.width << " x " << want.height;
    if (got.rgba.size() != want.rgba.size())
        return testing::AssertionFailure() << got.rgba.size() << " bytes, want " << want.rgba.size();
    for (std::size_t i = 0; i < got.rgba.size(); ++i)
        if (got.rgba[i] != want.rgba[i])
            return testing::AssertionFailure()
                   << "pixel " << i / 4 % std::size_t(got.width) << ", " << i / 4 / std::size_t(got.width)
                   << " channel " << i % 4 << " is " << int(got.rgba[i]) << ", want " << int(want.rgba[i]);
    return testing::AssertionSuccess();
}

} // namespace engine::test
