#include "core/Log.h"
#include "core/ReleasePool.h"
#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "render/Texture.h"
#include "text/BitmapFont.h"
#include "text/BitmapFontLabel.h"
#include "text/SystemFontLabel.h"
#include "text/TextField.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

constexpr int kWidth = 1140, kHeight = 640;
constexpr Size kDesign{570, 320};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// An offscreen GL window of 570 x 320 points at two pixels a point; fonts and textures are made afresh under it.
class DrawnText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texture::setDefaultContentScale(2);
        ASSERT_TRUE(context().surface) << "no offscreen GL context";
        surface = context().surface.get();
        renderer = context().renderer.get();
        BitmapFontCache::shared().purge();
        TextureCache::shared().removeAllTextures();
    }
    void TearDown() override
    {
        BitmapFontCache::shared().purge();
        TextureCache::shared().removeAllTextures();
        ReleasePool::shared().drain();
        Texture::setDefaultContentScale(1);
    }

    // One window for the whole run, never closed: closing unloads the GL driver, whose own allocations would
    // then read as leaks.
    struct Context
    {
        std::unique_ptr<GlSurface> surface;
        std::unique_ptr<GlRenderer> renderer;
    };
    static Context& context()
    {
        // Held by a plain pointer that nothing ever frees, so it outlives the static destructors.
        static Context* shared = [] {
            auto made = std::make_unique<Context>();
            GlSurface::Options options;
            options.width = kWidth;
            options.height = kHeight;
            options.hidden = true;
            options.vsync = false;
            options.highDpi = false;
            made->surface = GlSurface::open(options);
            if (made->surface) {
                made->renderer = std::make_unique<GlRenderer>();
                made->renderer->setDesignSize(kDesign);
                made->renderer->fitViewport(kWidth, kHeight);
            }
            return made.release();
        }();
        return *shared;
    }

    Snapshot drawn(Node* node)
    {
        renderer->beginFrame({0, 0, 0, 1});
        node->visit(*renderer, Affine());
        renderer->endFrame();
        return surface->readPixels();
    }

    // The pixel under a point of the world (y up), as the snapshot holds it (y down).
    static Color4B at(const Snapshot& shot, float x, float y) { return shot.at(int(x * 2), kHeight - int(y * 2)); }

    // Pixels in a world rectangle for which the test holds.
    static int count(const Snapshot& shot, Rect area, const std::function<bool(Color4B)>& test)
    {
        int found = 0;
        for (int y = int(area.minY() * 2); y < int(area.maxY() * 2); ++y)
            for (int x = int(area.minX() * 2); x < int(area.maxX() * 2); ++x)
                found += test(shot.at(x, kHeight - 1 - y)) ? 1 : 0;
        return found;
    }

    GlSurface* surface = nullptr;
    GlRenderer* renderer = nullptr;
};

bool near(Color4B a, Color4B b, int tolerance = 8)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST_F(DrawnText, BitmapLabelDrawsEachGlyphFromItsPageInTheTint)
{
    Ptr<BitmapFontLabel> label = BitmapFontLabel::create("AB", TAZMEL_TEST_DATA "/text/tiny.fnt");
    ASSERT_TRUE(label->hasFont());
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    label->setColor({255, 0, 0});
    Snapshot shot = drawn(label);
    // 'A' covers (100, 100) to (104, 104); kerning pulls 'B' to start at 103.5 and end at 106.5.
    EXPECT_TRUE(near(at(shot, 102, 102), kRed));
    EXPECT_TRUE(near(at(shot, 105.5f, 102), kRed));
    EXPECT_TRUE(near(at(shot, 108, 102), kBlack));
    EXPECT_TRUE(near(at(shot, 102, 105), kBlack)) << "the glyph hangs below the line's top by its offset";

    label->setOpacity(128);
    EXPECT_TRUE(near(at(drawn(label), 102, 102), {128, 0, 0, 255}));

    // The wide glyph is a hollow frame on its page: the edge is drawn, the middle is not.
    label->setString("好");
    label->setOpacity(255);
    label->setColor({255, 255, 255});
    shot = drawn(label);
    EXPECT_TRUE(near(at(shot, 100.25f, 102.5f), kWhite));
    EXPECT_TRUE(near(at(shot, 102.5f, 102.5f), kBlack));
}

TEST_F(DrawnText, SystemLabelTintsPlainTextAndDrawsItsStroke)
{
    Ptr<SystemFontLabel> label = SystemFontLabel::create("IH", "Microsoft YaHei", 30);
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    label->setColor({0, 255, 0});
    Rect area(100, 100, label->getContentSize().width, label->getContentSize().height);
    auto green = [](Color4B c) { return c.g > 200 && c.r < 40 && c.b < 40; };
    auto red = [](Color4B c) { return c.r > 200 && c.g < 40 && c.b < 40; };
    auto blue = [](Color4B c) { return c.b > 200 && c.r < 40 && c.g < 40; };
    Snapshot plain = drawn(label);
    EXPECT_GT(count(plain, area, green), 50);
    EXPECT_EQ(count(plain, area, red), 0);

    label->setColor({255, 0, 0});
    label->enableStroke({0, 0, 255}, 2);
    area.size = label->getContentSize();
    Snapshot stroked = drawn(label);
    int inner = count(stroked, area, red), outline = count(stroked, area, blue);
    EXPECT_GT(inner, 50);
    EXPECT_GT(outline, 50);
    EXPECT_EQ(count(stroked, area, green), 0);
}

TEST_F(DrawnText, FieldDrawsPlaceholderAndTextInTheirColours)
{
    Ptr<TextField> field = TextField::create("Enter Username...", {115, 25}, TextAlign::Center, "Arial", 13);
    field->setAnchorPoint({0, 0});
    field->setPosition(100, 100);
    field->setPlaceholderColor({0, 255, 0});
    field->setColor({255, 0, 0});
    Rect area(100, 100, 115, 25);
    auto green = [](Color4B c) { return c.g > 200 && c.r < 60; };
    auto red = [](Color4B c) { return c.r > 200 && c.g < 60; };
    Snapshot empty = drawn(field);
    EXPECT_GT(count(empty, area, green), 20);
    EXPECT_EQ(count(empty, area, red), 0);

    field->setString("kai");
    Snapshot typed = drawn(field);
    EXPECT_GT(count(typed, area, red), 20);
    EXPECT_EQ(count(typed, area, green), 0);
}
