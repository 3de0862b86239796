#include "InputFixture.h"

using namespace engine;
using namespace input_test;

namespace {

// A layer that counts the back-key presses and touches that reach it.
class Listening : public Layer
{
public:
    void onBackKey() override { ++backs; }
    bool onTouchBegan(Touch*) override
    {
        ++touches;
        return true;
    }
    int backs = 0;
    int touches = 0;
};

using LayerInputTest = InputTest;

// The back key reaches a layer only while its handling is on and the layer is in the running scene.
TEST_F(LayerInputTest, BackKeyReachesOnlySwitchedOnLayersOfTheRunningScene)
{
    auto& keys = BackKeyDispatcher::shared();
    auto* on = create<Listening>();
    auto* off = create<Listening>();
    on->setBackKeyEnabled(true);
    scene->addChild(on);
    scene->addChild(off);
    Ptr<Listening> offStage = create<Listening>();
    offStage->setBackKeyEnabled(true);

    EXPECT_TRUE(keys.dispatchBackKey());
    EXPECT_EQ(on->backs, 1);
    EXPECT_EQ(off->backs, 0);
    EXPECT_EQ(offStage->backs, 0);

    Director::shared().pushScene(create<Scene>());
    Director::shared().stepLogic();
    EXPECT_FALSE(keys.dispatchBackKey()) << "covered by a pushed scene";
    Director::shared().popScene();
    Director::shared().stepLogic();
    EXPECT_TRUE(keys.dispatchBackKey());
    EXPECT_EQ(on->backs, 2);

    Scene* next = fadeToNewScene();
    auto* incoming = create<Listening>();
    incoming->setBackKeyEnabled(true);
    next->addChild(incoming);
    Director::shared().stepLogic();
    EXPECT_FALSE(keys.dispatchBackKey()) << "during a transition";
    stepThroughFade();
    EXPECT_TRUE(keys.dispatchBackKey());
    EXPECT_EQ(on->backs, 2) << "the scene left behind";
    EXPECT_EQ(incoming->backs, 1);
}

// A handler that switches the key off for itself and its neighbour: each press is heard once.
TEST_F(LayerInputTest, BackKeyHandlerMaySwitchOffDuringThePress)
{
    struct Once : Listening
    {
        Listening* other = nullptr;
        void onBackKey() override
        {
            Listening::onBackKey();
            setBackKeyEnabled(false);
            if (other)
                other->setBackKeyEnabled(false);
        }
    };
    auto* first = create<Once>();
    auto* second = create<Listening>();
    first->other = second;
    first->setBackKeyEnabled(true);
    second->setBackKeyEnabled(true);
    scene->addChild(first);
    scene->addChild(second);
    BackKeyDispatcher::shared().dispatchBackKey();
    BackKeyDispatcher::shared().dispatchBackKey();
    EXPECT_EQ(first->backs, 1);
    EXPECT_EQ(second->backs, 0);
}

// Touches follow the layer's switch and its life on the stage.
TEST_F(LayerInputTest, TouchSwitchTakesEffectOnAndOffTheStage)
{
    auto* layer = create<Listening>();
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher.isRegistered(layer)) << "not on the stage yet";
    scene->addChild(layer);
    tap(1, {});
    EXPECT_EQ(layer->touches, 1);

    layer->setTouchEnabled(false);
    tap(1, {});
    layer->setTouchEnabled(true);
    layer->setTouchPriority(5);
    tap(1, {});
    EXPECT_EQ(layer->touches, 2);

    layer->removeFromParent();
    tap(1, {});
    EXPECT_EQ(layer->touches, 2);
    EXPECT_EQ(dispatcher.delegateCount(), 0u);
}

} // namespace

namespace {

// The pattern of a dragged list: a layer that registers itself by hand at its own priority, in either order
// around the base enter hook, keeps that registration while on the stage.
class HandRegistered : public Listening
{
public:
    void onEnter() override
    {
        TouchDispatcher::shared().addTargetedDelegate(this, kOwnPriority, true);
        Listening::onEnter();
    }
    void onExit() override
    {
        Listening::onExit();
        TouchDispatcher::shared().removeDelegate(this);
    }
    static constexpr int kOwnPriority = 1;
};

TEST_F(LayerInputTest, LayerRegisteredByHandKeepsItsRegistration)
{
    auto* layer = create<HandRegistered>();
    scene->addChild(layer);
    tap(1, {});
    EXPECT_EQ(layer->touches, 1);
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher.isRegistered(layer));
}

} // namespace
