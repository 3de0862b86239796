/*
 * Feeds made-up SDL key events to KeyFingers and checks that they act on the HUD as touches would.
 * Each test presses and releases keys through one helper, steps frames so that the battle reacts,
 * and then looks at the stick, the button or the dispatcher's count of fingers. A count of 0 after
 * the last release shows that no key left a finger down.
 */
#include "HudStage.h"

#include "desktop/KeyFingers.h"

namespace hud_test {
namespace {

// Keys standing in for fingers on a running battle.
class KeyTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // This replaces the stub that the base SetUp installs, so it must come after that call. It
        // counts how often the pause screen is made.
        battleScreens().makePause = [this](engine::RenderTexture*) {
            ++pauses;
            return engine::create<engine::Layer>();
        };
        ASSERT_NE(buildBattle(), nullptr);
        play(1.5); // the game has started
    }

    // Returns what handle reports, which is false for a key that KeyFingers does not take. The
    // scancode names a physical key, so the keyboard layout plays no part.
    bool key(SDL_Scancode code, bool down, bool repeat = false)
    {
        SDL_KeyboardEvent event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.repeat = repeat ? 1 : 0;
        event.keysym.scancode = code;
        return keys.handle(event);
    }

    desktop::KeyFingers keys;
    int pauses = 0;
};

TEST_F(KeyTest, DirectionKeysHoldTheStick)
{
    EXPECT_TRUE(key(SDL_SCANCODE_D, true));
    EXPECT_TRUE(key(SDL_SCANCODE_W, true));
    step(2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(hud->joyStick->direction, (engine::Vec2{1, 1}));
    EXPECT_EQ(player()->getState(), State::Walk);
    key(SDL_SCANCODE_W, false);
    step(2);
    EXPECT_EQ(hud->joyStick->direction, (engine::Vec2{1, 0}));
    key(SDL_SCANCODE_D, false);
    step(2);
    EXPECT_EQ(hud->joyStick->knob->getPosition(), hud->joyStick->knobCentre);
    EXPECT_EQ(player()->getState(), State::Idle);
    EXPECT_EQ(engine::TouchDispatcher::shared().activeTouchCount(), 0u);
}

TEST_F(KeyTest, SkillKeyPressesItsButtonOnce)
{
    ActionButton* skill = hud->skill2Button.get();
    skill->setCD(2000);
    skill->isCDChanged = true;
    battle->setSkillFinish(true);
    key(SDL_SCANCODE_L, true);
    EXPECT_FALSE(skill->isFree());
    // The second true marks an auto-repeat of a key that is still held; it must not leave another
    // finger down after the single release.
    key(SDL_SCANCODE_L, true, true);
    key(SDL_SCANCODE_L, false);
    EXPECT_EQ(engine::TouchDispatcher::shared().activeTouchCount(), 0u);
}

// P opens the pause screen; keys held or let go under it leave nothing held when the battle comes back.
TEST_F(KeyTest, NothingStaysHeldUnderThePauseScreen)
{
    key(SDL_SCANCODE_A, true);
    key(SDL_SCANCODE_P, true);
    key(SDL_SCANCODE_P, false);
    step(3);
    EXPECT_EQ(pauses, 1);
    // With the pause screen up the key is refused, so its later release has nothing to lift.
    EXPECT_FALSE(key(SDL_SCANCODE_K, true));
    key(SDL_SCANCODE_A, false);
    key(SDL_SCANCODE_K, false);
    step(3);
    EXPECT_EQ(engine::TouchDispatcher::shared().activeTouchCount(), 0u);
    EXPECT_EQ(hud->joyStick->knob->getPosition(), hud->joyStick->knobCentre);
}

TEST_F(KeyTest, OtherKeysAreLeftToTheHost)
{
    EXPECT_FALSE(key(SDL_SCANCODE_ESCAPE, true));
    EXPECT_FALSE(key(SDL_SCANCODE_Q, true));
}

} // namespace
} // namespace hud_test
