/*
 * Draws nodes into off-screen textures and checks the pixels that come back. In the first two
 * tests a picture is drawn between a begin call and end, then the texture is shown in an ordinary
 * tree, which the canvas draws and the checks sample. The third has the texture take the running
 * scene and reads its pixels back through the renderer. Drawing into a texture is closed with end
 * before that texture is shown.
 */
#include "Canvas.h"

#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::test;

namespace {

class RenderTextures : public DrawingTest
{
protected:
    // Red over blue, 20 x 20.
    Sprite* redOverBlue()
    {
        Sprite* sprite =
            Sprite::createWithTexture(makeTexture(quartersImage(20, 20, kRedPixel, kRedPixel, kBluePixel, kBluePixel)));
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(RenderTextures, StoredUpsideDownAndShownRightThroughAFlippedSprite)
{
    RenderTexture* target = RenderTexture::create(40, 40);
    ASSERT_NE(target, nullptr);
    Ptr<Node> picture = redOverBlue();
    // The picture covers 10..30 on both axes of the 40 x 40 target. That box is centred, so a
    // vertical flip leaves it in place and just swaps red and blue.
    picture->setPosition(10, 10);
    target->beginWithClear({0, 0, 0, 0});
    target->drawNode(picture);
    target->end();

    // As the game shows it: a sprite of the texture flipped vertically.
    Sprite* shown = Sprite::createWithTexture(target->getTexture());
    shown->setFlipY(true);
    shown->setAnchorPoint({0, 0});
    shown->setPosition(0, 0);
    root->addChild(shown);
    // The texture read as it is stored.
    Sprite* raw = Sprite::createWithTexture(target->getTexture());
    raw->setAnchorPoint({0, 0});
    raw->setPosition(60, 0);
    root->addChild(raw);
    // The render texture as a node shows itself the right way up too.
    target->setPosition(110, 0);
    root->addChild(target);

    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 20, 25), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 20, 15), kBluePixel));
    EXPECT_TRUE(near(pixelAt(shot, 5, 5), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 80, 25), kBluePixel));
    EXPECT_TRUE(near(pixelAt(shot, 80, 15), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 130, 25), kRedPixel));
}

TEST_F(RenderTextures, DrawsOneNodeRepeatedlyIntoOneTexture)
{
    RenderTexture* target = RenderTexture::create(60, 20);
    Ptr<Node> picture = redOverBlue();
    target->beginWithClear({0, 0, 0, 0});
    for (float x : {0.f, 40.f}) {
        picture->setPosition(x, 0);
        // The node is moved between calls, so drawNode has to use the position of the moment: one
        // picture leaves squares at 0..20 and 40..60.
        target->drawNode(picture);
    }
    target->end();
    // Drawing again without clearing keeps what is there.
    target->begin();
    picture->setPosition(20, 0);
    // The tint multiplies: red (255, 0, 0) and blue (0, 0, 255) times (0, 255, 0) both give opaque
    // black, so the middle square is dark in both halves.
    picture->setColor({0, 255, 0});
    target->drawNode(picture);
    target->end();

    root->addChild(target);
    Snapshot shot = canvas->draw(root);
    for (float x : {10.f, 50.f})
        EXPECT_TRUE(near(pixelAt(shot, x, 15), kRedPixel)) << x;
    EXPECT_TRUE(near(pixelAt(shot, 30, 15), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 30, 5), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 25, 15), {0, 0, 0, 255}));
}

TEST_F(RenderTextures, ScreenshotOfTheRunningSceneAtTwoPixelsAPoint)
{
    Scene* scene = create<Scene>();
    Director::shared().runWithScene(scene);
    Director::shared().stepLogic();
    Sprite* picture = redOverBlue();
    picture->setPosition(30, 30);
    scene->addChild(picture);

    Size window = Director::shared().getWinSize();
    Texture::setDefaultContentScale(2);
    RenderTexture* shot = RenderTexture::create(int(window.width), int(window.height));
    // The default goes back before the assertion, because a failed ASSERT leaves the test at once
    // and would pass the scale of 2 on.
    Texture::setDefaultContentScale(1);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getTexture()->getPixelsWide(), int(window.width * 2));
    shot->drawRunningScene();

    // Read the texture's pixels as the world sees them (y up, two pixels a point).
    canvas->renderer->beginTarget(shot->getTexture(), std::nullopt);
    Snapshot seen = readFramebuffer(0, 0, shot->getTexture()->getPixelsWide(), shot->getTexture()->getPixelsHigh());
    canvas->renderer->endTarget();
    // At 30..50 points the picture fills pixels 60..100, blue below 80 and red above it; 110 is
    // past its top.
    EXPECT_TRUE(near(pixelAt(seen, 80, 90), kRedPixel));
    EXPECT_TRUE(near(pixelAt(seen, 80, 70), kBluePixel));
    EXPECT_TRUE(near(pixelAt(seen, 80, 110), kBlackPixel));
}
