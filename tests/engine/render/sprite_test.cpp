/*
 * Draws small trees of sprites on the test canvas and samples the result to pin down how a
 * sprite's properties reach the screen. Each test builds textures of known colours, hangs sprites
 * under a common root, draws once or twice and checks points on both sides of an expected edge.
 * They cover placement, flips, tint, drawing order, blending, filtering, content scale and the
 * fitted viewport. Tests that change the default content scale or the renderer's design size set
 * it back after use.
 */
#include "Canvas.h"

#include "scene/LayerColor.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::test;

namespace {

class SpriteDrawing : public DrawingTest
{
protected:
    // Held by a counted reference, so the tree stays alive for the whole test.
    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(SpriteDrawing, AnchorPlacesTheBoxAroundThePosition)
{
    struct Case
    {
        Vec2 anchor;
        Rect box; // where the 20 x 10 picture must land
    };
    // A box starts at position minus anchor times size. For the centre anchor that is 50 - 0.5 *
    // 20 = 40 and 30 - 0.5 * 10 = 25.
    const Case cases[] = {
        {{0.5f, 0.5f}, {40, 25, 20, 10}},
        {{0, 0}, {50, 30, 20, 10}},
        {{1, 1}, {30, 20, 20, 10}},
    };
    Ptr<Texture> texture = makeTexture(solidImage(20, 10, kRedPixel));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << ", " << c.anchor.y);
        // Each case starts from an empty root, or the previous sprite would colour points that
        // should be black.
        root->removeAllChildren();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(50, 30);
        root->addChild(sprite);
        Snapshot shot = canvas->draw(root);
        // Half a pixel inside an edge is the centre of the last covered pixel, and half a pixel
        // outside that of the first free one. An error of a single pixel is thus caught.
        EXPECT_TRUE(near(pixelAt(shot, c.box.minX() + 0.5f, c.box.minY() + 0.5f), kRedPixel));
        EXPECT_TRUE(near(pixelAt(shot, c.box.maxX() - 0.5f, c.box.maxY() - 0.5f), kRedPixel));
        EXPECT_TRUE(near(pixelAt(shot, c.box.minX() - 0.5f, c.box.midY()), kBlackPixel));
        EXPECT_TRUE(near(pixelAt(shot, c.box.maxX() + 0.5f, c.box.midY()), kBlackPixel));
        EXPECT_TRUE(near(pixelAt(shot, c.box.midX(), c.box.maxY() + 0.5f), kBlackPixel));
    }
}

TEST_F(SpriteDrawing, FlipMirrorsThePictureInPlaceAndNotTheChildren)
{
    struct Case
    {
        bool flipX, flipY;
        Color4B topLeft, bottomRight;
    };
    // Opposite corners are enough to tell the four cases apart: a horizontal flip brings green to
    // the top left, a vertical one blue, and both together yellow.
    const Case cases[] = {
        {false, false, kRedPixel, kYellowPixel},
        {true, false, kGreenPixel, kBluePixel},
        {false, true, kBluePixel, kGreenPixel},
        {true, true, kYellowPixel, kRedPixel},
    };
    Ptr<Texture> texture = makeTexture(quartersImage(40, 40, kRedPixel, kGreenPixel, kBluePixel, kYellowPixel));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flipX << ", " << c.flipY);
        root->removeAllChildren();
        Sprite* parent = Sprite::createWithTexture(texture);
        parent->setAnchorPoint({0, 0});
        parent->setPosition(10, 10);
        parent->setFlipX(c.flipX);
        parent->setFlipY(c.flipY);
        Sprite* child = Sprite::createWithTexture(texture);
        child->setAnchorPoint({0, 0});
        // The position is relative to the parent's unflipped box, so the child starts at 10 + 60 =
        // 70 whichever way the parent is mirrored.
        child->setPosition(60, 0);
        parent->addChild(child);
        root->addChild(parent);
        Snapshot shot = canvas->draw(root);
        // The parent keeps its box: 10..50 on both axes.
        EXPECT_TRUE(near(pixelAt(shot, 15, 45), c.topLeft));
        EXPECT_TRUE(near(pixelAt(shot, 45, 15), c.bottomRight));
        EXPECT_TRUE(near(pixelAt(shot, 55, 30), kBlackPixel));
        // The child, at 70..110 across, is never flipped.
        EXPECT_TRUE(near(pixelAt(shot, 75, 45), kRedPixel));
        EXPECT_TRUE(near(pixelAt(shot, 105, 15), kYellowPixel));
    }
}

