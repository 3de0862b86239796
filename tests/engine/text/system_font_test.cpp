/*
 * Renders short strings through the shared SystemTextRaster and judges the images by size and by
 * which pixels have coverage, so no reference pictures are needed. The SystemFont fixture sets two
 * pixels to a point around each test, which is why widths and heights in pixels are twice the
 * points in the styles. style() gives a plain starting style that each test alters, and inkOf()
 * reduces an image to the box its pixels cover. The first test also looks up fonts through
 * FontLocator, and has to put the process's PATH back when it is done.
 */
#include "text/FontLocator.h"
#include "text/SystemTextRaster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// The box that the drawn pixels cover: first and last columns and rows with any coverage.
struct Ink
{
    // An image with no coverage leaves all four at -1; the empty-text test relies on that.
    int left = -1, right = -1, top = -1, bottom = -1;
};

Ink inkOf(const PixelImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[std::size_t(y * image.width + x) * 4 + 3] > 0) {
                // The -1 needs its own branch, since a plain minimum would stay at -1. Later rows
                // can start further left, so each one is compared.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                // Rows are visited downwards, so the first one with ink is kept as the top and the
                // last one simply overwrites bottom.
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
            }
    return ink;
}

SystemTextStyle style(float size)
{
    SystemTextStyle s;
    s.font = "Arial";
    s.size = size;
    return s;
}

// Our assets have two pixels to a point; the host sets this at start-up.
class SystemFont : public ::testing::Test
{
protected:
    void SetUp() override { Texture::setDefaultContentScale(2); }
    void TearDown() override { Texture::setDefaultContentScale(1); }
};

} // namespace

TEST_F(SystemFont, UnknownNameFallsBackToAnInstalledFont)
{
    SystemTextStyle s = style(12);
    s.font = "Quorvel Imaginary Sans";
    // With the system's font matcher, and without it (nothing on the program path): then the font folders are
    // searched.
    const char* path = std::getenv("PATH");
    // Copied into a string because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string savedPath = path ? path : "";
    for (bool withMatcher : {true, false}) {
        setenv("PATH", withMatcher ? savedPath.c_str() : "", 1);
        // Both shared objects are emptied before each pass, so that a font found under one PATH
        // cannot answer for the other.
        FontLocator::shared().clear();
        SystemTextRaster::shared().purge();
        const std::string& file = FontLocator::shared().pathFor(s.font);
        ASSERT_FALSE(file.empty()) << withMatcher;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;

        std::optional<PixelImage> image = SystemTextRaster::shared().render("Hello", s);
        ASSERT_TRUE(image) << withMatcher;
        EXPECT_GT(image->width, 0);
        EXPECT_GE(inkOf(*image).left, 0) << "the stand-in font draws something";
    }
    setenv("PATH", savedPath.c_str(), 1);
    FontLocator::shared().clear();
}

TEST_F(SystemFont, DrawsAtTwoPixelsToAPointInTheTextColour)
{
    SystemTextStyle s = style(10);
    s.color = {255, 0, 0};
    std::optional<PixelImage> small = SystemTextRaster::shared().render("Hg", s);
    s.size = 20;
    std::optional<PixelImage> large = SystemTextRaster::shared().render("Hg", s);
    ASSERT_TRUE(small && large);
    EXPECT_NEAR(large->width, 2 * small->width, 3);
    // The image is in pixels and lineHeight in points, hence the factor 2; a pixel is left for
    // rounding. A fresh style(10) is passed because s has size 20 by now.
    EXPECT_NEAR(small->height, 2 * SystemTextRaster::shared().lineHeight(style(10)), 1);
    bool anyRed = false, anyOther = false;
    // One fully red pixel is enough, as soft edges may be darker, but green and blue must be 0 in
    // every covered pixel.
    for (std::size_t i = 0; i < small->rgba.size(); i += 4)
        if (small->rgba[i + 3] > 0) {
            anyRed |= small->rgba[i] == 255;
            anyOther |= small->rgba[i + 1] != 0 || small->rgba[i + 2] != 0;
        }
    EXPECT_TRUE(anyRed);
    EXPECT_FALSE(anyOther);
}

