/*
 * Brings HP down by a killing blow or by setHPValue and checks who is paid for it. Credit passes
 * from the unit that struck to its owner or controller, who gets the kill, the coins and the
 * experience; teammates on the battle layer's hero list may get a share. Amounts depend on the
 * victim's role, name, level or maximum HP and on the layer's rewardVariant flag. The last tests
 * cover what HP loss triggers besides pay: hearts, the guardian's call and a rescue from death.
 */
#include "CombatFixture.h"

#include "battle/IGameModeHandler.h"
#include "fighter/HPBarTables.h"

namespace {

class Rewards : public CombatTest
{
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        // The flag changes the coins for a fighter kill, so it is set off here and tests that need
        // it switch it on.
        battle->modeFlags.rewardVariant = false;
    }

    // A killing blow from the attacker.
    static void kill(CharacterBase& victim, CharacterBase& attacker)
    {
        // A million is far beyond the HP of the victims here, the largest being the tower's 30000,
        // so one blow is enough whatever the bonus.
        arm(attacker, "a_hit", 1000000);
        victim.setDamage(&attacker, "a_hit", 1000000, false);
    }
};

TEST_F(Rewards, BarShowsTheRatioWithoutReward)
{
    Dummy* fighter = barred("Target", Role::Com, Group::Dunvorth, {100, 80});
    fighter->setHPValue(2500, BarRefresh::Yes);
    // The bar gets 0.3 s to reach its new length: 2500 of 10000 HP is 0.25. Only the width
    // shrinks.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(fighter->hpBar->getHPBAR()->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(fighter->hpBar->getHPBAR()->getScaleY(), 1.0f);
    EXPECT_NE(fighter->state, State::Dead);
}

TEST_F(Rewards, CreepKillCreditByTheAttackersOwners)
{
    struct Case
    {
        const char* attackerName;
        bool hasMaster;
        bool hasSecondMaster;
        bool ownerControlled;
        const char* credited; // "attacker", "master", "second", "controller"
        unsigned maxHP;
        unsigned coins;
    };
    // Credit goes as far up as it can: to the second master's controller, else the second master,
    // else the master, else the attacker itself. "PemsaHand" stops at its master even with a
    // second one. The coins follow the creep's maximum HP: 30 at 10000, 20 at 5000, 10 at 800.
    const Case cases[] = {
        {"Kunai", false, false, false, "attacker", 10000, 30}, {"Kunai", true, false, false, "master", 5000, 20},
        {"Kunai", true, true, false, "second", 800, 10},       {"Kunai", true, true, true, "controller", 800, 10},
        {"PemsaHand", true, true, false, "master", 800, 10},   {"FakePhendrox", true, true, false, "second", 800, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attackerName) + " to " + c.credited);
        // New units in each pass, so that kills, coins and experience start at 0.
        Dummy* attacker = unit(c.attackerName, Role::Mon, Group::Edrevan, {100, 80});
        Dummy* master = unit("Master", Role::Com, Group::Edrevan, {50, 80});
        Dummy* second = unit("Second", Role::Com, Group::Edrevan, {40, 80});
        // Belongs to the other side on purpose: a controller is credited whatever its group.
        Dummy* holder = unit("Holder", Role::Com, Group::Dunvorth, {30, 80});
        if (c.hasMaster)
            attacker->setMaster(master);
        if (c.hasSecondMaster)
            attacker->setSecMaster(second);
        // The controller is set on the second master, not on the attacker, so the credit has to
        // pass through two links.
        if (c.ownerControlled)
            second->setController(holder);
        Dummy* creep = barred("Creep", Role::Flog, Group::Dunvorth, {120, 80}, c.maxHP);
        kill(*creep, *attacker);

        std::string credited = c.credited;
        Dummy* expected = credited == "attacker" ? attacker
                          : credited == "master" ? master
                          : credited == "second" ? second
                                                 : holder;
        // All four candidates are checked, so a reward paid twice or to the wrong one shows up as
        // well as a missing one.
        for (Dummy* candidate : {attacker, master, second, holder}) {
            bool paid = candidate == expected;
            EXPECT_EQ(candidate->flogKillNum, paid ? 1u : 0u) << candidate->name;
            EXPECT_EQ(candidate->getCoin(), paid ? c.coins : 0u) << candidate->name;
            EXPECT_FLOAT_EQ(candidate->exp, paid ? 10.0f : 0.0f) << candidate->name;
        }
        EXPECT_EQ(creep->state, State::Dead);
    }
}

TEST_F(Rewards, FighterKillSkipsTheSecondMasterOfTheNamedAttackers)
{
    // For a creep this name pays its second master, as the table above shows; for a fighter the
    // kill goes to the first master.
    Dummy* attacker = unit("FakePhendrox", Role::Mon, Group::Edrevan, {100, 80});
    Dummy* master = unit("Master", Role::Com, Group::Edrevan, {50, 80});
    Dummy* second = unit("Second", Role::Com, Group::Edrevan, {40, 80});
    attacker->setMaster(master);
    attacker->setSecMaster(second);
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    victim->lv = 3;
    kill(*victim, *attacker);
    EXPECT_EQ(master->getKillNum(), 1u);
    EXPECT_EQ(second->getKillNum(), 0u);
    EXPECT_FLOAT_EQ(master->exp, 100);
    // Without the reward-variant flag a fighter kill pays 50.
    EXPECT_EQ(master->getCoin(), 50u);
    EXPECT_EQ(battle->getTotalKills(), 1u);
}

