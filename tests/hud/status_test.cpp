/*
 * Stages a battle, sets a value on the player or a widget, calls the HUD method that should react,
 * then reads back labels, gauges and buttons. buildBattle must succeed first, since hud, player()
 * and the widgets are used only after it. Where a gauge turns over time, play lets that time pass
 * before the check.
 */
#include "HudStage.h"

#include "scene/Director.h"

namespace hud_test {
namespace {

// The team counters: the left number always belongs to the left side, whichever side the player is on.
TEST_F(HudTest, TeamCountersFollowTheSides)
{
    struct Case
    {
        Group side;
        bool blueLeft;
    };
    for (const Case c : {Case{Group::Edrevan, true}, Case{Group::Dunvorth, false}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        ASSERT_NE(buildBattle(c.side), nullptr);
        const float W = engine::Director::shared().getWinSize().width;
        engine::BitmapFontLabel* left = c.blueLeft ? hud->blueLabel.get() : hud->redLabel.get();
        engine::BitmapFontLabel* right = c.blueLeft ? hud->redLabel.get() : hud->blueLabel.get();
        ASSERT_TRUE(left && right);
        // Each label is anchored at its inner edge: the left one ends at W - 42 and grows
        // leftwards, the right one starts at W - 32 and grows rightwards. The gap of 10 holds for
        // any number of digits.
        EXPECT_FLOAT_EQ(left->getPositionX(), W - 42);
        EXPECT_EQ(left->getAnchorPoint(), (engine::Vec2{1, 1}));
        EXPECT_FLOAT_EQ(right->getPositionX(), W - 32);
        EXPECT_EQ(right->getAnchorPoint(), (engine::Vec2{0, 1}));
        // Both sides are staged in one test body, so the first battle's scene and touch state are
        // dropped before the next buildBattle.
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().reset();
    }
}

TEST_F(HudTest, HpGaugeTurnsInAFifthOfASecond)
{
    ASSERT_NE(buildBattle(), nullptr);
    // The expected angle is (ratio - 1) * 180, so 0.5 gives -90. The order full, empty, half makes
    // the gauge turn both ways.
    for (const auto& [ratio, angle] : {std::pair{1.0f, 0.0f}, {0.0f, -180.0f}, {0.5f, -90.0f}}) {
        hud->setHPLose(ratio);
        play(0.25);
        EXPECT_NEAR(hud->hpBar->getRotation(), angle, 0.01f) << ratio;
    }
    player()->setHP(1234);
    hud->setHPLose(1);
    EXPECT_EQ(hud->hpLabel->getString(), "1234");
}

TEST_F(HudTest, ExpGaugeFillsTheSecondHalfPerLevel)
{
    ASSERT_NE(buildBattle(), nullptr);
    EXPECT_FLOAT_EQ(hud->expBar->getPercentage(), 0);
    EXPECT_EQ(hud->expLabel->getString(), "0%");
    struct Case
    {
        unsigned level;
        float exp;
        float gauge;
        const char* label;
    };
    // Progress within a level maps to 50 through 100 on the gauge. At level 1, 333 of 500 is
    // 66.6%, giving 50 + 33.3 = 83.3, while the label drops the fraction. At level 2, 500 is the
    // starting point, hence 50 and 0%.
    for (const Case c : {Case{1, 250, 75, "50%"}, Case{2, 500, 50, "0%"}, Case{1, 333, 83.3f, "66%"},
                         Case{5, 2500, 100, "Max"}, Case{5, 3000, 100, "Max"}}) {
        player()->setLV(c.level);
        player()->setEXP(c.exp);
        hud->setEXPLose();
        EXPECT_NEAR(hud->expBar->getPercentage(), c.gauge, 0.05f) << c.exp;
        EXPECT_EQ(hud->expLabel->getString(), c.label) << c.exp;
    }
}

// The purse label and the fighter's coins move together, and a purchase that cannot be paid changes neither.
TEST_F(HudTest, CoinLabelAndPurseAgree)
{
    ASSERT_NE(buildBattle(), nullptr);
    player()->setCoin(40);
    hud->coinLabel->setString("40");
    EXPECT_FALSE(hud->offCoin("50"));
    EXPECT_EQ(hud->coinLabel->getString(), "40");
    EXPECT_EQ(player()->getCoin(), 40u);

    player()->setCoin(50);
    hud->coinLabel->setString("50");
    EXPECT_TRUE(hud->offCoin("50"));
    EXPECT_EQ(hud->coinLabel->getString(), "0");
    EXPECT_EQ(player()->getCoin(), 0u);

    // The purse was left at 0, so a result of 1250 shows that setCoin adds to the number in the
    // label's text. Text that is no number adds nothing.
    hud->coinLabel->setString("1000");
    hud->setCoin("250");
    EXPECT_EQ(hud->coinLabel->getString(), "1250");
    hud->setCoin("junk");
    EXPECT_EQ(hud->coinLabel->getString(), "1250");
}

TEST_F(HudTest, ChakraIsPaidDownToNothing)
{
    ASSERT_NE(buildBattle(), nullptr);
    player()->setCKR(15000);
    EXPECT_TRUE(hud->getOugisEnable(false));
    player()->setCKR(14999);
    EXPECT_FALSE(hud->getOugisEnable(false));
    // Paying more than is there stops at 0 instead of wrapping round. The flag picks the pool:
    // true takes 25000 from the 30000 of CKR2.
    player()->setCKR(10000);
    hud->costCKR(15000, false);
    EXPECT_EQ(player()->getCKR(), 0u);
    player()->setCKR2(30000);
    hud->costCKR(25000, true);
    EXPECT_EQ(player()->getCKR2(), 5000u);
}

// Owned gears fill the slots in purchase order and reveal only the buttons of the active gears.
TEST_F(HudTest, GearSlotsAndItemsFollowTheOwnedGears)
{
    ASSERT_NE(buildBattle(), nullptr);
    ASSERT_TRUE(hud->gear1Button && hud->gear2Button && hud->gear3Button);
    player()->setGearArray({GearType(3), GearType(6)});
    hud->updateGears();
    EXPECT_EQ(hud->gear1Button->getGearType(), GearType(3));
    EXPECT_EQ(hud->gear2Button->getGearType(), GearType(6));
    EXPECT_EQ(hud->gear3Button->getGearType(), GearType::None);
    // The qualified call reads the node's own visibility, even if the button class declares an
    // isVisible of its own.
    EXPECT_TRUE(hud->getItem4Button()->Node::isVisible());
    EXPECT_FALSE(hud->getItem4Button()->isLocked);
    EXPECT_TRUE(hud->getItem2Button()->Node::isVisible());
    EXPECT_FALSE(hud->getItem3Button()->Node::isVisible());
    EXPECT_TRUE(hud->getItem3Button()->isLocked);

    // GearType(0) is a real gear, distinct from the None of an empty slot, and adding it is what
    // reveals item button 3.
    player()->setGearArray({GearType(3), GearType(6), GearType(0)});
    hud->updateGears();
    EXPECT_EQ(hud->gear3Button->getGearType(), GearType(0));
    EXPECT_TRUE(hud->getItem3Button()->Node::isVisible());
    EXPECT_FALSE(hud->gear1Button->gearSign);
}

TEST_F(HudTest, AvatarIsReplacedAndAMissingOneIsLogged)
{
    ASSERT_NE(buildBattle(), nullptr);
    engine::Menu* first = hud->avatarMenu.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTouchPriority(), HudLayer::kAvatarMenuPriority);
    hud->initGearButton(kFighter);
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_TRUE(hud->avatarMenu);
    EXPECT_NE(hud->avatarMenu.get(), first);

    engine::Menu* second = hud->avatarMenu.get();
    hud->initGearButton("Nobody");
    EXPECT_TRUE(logged("Not found Nobody avator sprite"));
    EXPECT_EQ(hud->avatarMenu.get(), second);
}

TEST_F(HudTest, SpecialSkillSettingsUnlockTheSkills)
{
    ASSERT_NE(buildBattle(), nullptr);
    player()->isDoubleSkill2 = true;
    // Locked by hand, so that the unlocked state checked below has to come from
    // updateSpecialSkillButtons.
    hud->skill1Button->setLock();
    hud->updateSpecialSkillButtons();
    EXPECT_FALSE(hud->skill1Button->isLocked);
    EXPECT_TRUE(hud->skill2Button->getDoubleSkill());
    EXPECT_EQ(hud->skill1Button->getCD(), player()->sAttackCD1 * 1000);
}

} // namespace
} // namespace hud_test
