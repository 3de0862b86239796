/*
 * Checks bitmap font labels without drawing them: their size and layout in points, and what
 * remains of a label whose font cannot be loaded. The fixture sets a content scale of two and
 * empties the font cache, then each test creates labels and reads back their layout. Asset
 * problems reach the faults list through a sink that is removed after each test.
 */
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "render/Texture.h"
#include "text/BitmapFont.h"
#include "text/BitmapFontLabel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kTiny = TAZMEL_TEST_DATA "/text/tiny.fnt";

// Fonts at two pixels to a point, a fresh cache, and the asset faults reported meanwhile.
class BitmapLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texture::setDefaultContentScale(2);
        BitmapFontCache::shared().purge();
        setProblemSink([this](Problem kind, const std::string& text) {
            if (kind == Problem::MissingAsset)
                faults.push_back(text);
        });
        setLogSink([](const std::string&) {});
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        setProblemSink(nullptr);
        setLogSink(nullptr);
        BitmapFontCache::shared().purge();
        TextureCache::shared().removeAllTextures();
        ReleasePool::shared().drain();
        // The scale is a global default, and later tests in the same process would inherit the
        // two.
        Texture::setDefaultContentScale(1);
    }

    std::vector<std::string> faults;
};

} // namespace

TEST_F(BitmapLabel, SizesInPointsAndRelaysOutOnChange)
{
    Ptr<BitmapFontLabel> label = BitmapFontLabel::create("AB", kTiny);
    ASSERT_TRUE(label->hasFont());
    EXPECT_TRUE(faults.empty());
    // 12 x 10 pixels of font at two pixels to a point.
    EXPECT_EQ(label->getContentSize(), Size(6, 5));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // In pixels, 'B' starts at 8 - 2 + 1 = 7 (advance, kerning, offset) and measures 6 x 8, which
    // halves to these points.
    EXPECT_EQ(label->layout().glyphs[1].quad, Rect(3.5f, 0, 3, 4));

    label->setString("AB AB");
    // 10 points are 20 pixels. The text needs 12 + 4 + 12 = 28, so it wraps into two lines.
    label->setWidth(10);
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_EQ(label->getContentSize(), Size(10, 10));
    label->setAlignment(TextAlign::Right);
    // A line is 6 points wide in a box of 10, which leaves 4 on the left.
    EXPECT_EQ(label->layout().glyphs[0].quad.origin.x, 4);
    EXPECT_EQ(label->getString(), "AB AB");
}

TEST_F(BitmapLabel, BrokenFontsGiveOneReportAndAnEmptyLabelThatKeepsItsText)
{
    const std::string files[] = {
        TAZMEL_TEST_DATA "/text/no_such_font.fnt",
        TAZMEL_TEST_DATA "/text/truncated.fnt",
        TAZMEL_TEST_DATA "/text/garbled.fnt",
        TAZMEL_TEST_DATA "/text/lost_page.fnt",
    };
    for (const std::string& file : files) {
        faults.clear();
        Ptr<BitmapFontLabel> first = BitmapFontLabel::create("120", file);
        // The second label asks for the same broken file, and the count below shows that the
        // failure is remembered and not reported again.
        Ptr<BitmapFontLabel> second = BitmapFontLabel::create("7", file);
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->hasFont());
        EXPECT_EQ(first->getContentSize(), Size());
        EXPECT_EQ(first->getString(), "120");
        ASSERT_EQ(faults.size(), 1u) << file << " is reported once for both labels";
        std::string name = file.substr(file.rfind('/') + 1);
        // Here the description names a page image that cannot be loaded, so the report names the
        // image and not the .fnt file.
        if (name == "lost_page.fnt")
            name = "lost.png";
        EXPECT_NE(faults[0].find(name), std::string::npos) << faults[0];
    }
}
