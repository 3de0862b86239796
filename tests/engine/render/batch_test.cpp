#include "Canvas.h"

#include "scene/LayerColor.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"

using namespace engine;
using namespace engine::test;

namespace {

class Batching : public DrawingTest
{
protected:
    // Sprites taken in turn from sheets of their own, each as a child of its own parent node.
    void spritesInTurn(const std::vector<Ptr<Texture>>& sheets, int count)
    {
        for (int i = 0; i < count; ++i) {
            Node* holder = create<Node>();
            Sprite* sprite = Sprite::createWithTexture(sheets[std::size_t(i) % sheets.size()]);
            sprite->setPosition(float(5 + i * 5), 60);
            holder->addChild(sprite);
            root->addChild(holder, i / 3 % 3);
        }
    }

    std::vector<Ptr<Texture>> sheets(int count, TexturePlacement placement)
    {
        std::vector<Ptr<Texture>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(makeTexture(solidImage(64 + i, 64, {std::uint8_t(20 * i), 100, 200, 255}), placement));
        return made;
    }

    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(Batching, SpritesOfSheetsOnOneSharedPageGoOutInOneDrawCall)
{
    auto shared = sheets(12, TexturePlacement::Shared);
    EXPECT_EQ(TextureCache::sharedPageCount(), 1u);
    spritesInTurn(shared, 30);
    canvas->draw(root);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 1u);
    EXPECT_EQ(canvas->renderer->lastFrameStats().triangles, 60u);
    // Each sheet still shows its own pixels from the page.
    root->removeAllChildren();
    for (int i = 0; i < 12; ++i) {
        Sprite* sprite = Sprite::createWithTexture(shared[std::size_t(i)]);
        sprite->setScale(0.15f);
        sprite->setPosition(float(6 + 12 * i), 20);
        root->addChild(sprite);
    }
    Snapshot shot = canvas->draw(root);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(near(pixelAt(shot, float(6 + 12 * i), 20), {std::uint8_t(20 * i), 100, 200, 255})) << i;
}

TEST_F(Batching, DrawsOfAsManyPagesAsTheUnitsShareADrawCallInTheirOrder)
{
    // Small sheets on pages of their own, pagesPerDrawCall + 1 of them in colours of their own, each sprite half
    // over the one before it.
    const std::size_t units = canvas->renderer->pagesPerDrawCall();
    ASSERT_GE(units, 2u);
    std::vector<Color4B> colours;
    std::vector<Ptr<Texture>> alone;
    for (std::size_t i = 0; i <= units; ++i) {
        colours.push_back({std::uint8_t(20 + 25 * i), std::uint8_t(200 - 20 * i), std::uint8_t(i % 2 * 255), 255});
        alone.push_back(makeTexture(solidImage(8, 8, colours.back()), TexturePlacement::Alone));
    }
    auto row = [&](std::size_t count) {
        root->removeAllChildren();
        for (std::size_t i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::createWithTexture(alone[i]);
            sprite->setPosition(float(8 + 4 * i), 20);
            root->addChild(sprite);
        }
        // The first frame fills the pages, which sends what was gathered before each; the second is the steady one.
        canvas->draw(root);
        return canvas->draw(root);
    };
    Snapshot shot = row(units);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 1u);
    // Each shows its own colour where the next one leaves it uncovered.
    for (std::size_t i = 0; i < units; ++i)
        EXPECT_TRUE(near(pixelAt(shot, float(6 + 4 * i), 20), colours[i])) << i;
    // One page more than the units needs a second call.
    shot = row(units + 1);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 2u);
    EXPECT_TRUE(near(pixelAt(shot, float(6 + 4 * (units - 1)), 20), colours[units - 1]));
    EXPECT_TRUE(near(pixelAt(shot, float(6 + 4 * units), 20), colours[units]));

    // Sprites of a shared page and a colour layer go together; a change of blend splits the call.
    root->removeAllChildren();
    auto shared = sheets(3, TexturePlacement::Shared);
    for (int i = 0; i < 6; ++i) {
        Sprite* sprite = Sprite::createWithTexture(shared[std::size_t(i) % 3]);
        sprite->setScale(0.1f);
        sprite->setPosition(float(10 + 8 * i), 60);
        root->addChild(sprite, i % 2);
    }
    root->addChild(LayerColor::create({255, 0, 0, 100}, 10, 10), 0);
    Sprite* glow = Sprite::createWithTexture(shared[0]);
    glow->setBlendFunc(blend::kAdditive);
    glow->setScale(0.1f);
    glow->setPosition(100, 60);
    root->addChild(glow, 9);
    canvas->draw(root);
    canvas->draw(root);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 2u);
}