TEST_F(SystemFont, StrokeWidensTheImageAndDrawsItsColourAroundTheText)
{
    SystemTextStyle plain = style(12);
    plain.color = colors::kWhite;
    SystemTextStyle stroked = plain;
    stroked.stroke = TextStroke{{0, 0, 255}, 1};
    std::optional<PixelImage> a = SystemTextRaster::shared().render("Hi", plain);
    std::optional<PixelImage> b = SystemTextRaster::shared().render("Hi", stroked);
    ASSERT_TRUE(a && b);
    // One point of stroke is two pixels on every side.
    EXPECT_EQ(b->width, a->width + 4);
    EXPECT_EQ(b->height, a->height + 4);
    Ink inkA = inkOf(*a), inkB = inkOf(*b);
    EXPECT_GT(inkB.right - inkB.left, inkA.right - inkA.left + 2);

    // The leftmost inked column of the stroked image is the outline's colour, not the text's.
    bool blueEdge = false;
    for (int y = 0; y < b->height; ++y) {
        const std::uint8_t* p = &b->rgba[std::size_t(y * b->width + inkB.left) * 4];
        // White text has red as high as blue, so the limit on red is what tells the outline from
        // the text.
        blueEdge |= p[3] > 0 && p[2] > 200 && p[0] < 50;
    }
    EXPECT_TRUE(blueEdge);
}

TEST_F(SystemFont, WrapsAndAlignsInsideItsBox)
{
    SystemTextStyle s = style(12);
    // A height of 0 lets the image grow with its lines; only the width, 60 points or 120 pixels,
    // is fixed.
    s.dimensions = {60, 0};
    std::optional<PixelImage> oneLine = SystemTextRaster::shared().render("word", s);
    std::optional<PixelImage> wrapped = SystemTextRaster::shared().render("word word word word", s);
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_EQ(oneLine->width, 120);
    EXPECT_EQ(wrapped->width, 120);
    EXPECT_EQ(wrapped->height, 2 * oneLine->height) << "two words fit on a line of 60 points";

    s.dimensions = {100, 40};
    int lefts[3];
    int tops[3];
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    const VerticalAlign verticals[] = {VerticalAlign::Top, VerticalAlign::Center, VerticalAlign::Bottom};
    // Both alignments change together: left and top, then centre and centre, then right and
    // bottom.
    for (int i = 0; i < 3; ++i) {
        s.align = aligns[i];
        s.verticalAlign = verticals[i];
        std::optional<PixelImage> image = SystemTextRaster::shared().render("ii", s);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 200);
        EXPECT_EQ(image->height, 80);
        lefts[i] = inkOf(*image).left;
        tops[i] = inkOf(*image).top;
    }
    EXPECT_LT(lefts[0], 20);
    // The expected centre comes from the two outer results. With lefts of 2 and 188, the text with
    // its side margins takes 2 + 200 - 188 = 14 pixels, so it starts at 100 - 7 = 93 and its ink
    // at 95.
    EXPECT_NEAR(lefts[1], 100 - (lefts[0] + 200 - lefts[2]) / 2 + lefts[0], 20);
    EXPECT_GT(lefts[2], 170);
    EXPECT_LT(tops[0], tops[1]);
    EXPECT_LT(tops[1], tops[2]);
}

TEST_F(SystemFont, EmptyTextGivesTheBoxOrNothing)
{
    std::optional<PixelImage> bare = SystemTextRaster::shared().render("", style(12));
    // Empty text is a success with an image of no width, not an empty optional.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->width, 0);
    SystemTextStyle boxed = style(12);
    boxed.dimensions = {30, 10};
    std::optional<PixelImage> box = SystemTextRaster::shared().render("", boxed);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width, 60);
    EXPECT_EQ(inkOf(*box).left, -1);
}