TEST_F(Rewards, KillByAUnitThatHasLeftIsCreditedToItsOwner)
{
    Dummy* owner = unit("Owner", Role::Com, Group::Edrevan, {50, 80});
    Dummy* shot = unit("Kunai", Role::Bullet, Group::Edrevan, {100, 80});
    shot->setMaster(owner);
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    // A light blow that the victim survives; it only leaves the attacker's trace for the later
    // death.
    victim->setDamage(shot, "a_hit", 100, false);
    shot->removeFromParent(true);
    engine::ReleasePool::shared().drain();
    // Makes sure that the link to the shot is really gone. With the shot still alive, the credit
    // could be found through it and the test would miss its point.
    ASSERT_EQ(victim->lastAttacker.get(), nullptr);

    // HP that reaches 0 later, as a burn's tick takes it, is still credited to the owner.
    victim->setHPValue(0, BarRefresh::Yes);
    EXPECT_EQ(owner->getKillNum(), 1u);
    EXPECT_EQ(victim->state, State::Dead);
}

TEST_F(Rewards, ControlledVictimCreditsItsController)
{
    Dummy* attacker = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
    Dummy* holder = unit("Holder", Role::Com, Group::Edrevan, {40, 80});
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    // The victim is marked as controlled and given a controller; the kill then goes to that
    // holder, although the blow came from another unit.
    victim->isControlled = true;
    victim->setController(holder);
    kill(*victim, *attacker);
    EXPECT_EQ(holder->getKillNum(), 1u);
    EXPECT_EQ(attacker->getKillNum(), 0u);
    // Such a death is not counted.
    EXPECT_EQ(victim->deathCount, 0u);
}

TEST_F(Rewards, TopLevelKillerGetsCoinsButNoExperience)
{
    Dummy* attacker = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
    attacker->lv = kMaxLevel;
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    kill(*victim, *attacker);
    EXPECT_FLOAT_EQ(attacker->exp, 0);
    EXPECT_EQ(attacker->levelChecks, 0) << "no level to check at the top";
    EXPECT_EQ(attacker->getCoin(), 50u);
    EXPECT_EQ(victim->deathCount, 1u);

    // The counterpart below the top level: the same kill brings 100 experience and one level
    // check.
    Dummy* climber = unit("Climber", Role::Com, Group::Edrevan, {100, 80});
    Dummy* next = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    kill(*next, *climber);
    EXPECT_FLOAT_EQ(climber->exp, 100);
    EXPECT_EQ(climber->levelChecks, 1);
}

TEST_F(Rewards, FighterKillCoinsFollowTheRewardVariant)
{
    struct Case
    {
        bool flag;
        bool guardian;
        unsigned killer, mate;
    };
    // The victim is at level 3, so with the flag the killer gets 3 * 10 + 40 = 70 and the mate 3 *
    // 10 + 15 = 45. A guardian pays its killer 1000 either way; the flag then changes only the
    // mate's share, from 25 to 850.
    const Case cases[] = {
        {false, false, 50, 25},
        {true, false, 3 * 10 + 40, 3 * 10 + 15},
        {false, true, 1000, 25},
        {true, true, 1000, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " guardian " << c.guardian);
        // Heroes of the previous row would otherwise stay on the list that shares are paid from.
        battle->heroes.clear();
        battle->modeFlags.rewardVariant = c.flag;
        DummyHero* killer = unit<DummyHero>("Striker", Role::Com, Group::Edrevan, {100, 80});
        DummyHero* mate = unit<DummyHero>("Mate", Role::Com, Group::Edrevan, {40, 80});
        battle->heroes.emplace_back(killer);
        battle->heroes.emplace_back(mate);
        // The name alone makes this victim a guardian; role and level are the same as for the
        // plain target.
        Dummy* victim = barred(c.guardian ? "Ubro" : "Target", Role::Com, Group::Dunvorth, {120, 80});
        victim->lv = 3;
        kill(*victim, *killer);
        EXPECT_EQ(killer->getCoin(), c.killer);
        EXPECT_EQ(mate->getCoin(), c.mate);
    }
}

TEST_F(Rewards, TowerFallenToACreepPaysOnlyTheCreepsSide)
{
    DummyHero* mate = unit<DummyHero>("Mate", Role::Com, Group::Edrevan, {40, 80});
    DummyHero* foe = unit<DummyHero>("Foe", Role::Com, Group::Dunvorth, {400, 80});
    // Both sides are on the list, so the test can tell a payment by side from one to every hero.
    battle->heroes.emplace_back(mate);
    battle->heroes.emplace_back(foe);
    Dummy* creep = unit("Creep", Role::Flog, Group::Edrevan, {100, 80});
    Dummy* tower = barred("DunvorthTop", Role::Tower, Group::Dunvorth, {120, 80}, 30000);
    kill(*tower, *creep);
    // The creep landed the blow but keeps no coins; the reward goes to the heroes of its group.
    EXPECT_EQ(creep->getCoin(), 0u);
    EXPECT_FLOAT_EQ(mate->exp, 250);
    EXPECT_EQ(mate->getCoin(), 150u);
    EXPECT_FLOAT_EQ(foe->exp, 0);
    EXPECT_EQ(tower->state, State::Dead);
}