TEST_F(Batching, ABatchTakesAnotherPageOnlyWhileItCoversLittle)
{
    Ptr<Texture> red = makeTexture(solidImage(16, 16, kRedPixel), TexturePlacement::Alone);
    Ptr<Texture> blue = makeTexture(solidImage(16, 16, kBluePixel), TexturePlacement::Alone);
    auto place = [&](const Ptr<Texture>& sheet, float x, float y, float scale) {
        Sprite* sprite = Sprite::createWithTexture(sheet);
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        root->addChild(sprite);
    };
    auto draw = [&] {
        canvas->draw(root);
        return canvas->draw(root);
    };
    // A small red square, blue over it, red over that: one call, in order.
    place(red, 40, 40, 1);
    place(blue, 44, 40, 1);
    place(red, 48, 40, 1);
    Snapshot shot = draw();
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 1u);
    EXPECT_TRUE(near(pixelAt(shot, 34, 40), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 39, 40), kBluePixel));
    EXPECT_TRUE(near(pixelAt(shot, 52, 40), kRedPixel));

    // Red over the whole canvas takes no second page, which every pixel of it would choose from. The blue square
    // goes in a call of its own, and the red one over it joins the blue one's, not the background's, which it may
    // not move ahead of.
    root->removeAllChildren();
    place(red, kCanvasWidth / 2.0f, kCanvasHeight / 2.0f, 12);
    place(blue, 40, 40, 1);
    place(red, 44, 40, 0.5f);
    shot = draw();
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 2u);
    EXPECT_TRUE(near(pixelAt(shot, 10, 10), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 37, 40), kBluePixel));
    EXPECT_TRUE(near(pixelAt(shot, 45, 40), kRedPixel));
}

TEST_F(Batching, DrawsThatShareNoPixelGoOutWithTheirBlendAndOverlapsKeepTheirOrder)
{
    // Red drawn plain and blue added (over red it makes magenta), 16 points a side.
    Ptr<Texture> red = makeTexture(solidImage(16, 16, kRedPixel), TexturePlacement::Shared);
    Ptr<Texture> blue = makeTexture(solidImage(16, 16, kBluePixel), TexturePlacement::Shared);
    auto place = [&](const Ptr<Texture>& sheet, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(sheet);
        sprite->setPosition(x, y);
        if (sheet == blue)
            sprite->setBlendFunc(blend::kAdditive);
        root->addChild(sprite);
    };
    // Apart, in turn: every sprite moves to the batch of its blend.
    for (int i = 0; i < 6; ++i)
        place(i % 2 == 0 ? red : blue, float(12 + 24 * i), 20);
    canvas->draw(root);
    Snapshot shot = canvas->draw(root);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 2u);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(near(pixelAt(shot, float(12 + 24 * i), 20), i % 2 == 0 ? kRedPixel : kBluePixel)) << i;

    // Red under blue under red: the last red cannot go ahead of the blue it covers, so it is a third draw call;
    // a blue far from them all still joins the blue one.
    root->removeAllChildren();
    place(red, 100, 60);
    place(blue, 104, 60);
    place(red, 108, 60);
    place(blue, 20, 100);
    shot = canvas->draw(root);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 3u);
    EXPECT_TRUE(near(pixelAt(shot, 93, 60), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 98, 60), {255, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 110, 60), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 20, 100), kBluePixel));
}

TEST_F(Batching, ASpriteScaledToNothingSpoilsNoneOfItsBatch)
{
    Ptr<Texture> texture = makeTexture(solidImage(16, 16, kGreenPixel), TexturePlacement::Shared);
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(float(20 + 40 * i), 20);
        sprite->setScaleX(i == 1 ? 0 : 1);
        root->addChild(sprite);
    }
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 20, 20), kGreenPixel));
    EXPECT_TRUE(near(pixelAt(shot, 60, 20), kBlackPixel));
    EXPECT_TRUE(near(pixelAt(shot, 100, 20), kGreenPixel));
}

TEST_F(Batching, BatchNodeKeepsItsTextureAndDrawsItsChildren)
{
    Ptr<Texture> texture = makeTexture(solidImage(16, 16, kGreenPixel), TexturePlacement::Shared);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 5; ++i) {
        Sprite* sprite = Sprite::createWithTexture(batch->getTexture());
        sprite->setPosition(float(10 + 20 * i), 20);
        batch->addChild(sprite);
    }
    root->addChild(batch);
    Snapshot shot = canvas->draw(root);
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 1u);
    EXPECT_TRUE(near(pixelAt(shot, 90, 20), kGreenPixel));
    EXPECT_EQ(SpriteBatchNode::create("no-such-sheet.png"), nullptr);
    EXPECT_EQ(faults.size(), 1u);
}

TEST_F(Batching, PagesGiveBackTheRoomOfTexturesThatGo)
{
    // Eight sheets of 1000 x 1000 pixels need two pages of 2048 a side (four each).
    std::vector<Ptr<Texture>> big;
    for (int i = 0; i < 8; ++i)
        big.push_back(makeTexture(solidImage(1000, 1000, kBluePixel), TexturePlacement::Shared));
    ReleasePool::shared().drain();
    EXPECT_EQ(TextureCache::sharedPageCount(), 2u);
    TexturePage* second = big.back()->page();
    // Two sheets of the first page go; a sheet twice as wide takes their room on that page.
    TexturePage* first = big.front()->page();
    EXPECT_NE(first, second);
    ASSERT_EQ(big[1]->page(), first);
    big.erase(big.begin(), big.begin() + 2);
    Ptr<Texture> wide = makeTexture(solidImage(2000, 1000, kRedPixel), TexturePlacement::Shared);
    EXPECT_EQ(wide->page(), first);
    EXPECT_EQ(TextureCache::sharedPageCount(), 2u);
    // Once every sheet is gone no page is left.
    big.clear();
    wide = nullptr;
    ReleasePool::shared().drain();
    EXPECT_EQ(TextureCache::sharedPageCount(), 0u);
}
