#include "Canvas.h"

#include "scene/ClippingNode.h"
#include "scene/LayerColor.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::test;

namespace {

class Clipping : public DrawingTest
{
protected:
    // A clipping node at (x, y) whose stencil is a disc of that size with its corner at the node's origin; inside,
    // a green layer larger than the disc.
    ClippingNode* discClip(float x, float y, int size, Color4B fill = kGreenPixel)
    {
        Sprite* disc = Sprite::createWithTexture(makeTexture(discImage(size)));
        disc->setAnchorPoint({0, 0});
        ClippingNode* clip = ClippingNode::create(disc);
        clip->setPosition(x, y);
        clip->addChild(LayerColor::create(fill, float(size) + 20, float(size) + 20));
        return clip;
    }

    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(Clipping, ChildrenShowOnlyInsideTheStencilsOpaqueShape)
{
    root->addChild(discClip(20, 20, 60));
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 50, 50), kGreenPixel)); // centre
    EXPECT_TRUE(near(pixelAt(shot, 50, 78), kGreenPixel)); // near the top of the rim
    EXPECT_TRUE(near(pixelAt(shot, 23, 23), kBlackPixel)); // a corner of the disc's box, outside the circle
    EXPECT_TRUE(near(pixelAt(shot, 77, 77), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 90, 50), kBlackPixel)); // the layer beyond the stencil's box
}

TEST_F(Clipping, InvertedShowsOnlyOutsideTheShape)
{
    ClippingNode* clip = discClip(20, 20, 60);
    clip->setInverted(true);
    root->addChild(clip);
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 50, 50), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 23, 23), kGreenPixel));
    EXPECT_TRUE(near(pixelAt(shot, 90, 50), kGreenPixel));
}

TEST_F(Clipping, ThresholdOfOneLetsTheWholeStencilBoxCount)
{
    ClippingNode* clip = discClip(20, 20, 60);
    clip->setAlphaThreshold(1);
    root->addChild(clip);
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 23, 23), kGreenPixel));
    EXPECT_TRUE(near(pixelAt(shot, 90, 50), kBlackPixel));
}

TEST_F(Clipping, NestedClipsShowTheIntersectionAndTheOuterOneRecovers)
{
    // Outer disc across 10..70, inner disc (placed in the outer's space) across 40..100.
    ClippingNode* outer = discClip(10, 10, 60, kBluePixel);
    ClippingNode* inner = discClip(30, 30, 60, kGreenPixel);
    outer->addChild(inner);
    // Drawn after the inner clip closes: clipped by the outer disc alone.
    Sprite* after = Sprite::createWithTexture(makeTexture(solidImage(80, 10, kRedPixel)));
    after->setAnchorPoint({0, 0});
    after->setPosition(-10, 25);
    outer->addChild(after);
    root->addChild(outer);
    // And outside every clip nothing holds back a sprite.
    Sprite* free = Sprite::createWithTexture(makeTexture(solidImage(10, 10, kWhitePixel)));
    free->setPosition(140, 100);
    root->addChild(free);

    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 55, 55), kGreenPixel)); // in both discs
    EXPECT_TRUE(near(pixelAt(shot, 85, 85), kBlackPixel)); // inner disc only
    EXPECT_TRUE(near(pixelAt(shot, 25, 25), kBluePixel));  // outer disc only
    EXPECT_TRUE(near(pixelAt(shot, 40, 40), kRedPixel));   // the later child, inside the outer disc
    EXPECT_TRUE(near(pixelAt(shot, 5, 40), kBlackPixel));  // ...and cut at its rim
    EXPECT_TRUE(near(pixelAt(shot, 140, 100), kWhitePixel));
}
