/*
 * Draws a one-second fade from a red scene to a green one on a test canvas and compares one pixel
 * at four moments with the colour expected there.
 */
#include "../render/Canvas.h"

#include "core/Clock.h"
#include "scene/LayerColor.h"
#include "scene/Transition.h"

using namespace engine;
using namespace engine::test;

namespace {

using FadeDrawTest = DrawingTest;

Scene* filledScene(Color4B color)
{
    Scene* scene = create<Scene>();
    scene->addChild(LayerColor::create(color));
    return scene;
}

TEST_F(FadeDrawTest, TheOldSceneFadesIntoBlackAndTheNewOneOutOfIt)
{
    clock::useSimulated(0);
    Director& director = Director::shared();
    director.runWithScene(filledScene(kRedPixel));
    director.stepLogic();
    director.replaceScene(create<TransitionFade>(1.0f, filledScene(kGreenPixel)));
    director.stepLogic();

    // A quarter of the way: half covered; half-way: all black; three quarters: the new scene half covered.
    const Color4B seen[] = {{128, 0, 0, 255}, kBlackPixel, {0, 128, 0, 255}, kGreenPixel};
    // Each pass advances 15 frames, a quarter of the fade. Half cover leaves 255 x 0.5, about 128,
    // of a full channel; by the fourth pass the fade is over.
    for (const Color4B& want : seen) {
        for (int i = 0; i < 15; ++i)
            director.stepLogic();
        Snapshot shot = canvas->draw(director.getRunningScene());
        EXPECT_TRUE(near(pixelAt(shot, 80, 60), want, 4));
    }
    EXPECT_FALSE(director.isInTransition());
}

} // namespace