TEST_F(Rewards, TeammatesBearingTheKillersNameGetNothing)
{
    DummyHero* killer = unit<DummyHero>("Tazmel", Role::Com, Group::Edrevan, {100, 80});
    // A different unit with the same name: the comparison is by name, so it is passed over
    // although it is on the killer's side.
    DummyHero* twin = unit<DummyHero>("Tazmel", Role::Com, Group::Edrevan, {60, 80});
    DummyHero* mate = unit<DummyHero>("Mate", Role::Com, Group::Edrevan, {40, 80});
    for (Hero* hero : {static_cast<Hero*>(killer), static_cast<Hero*>(twin), static_cast<Hero*>(mate)})
        battle->heroes.emplace_back(hero);
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    kill(*victim, *killer);
    // 100 for the kill plus the 25 that the mate also gets.
    EXPECT_FLOAT_EQ(killer->exp, 125); // the family's share
    EXPECT_FLOAT_EQ(twin->exp, 0);
    EXPECT_FLOAT_EQ(mate->exp, 25);
    EXPECT_EQ(mate->getCoin(), 25u);
}

TEST_F(Rewards, VictimWithoutAnyAttackerDiesUncredited)
{
    Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
    // HP is set directly, so no attacker was ever recorded. The victim still has to die, only
    // without a kill being counted.
    victim->setHPValue(0, BarRefresh::Yes);
    EXPECT_EQ(victim->state, State::Dead);
    EXPECT_EQ(battle->getTotalKills(), 0u);
}

TEST_F(Rewards, KillerOfTheHeartsFamilyGainsAHeartUpToFive)
{
    Dummy* killer = unit("Threlmo", Role::Com, Group::Edrevan, {100, 80});
    for (int start : {0, 4, 5}) {
        SCOPED_TRACE(start);
        // Set anew for each victim, as the killer is shared: 0 becomes 1, 4 becomes 5, and 5 is
        // already full and stays.
        killer->specialStateCount = start;
        Dummy* victim = barred("Target", Role::Com, Group::Dunvorth, {120, 80});
        kill(*victim, *killer);
        EXPECT_EQ(killer->specialStateCount, std::min(start + 1, kMaxHearts));
    }
}

TEST_F(Rewards, CentreTowerCallsItsGuardianOnceAtNinetyPercent)
{
    // A global switch, so its old value is kept and put back at the end.
    bool savedSelect = enableCustomSelect;
    enableCustomSelect = true;
    battle->modeFlags.rewardVariant = true;
    Dummy* tower = barred("EdrevanCenter", Role::Tower, Group::Edrevan, {120, 80}, 1000);
    // Of 1000 HP, 901 is just over nine tenths and 900 is exactly nine tenths: the limit itself
    // already calls the guardian.
    tower->setHPValue(901, BarRefresh::Yes);
    EXPECT_FALSE(battle->leftGuardianSpawned);
    tower->setHPValue(900, BarRefresh::Yes);
    EXPECT_TRUE(battle->leftGuardianSpawned);
    enableCustomSelect = savedSelect;
}

} // namespace

namespace {

TEST_F(Rewards, HeartSavesAThrelmoWhoCanPayItsSecondUltimate)
{
    battle->heroesInitialised = true;
    Dummy* attacker = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
    // The two passes differ only in the heart: with one the blow is survived, without it the same
    // blow kills.
    for (int hearts : {1, 0}) {
        SCOPED_TRACE(hearts);
        Dummy* victim = barred("Threlmo", Role::Com, Group::Dunvorth, {120, 80});
        victim->lv = kMaxLevel;
        // The gauge holds exactly the price of the second ultimate, so the exact amount has to be
        // enough for the rescue.
        victim->setCKR2(kUltimate2Cost);
        victim->specialStateCount = hearts;
        // Floating 60 points above its ground line at y 80; a rescued victim has to be set back on
        // it, not left in the air.
        victim->state = State::Float;
        victim->originY = 80;
        victim->setPositionY(140);
        // The attacker serves both passes, so its kills are compared with the count from before
        // the blow.
        unsigned kills = attacker->getKillNum();
        kill(*victim, *attacker);
        if (hearts > 0) {
            EXPECT_NE(victim->state, State::Dead);
            // The rescue costs one heart, so it cannot be repeated without a new one.
            EXPECT_EQ(victim->specialStateCount, hearts - 1);
            EXPECT_EQ(victim->getPositionY(), 80); // landed
            EXPECT_EQ(attacker->getKillNum(), kills);
        } else {
            EXPECT_EQ(victim->state, State::Dead);
            EXPECT_EQ(attacker->getKillNum(), kills + 1);
        }
    }
}

} // namespace
