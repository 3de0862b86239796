/*
 * Puts hand-made fighters into chosen positions and states, calls a lane step or an AI decision on
 * them, and reads back velocity, HP, coins, gear or state. The decisions are judged straight after
 * the call, without letting the scene run. Several answers come from one call that both acts and
 * reports: checkRetri may spend coins on a potion before it says whether to retreat. The dodge
 * takes its random draw from the time of day, so its test moves the simulated clock just before
 * the call. The last test needs the battle layer's lists and current player, because bar colours
 * depend on the player's side.
 */
#include "PowersFixture.h"

#include "battle/Flog.h"
#include "battle/Tower.h"

// Lane movement and the AI's decisions. The map's tiles are 32 points: the home edges are at 64 and 3008, the lane
// top at 160 (176 for a fresh upward dodge).

namespace {

// The simulated time of day, in whole seconds from the start, at which the dodge's draw comes out as asked.
double secondsUntilDraw(bool turn)
{
    // Tries seed after seed until one gives the wanted draw, so the loop has no upper bound. A
    // draw of 6 to 9 counts as a turn, 0 to 5 does not.
    for (std::int64_t later = 0;; ++later) {
        // The seed is the time of day that the clock will show once the caller has advanced it by
        // the returned seconds. The dodge has to seed itself in the same way for the forecast to
        // hold.
        engine::srand(static_cast<unsigned>(engine::clock::timeOfDay() + later));
        if ((engine::rand() % 10 >= 6) == turn)
            return static_cast<double>(later);
    }
}

} // namespace

TEST_F(PowersTest, LaneWalksHeadForTheEnemyBaseAndHomeUntilTheEdge)
{
    // Edrevan's home is on the left, so a positive x velocity is an advance and a negative one a
    // walk home.
    Unit* left = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    left->stepOn();
    EXPECT_GT(left->velocity.x, 0);
    left->state = State::Idle;
    EXPECT_TRUE(left->stepBack());
    EXPECT_LT(left->velocity.x, 0);

    // One point inside the home edge at 64: the step back is refused and the unit is left idle.
    Unit* atEdge = unit("Aldren", Role::Com, Group::Edrevan, {63, 100});
    EXPECT_FALSE(atEdge->stepBack());
    EXPECT_EQ(atEdge->state, State::Idle);
    // At x 1000 a Dunvorth unit is far from its home edge at 3008, so the refusals come from
    // isControlled and not from the edge.
    Unit* controlled = unit("Aldren", Role::Com, Group::Dunvorth, {1000, 100});
    controlled->isControlled = true;
    EXPECT_FALSE(controlled->stepBack());
    EXPECT_FALSE(controlled->stepBack2());
}

