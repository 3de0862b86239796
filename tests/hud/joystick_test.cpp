/*
 * Drives the HUD's joystick with simulated fingers and checks the knob, the chosen direction and
 * the player's walk. The fixture builds the battle and works out the stick's centre, and steer
 * then puts finger 7 down and moves it. That finger stays down after steer returns, so a test has
 * to lift or cancel it before the knob can go back to rest.
 */
#include "HudStage.h"

#include "scene/Director.h"

namespace hud_test {
namespace {

using engine::Vec2;

class JoyStickTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        ASSERT_NE(buildBattle(), nullptr);
        stick = hud->joyStick.get();
        ASSERT_NE(stick, nullptr);
        const engine::Size size = stick->getContentSize();
        // This point is passed to the dispatcher as a window point, so it relies on the stick's
        // node sitting at the window's origin.
        centre = {size.width / 2 + JoyStick::kCentreOffset, size.height / 2 + JoyStick::kCentreOffset};
    }

    // The knob's offset from rest after a finger goes down at the centre and moves by the offset.
    Vec2 steer(Vec2 offset)
    {
        // The finger lands half a point off the centre, so even a move to offset (0, 0) changes
        // its position.
        engine::TouchDispatcher::shared().touchBegan(7, centre + Vec2{0.5f, 0.5f});
        engine::TouchDispatcher::shared().touchMoved(7, centre + offset);
        return stick->knob->getPosition() - stick->knobCentre;
    }

    JoyStick* stick = nullptr;
    Vec2 centre;
};

TEST_F(JoyStickTest, ClaimsOnlyTheLowerLeftQuarter)
{
    const engine::Size win = engine::Director::shared().getWinSize();
    // The height is well inside the area, so x alone decides: one point past the middle is
    // refused, while the exact middle in the next check is still accepted.
    EXPECT_FALSE(stick->onTouchBegan(engine::create<engine::Touch>(1, Vec2{win.width / 2 + 1, 10})));
    EXPECT_TRUE(stick->onTouchBegan(engine::create<engine::Touch>(1, Vec2{win.width / 2, win.height / 2})));
}

TEST_F(JoyStickTest, EightDirectionsAndTheKnobsReach)
{
    struct Case
    {
        Vec2 offset;
        Vec2 direction;
        Vec2 knob;
    };
    // The height at which a finger 40 points to the right stands at 22.5 degrees, about 16.57. The
    // cases just below and just above it fall into different sectors.
    const float diagonal = 40 * std::tan(22.5f * 3.14159265f / 180);
    // The reach is capped at 26.5 on each axis, so (10, 0) stays as it is while (40, -40) becomes
    // (26.5, -26.5). The knob also snaps to its direction: just under the sector's edge its height
    // is 0. A finger on the centre still reads as right, with the knob at rest.
    for (const Case c : {
             Case{{10, 0}, {1, 0}, {10, 0}},
             Case{{40, 0}, {1, 0}, {26.5f, 0}},
             Case{{40, -40}, {1, -1}, {26.5f, -26.5f}},
             Case{{-40, 40}, {-1, 1}, {-26.5f, 26.5f}},
             Case{{0, 40}, {0, 1}, {0, 26.5f}},
             Case{{-40, 0}, {-1, 0}, {-26.5f, 0}},
             Case{{40, diagonal - 0.01f}, {1, 0}, {26.5f, 0}},
             Case{{40, diagonal + 0.2f}, {1, 1}, {26.5f, 26.5f}},
             Case{{0, 0}, {1, 0}, {0, 0}},
         }) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        const Vec2 knob = steer(c.offset);
        EXPECT_EQ(stick->direction, c.direction);
        EXPECT_NEAR(knob.x, c.knob.x, 0.01f);
        EXPECT_NEAR(knob.y, c.knob.y, 0.01f);
        // Each round starts finger 7 afresh, so it has to be lifted before the next case.
        engine::TouchDispatcher::shared().touchEnded(7, centre);
        EXPECT_EQ(stick->knob->getPosition(), stick->knobCentre);
    }
}

TEST_F(JoyStickTest, WalksAndStopsThePlayer)
{
    play(1.5); // the game has started
    steer({30, 0});
    step(1);
    EXPECT_EQ(player()->getState(), State::Walk);
    engine::TouchDispatcher::shared().touchEnded(7, centre);
    step(1);
    EXPECT_EQ(player()->getState(), State::Idle);
}

// A lost finger (focus gone) lets the knob go like a lift.
TEST_F(JoyStickTest, CancelledFingerLeavesNoWalkHeld)
{
    steer({30, 0});
    engine::TouchDispatcher::shared().cancelAllTouches();
    EXPECT_EQ(stick->knob->getPosition(), stick->knobCentre);
    step(1);
    EXPECT_NE(player()->getState(), State::Walk);
}

TEST_F(JoyStickTest, InputLockIgnoresMovesAndTheLift)
{
    const Vec2 before = steer({30, 0});
    hud->isInputLocked = true;
    engine::TouchDispatcher::shared().touchMoved(7, centre + Vec2{-30, 0});
    engine::TouchDispatcher::shared().touchEnded(7, centre);
    // The knob stays at (26.5, 0): neither the move to the left nor the lift reached it under the
    // lock.
    EXPECT_EQ(stick->knob->getPosition() - stick->knobCentre, before);
    hud->isInputLocked = false;
}

} // namespace
} // namespace hud_test
