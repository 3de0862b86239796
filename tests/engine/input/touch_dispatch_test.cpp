#include "InputFixture.h"

using namespace engine;
using namespace input_test;

namespace {

using TouchDispatchTest = InputTest;

// Lower numbers see a touch first; a swallowing claim stops it, a plain claim lets it go on. Each finger keeps the
// delegates that claimed it.
TEST_F(TouchDispatchTest, PriorityAndSwallowingWithTwoFingers)
{
    auto late = probe("late"), plain = probe("plain"), button = probe("button");
    button->claims = [](Touch* t) { return t->getLocation().x < 100; };
    dispatcher.addTargetedDelegate(late, 10, true);
    dispatcher.addTargetedDelegate(plain, 0, false);
    dispatcher.addTargetedDelegate(button, -50, true);

    dispatcher.touchBegan(1, {50, 50});
    dispatcher.touchBegan(2, {200, 50});
    dispatcher.touchMoved(1, {60, 50});
    dispatcher.touchMoved(2, {210, 50});
    dispatcher.touchEnded(2, {210, 50});
    dispatcher.touchEnded(1, {60, 50});
    EXPECT_EQ(record, (Record{"button began 1", "button began 2", "plain began 2", "late began 2", "button moved 1",
                              "plain moved 2", "late moved 2", "plain ended 2", "late ended 2", "button ended 1"}));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, EqualPrioritiesGoInOrderOfAdding)
{
    auto first = probe("first"), second = probe("second");
    first->claims = second->claims = [](Touch*) { return false; };
    dispatcher.addTargetedDelegate(first, 0, true);
    dispatcher.addTargetedDelegate(second, 0, true);
    dispatcher.addTargetedDelegate(first, 0, true); // adding again does not move it
    tap(1, {});
    EXPECT_EQ(record, (Record{"first began 1", "second began 1"}));
}

TEST_F(TouchDispatchTest, TouchKeepsItsLocationsAndNodeSpace)
{
    auto holder = probe("holder");
    holder->setPosition(100, 40);
    holder->setScale(2);
    Ptr<Touch> seen;
    holder->claims = [&](Touch* t) {
        seen = t;
        return true;
    };
    dispatcher.addTargetedDelegate(holder, 0, true);
    dispatcher.touchBegan(7, {110, 50});
    dispatcher.touchMoved(7, {120, 44});
    dispatcher.touchMoved(7, {130, 60});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->getStartLocation(), Vec2(110, 50));
    EXPECT_EQ(seen->getPreviousLocation(), Vec2(120, 44));
    EXPECT_EQ(seen->getDelta(), Vec2(10, 16));
    EXPECT_EQ(seen->locationInNode(holder), Vec2(15, 10));
}

// A delegate that removes itself and another from its handler: neither is called again, the rest go on; one added
// meanwhile waits for the next touch.
TEST_F(TouchDispatchTest, DelegatesRemovedOrAddedDuringDispatch)
{
    auto a = probe("a"), b = probe("b"), c = probe("c"), added = probe("added");
    a->claims = [](Touch*) { return false; };
    dispatcher.addTargetedDelegate(a, 0, true);
    dispatcher.addTargetedDelegate(b, 1, true);
    dispatcher.addTargetedDelegate(c, 2, true);
    a->onBegan = [&] {
        dispatcher.removeDelegate(a);
        dispatcher.removeDelegate(b);
        dispatcher.addTargetedDelegate(added, -1, true);
    };
    tap(1, {});
    EXPECT_EQ(record, (Record{"a began 1", "c began 1", "c ended 1"}));

    record.clear();
    tap(2, {});
    EXPECT_EQ(record, (Record{"added began 2", "added ended 2"}));
}

// A claimer removed mid-touch hears no more of it; one destroyed mid-touch is never called (the sanitizers watch).
TEST_F(TouchDispatchTest, ClaimerRemovedOrDestroyedHearsNoMore)
{
    auto kept = probe("kept");
    Ptr<Probe> removed = probe("removed"), destroyed = probe("destroyed");
    ReleasePool::shared().drain();
    for (Probe* p : {removed.get(), destroyed.get(), kept.get()})
        dispatcher.addTargetedDelegate(p, 0, false);
    dispatcher.touchBegan(1, {});
    dispatcher.removeDelegate(removed);
    destroyed = nullptr;
    dispatcher.touchMoved(1, {1, 1});
    dispatcher.touchEnded(1, {1, 1});
    EXPECT_EQ(record, (Record{"removed began 1", "destroyed began 1", "kept began 1", "kept moved 1", "kept ended 1"}));
    EXPECT_EQ(dispatcher.delegateCount(), 1u);
}

TEST_F(TouchDispatchTest, CancelAllEndsEveryHeldFinger)
{
    auto holder = probe("holder");
    dispatcher.addTargetedDelegate(holder, 0, true);
    dispatcher.touchBegan(1, {});
    dispatcher.touchBegan(2, {});
    dispatcher.cancelAllTouches();
    dispatcher.touchEnded(1, {}); // the lift after focus came back belongs to no touch
    EXPECT_EQ(record, (Record{"holder began 1", "holder began 2", "holder cancelled 1", "holder cancelled 2"}));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

// While a transition runs no touch gets through; a touch held from before it is cancelled at its next event.
TEST_F(TouchDispatchTest, NoTouchGetsThroughDuringATransition)
{
    auto holder = probe("holder");
    dispatcher.addTargetedDelegate(holder, 0, true);
    dispatcher.touchBegan(1, {});
    fadeToNewScene();
    ASSERT_TRUE(Director::shared().isInTransition());
    dispatcher.touchBegan(2, {});
    Director::shared().stepLogic(); // the fade is on the stage now
    ASSERT_TRUE(Director::shared().isInTransition());
    dispatcher.touchMoved(1, {5, 5});
    dispatcher.touchMoved(1, {6, 6});
    dispatcher.touchEnded(2, {});
    dispatcher.touchEnded(1, {});
    EXPECT_EQ(record, (Record{"holder began 1", "holder cancelled 1"}));

    record.clear();
    stepThroughFade();
    ASSERT_FALSE(Director::shared().isInTransition());
    tap(3, {});
    EXPECT_EQ(record, (Record{"holder began 3", "holder ended 3"}));
}

} // namespace
