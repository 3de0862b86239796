/*
 * Sets up a fighter with chosen coins, HP and flags, makes a purchase or uses a gear or potion,
 * and reads the result back from the same fighter. Buying an active gear raises its ready flag,
 * use drops it, and a timer raises it again, so the tests of active gears raise the flag by hand
 * instead of buying first. Timed effects are followed with seconds(), whose calls add up: 3.05, 3
 * and 9 bring a test to 15.05 s. The extra 0.05 puts a check just past the moment its timer fires.
 * The base zone's tick is called directly and needs no clock.
 */
#include "PowersFixture.h"

// The purse, the gear shop's purchases, the active gears and the potion, and the base zone's tick.

TEST_F(PowersTest, GearPurchaseIsPricedByKindAndRefusedPastThreeOrWithoutTheCoins)
{
    struct Case
    {
        GearType gear;
        unsigned coins;
        bool bought;
        unsigned left;
    };
    // Gear00 and Gear09 cost 500 (600 - 500 leaves 100), and Gear02 takes exactly 1000, so a purse
    // equal to the price is enough. A refused purchase must leave both the purse and gearArray
    // untouched.
    const Case cases[] = {
        {GearType::Gear00, 500, true, 0},
        {GearType::Gear01, 999, false, 999},
        {GearType::Gear02, 1000, true, 0},
        {GearType::Gear09, 600, true, 100},
    };
    for (const Case& c : cases) {
        Unit* buyer = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
        buyer->setCoin(c.coins);
        EXPECT_EQ(buyer->setGear(c.gear), c.bought) << static_cast<int>(c.gear);
        EXPECT_EQ(buyer->getCoin(), c.left);
        EXPECT_EQ(buyer->gearArray.size(), c.bought ? 1u : 0u);
    }

    Unit* rich = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    rich->setCoin(10000);
    for (GearType g : {GearType::Gear00, GearType::Gear03, GearType::Gear06})
        EXPECT_TRUE(rich->setGear(g));
    EXPECT_TRUE(rich->isGear00Ready && rich->isGear03Ready && rich->isGear06Ready);
    // Three gears at 500 leave 8500 coins, so it is the limit of three that refuses this one, and
    // nothing is charged for it.
    EXPECT_FALSE(rich->setGear(GearType::Gear01));
    EXPECT_EQ(rich->getCoin(), 8500u);
    EXPECT_EQ(rich->gearArray.size(), 3u);
}

