/*
 * Opens the pause screen over a running battle and calls its button handlers directly, with null
 * as the sender. The tests follow the stored switches, the menus that show while a confirmation is
 * open, and the two ways out: resuming the battle or giving it up. After a change of screen some
 * frames are run before the running layer is looked up.
 */
#include "ResultFixture.h"

#include "input/Menu.h"
#include "input/MenuItem.h"

namespace result_test {
namespace {

class PauseTest : public ScreenTest
{
protected:
    // Defaults that matter to a test are set before this call, as the switches show them from the
    // moment the screen opens.
    PauseLayer* openPause()
    {
        startBattle();
        addFighter("Tolm", Role::Player, Group::Edrevan);
        battle->onPause();
        play(0.05);
        return runningLayer<PauseLayer>();
    }
    static void setDefault(const char* key, bool on) { engine::UserDefaults::shared().setBoolForKey(key, on); }
    static bool getDefault(const char* key) { return engine::UserDefaults::shared().getBoolForKey(key); }
};

TEST_F(PauseTest, SwitchesShowAndFlipTheirDefaults)
{
    // The switches read the other way round: a default of false shows as selected, true as not
    // selected. The values are mixed, so a switch that ignored its default would be caught.
    setDefault("isBGM", false);
    setDefault("isVoice", true);
    setDefault("isPreload", false);
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(battle->isPaused());
    EXPECT_TRUE(pause->getMusicSwitch()->isSelected());
    EXPECT_FALSE(pause->getVoiceSwitch()->isSelected());
    EXPECT_TRUE(pause->getPreloadSwitch()->isSelected());

    pause->onBGM(nullptr);
    pause->onVoice(nullptr);
    EXPECT_TRUE(getDefault("isBGM"));
    EXPECT_FALSE(pause->getMusicSwitch()->isSelected());
    EXPECT_FALSE(getDefault("isVoice"));
    EXPECT_TRUE(pause->getVoiceSwitch()->isSelected());

    pause->onResume(nullptr);
    // The second press comes before a frame has run, and the same battle must still be the one
    // that returns.
    pause->onResume(nullptr);
    play(0.05);
    EXPECT_FALSE(battle->isPaused());
    EXPECT_EQ(runningLayer<PauseLayer>(), nullptr);
    EXPECT_TRUE(engine::Director::shared().getRunningScene()->isAncestorOf(battle));
}

TEST_F(PauseTest, ConfirmationHidesButtonsButNotPreload)
{
    setDefault("isPreload", true);
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->onBackToMenu(nullptr);
    engine::Layer* first = pause->getConfirmation();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(pause->getMainMenu()->isVisible());
    EXPECT_FALSE(pause->getSwitchMenu()->isVisible());
    EXPECT_TRUE(pause->getPreloadMenu()->isVisible());
    pause->onPreload(nullptr);
    EXPECT_FALSE(getDefault("isPreload"));
    EXPECT_TRUE(pause->getPreloadSwitch()->isSelected());

    pause->onCancel(nullptr);
    EXPECT_EQ(pause->getConfirmation(), nullptr);
    EXPECT_TRUE(pause->getMainMenu()->isVisible());
    EXPECT_TRUE(pause->getSwitchMenu()->isVisible());
    // A cancel must leave the screen able to ask again.
    pause->onBackToMenu(nullptr);
    ASSERT_NE(pause->getConfirmation(), nullptr);
    EXPECT_EQ(pause->getConfirmation()->getParent(), pause);
}

// Yes pops the pause; the battle sees the surrender when it is back and ends in the result screen.
TEST_F(PauseTest, SurrenderEndsTheBattleAsALoss)
{
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->onBackToMenu(nullptr);
    pause->onLeft(nullptr);
    EXPECT_TRUE(battle->isGameOverPending());
    EXPECT_FALSE(battle->isPaused());
    // The battle needs frames of its own to act on the pending surrender and open the result; 0.4
    // s is 24 of them.
    play(0.4);
    GameOver* result = runningLayer<GameOver>();
    ASSERT_NE(result, nullptr);
    // The battle has lasted well under 900 s, so the surrender cannot be turned into a win.
    EXPECT_FALSE(result->isWin());
    EXPECT_EQ(cell("Tolm", "lose"), "1");
}

} // namespace
} // namespace result_test
