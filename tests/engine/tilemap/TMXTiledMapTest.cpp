/*
 * Builds TMXTiledMap nodes, from fixture files or from the XML that flipRow() writes, and checks
 * the sprites their layers create: place, texture area, flips and opacity. It also checks what is
 * reported when files are missing, and that nothing outlives a map. The fixture sets the content
 * scale and asset root before any map is made, since sizes in points and file lookups depend on
 * them. The texture cache, release pool and sinks are shared by the whole process, so each test
 * ends by emptying or resetting them.
 */
#include "tilemap/TMXTiledMap.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "tilemap/TMXLayer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads maps from the test data folder at our 2 pixels to a point, collecting reported faults.
class TiledMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedScale_ = Texture::defaultContentScale();
        Texture::setDefaultContentScale(2);
        FileUtils::shared().setSearchPaths({});
        FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA);
        setLogSink([](const std::string&) {});
        setProblemSink([this](Problem kind, const std::string& text) {
            if (kind == Problem::MissingAsset)
                faults.push_back(text);
        });
    }
    void TearDown() override
    {
        // The pool goes first, so that objects waiting in it let go of their textures before the
        // cache is emptied. The sinks stay until after that, while faults is still there to write
        // to.
        ReleasePool::shared().drain();
        TextureCache::shared().removeAllTextures();
        setLogSink(nullptr);
        setProblemSink(nullptr);
        FileUtils::shared().setAssetRoot({});
        Texture::setDefaultContentScale(savedScale_);
    }

    std::vector<std::string> faults;

private:
    float savedScale_ = 1;
};

// A one-row map over the ground tileset, one cell per mix of flip bits, tile 1 (the image's top-left 64 pixels).
std::string flipRow()
{
    std::string cells;
    // The column is the flag mix itself: bit 0 is horizontal, bit 1 vertical, bit 2 diagonal.
    // Column 5 is therefore flipped horizontally and diagonally, and the test below uses the same
    // numbering.
    for (std::uint32_t flags = 0; flags < 8; ++flags) {
        const std::uint32_t gid = 1 | (flags & 1 ? tmx::kFlippedHorizontally : 0) |
                                  (flags & 2 ? tmx::kFlippedVertically : 0) | (flags & 4 ? tmx::kFlippedDiagonally : 0);
        if (!cells.empty())
            cells += ',';
        cells += std::to_string(gid);
    }
    return R"(<map orientation="orthogonal" width="8" height="1" tilewidth="64" tileheight="64">
 <tileset firstgid="1" name="ground" tilewidth="64" tileheight="64" tilecount="4" columns="2">
  <image source="ground.png" width="128" height="128"/>
 </tileset>
 <layer name="flips" width="8" height="1"><data encoding="csv">)" +
           cells + "</data></layer></map>";
}

// Rounds to whole points, so that small floating-point errors from turning a tile do not upset the
// exact comparisons.
Vec2 near(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

} // namespace

TEST_F(TiledMapTest, LayersPlaceTheirTilesWithRowZeroOnTop)
{
    Ptr<TMXTiledMap> map = TMXTiledMap::create("tilemap/zlib.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), Size(6, 4));
    EXPECT_EQ(map->getTileSize(), Size(32, 32));
    EXPECT_EQ(map->getContentSize(), Size(192, 128));
    EXPECT_EQ(map->getProperty("music").asString(), "lane");
    EXPECT_EQ(map->getObjectGroup("meta")->getObject("EdrevanCenter")->at("x").asInt(), 160);
    EXPECT_EQ(map->getLayer("nothing"), nullptr);

    TMXLayer* ground = map->getLayer("ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getLayerSize(), Size(6, 4));
    // 24 cells less the 7 empty ones.
    EXPECT_EQ(ground->getChildrenCount(), 17u) << "a sprite for each filled cell";
    // An empty cell, one past the right edge and one before the left edge all give null.
    EXPECT_EQ(ground->getTileAt(Vec2(1, 1)), nullptr);
    EXPECT_EQ(ground->getTileAt(Vec2(6, 0)), nullptr);
    EXPECT_EQ(ground->getTileAt(Vec2(-1, 0)), nullptr);

    // The top-left cell holds tile 1, its centre a half tile in from the map's top-left corner.
    Sprite* topLeft = ground->getTileAt(Vec2(0, 0));
    ASSERT_TRUE(topLeft);
    // Half a tile is 16 points: 0 + 16 across, and 128 - 16 = 112 up from the bottom.
    EXPECT_EQ(topLeft->getPosition(), Vec2(16, 112));
    // Sprite rectangles are in points, so the 64-pixel tile is 32 wide here.
    EXPECT_EQ(topLeft->getTextureRect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(ground->getTileAt(Vec2(5, 1))->getTextureRect(), Rect(32, 32, 32, 32));
    // One layer can mix tilesets: this cell holds gid 6, from the second one.
    EXPECT_EQ(ground->getTileAt(Vec2(2, 2))->getTexture()->getPath().find("deco.png") != std::string::npos, true);
    // This is the cell's bottom-left corner, not the centre where the sprite sits: 5 * 32 = 160,
    // and the last row rests on 0.
    EXPECT_EQ(ground->getPositionAt(Vec2(5, 3)), Vec2(160, 0));

    // The gid comes back without its flip bits, which are read separately.
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 2)), 3u);
    EXPECT_EQ(ground->getTileFlagsAt(Vec2(0, 2)), tmx::kFlippedHorizontally);
    EXPECT_EQ(map->getPropertiesForGID(4 | tmx::kFlippedVertically).at("solid").asString(), "true");
    EXPECT_TRUE(map->getPropertiesForGID(1).empty());

    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(map->getLayer("top")->getTileAt(Vec2(2, 1))->getOpacity(), 128) << "layer opacity reaches each tile";

    // Removal must clear the stored gid as well as the sprite.
    ground->removeTileAt(Vec2(0, 0));
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 0u);
    EXPECT_EQ(ground->getTileAt(Vec2(0, 0)), nullptr);
    EXPECT_EQ(ground->getChildrenCount(), 16u);
    EXPECT_TRUE(faults.empty());
}