TEST_F(PowersTest, PassiveGearsChangeTheirStats)
{
    Unit* c = barred("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 8000);
    c->setCoin(3000);
    c->setNAttackValue(200);
    c->setTempAttackValue1(300);
    c->sAttackCD1 = 7;
    c->sAttackCD2 = 5;
    c->sAttackCD3 = 3;
    c->setHP(5000);

    // Gear04 adds 160 to both values, 200 to 360 and 300 to 460. The temporary value has to rise
    // along with the normal one, or the gear's bonus would be missing from one of them.
    EXPECT_TRUE(c->setGear(GearType::Gear04));
    EXPECT_EQ(c->getNAttackValue(), 360u);
    EXPECT_EQ(c->getTempAttackValue1(), 460u);
    EXPECT_TRUE(c->hasGear04);

    // Cool-downs are whole seconds without a sign: one below the cut stops at 0.
    EXPECT_TRUE(c->setGear(GearType::Gear05));
    EXPECT_EQ(c->sAttackCD1, 2u);
    EXPECT_EQ(c->sAttackCD2, 0u);
    EXPECT_EQ(c->sAttackCD3, 0u);

    // Gear08 raises only the ceiling, 8000 + 6000 = 14000. Current HP stays at 5000: the purchase
    // is not a heal.
    EXPECT_TRUE(c->setGear(GearType::Gear08));
    EXPECT_EQ(c->getMaxHP(), 14000u);
    EXPECT_EQ(c->getHP(), 5000u);
    EXPECT_TRUE(c->hasGear08);
}

TEST_F(PowersTest, SpeedUpHidesForThreeSecondsRunsFastForSixAndIsReadyAgainAfterFifteen)
{
    Unit* slowed = unit("Aldren", Role::Com, Group::Dunvorth, {1000, 100});
    slowed->isGear00Ready = true;
    slowed->walkSpeed = kSlowWalkSpeed;
    // A slowed fighter cannot speed up, and the refused use costs nothing: the gear stays ready
    // and the slow speed stays in force.
    slowed->useGear(GearType::Gear00);
    EXPECT_TRUE(slowed->isGear00Ready);
    EXPECT_EQ(slowed->walkSpeed, kSlowWalkSpeed);

    Unit* runner = barred("Aldren", Role::Com, Group::Dunvorth, {1000, 100});
    runner->isGear00Ready = true;
    runner->useGear(GearType::Gear00);
    EXPECT_FALSE(runner->isGear00Ready);
    EXPECT_EQ(runner->walkSpeed, kFastWalkSpeed);
    EXPECT_FALSE(runner->isVisible);
    // The fighter's own isVisible flag hides the node's method of the same name, so the call has
    // to be qualified. The flag and the node's visibility are separate and must change together,
    // both here and when the fighter reappears.
    EXPECT_FALSE(runner->Node::isVisible());
    EXPECT_FALSE(runner->hpBar->Node::isVisible());

    seconds(3.05f);
    EXPECT_TRUE(runner->isVisible);
    EXPECT_TRUE(runner->Node::isVisible());
    EXPECT_EQ(runner->walkSpeed, kFastWalkSpeed);
    seconds(3);
    EXPECT_EQ(runner->walkSpeed, kNormalWalkSpeed);
    seconds(9);
    EXPECT_TRUE(runner->isGear00Ready);

    // A fighter under control is refused like the slowed one, with the gear left ready.
    runner->isControlled = true;
    runner->useGear(GearType::Gear00);
    EXPECT_TRUE(runner->isGear00Ready);
}

TEST_F(PowersTest, SubstitutionIsSpentByAnInvincibleFighterWithoutMovingIt)
{
    Unit* guarded = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    guarded->isGear06Ready = true;
    guarded->isInvincible = true;
    guarded->state = State::Hurt;
    // The gear is spent and starts its 15 s wait although nothing else happens: an invincible
    // fighter keeps its Hurt state and stays in view.
    guarded->useGear(GearType::Gear06);
    EXPECT_FALSE(guarded->isGear06Ready);
    EXPECT_EQ(guarded->state, State::Hurt);
    EXPECT_TRUE(guarded->isVisible);
    seconds(15.05f);
    EXPECT_TRUE(guarded->isGear06Ready);

    // A fighter caught in the air lands, stands and hides for a second.
    Unit* caught = unit("Aldren", Role::Com, Group::Edrevan, {1000, 180});
    caught->isGear06Ready = true;
    caught->state = State::Float;
    // originY holds the ground height to come back to. From y 180 the fighter drops to 100, and
    // originY returns to 0 once it has landed.
    caught->originY = 100;
    caught->isHeld = true;
    caught->useGear(GearType::Gear06);
    EXPECT_EQ(caught->getPositionY(), 100);
    EXPECT_EQ(caught->originY, 0);
    EXPECT_EQ(caught->state, State::Idle);
    EXPECT_FALSE(caught->isHeld);
    EXPECT_FALSE(caught->isVisible);
    seconds(1.05f);
    EXPECT_TRUE(caught->isVisible);

    // Launched from the lane's floor: its ground is y 0, and it comes back down to it.
    Unit* fromFloor = unit("Aldren", Role::Com, Group::Edrevan, {1200, 40});
    fromFloor->isGear06Ready = true;
    fromFloor->state = State::AirHurt;
    // Zero is a real ground height here, so the landing cannot take originY 0 to mean that no
    // ground was recorded. The fighter must come down from 40 to 0.
    fromFloor->originY = 0;
    fromFloor->useGear(GearType::Gear06);
    EXPECT_EQ(fromFloor->getPositionY(), 0);
    EXPECT_EQ(fromFloor->state, State::Idle);
}

TEST_F(PowersTest, PotionHealsUpToMaxHPPaysAndSharesWithPuppets)
{
    Unit* drinker = barred("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 10000);
    drinker->setCoin(120);
    drinker->gearHealBonus = 3000;
    drinker->setHP(3000);
    drinker->setItem(ABType::Item1);
    // The potion heals 3000 and gearHealBonus adds 3000 more: 3000 + 6000 = 9000. It costs 50
    // coins, 120 to 70.
    EXPECT_EQ(drinker->getHP(), 9000u);
    EXPECT_EQ(drinker->getCoin(), 70u);
    EXPECT_FALSE(drinker->isItem1Ready);
    EXPECT_TRUE(drinker->isHealing);
    // setItem does not look at isItem1Ready, which is false by now, so a caller that wants the
    // wait respected must test the flag itself. The second drink would reach 15000 and stops at
    // the maximum of 10000.
    drinker->setItem(ABType::Item1);
    EXPECT_EQ(drinker->getHP(), 10000u);
    seconds(5.05f);
    EXPECT_TRUE(drinker->isItem1Ready);

    Unit* maker = barred("Threlmo", Role::Com, Group::Edrevan, {1000, 100});
    maker->setCoin(100);
    Unit* trap = barred("Traps", Role::Mon, Group::Edrevan, {1000, 100});
    trap->setCoin(100);
    // The trap goes in first, at index 0, which is why the last loop starts at 1. It is in the
    // same list as the masks but neither drinks nor pays.
    maker->monsterArray.push_back(trap);
    for (int i = 0; i < 2; ++i) {
        Unit* mask = barred("Mask", Role::Feldrim, Group::Edrevan, {1000, 100});
        mask->setCoin(80);
        mask->setHP(1000);
        maker->monsterArray.push_back(mask);
    }
    maker->setItem(ABType::Item1);
    EXPECT_EQ(maker->getCoin(), 50u);
    EXPECT_EQ(trap->getCoin(), 100u);
    for (int i = 1; i <= 2; ++i) {
        auto* mask = maker->monsterArray[i].get();
        // Each mask pays 50 from its own purse, 80 to 30, and gets the plain heal of 3000 without
        // any bonus.
        EXPECT_EQ(mask->getCoin(), 30u);
        EXPECT_EQ(mask->getHP(), 4000u);
    }
}

TEST_F(PowersTest, CoinsNeverGoBelowZero)
{
    Unit* c = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    // Only the first row names std::tuple; the plain lists after it take their type from it. Coins
    // are unsigned, so 30 - 50 without a stop would wrap round to a huge number.
    for (auto [held, taken, left] : {std::tuple{50u, 50u, 0u}, {30u, 50u, 0u}, {80u, 50u, 30u}}) {
        c->setCoin(held);
        c->minusCoin(taken);
        EXPECT_EQ(c->getCoin(), left) << held << " - " << taken;
    }
}

// The map is 3072 points across: the enemy base's edge of a left-side fighter starts at 3008.
TEST_F(PowersTest, EnemyBaseEdgeDrainsWithoutKillingAndStandingIdleHeals)
{
    struct Case
    {
        unsigned hp;
        State state;
        unsigned left;
    };
    // The edge takes 1000 HP a tick but leaves at least 100: 1200 falls to 200, 900 stops at 100,
    // and 50 is even lifted to 100. Standing idle gives 300 back in the same tick, so 1200 becomes
    // 200 and then 500.
    const Case cases[] = {
        {1200, State::Walk, 200},
        {900, State::Walk, 100},
        {50, State::Walk, 100},
        {1200, State::Idle, 500},
    };
    for (const Case& c : cases) {
        Unit* u = barred("Aldren", Role::Com, Group::Edrevan, {3010, 100});
        u->setHP(c.hp);
        u->state = c.state;
        u->setRestore2(1);
        EXPECT_EQ(u->getHP(), c.left) << c.hp;
    }
    // At x 1000 the fighter is clear of the edge and nothing is drained. The heal stops at the
    // maximum, so 9900 becomes 10000 and not more.
    Unit* home = barred("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    home->setHP(9900);
    home->setRestore2(1);
    EXPECT_EQ(home->getHP(), 10000u);
}
