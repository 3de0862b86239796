// With the null renderer (battle runner, soak tests) the same scene code runs and nothing is drawn.

#include "Canvas.h"

#include "render/NullRenderer.h"
#include "scene/ClippingNode.h"
#include "scene/LayerColor.h"
#include "scene/ProgressTimer.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::test;

TEST(Headless, SizesAndSnapshotsWorkWithTheNullRenderer)
{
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
        Director::shared().stepLogic();
        Director::shared().drawScene();

        RenderTexture* shot = RenderTexture::create(570, 320);
        ASSERT_NE(shot, nullptr);
        shot->drawRunningScene();
        EXPECT_EQ(shot->getTexture()->getContentSize(), Size(570, 320));
        EXPECT_EQ(shot->getTexture()->getPixelsWide(), 1140);
        EXPECT_TRUE(shot->getSprite()->isFlipY());
    }
    Texture::setDefaultContentScale(1);
    Director::shared().reset();
    Director::shared().setRenderer(nullptr);
}