TEST_F(SpriteDrawing, TintAndOpacityBelongToTheSpriteAlone)
{
    Ptr<Texture> texture = makeTexture(solidImage(20, 20, kWhitePixel));
    Sprite* parent = Sprite::createWithTexture(texture);
    parent->setAnchorPoint({0, 0});
    parent->setPosition(10, 10);
    parent->setColor({255, 128, 0});
    // Opacity 128 over black halves the tint: 255 becomes 128 and 128 becomes 64, which is the
    // colour checked on the parent.
    parent->setOpacity(128);
    Sprite* child = Sprite::createWithTexture(texture);
    child->setAnchorPoint({0, 0});
    child->setPosition(40, 0);
    parent->addChild(child);
    root->addChild(parent);

    // A half-opaque blue layer over the child's right half.
    LayerColor* dim = LayerColor::create({0, 0, 255, 128}, 10, 20);
    // The child covers 50..70 across and the layer 60..70, so 55 shows the child alone and 65 the
    // mix.
    dim->setPosition(60, 10);
    root->addChild(dim);

    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 20, 20), {128, 64, 0, 255}));
    // Plain white here means that the child took over neither the parent's tint nor its opacity.
    EXPECT_TRUE(near(pixelAt(shot, 55, 20), kWhitePixel));
    // The layer lets 127/255 of the white through and adds 128 of blue: red and green drop to 127,
    // while blue comes back to 255.
    EXPECT_TRUE(near(pixelAt(shot, 65, 20), {127, 127, 255, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 75, 20), kBlackPixel));
}

TEST_F(SpriteDrawing, HigherZDrawsOverAndEqualZDrawsInOrderOfArrival)
{
    // Adds a 30 x 30 square to the root at the given x, from y 20 to 50, and returns it for later
    // changes.
    auto square = [&](Color4B color, float x, int z) {
        Sprite* sprite = Sprite::createWithTexture(makeTexture(solidImage(30, 30, color)));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, 20);
        root->addChild(sprite, z);
        return sprite;
    };
    // Red and green overlap at 30..40: green came later with the same z.
    Sprite* red = square(kRedPixel, 10, 0);
    square(kGreenPixel, 30, 0);
    // Blue overlaps green at 50..60 but has the lower z, though it came last.
    square(kBluePixel, 50, -1);
    // A child of negative z draws under its parent.
    Sprite* white = square(kWhitePixel, 100, 0);
    Sprite* under = Sprite::createWithTexture(makeTexture(solidImage(30, 30, kYellowPixel)));
    under->setAnchorPoint({0, 0});
    // Relative to white, so yellow covers 110..140. It shares 110..130 with its parent and sticks
    // out beyond, which lets both the overlap and the free part be checked.
    under->setPosition(10, 0);
    white->addChild(under, -1);

    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 35, 30), kGreenPixel));
    EXPECT_TRUE(near(pixelAt(shot, 55, 30), kGreenPixel));
    // Blue is sampled where nothing overlaps it, to show that it was drawn and merely covered at
    // 55.
    EXPECT_TRUE(near(pixelAt(shot, 70, 30), kBluePixel));
    EXPECT_TRUE(near(pixelAt(shot, 120, 30), kWhitePixel));
    EXPECT_TRUE(near(pixelAt(shot, 135, 30), kYellowPixel));

    // Moving red on top changes the order of a later frame.
    root->reorderChild(red, 5);
    // A second draw is needed because the first snapshot holds the order from before the change.
    shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 35, 30), kRedPixel));
}

TEST_F(SpriteDrawing, ContentScaleMakesTwoPixelsAPoint)
{
    Texture::setDefaultContentScale(2);
    Ptr<Texture> texture = makeTexture(solidImage(40, 20, kRedPixel));
    // Textures made earlier keep the scale they were created with, so the default can go back at
    // once.
    Texture::setDefaultContentScale(1);
    EXPECT_EQ(texture->getContentSize(), Size(20, 10));

    Sprite* sprite = Sprite::createWithTexture(texture);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    // Half the points across the same window: two pixels to a point.
    canvas->renderer->setDesignSize({kCanvasWidth / 2, kCanvasHeight / 2});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    root->addChild(sprite);
    Snapshot shot = canvas->draw(root);
    // Set back before the checks, which need just the snapshot.
    canvas->renderer->setDesignSize({kCanvasWidth, kCanvasHeight});
    // The 20 x 10 point sprite at (10, 10) becomes 40 x 20 pixels from (20, 20): it ends at 60
    // across and 40 up.
    EXPECT_TRUE(near(pixelAt(shot, 20.5f, 20.5f), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 59.5f, 39.5f), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 60.5f, 30), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 40, 40.5f), kBlackPixel));
}

