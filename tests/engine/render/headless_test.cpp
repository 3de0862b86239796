// With the null renderer (battle runner, soak tests) the same scene code runs and nothing is drawn.

#include "Canvas.h"

#include "render/NullRenderer.h"
#include "scene/ClippingNode.h"
#include "scene/LayerColor.h"
#include "scene/ProgressTimer.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <fstream>

using namespace engine;
using namespace engine::test;

TEST(Headless, SizesAndSnapshotsWorkWithTheNullRenderer)
{
    // Lives outside the block below, so it outlasts the nodes and texture reference made there;
    // the director is given its address, which is cleared before the test returns.
    NullRenderer null;
    Director::shared().setRenderer(&null);
    Texture::setDefaultContentScale(2);
    {
        Ptr<Texture> texture = create<Texture>(solidImage(96, 128, kRedPixel), TexturePlacement::Shared);
        Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 24, 32));
        EXPECT_EQ(sprite->getContentSize(), Size(24, 32));

        Scene* scene = create<Scene>();
        scene->addChild(sprite);
        scene->addChild(ClippingNode::create(Sprite::createWithTexture(texture)));
        scene->addChild(ProgressTimer::create(Sprite::createWithTexture(texture)));
        scene->addChild(LayerColor::create({0, 0, 0, 150}));
        Director::shared().runWithScene(scene);
        // One logic step and one draw go through the clipping, progress and layer nodes. No pixel
        // is looked at: getting through is the check.
        Director::shared().stepLogic();
        Director::shared().drawScene();

        RenderTexture* shot = RenderTexture::create(570, 320);
        ASSERT_NE(shot, nullptr);
        shot->drawRunningScene();
        EXPECT_EQ(shot->getTexture()->getContentSize(), Size(570, 320));
        // The size is asked for in points and the content scale is 2, so 570 points make 1140
        // pixels.
        EXPECT_EQ(shot->getTexture()->getPixelsWide(), 1140);
        EXPECT_TRUE(shot->getSprite()->isFlipY());
    }
    // The scale is a process-wide setting; left at 2 it would change the sizes in tests run later.
    Texture::setDefaultContentScale(1);
    Director::shared().reset();
    Director::shared().setRenderer(nullptr);
}

// Run on its own (as the test runner does) no GL context exists, and sheets are read for their sizes alone.
TEST(Headless, SheetsGiveTheirSizesAndFaultsWithoutAContext)
{
    auto folder = scratchFolder("headless");
    ASSERT_TRUE(solidImage(64, 32, kRedPixel).savePng((folder / "unit.png").string()));
    std::ofstream((folder / "unit.plist").string())
        << R"(<plist version="1.0"><dict><key>frames</key><dict><key>run</key><dict>)"
           R"(<key>frame</key><string>{{0,0},{16,30}}</string><key>offset</key><string>{1,0}</string>)"
           R"(<key>rotated</key><false/><key>sourceSize</key><string>{20,32}</string></dict></dict>)"
           R"(<key>metadata</key><dict><key>format</key><integer>2</integer>)"
           R"(<key>textureFileName</key><string>unit.png</string></dict></dict></plist>)";
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    // The 16 bytes are the signature, a chunk length and the IHDR name, so the file stops before
    // its width and height.
    std::ofstream((folder / "cut.png").string()) << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    int faults = 0;
    setProblemSink([&faults](Problem, const std::string&) { ++faults; });

    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile((folder / "unit.plist").string()));
    Sprite* sprite = Sprite::createWithSpriteFrameName("run");
    // The untrimmed 20 x 32 source size counts, not the 16 x 30 cut from the sheet.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 32));
    EXPECT_EQ(sprite->getTexture()->getContentSizeInPixels(), Size(64, 32));
    EXPECT_EQ(TextureCache::shared().addImage((folder / "cut.png").string()), nullptr);
    // Problems of every kind are counted, so the good sheet and the cut picture together may raise
    // just one.
    EXPECT_EQ(faults, 1);

    // The sink writes to a local of this test and must not outlive it.
    setProblemSink(nullptr);
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    ReleasePool::shared().drain();
    std::filesystem::remove_all(folder);
}