TEST_F(PowersTest, DodgeChoosesItsDirectionByTheDrawAndTheLaneEdges)
{
    // A fresh dodge covers 96 points. At y 40 only the upper end, 136, fits the lane; at y 150
    // only the lower end, 54, does. Those two rows ask for the opposite draw, which shows that the
    // edges outrank it. At y 100 neither end fits and the draw decides: a turn goes down to 4, no
    // turn goes up to 196.
    struct Case
    {
        float y;
        bool turn;
        float direction;
        float target;
    };
    // At y 100: 100 - 96 is not above the lane bottom, and 196 is not below the fresh top.
    const Case cases[] = {
        {100, false, 1, 196},
        {100, true, -1, 4},
        {40, true, 1, 136},
        {150, false, -1, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Unit* u = unit("Aldren", Role::Com, Group::Edrevan, {1000, c.y});
        // The wait is worked out anew for each row, since the clock keeps the time added by the
        // rows before. Nothing that moves the clock may come between this line and stepBack2.
        engine::clock::advance(secondsUntilDraw(c.turn));
        EXPECT_TRUE(u->stepBack2());
        EXPECT_EQ(u->dodgeDirection, c.direction);
        EXPECT_EQ(u->dodgeTargetY, c.target);
        EXPECT_EQ(u->velocity.y, c.direction * pointsPerSecond(kNormalWalkSpeed));
    }

    // A dodge under way heading up is sent to the lane top by a draw below 6.
    Unit* going = unit("Aldren", Role::Com, Group::Dunvorth, {3050, 100});
    // Unlike a fresh dodge, one under way makes stepBack2 answer false, although its target
    // changes from 150 to 160.
    going->dodgeTargetY = 150;
    going->dodgeDirection = 1;
    engine::clock::advance(secondsUntilDraw(false));
    EXPECT_FALSE(going->stepBack2());
    EXPECT_EQ(going->dodgeTargetY, 160);
}

TEST_F(PowersTest, PotionRuleDependsOnSideWhenTheRewardVariantIsOff)
{
    battle->modeFlags.rewardVariant = false;
    struct Case
    {
        Group side;
        unsigned hp;
        bool drinks;
    };
    // An Edrevan unit drinks at 1499 but not at 1500; a Dunvorth unit still holds back at 1499 and
    // drinks at 499. In the third row nothing is drunk and 1499 is below 1500, so that unit
    // retreats instead.
    const Case cases[] = {
        {Group::Edrevan, 1499, true},
        {Group::Edrevan, 1500, false},
        {Group::Dunvorth, 1499, false},
        {Group::Dunvorth, 499, true},
    };
    for (const Case& c : cases) {
        // Each well behind its forward limit.
        const float x = c.side == Group::Edrevan ? 1000 : 2000;
        Unit* u = barred("Aldren", Role::Com, c.side, {x, 100}, 20000);
        u->setHP(c.hp);
        // The exact price of one potion, so an empty purse afterwards proves the purchase.
        u->setCoin(50);
        // The retreat is judged on the HP after the potion.
        EXPECT_EQ(u->checkRetri(), !c.drinks && c.hp < 1500) << c.hp;
        EXPECT_EQ(u->getHP() > c.hp, c.drinks) << c.hp;
        EXPECT_EQ(u->getCoin(), c.drinks ? 0u : 50u);
    }

    // Not allowed to go back, it still drinks.
    Unit* held = barred("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 20000);
    // The argument false forbids the walk home, yet the potion is still bought: 1000 + 3000 = 4000
    // HP.
    held->setHP(1000);
    held->setCoin(60);
    EXPECT_FALSE(held->needBackToTowerToRestoreHP(false));
    EXPECT_EQ(held->getHP(), 4000u);
    // A fighter deep in enemy land does not retreat while its side is not behind.
    Unit* deep = barred("Aldren", Role::Com, Group::Edrevan, {1920, 100}, 20000);
    // The HP is below the retreat limit of 1500, so it is the position that holds the unit back
    // until towerDiff turns negative.
    deep->setHP(1000);
    EXPECT_FALSE(deep->checkRetri());
    deep->towerDiff = -1;
    EXPECT_TRUE(deep->checkRetri());
}

TEST_F(PowersTest, PotionRuleWithTheRewardVariantWeighsGearAndTowers)
{
    // With two gears and even towers a unit drinks as soon as a whole potion fits: 20000 - 17000 =
    // 3000. With one gear it waits at 17000 and drinks at 4999. A side that is behind drinks at
    // 17000 with one gear already, unless the unit is healing.
    struct Case
    {
        int towerDiff;
        bool healing;
        std::size_t gears;
        unsigned hp;
        bool drinks;
    };
    // Max HP 20000; a potion heals 3000.
    const Case cases[] = {
        {0, false, 2, 17000, true}, {0, false, 1, 17000, false}, {0, false, 1, 4999, true},   {0, false, 0, 1499, true},
        {0, true, 2, 100, false},   {-1, false, 1, 17000, true}, {-1, true, 1, 17000, false}, {-1, true, 0, 2999, true},
    };
    for (const Case& c : cases) {
        Unit* u = barred("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 20000);
        u->setHP(c.hp);
        u->setCoin(50);
        u->towerDiff = c.towerDiff;
        u->isHealing = c.healing;
        u->gearArray.assign(c.gears, GearType::Gear10);
        // The answer is ignored here; the coins tell whether a potion was bought.
        u->checkRetri();
        EXPECT_EQ(u->getCoin() == 0, c.drinks) << c.towerDiff << " " << c.healing << " " << c.gears << " " << c.hp;
    }
}

TEST_F(PowersTest, DefenceAndHealingDecisions)
{
    Unit* defender = unit("Aldren", Role::Com, Group::Edrevan, {1500, 100});
    fighter("Aldren", Role::Com, Group::Dunvorth, {300, 100});
    // Both the isDefending flag and the permission in the argument are needed; this call lacks the
    // first and the next one the second.
    EXPECT_FALSE(defender->needBackToDefendTower(true));
    defender->isDefending = true;
    EXPECT_FALSE(defender->needBackToDefendTower(false));
    EXPECT_TRUE(defender->needBackToDefendTower(true));
    EXPECT_LT(defender->velocity.x, 0);
    // Close to home, 52 points from the intruder at 300, the same unit is no longer sent back.
    defender->setPositionX(352);
    EXPECT_FALSE(defender->needBackToDefendTower(true));

    // The last argument is the maximum HP: at 4000 of 5000 the unit stops to heal, and at 5000 it
    // sets off towards the enemy again.
    Unit* healing = unit("Aldren", Role::Com, Group::Edrevan, {200, 100}, 5000);
    healing->isHealing = true;
    healing->setHP(4000);
    healing->state = State::Walk;
    healing->checkHealingState();
    EXPECT_EQ(healing->state, State::Idle);
    healing->setHP(5000);
    healing->checkHealingState();
    EXPECT_GT(healing->velocity.x, 0);
}

TEST_F(PowersTest, SubstitutionEscapeAndGearBuyingFollowTheirConditions)
{
    Unit* hurt = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 10000);
    hurt->isGear06Ready = true;
    hurt->state = State::Hurt;
    // Exactly half of 10000 is not low enough; one point less uses the gear up.
    hurt->setHP(5000);
    hurt->tryUseGear6();
    EXPECT_TRUE(hurt->isGear06Ready);
    hurt->setHP(4999);
    hurt->tryUseGear6();
    EXPECT_FALSE(hurt->isGear06Ready);

    struct Case
    {
        std::size_t owned;
        unsigned coins;
        bool controlled;
        bool shopAllowed;
        bool buys;
    };
    // Two owned gears leave room for a third, and the third argument is the one bought. Three
    // gears are the limit, even with 5000 coins.
    const Case cases[] = {
        {2, 1000, false, true, true}, {3, 5000, false, true, false}, {0, 499, false, true, false},
        {0, 600, true, true, false},  {0, 600, false, false, false},
    };
    for (const Case& c : cases) {
        battle->modeFlags.gearAllowed = c.shopAllowed;
        Unit* u = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
        u->gearArray.assign(c.owned, GearType::Gear10);
        u->setCoin(c.coins);
        u->isControlled = c.controlled;
        u->tryBuyGear(GearType::Gear06, GearType::Gear05, GearType::Gear02);
        // This must stop the test on a wrong size, because back() on an empty array is undefined.
        ASSERT_EQ(u->gearArray.size(), c.owned + (c.buys ? 1 : 0));
        if (c.buys) {
            EXPECT_EQ(u->gearArray.back(), GearType::Gear02);
        }
    }
}

TEST_F(PowersTest, FacingAndChangeOfSideRecolourTheBars)
{
    Unit* u = unit("Phendrox", Role::Com, Group::Edrevan, {1000, 100});
    Unit* follower = unit("PhendroxBroskavel", Role::Summon, Group::Edrevan, {1000, 100});
    u->monsterArray.push_back(follower);
    // An x of 0 flips the unit, an x of 0.5 turns it back. Its followers in monsterArray turn
    // along with it.
    u->changeSide({0, 1});
    EXPECT_TRUE(u->charFlip);
    EXPECT_TRUE(u->isFlippedX());
    EXPECT_TRUE(follower->isFlippedX());
    EXPECT_TRUE(follower->charFlip);
    u->changeSide({0.5f, 0});
    EXPECT_FALSE(u->charFlip);

    // The bar pictures have to be in the cache first: the checks compare the frame a bar shows
    // with the one cached under a name.
    addFrames(kPlayerBar);
    addFrames(kFriendBar);
    addFrames(kFoeBar);
    addFrames(kCreepBar);
    addFrames(kCreepFoeBar);
    auto barFrame = [](CharacterBase* c) { return c->hpBar->getHPBAR()->getSpriteFrame(); };
    auto frame = [](const char* name) { return engine::SpriteFrameCache::shared().spriteFrameByName(name); };

    Fighter* player = fighter("Aldren", Role::Player, Group::Edrevan, {500, 100});
    battle->currentPlayer = player;
    Fighter* foe = fighter("Aldren", Role::Com, Group::Dunvorth, {600, 100});
    foe->changeGroup();
    EXPECT_EQ(foe->group, Group::Edrevan);
    EXPECT_EQ(barFrame(foe), frame(kFriendBar));
    foe->changeGroup();
    EXPECT_EQ(barFrame(foe), frame(kFoeBar));

    Flog* creep = barred<Flog>("Grubmel", Role::Flog, Group::Edrevan, {700, 100});
    battle->leftFlogs.push_back(creep);
    Tower* tower = barred<Tower>("Tower", Role::Tower, Group::Dunvorth, {800, 100});
    battle->towers.push_back(tower);
    // The player moves to Dunvorth, so the bars of the others are judged again: the Dunvorth foe
    // becomes a friend and the Edrevan creep a foe.
    player->changeGroup();
    EXPECT_EQ(barFrame(foe), frame(kFriendBar));
    EXPECT_EQ(barFrame(creep), frame(kCreepFoeBar));
    EXPECT_EQ(barFrame(tower), frame(kPlayerBar));
    EXPECT_EQ(barFrame(player), frame(kPlayerBar));
}
