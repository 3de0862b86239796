#include "../render/Canvas.h"

#include "core/FileUtils.h"
#include "tilemap/TMXTiledMap.h"

using namespace engine;
using namespace engine::test;

namespace {

// Maps from the test data folder, drawn at our 2 pixels to a point: the canvas shows the bottom-left 160 x 120
// points of the 192 x 128 point fixture map.
class MapDrawing : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        savedScale_ = Texture::defaultContentScale();
        Texture::setDefaultContentScale(2);
        FileUtils::shared().setSearchPaths({});
        FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA);
    }
    void TearDown() override
    {
        DrawingTest::TearDown();
        FileUtils::shared().setAssetRoot({});
        Texture::setDefaultContentScale(savedScale_);
    }

private:
    float savedScale_ = 1;
};

// The colours of the fixture tilesets' tiles.
constexpr Color4B kTile1{200, 40, 40, 255};
constexpr Color4B kTile2{40, 200, 40, 255};
constexpr Color4B kTile3{40, 40, 200, 255};
constexpr Color4B kTile4{200, 200, 40, 255};
constexpr Color4B kTile5{255, 255, 255, 255};
constexpr Color4B kHalfWhite{128, 128, 128, 255};

} // namespace

TEST_F(MapDrawing, TilesDrawInTheirCellsWithRowZeroOnTop)
{
    Ptr<TMXTiledMap> map = TMXTiledMap::create("tilemap/gzip.tmx");
    ASSERT_TRUE(map);
    const Snapshot shot = canvas->draw(map);

    struct Case
    {
        int column, row;
        Color4B colour;
    } cases[] = {
        {0, 0, kTile1}, {2, 0, kTile2}, {0, 1, kTile3},     {1, 1, kBlackPixel}, {0, 3, kTile1},
        {3, 3, kTile4}, {4, 3, kTile5}, {2, 1, kHalfWhite}, // the half-opaque top layer over an empty ground cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
        const float x = 32.0f * c.column + 16, y = 32.0f * (3 - c.row) + 16;
        EXPECT_TRUE(near(pixelAt(shot, x, y), c.colour));
        // Tiles fill their cells to the edge (where the canvas shows it).
        if (c.colour != kBlackPixel && c.colour != kHalfWhite) {
            EXPECT_TRUE(near(pixelAt(shot, x - 15.5f, y - 15.5f), c.colour));
            if (y + 16 <= kCanvasHeight) {
                EXPECT_TRUE(near(pixelAt(shot, x + 15.5f, y + 15.5f), c.colour));
            }
        }
    }
    EXPECT_TRUE(faults.empty());
}
