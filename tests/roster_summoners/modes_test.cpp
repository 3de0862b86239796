/*
 * Puts a fighter into its mode with buff code 5, steps the logic past the duration and compares
 * values, actions and flags before, during and after. Both modes are entered twice, to show that
 * the second entry neither saves the changed values nor adds the bonus again, and are ended once
 * more by a direct resumeAction when nothing runs. The heal of the second mode has its own test,
 * as it outlasts the mode.
 */
#include "SummonerFixture.h"

#include "core/Log.h"
#include "roster/summon/Summoners.h"

// Dubrasse's copy mode and Helvisma's buff mode, entered by the buff and left by its timer.

TEST_F(SummonerTest, TheCopyModeSwapsSkillsAndRevealsHiddenEnemiesBehindAndNear)
{
    auto* d = alone<Dubrasse>("Dubrasse");
    d->setSAttackValue1(800);
    d->setSpcAttackValue1(1500);
    // By default the made unit belongs to the other side; the offset is counted from the home
    // point where the copying fighter stands.
    const auto hidden = [&](const std::string& name, float dx, Group group = Group::Dunvorth) {
        Dummy* made = hero<Dummy>(name, group, kHome + engine::Vec2{dx, 0});
        made->hideFromEnemies();
        return made;
    };
    Dummy* farBehind = hidden("Pelthira", -500);
    // Ten seconds lie far beyond this test, so if the timer is gone after the buff, the buff
    // removed it.
    farBehind->scheduleOnce(&CharacterBase::disableBuff, 10);
    // This one and the next bracket the reach ahead: 287 is revealed, 288 is not. Behind, even 500
    // is within reach.
    Dummy* near = hidden("Foe", 287);
    Dummy* ahead = hidden("Foe", 288);
    Dummy* hurt = hidden("Foe", -100);
    // At 100 behind it is well within reach, so its state alone keeps it hidden; the friendly unit
    // at the same place is spared for its group.
    hurt->state = State::Hurt;
    Dummy* friendly = hidden("Friend", -100, Group::Edrevan);

    buff(*d, 5, 2);
    EXPECT_EQ(d->getSAttackValue1(), 1500u);
    EXPECT_EQ(entryOf(d->skill1Action.get()), 17);
    EXPECT_EQ(entryOf(d->skill2Action.get()), 18);
    EXPECT_EQ(entryOf(d->idleAction.get()), 19);
    EXPECT_TRUE(farBehind->isVisible);
    EXPECT_FALSE(farBehind->isScheduled(&CharacterBase::disableBuff)) << "its own end of stealth is dropped";
    EXPECT_TRUE(near->isVisible);
    EXPECT_FALSE(ahead->isVisible);
    EXPECT_FALSE(hurt->isVisible);
    EXPECT_FALSE(friendly->isVisible);

    // Entered again while it runs, it keeps the skill value from before it.
    buff(*d, 5, 2);
    run(2.1f);
    EXPECT_EQ(d->getSAttackValue1(), 800u);
    EXPECT_EQ(entryOf(d->skill1Action.get()), 8);
    EXPECT_EQ(entryOf(d->skill2Action.get()), 9);
    EXPECT_EQ(entryOf(d->idleAction.get()), 0);
    EXPECT_EQ(d->specialState, 0);

    // An end without a beginning takes nothing.
    d->setSAttackValue1(900);
    d->resumeAction(0);
    EXPECT_EQ(d->getSAttackValue1(), 900u);
}

TEST_F(SummonerTest, OnlyTheTimerEndsTheCopyMode)
{
    auto* d = alone<Dubrasse>("Dubrasse");
    d->setSAttackValue1(800);
    d->setSpcAttackValue1(1500);
    buff(*d, 5, 2);
    // Neither call ends the mode or cancels its timer: the value is still 1500 after both and
    // returns to 800 once the two seconds are over.
    d->setActionResume();
    d->dead();
    EXPECT_EQ(d->getSAttackValue1(), 1500u);
    run(2.1f);
    EXPECT_EQ(d->getSAttackValue1(), 800u);
}

