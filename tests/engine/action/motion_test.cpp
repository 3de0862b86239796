/*
 * Runs motion, scale, rotation, fade and ease actions on nodes under the test stage and compares
 * the node's properties at chosen moments. Time moves only through the fixture's stepping calls,
 * so each reading belongs to a known point of the action. One table covers the single actions,
 * each on a node of its own; separate tests cover actions that overlap, repeat or are refused.
 */
#include "../scene/Stage.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Fade.h"
#include "action/Motion.h"

#include <functional>
#include <limits>

using namespace engine;

namespace {

class MotionTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        node = create<Node>();
        stage->addChild(node);
    }

    // Not owned here: the stage's list of children keeps it alive, so it must stay attached while
    // a test uses it.
    Node* node = nullptr;
};

TEST_F(MotionTest, MovesRunningAtOnceOnOneNodeAddUp)
{
    node->setPosition(100, 100);
    node->runAction(create<MoveBy>(1.0f, Vec2{30, 0}));
    node->runAction(create<MoveBy>(0.5f, Vec2{0, -20}));
    node->runAction(create<JumpBy>(1.0f, Vec2{10, 0}, 16, 1));
    seconds(0.5f);
    // A move made by hand meanwhile carries along too.
    node->setPosition(node->getPosition() + Vec2{0, 5});
    seconds(1);
    // X gets 30 from the first move and 10 from the jump: 100 + 40. Y gets -20 from the short move
    // and 5 by hand, while the jump comes back to its own ground: 100 - 20 + 5.
    EXPECT_NEAR(node->getPositionX(), 140, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 85, 1e-3);

    // A move-to sets its offset at the start and then adds up like the rest.
    node->runAction(create<MoveTo>(1.0f, Vec2{0, 0}));
    // The move-to starts at (140, 85), so its offset is (-140, -85). That cancels the old position
    // and leaves just the 7 and 7 added here.
    node->runAction(create<MoveBy>(1.0f, Vec2{7, 7}));
    seconds(1);
    EXPECT_NEAR(node->getPositionX(), 7, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 7, 1e-3);
}