TEST_F(SpriteDrawing, BlendFunctionCanBeReadAndSet)
{
    Ptr<Texture> texture = makeTexture(solidImage(20, 20, {100, 0, 0, 255}));
    Sprite* below = Sprite::createWithTexture(texture);
    Sprite* above = Sprite::createWithTexture(texture);
    for (Sprite* sprite : {below, above}) {
        sprite->setPosition(30, 30);
        root->addChild(sprite);
    }
    // Premultiplied is the default. With it the opaque upper sprite would replace the lower one
    // and leave red at 100; adding gives 200.
    EXPECT_EQ(above->getBlendFunc(), blend::kPremultiplied);
    above->setBlendFunc(blend::kAdditive);
    EXPECT_EQ(above->getBlendFunc(), blend::kAdditive);
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 30, 30), {200, 0, 0, 255}));
}

TEST_F(SpriteDrawing, NearestFilterKeepsHardEdgesWhenScaledAndLeavesPageNeighboursSmooth)
{
    PixelImage stripes = solidImage(2, 1, kWhitePixel);
    setPixel(stripes, 1, 0, kBlackPixel);
    // Both on one shared page to begin with.
    Ptr<Texture> crispOne = makeTexture(stripes, TexturePlacement::Shared);
    Ptr<Texture> smoothOne = makeTexture(stripes, TexturePlacement::Shared);
    // The later comparison of pages means something just when the two textures share one at the
    // start.
    ASSERT_EQ(crispOne->page(), smoothOne->page());
    for (auto [texture, y] : {std::pair{crispOne.get(), 0.f}, {smoothOne.get(), 60.f}}) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, y);
        // Two texels become 80 x 40 pixels, with the border between white and black at x 40.
        sprite->setScale(40);
        root->addChild(sprite);
    }

    Snapshot before = canvas->draw(root);
    // The filter is changed after a draw, so the texture has to leave a page that is already in
    // use. Its neighbour stays linear.
    crispOne->setAliasTexParameters();
    EXPECT_EQ(crispOne->getFilter(), TextureFilter::Nearest);
    EXPECT_EQ(smoothOne->getFilter(), TextureFilter::Linear);
    EXPECT_NE(crispOne->page(), smoothOne->page());
    Snapshot after = canvas->draw(root);
    // Just left of the middle: linear filtering mixes in the black half, nearest does not.
    EXPECT_LT(pixelAt(before, 36, 20).r, 240);
    // Linear filtering mixes between the texel centres at 20 and 60, so x 36 would be a clear
    // grey. Nearest keeps it white right up to 40.
    EXPECT_TRUE(near(pixelAt(after, 36, 20), kWhitePixel));
    EXPECT_TRUE(near(pixelAt(after, 44, 20), kBlackPixel));
    // The sprite at y 60..100 uses the other texture and must still be blended.
    EXPECT_LT(pixelAt(after, 36, 80).r, 240);
}

TEST_F(SpriteDrawing, ViewportKeepsTheDesignShapeWithBlackBars)
{
    // A square world in a wider window: bars left and right, nothing stretched.
    GlRenderer& renderer = *canvas->renderer;
    renderer.setDesignSize({100, 100});
    // Fits the new design size to the window, so it comes after that size is set. The smaller
    // ratio wins: 120 pixels for 100 points gives 1.2 pixels a point.
    renderer.fitViewport(kCanvasWidth, kCanvasHeight);
    LayerColor* fill = LayerColor::create({0, 255, 0, 255}, 100, 100);
    Sprite* corner = Sprite::createWithTexture(makeTexture(solidImage(10, 10, kRedPixel)));
    corner->setAnchorPoint({0, 0});
    root->addChild(fill);
    root->addChild(corner);
    // Clearing to blue makes the bars meaningful: black there must come from the viewport handling
    // and not from the clear colour.
    Snapshot shot = canvas->draw(root, {0, 0, 1, 1});
    renderer.setDesignSize({kCanvasWidth, kCanvasHeight});
    // Both the size and the viewport are put back, as the second is worked out from the first.
    renderer.fitViewport(kCanvasWidth, kCanvasHeight);

    // 120 x 120 pixels in the middle: the bars are 20 pixels wide.
    EXPECT_TRUE(near(pixelAt(shot, 19, 60), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 21, 60), kGreenPixel));
    EXPECT_TRUE(near(pixelAt(shot, 141, 60), kBlackPixel));
    // The 10-point square is 12 pixels a side from the viewport's corner.
    EXPECT_TRUE(near(pixelAt(shot, 31, 11), kRedPixel));
    // The red square spans 20..32 across and 0..12 up, so (31, 11) is just inside its corner and
    // (33, 13) just outside.
    EXPECT_TRUE(near(pixelAt(shot, 33, 13), kGreenPixel));
}