TEST_F(SummonerTest, TheBuffModeAddsItsBonusOnceAndGivesBackWhatItTook)
{
    auto* h = alone<Helvisma>("Helvisma");
    h->setNAttackValue(1000);
    h->nAttackType = "n_hit";
    h->spcAttackType3 = "ko_hit";
    h->nAttackRangeX = 10;
    h->nAttackRangeY = 10;
    // The slow walk and the reach of 10 by 10 do not come back: the end sets the normal walk and
    // 16 by 48.
    h->setWalkSpeed(kSlowWalkSpeed);

    buff(*h, 5, 3);
    buff(*h, 5, 3);
    EXPECT_EQ(h->getNAttackValue(), 1250u);
    EXPECT_EQ(h->nAttackType, "ko_hit");
    EXPECT_EQ(h->nAttackRangeX, 32);
    EXPECT_EQ(h->nAttackRangeY, 48);
    EXPECT_EQ(h->walkSpeed, kFastWalkSpeed);
    EXPECT_EQ(h->originalWalkSpeed, kFastWalkSpeed);
    EXPECT_TRUE(h->isFormActive);
    EXPECT_TRUE(h->buffed());
    EXPECT_EQ(entryOf(h->idleAction.get()), 17);
    EXPECT_EQ(entryOf(h->walkAction.get()), 18);
    EXPECT_EQ(entryOf(h->nAttackAction.get()), 19);

    // Any state but idle will do here; the check for Idle below then proves that the end started a
    // fresh one.
    h->state = State::NAttack;
    run(3.1f);
    EXPECT_EQ(h->getNAttackValue(), 1000u);
    EXPECT_EQ(h->nAttackType, "n_hit");
    EXPECT_EQ(h->nAttackRangeX, 16);
    EXPECT_EQ(h->nAttackRangeY, 48);
    EXPECT_EQ(h->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(h->originalWalkSpeed, kNormalWalkSpeed);
    EXPECT_FALSE(h->isFormActive);
    EXPECT_FALSE(h->buffed());
    EXPECT_EQ(h->state, State::Idle);
    EXPECT_EQ(entryOf(h->idleAction.get()), 0);
    EXPECT_EQ(entryOf(h->walkAction.get()), 1);
    EXPECT_EQ(entryOf(h->nAttackAction.get()), 7);
    EXPECT_EQ(h->specialState, 0);

    // An end without a beginning takes nothing: neither the bonus nor a running speed-up.
    h->setWalkSpeed(kFastWalkSpeed);
    h->resumeAction(0);
    EXPECT_EQ(h->getNAttackValue(), 1000u);
    EXPECT_EQ(h->walkSpeed, kFastWalkSpeed);
}

TEST_F(SummonerTest, TheBuffModeHealsHelvismaFor15SecondsOnItsOwnClock)
{
    struct Heal
    {
        const char* name;
        unsigned after2s;
        unsigned after20s;
    };
    // Ticks at 1 s and 2 s; the ticks of 3 s to 15 s come after the mode has ended at 3 s.
    const Heal cases[] = {{"Helvisma", 7000, 1000 + 13 * 3000}, {"Glostrum", 1000, 1000}};
    for (const Heal& c : cases) {
        SCOPED_TRACE(c.name);
        // The class is Helvisma for both rows, so the name alone decides whether the heal runs.
        auto* h = alone<Helvisma>(c.name, Role::Com);
        // Leaves room for the full heal, which reaches 40000, so no tick is cut off at the
        // maximum.
        h->setMaxHP(100000);
        h->setHP(1000);
        buff(*h, 5, 3);
        run(2.05f);
        EXPECT_EQ(h->getHP(), c.after2s);
        // Back to 1000 after two ticks of 3000, so the second figure counts the remaining 13
        // alone: 1000 + 39000 = 40000.
        h->setHP(1000);
        // Runs to about 20 s, well past the last tick at 15 s, so a tick too many would show in
        // the HP.
        run(18);
        EXPECT_FALSE(h->buffed());
        EXPECT_EQ(h->getHP(), c.after20s);
        EXPECT_FALSE(h->isScheduled(&CharacterBase::healBuff));
    }
}
