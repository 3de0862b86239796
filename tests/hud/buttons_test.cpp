#include "HudStage.h"

#include "action/ActionManager.h"

namespace hud_test {
namespace {

// A skill pressed by touch: refused while it cools, the label counts the seconds down, then it frees.
TEST_F(HudTest, SkillCoolsDownSecondBySecond)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* skill = hud->skill2Button.get();
    skill->setCD(3000);
    skill->isCDChanged = true;
    battle->setSkillFinish(true);
    tapOn(skill);
    EXPECT_EQ(skill->getTimeCount(), 3000u);
    ASSERT_TRUE(skill->cdLabel);
    EXPECT_EQ(skill->cdLabel->getString(), "3");

    battle->setSkillFinish(true);
    EXPECT_FALSE(skill->isCanClick());
    play(1.0);
    EXPECT_EQ(skill->cdLabel->getString(), "2");
    play(1.0);
    EXPECT_EQ(skill->cdLabel->getString(), "1");
    play(1.0);
    EXPECT_TRUE(skill->isFree());
    EXPECT_FALSE(skill->cdLabel);
    battle->setSkillFinish(true);
    EXPECT_TRUE(skill->isCanClick());
}

// The potion takes its price at once, and only when the purse holds it.
TEST_F(HudTest, PotionPaysOnlyWhenThePurseHoldsIt)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* potion = hud->item1Button.get();
    player()->setCoin(40);
    hud->coinLabel->setString("40");
    tapOn(potion);
    EXPECT_TRUE(potion->isFree());
    EXPECT_EQ(player()->getCoin(), 40u);

    player()->setCoin(50);
    hud->coinLabel->setString("50");
    tapOn(potion);
    EXPECT_EQ(player()->getCoin(), 0u);
    EXPECT_EQ(hud->coinLabel->getString(), "0");
    EXPECT_FALSE(potion->isFree());
    EXPECT_FALSE(potion->cdLabel);

    // A second finger on the cooling potion takes nothing more.
    player()->setCoin(500);
    hud->coinLabel->setString("500");
    tapOn(potion, 2);
    EXPECT_EQ(player()->getCoin(), 500u);
}

TEST_F(HudTest, UltimateTakesItsChakraAndShowsTheReadySign)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* ultimate = hud->skill4Button.get();
    // The level is reached: the display is built on the first call.
    hud->setCKRLose(false);
    battle->removeOugisMark(1);
    play(0.5);
    ASSERT_TRUE(ultimate->readySprite);
    ASSERT_FALSE(ultimate->ougisCover->Node::isVisible());

    player()->setCKR(14999);
    battle->setSkillFinish(true);
    EXPECT_FALSE(ultimate->isCanClick());
    EXPECT_EQ(player()->getCKR(), 14999u);

    player()->setCKR(20000);
    hud->setCKRLose(false);
    EXPECT_TRUE(ultimate->readySprite->Node::isVisible());
    EXPECT_NEAR(ultimate->fillSprite->getRotation(), -(5000.0f / 15000 * 70 + 50), 0.01f);

    ultimate->setLock();
    EXPECT_FLOAT_EQ(ultimate->markSprite->getPercentage(), 100);
    EXPECT_FALSE(ultimate->readySprite->Node::isVisible());
    EXPECT_FALSE(ultimate->isCanClick());
    ultimate->unLock();
    EXPECT_TRUE(ultimate->readySprite->Node::isVisible());

    player()->setCKR(15000);
    battle->setSkillFinish(true);
    EXPECT_TRUE(ultimate->isCanClick());
    EXPECT_EQ(player()->getCKR(), 0u);
    EXPECT_FLOAT_EQ(ultimate->fillSprite->getRotation(), 0);
    EXPECT_FALSE(ultimate->readySprite->Node::isVisible());
}