TEST_F(MotionTest, EachActionSetsItsPropertyHalfWayAndAtTheEnd)
{
    struct Case
    {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<FiniteTimeAction*()> make;
        std::function<float(Node*)> read;
        // Expected readings after 0.5 and 1.0 seconds; each action in the table lasts one second.
        float halfWay, atEnd;
    };
    auto x = [](Node* n) { return n->getPositionX(); };
    auto y = [](Node* n) { return n->getPositionY(); };
    auto scaleX = [](Node* n) { return n->getScaleX(); };
    auto scaleY = [](Node* n) { return n->getScaleY(); };
    auto rotation = [](Node* n) { return n->getRotation(); };
    auto opacity = [](Node* n) { return static_cast<float>(n->getOpacity()); };
    auto none = [](Node*) {};
    // The start value set by prepare matters. Scaling 2 by 1.5 ends at 3 and passes 2.5, while the
    // reversed doubling goes from 2 to 1. Turning from 350 to 10 goes 20 degrees forward and reads
    // 0 on the way, not 360. The half turn to -180 keeps its sign and passes -90. A fade-in drops
    // the 200 and starts from 0, so it reads 128 half way.
    const Case cases[] = {
        {"move to", none,
         [] {
             return create<MoveTo>(1.0f, Vec2{40, 0});
         },
         x, 20, 40},
        {"jump to: up at mid-hop", none,
         [] {
             return create<JumpTo>(1.0f, Vec2{64, 0}, 64, 1);
         },
         y, 64, 0},
        {"two hops: down between", none,
         [] {
             // Half the time is one full hop of the two, so the node is back on the ground.
             return create<JumpBy>(1.0f, Vec2{64, 0}, 64, 2);
         },
         y, 0, 0},
        {"scale to", none, [] { return create<ScaleTo>(1.0f, 3.0f); }, scaleX, 2, 3},
        {"scale to per axis", none, [] { return create<ScaleTo>(1.0f, 1.0f, 0.0f); }, scaleY, 0.5f, 0},
        {"scale by", [](Node* n) { n->setScale(2); }, [] { return create<ScaleBy>(1.0f, 1.5f); }, scaleX, 2.5f, 3},
        {"scale by, reversed", [](Node* n) { n->setScale(2); }, [] { return create<ScaleBy>(1.0f, 2.0f)->reverse(); },
         scaleX, 1.5f, 1},
        {"rotate to the short way", [](Node* n) { n->setRotation(350); }, [] { return create<RotateTo>(1.0f, 10.0f); },
         rotation, 0, 10},
        {"rotate to a half turn back", none, [] { return create<RotateTo>(1.0f, -180.0f); }, rotation, -90, -180},
        {"rotate by", [](Node* n) { n->setRotation(90); }, [] { return create<RotateBy>(1.0f, 180.0f); }, rotation, 180,
         270},
        {"fade in from anything", [](Node* n) { n->setOpacity(200); }, [] { return create<FadeIn>(1.0f); }, opacity,
         128, 255},
        {"fade out", none, [] { return create<FadeOut>(1.0f); }, opacity, 128, 0},
        {"fade out, reversed", none, [] { return create<FadeOut>(1.0f)->reverse(); }, opacity, 128, 255},
        {"fade to", [](Node* n) { n->setOpacity(100); }, [] { return create<FadeTo>(1.0f, 200); }, opacity, 150, 200},
        {"ease in", none,
         [] {
             // Progress is raised to the rate: 0.5 squared is 0.25, hence 25 of 100.
             return create<EaseIn>(create<MoveBy>(1.0f, Vec2{100, 0}), 2.0f);
         },
         x, 25, 100},
        {"ease out", none,
         [] {
             // Here the power is one over the rate: the square root of 0.5 is 0.7071.
             return create<EaseOut>(create<MoveBy>(1.0f, Vec2{100, 0}), 2.0f);
         },
         x, 70.71f, 100},
        {"ease in, reversed", none,
         [] {
             // Reversing turns the move round and also swaps the curve: the value is -70.71 half
             // way, where a plain ease-in would give -25.
             return create<EaseIn>(create<MoveBy>(1.0f, Vec2{100, 0}), 2.0f)->reverse();
         },
         x, -70.71f, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<Node> subject = create<Node>();
        stage->addChild(subject);
        c.prepare(subject);
        FiniteTimeAction* action = c.make();
        ASSERT_NE(action, nullptr);
        subject->runAction(action);
        seconds(0.5f);
        EXPECT_NEAR(c.read(subject), c.halfWay, 1.0f); // opacity rounds to a whole step
        seconds(0.5f);
        EXPECT_NEAR(c.read(subject), c.atEnd, 1e-3f);
        // An action that has reached its end is taken off the node in that same step.
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        subject->removeFromParent();
    }
}

TEST_F(MotionTest, ARepeatedFadeOutBlinks)
{
    node->runAction(create<RepeatForever>(create<FadeOut>(0.5f)));
    seconds(0.25f);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    // 0.75 seconds in, the second run is half way. It has to begin at full opacity again; fading
    // on from the 0 left by the first run would read 0 here.
    seconds(0.5f);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
}

TEST_F(MotionTest, BadArgumentsGiveNoAction)
{
    EXPECT_EQ(create<EaseIn>(create<MoveBy>(1.0f, Vec2{}), 0.0f), nullptr);
    EXPECT_EQ(create<MoveBy>(std::numeric_limits<float>::infinity(), Vec2{}), nullptr);
    // Scaling by nothing has no inverse factor, so the action itself is made but its reverse is
    // null.
    EXPECT_EQ(create<ScaleBy>(1.0f, 0.0f)->reverse(), nullptr);
    // An absolute target says nothing about where the move began, so there is nothing to go back
    // to.
    EXPECT_EQ(create<MoveTo>(1.0f, Vec2{})->reverse(), nullptr);
}

} // namespace