// Where the image's top-left and top-right pixels end up on screen decides whether a flip is right.
TEST_F(TiledMapTest, FlipBitsTurnTilesAsTheEditorShowsThem)
{
    std::string error;
    // The 2 pixels to a point must match the content scale set in the fixture.
    auto info = TMXMapInfo::parse(flipRow(), "tilemap/flips.tmx", 2, &error);
    ASSERT_TRUE(info) << error;
    Ptr<TMXTiledMap> map = create<TMXTiledMap>(std::move(*info));
    ASSERT_TRUE(map);
    TMXLayer* layer = map->getLayer("flips");
    ASSERT_TRUE(layer);

    for (int flags = 0; flags < 8; ++flags) {
        const bool h = flags & 1, v = flags & 2, d = flags & 4;
        SCOPED_TRACE(testing::Message() << "h " << h << " v " << v << " d " << d);
        Sprite* tile = layer->getTileAt(Vec2(float(flags), 0));
        ASSERT_TRUE(tile);
        // The corners are in the layer's space, so each tile's column is part of its position.
        const Quad quad = tile->worldQuad(tile->nodeToParentTransform());
        const Vertex* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
        // The texture's top row is at v = 0; the image's left column at the smallest u.
        float minU = 1, maxU = 0, minV = 1;
        for (const Vertex* c : corners) {
            minU = std::fmin(minU, c->u), maxU = std::fmax(maxU, c->u), minV = std::fmin(minV, c->v);
        }
        Vec2 imageTopLeft, imageTopRight;
        for (const Vertex* c : corners) {
            // Comparing floats exactly works here, because minU, maxU and minV are copies of these
            // same corner values.
            if (c->v == minV && c->u == minU)
                imageTopLeft = near(c->position);
            if (c->v == minV && c->u == maxU)
                imageTopRight = near(c->position);
        }
        const float left = 32.0f * flags, right = left + 32, bottom = 0, top = 32;
        // The image's top-left corner goes where the horizontal and vertical flips send it, turned or not; the
        // diagonal flip sends the top-right corner down the left side instead of along the top.
        EXPECT_EQ(imageTopLeft, Vec2(h ? right : left, v ? bottom : top));
        // For flags 5, horizontal and diagonal, the cell runs from 160 to 192. The image's
        // top-left lands at 192, 32 and its top-right at 192, 0: a quarter turn clockwise.
        if (d)
            EXPECT_EQ(imageTopRight, Vec2(h ? right : left, v ? top : bottom));
        else
            EXPECT_EQ(imageTopRight, Vec2(h ? left : right, v ? bottom : top));
    }
}

TEST_F(TiledMapTest, MissingFilesGiveOneFault)
{
    EXPECT_EQ(TMXTiledMap::create("tilemap/none.tmx"), nullptr);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("tilemap/none.tmx"), std::string::npos);

    // A missing tileset image is that image's fault; the map still loads and keeps its cells.
    faults.clear();
    std::string xml = flipRow();
    // 10 is the length of "ground.png", the text being replaced.
    xml.replace(xml.find("ground.png"), 10, "absent.png");
    auto info = TMXMapInfo::parse(xml, "tilemap/flips.tmx", 2, nullptr);
    ASSERT_TRUE(info);
    Ptr<TMXTiledMap> map = create<TMXTiledMap>(std::move(*info));
    ASSERT_TRUE(map);
    // Without a texture no sprites are made, yet cell 3, a flipped tile 1, still answers with its
    // gid.
    EXPECT_EQ(map->getLayer("flips")->getChildrenCount(), 0u);
    EXPECT_EQ(map->getLayer("flips")->getTileGIDAt(Vec2(3, 0)), 1u);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("absent.png"), std::string::npos);
}

TEST_F(TiledMapTest, AMapLeavesNothingAliveWhenItGoes)
{
    const std::size_t before = Object::liveCount();
    {
        Ptr<TMXTiledMap> map = TMXTiledMap::create("tilemap/external.tmx");
        ASSERT_TRUE(map);
        // Drained once while the map is alive, so that it has to stand on its own references, and
        // again after it has gone.
        ReleasePool::shared().drain();
    }
    ReleasePool::shared().drain();
    // The cache may still hold the tileset textures, which would count as live objects.
    TextureCache::shared().removeAllTextures();
    EXPECT_EQ(Object::liveCount(), before);
}
