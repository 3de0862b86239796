#include "input/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Size kDesign{570, 320};

// The viewport keeps the design's shape inside any window, with bars on the sides it does not fill, and a pointer
// maps back to the design point drawn under it: the viewport's corners to the design's corners.
TEST(Letterbox, ViewportAndPointerMappingAtSeveralWindowSizes)
{
    struct Case
    {
        const char* what;
        Size window;          // window units, as the pointer is reported
        int pixelsW, pixelsH; // the drawable
        int x, y, w, h;       // the viewport expected
    };
    const Case cases[] = {
        {"the opening size", {1140, 640}, 1140, 640, 0, 0, 1140, 640},
        {"wider: bars left and right", {1280, 640}, 1280, 640, 70, 0, 1140, 640},
        {"taller: bars top and bottom", {1140, 800}, 1140, 800, 0, 80, 1140, 640},
        {"HiDPI: two pixels a window unit", {640, 400}, 1280, 800, 0, 40, 1280, 719},
        {"small and odd", {401, 301}, 401, 301, 0, 38, 401, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox box = Letterbox::fit(kDesign, c.pixelsW, c.pixelsH);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.w);
        EXPECT_EQ(box.height, c.h);

        float unitsPerPixel = c.window.width / c.pixelsW;
        // The viewport's top-left and bottom-right corners in window units (y down).
        Vec2 topLeft{c.x * unitsPerPixel, (c.pixelsH - c.y - c.h) * unitsPerPixel};
        Vec2 bottomRight{(c.x + c.w) * unitsPerPixel, (c.pixelsH - c.y) * unitsPerPixel};
        Vec2 top = box.windowToPoints(topLeft, c.window);
        Vec2 bottom = box.windowToPoints(bottomRight, c.window);
        EXPECT_NEAR(top.x, 0, 0.01);
        EXPECT_NEAR(top.y, kDesign.height, 0.01);
        EXPECT_NEAR(bottom.x, kDesign.width, 0.01);
        EXPECT_NEAR(bottom.y, 0, 0.01);
        Vec2 middle = box.windowToPoints({c.window.width / 2, c.window.height / 2}, c.window);
        EXPECT_NEAR(middle.x, kDesign.width / 2, 1.5);
        EXPECT_NEAR(middle.y, kDesign.height / 2, 1.5);
    }
}

TEST(Letterbox, BarsLieOutsideTheDesign)
{
    Letterbox box = Letterbox::fit(kDesign, 1280, 640);
    Vec2 onLeftBar = box.windowToPoints({35, 320}, {1280, 640});
    EXPECT_LT(onLeftBar.x, 0);
    EXPECT_FALSE(box.inDesign(onLeftBar));
    EXPECT_TRUE(box.inDesign(box.windowToPoints({640, 320}, {1280, 640})));
}

TEST(Letterbox, ZeroSizedWindowGivesNoViewportAndNoNonsense)
{
    Letterbox box = Letterbox::fit(kDesign, 0, 0);
    EXPECT_EQ(box.width, 0);
    EXPECT_EQ(box.windowToPoints({10, 10}, {0, 0}), Vec2());
}

} // namespace
