#include "image/palette.h"

#include <cmath>
#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

using namespace assetgen;

namespace {

// A PNG decoded by an independent reader: straight RGBA, row by row.
struct Decoded
{
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

Decoded decode(const std::string& png)
{
    Decoded d;
    int n = 0;
    unsigned char* p =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &d.w, &d.h, &n, 4);
    if (p) {
        d.rgba.assign(p, p + size_t(d.w) * d.h * 4);
        stbi_image_free(p);
    }
    return d;
}

// Cairo's pixel at (x, y) as straight RGBA.
std::array<int, 4> straightAt(const Image& img, int x, int y)
{
    const auto* row = cairo_image_surface_get_data(img.surface()) + y * cairo_image_surface_get_stride(img.surface());
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    const int a = int(p >> 24);
    auto un = [a](uint32_t c) { return a ? int(std::lround(double(c & 0xff) * 255 / a)) : 0; };
    return {un(p >> 16), un(p >> 8), un(p), a};
}

// A figure-like picture: a soft-edged disc with a colour ramp over a
// transparent ground, far more than 256 colours.
Image rampedDisc(int size)
{
    Image img(size, size);
    cairo_t* cr = img.cr();
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgba(ramp, 0, 0.9, 0.2, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(ramp, 0.5, 0.2, 0.8, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(ramp, 1, 0.1, 0.3, 0.9, 0.6);
    cairo_set_source(cr, ramp);
    cairo_arc(cr, size / 2.0, size / 2.0, size * 0.4, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(ramp);
    return img;
}

} // namespace

// A picture of few colours keeps every pixel exactly, and the file says
// "indexed with transparency" to any reader.
TEST(Palette, FewColoursAreKeptExactly)
{
    Image img(40, 30);
    const double colours[][4] = {{1, 0, 0, 1}, {0, 0.5, 1, 1}, {1, 1, 1, 0.5}, {0.2, 0.9, 0.1, 0.25}};
    for (int i = 0; i < 4; ++i) {
        cairo_set_source_rgba(img.cr(), colours[i][0], colours[i][1], colours[i][2], colours[i][3]);
        cairo_rectangle(img.cr(), i * 10, 0, 10, 20);
        cairo_fill(img.cr());
    }
    const PaletteImage reduced = reduceColours(img);
    EXPECT_EQ(reduced.palette.size(), 5u); // the four and transparency
    const std::string png = palettePng(reduced);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[25], 3) << "colour type";
    EXPECT_NE(png.find("tRNS"), std::string::npos);

    const Decoded d = decode(png);
    ASSERT_EQ(d.w, 40);
    ASSERT_EQ(d.h, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const auto want = straightAt(img, x, y);
            const uint8_t* got = &d.rgba[(size_t(y) * 40 + x) * 4];
            EXPECT_EQ(got[3], want[3]) << x << "," << y;
            if (want[3] > 0) {
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(got[k], want[k], 1) << x << "," << y << " channel " << k;
            }
        }
}

// Many colours come down to one palette: transparent pixels stay transparent,
// opaque ones opaque, colours stay close, and the bytes never change.
TEST(Palette, ManyColoursStayCloseAndDeterministic)
{
    const Image img = rampedDisc(160);
    const PaletteImage reduced = reduceColours(img);
    EXPECT_LE(reduced.palette.size(), size_t(kPaletteSize));
    const std::string png = palettePng(reduced);
    EXPECT_EQ(png, palettePng(reduceColours(img)));

    const Decoded d = decode(png);
    ASSERT_EQ(d.w, 160);
    double error = 0;
    int counted = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            const auto want = straightAt(img, x, y);
            const uint8_t* got = &d.rgba[(size_t(y) * 160 + x) * 4];
            if (want[3] == 0 || want[3] == 255) {
                ASSERT_EQ(got[3], want[3]) << x << "," << y;
            }
            if (want[3] == 255) {
                for (int k = 0; k < 3; ++k)
                    error += std::abs(got[k] - want[k]);
                counted += 3;
            }
        }
    ASSERT_GT(counted, 0);
    EXPECT_LT(error / counted, 4.0) << "mean error per channel of the opaque pixels";
}

TEST(Palette, RejectsAnImpossibleSize)
{
    const Image img(4, 4);
    EXPECT_THROW(reduceColours(img, 1), std::invalid_argument);
    EXPECT_THROW(reduceColours(img, 257), std::invalid_argument);
}