TEST_F(HudTest, DoublePressSkillTakesASecondPressWithoutACoolDown)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* skill = hud->skill1Button.get();
    skill->setDoubleSkill(true);
    skill->setCD(2000);
    battle->setSkillFinish(true);
    EXPECT_TRUE(skill->isCanClick());
    skill->click();
    EXPECT_TRUE(skill->isFree());
    skill->pressCount = 1;
    battle->setSkillFinish(true);
    EXPECT_TRUE(skill->isCanClick());
    skill->pressCount = 2;
    EXPECT_FALSE(skill->isCanClick());

    // The double use ends: the battle layer restarts the sweep, which ends with the count back at 0.
    battle->clearDoubleClick();
    EXPECT_FALSE(skill->isFree());
    play(2.1);
    EXPECT_EQ(skill->pressCount, 0);
    EXPECT_TRUE(skill->isFree());
}

// While the input is locked the buttons take no touch and the joystick neither steers nor lets go.
TEST_F(HudTest, InputLockLeavesNothingPressed)
{
    ASSERT_NE(buildBattle(), nullptr);
    hud->isInputLocked = true;
    ActionButton* skill = hud->skill2Button.get();
    battle->setSkillFinish(true);
    tapOn(skill);
    EXPECT_TRUE(skill->isFree());
    // A press in code still starts the cool-down display.
    skill->setCD(2000);
    battle->setSkillFinish(true);
    skill->click();
    EXPECT_FALSE(skill->isFree());
    // The potion would not be drunk: it takes no coins.
    player()->setCoin(100);
    hud->coinLabel->setString("100");
    hud->item1Button->click();
    EXPECT_EQ(player()->getCoin(), 100u);
    EXPECT_EQ(hud->coinLabel->getString(), "100");
    hud->isInputLocked = false;
}

// During a cut-in the buttons refuse, the cool-down ticks stand still and a reset leaves them alone.
TEST_F(HudTest, CutInFreezesTheCoolDowns)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* skill = hud->skill3Button.get();
    skill->setCD(5000);
    skill->isCDChanged = true;
    battle->setSkillFinish(true);
    skill->click();
    ASSERT_EQ(skill->getTimeCount(), 5000u);
    play(0.5);
    hud->setOugis(kFighter, Group::Edrevan);
    ASSERT_TRUE(hud->ougisLayer);
    play(0.5);
    skill->reset();
    EXPECT_EQ(skill->getTimeCount(), 5000u);
    battle->setSkillFinish(true);
    EXPECT_FALSE(hud->skill2Button->isCanClick());
    play(0.6);
    EXPECT_FALSE(hud->ougisLayer);
    // The tick the cut-in covered does not count: the 5 s cool-down ends a second late.
    play(4.0);
    EXPECT_FALSE(skill->isFree());
    play(0.6);
    EXPECT_TRUE(skill->isFree());
}

// A screen pushed over the battle during a cut-in and popped again does not wake the HUD before the cut-in ends.
TEST_F(HudTest, CutInOutlastsAScreenPushedOverIt)
{
    ASSERT_NE(buildBattle(), nullptr);
    ActionButton* skill = hud->skill3Button.get();
    skill->setCD(5000);
    skill->isCDChanged = true;
    battle->setSkillFinish(true);
    skill->click();
    hud->setOugis(kFighter, Group::Edrevan);
    play(0.5);
    engine::Director::shared().pushScene(engine::create<engine::Scene>());
    play(2.0);
    engine::Director::shared().popScene();
    step(2);
    ASSERT_TRUE(hud->ougisLayer);
    EXPECT_TRUE(engine::ActionManager::shared().isTargetPaused(skill->markSprite.get()));
    play(0.6);
    EXPECT_FALSE(hud->ougisLayer);
    EXPECT_FALSE(engine::ActionManager::shared().isTargetPaused(skill->markSprite.get()));
}

TEST_F(HudTest, GearItemSixIsRefusedToTheDead)
{
    ASSERT_NE(buildBattle(), nullptr);
    player()->setGearArray({GearType(6)});
    hud->updateGears();
    ActionButton* item = hud->getItem2Button();
    ASSERT_EQ(item->getGearType(), GearType(6));
    EXPECT_TRUE(item->isCanClick());
    player()->setState(State::Dead);
    EXPECT_FALSE(item->isCanClick());
}

} // namespace
} // namespace hud_test
