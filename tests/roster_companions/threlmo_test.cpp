/*
 * Checks Threlmo's choices, the masks he makes and what the masks do on their own.
 * specialStateCount holds his hearts and ties the parts together: it weighs in his routine, is
 * spent by setClone() as a mask joins monsterArray, and together with the set of masks decides
 * whether the player's first ultimate is locked. A mask is tied to him both ways, by its master
 * pointer and by its place in that array, so the removal of either has to reach the other.
 */
#include "CompanionsFixture.h"

#include <string>

// Threlmo with his hearts and masks: his rows, the masks he makes for hearts, his hooks and special state, and the
// masks' own routine.

namespace {

using enum ABType;

} // namespace

TEST_F(CompanionsTest, ThrelmoRows)
{
    struct Row
    {
        const char* what;
        Situation s;
        Decision expected;
        int hearts = 1;
        float corpseAt = 0; // dx of a fallen fighter; 0 for none
        float creepAt = 0;
    };
    // Limits are held from both sides: an HP share of 0.31 sends him to a corpse and 0.3 does not,
    // skill 2 strikes at 96 and walks at 97, enemy HP of 15000 is fought and 15001 makes him step
    // back. The two creep rows with ultimate 1 ready differ only in hearts: with none he uses it
    // on the creep, with one he keeps to the normal attack.
    const Row rows[] = {
        {"a corpse 250 away draws him", {.s1 = true, .hpShare = 0.31f, .noFoe = true}, {Move::Approach}, 1, -250},
        {"at exactly 30 % HP he passes corpses by",
         {.s1 = true, .hpShare = 0.3f, .noFoe = true},
         {Move::NoTarget},
         1,
         -250},
        {"a corpse within 32: skill 1", {.dx = 200, .s1 = true}, attacks(Skill1), 1, 30},
        {"skill 3 at any distance", {.dx = 200, .s3 = true, .u1 = true}, attacks(Skill3)},
        {"ultimate 1 while a mask can be made", {.dx = 200, .u1 = true}, attacks(Skill4)},
        {"no heart: a far fighter is walked to", {.dx = 200, .u1 = true}, {Move::Approach}, 0},
        {"no heart: ultimate 1 on a creep", {.u1 = true, .noFoe = true}, attacks(Skill4), 0, 0, 20},
        {"a mask can be made: the creep gets the normal attack",
         {.u1 = true, .noFoe = true},
         attacks(NAttack),
         1,
         0,
         20},
        {"skill 2 from 96", {.dx = 96, .dy = 32, .s2 = true}, attacks(Skill2)},
        {"skill 2 from 97 closes in", {.dx = 97, .s2 = true}, {Move::Approach}},
        {"skill 2 has no DEF gate", {.dx = 20, .s2 = true, .targetDEF = 9000}, attacks(Skill2)},
        {"5000 down: no retreat", {.dx = 20, .enemyHP = 15000}, attacks(NAttack)},
        {"5001 down: retreats", {.dx = 20, .enemyHP = 15001}, {Move::StepBack}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        Threlmo* self = place<Threlmo>(r.s, "Threlmo");
        self->specialStateCount = r.hearts;
        if (r.corpseAt != 0) {
            Dummy* fallen = hero<Dummy>("Fallen", Group::Edrevan, kHome + engine::Vec2{r.corpseAt, 0});
            fallen->state = State::Dead;
        }
        if (r.creepAt != 0)
            creep(r.creepAt);
        self->perform();
        EXPECT_EQ(self->lastDecision, r.expected);
    }
}

// Masks for hearts, in their order; the first ultimate locked when the last heart goes or the set is complete, and
// freed again when a mask leaves while he has a heart.
TEST_F(CompanionsTest, ThrelmoMakesMasksForHearts)
{
    QuietLog quiet;
    Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
    makePlayer(*self);
    // Tells a refused call from a made mask by the array's growth; without that, back() would name
    // the previous mask again.
    const auto make = [&] {
        const std::size_t before = self->monsterArray.size();
        self->setClone(0);
        return self->monsterArray.size() > before ? self->monsterArray.back()->getName() : std::string("none");
    };

    EXPECT_EQ(make(), "none");
    // One more than the three masks need: the count goes from 4 to 3, 2 and 1, and the heart left
    // over shows that a complete set locks the button by itself.
    self->specialStateCount = 4;
    EXPECT_EQ(make(), "MaskGlemor");
    EXPECT_EQ(make(), "MaskWislen");
    EXPECT_EQ(self->specialStateCount, 2);
    EXPECT_FALSE(hud->skill4Button->isLocked);
    EXPECT_EQ(make(), "MaskVuldro");
    EXPECT_EQ(self->specialStateCount, 1);
    EXPECT_TRUE(hud->skill4Button->isLocked); // the set is complete, a heart left
    // With the set complete the call makes nothing and costs nothing, so the heart count must not
    // move.
    EXPECT_EQ(make(), "none");
    EXPECT_EQ(self->specialStateCount, 1);

    auto* glemor = dynamic_cast<Mask*>(self->monsterArray.front().get());
    ASSERT_NE(glemor, nullptr);
    EXPECT_EQ(glemor->role, Role::Feldrim);
    EXPECT_TRUE(glemor->isArmored);
    EXPECT_EQ(glemor->getMaster(), self);
    // The mask takes itself out of its master's array. A heart is left and a place is free, so the
    // button opens; the next call fills the gap with the same mask, spends the last heart and
    // locks the button again.
    glemor->dealloc();
    EXPECT_FALSE(hud->skill4Button->isLocked);
    EXPECT_EQ(make(), "MaskGlemor");
    EXPECT_EQ(self->specialStateCount, 0);
    EXPECT_TRUE(hud->skill4Button->isLocked);
    // Without a heart a mask's removal leaves the lock.
    dynamic_cast<Mask*>(self->monsterArray.front().get())->dealloc();
    EXPECT_TRUE(hud->skill4Button->isLocked);
}

TEST_F(CompanionsTest, ThrelmoReturnsHalfToStrikersOfTheirOwn)
{
    Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
    Dummy* striker = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{-20, 0});
    Dummy* puppet = unit<Dummy>("Grivolt", Role::Feldrim, Group::Dunvorth, kHome + engine::Vec2{20, 0});
    puppet->master = striker;
    for (CharacterBase* c : {static_cast<CharacterBase*>(striker), static_cast<CharacterBase*>(puppet)}) {
        c->currentAttackValue = 1000;
        c->effectType = "n_hit";
    }
    // A puppet's blow goes through and nothing is returned, neither to the puppet nor to its
    // master.
    EXPECT_TRUE(self->onHit(puppet));
    EXPECT_EQ(puppet->getHP(), kHP);
    EXPECT_EQ(striker->getHP(), kHP);
    // The hit still goes through and the half is paid besides, not instead as with Corbask: for a
    // blow of 1000 the striker loses 500 and a bonus below 50.
    EXPECT_TRUE(self->onHit(striker));
    const unsigned gone = kHP - striker->getHP();
    EXPECT_GE(gone, 500u);
    EXPECT_LT(gone, 550u);
    EXPECT_EQ(self->getHP(), kHP);
}

TEST_F(CompanionsTest, ThrelmoFirstUltimateNeedsTwoHearts)
{
    Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
    for (int hearts : {0, 1, 2, 5}) {
        self->specialStateCount = hearts;
        // Two hearts are asked for here, although setClone() makes a mask from a single one; the
        // two limits are separate.
        EXPECT_EQ(self->isEnableSkill04(), hearts >= 2) << hearts;
    }
}

// The player's ultimates by level: the first locked at level 2 without a heart, the second from level 4; his death
// from level 2 frees the first.
TEST_F(CompanionsTest, ThrelmoUltimateLocksByLevel)
{
    struct Row
    {
        const char* what;
        float exp;
        unsigned fromLevel;
        int hearts;
        Locks expected;
    };
    const Row rows[] = {
        {"level 2 without a heart", 500, 1, 0, {false, false, false, true, false}},
        {"level 2 with a heart", 500, 1, 1, {}},
        {"level 4", 1500, 3, 3, {false, false, false, false, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
        makePlayer(*self);
        self->specialStateCount = r.hearts;
        // He starts one level below and is given the experience; the level and locks are read only
        // after changeHPbar(), so they are those of a step up and not of setLV() alone.
        self->setLV(r.fromLevel);
        self->setEXP(r.exp);
        self->changeHPbar();
        EXPECT_EQ(self->getLV(), r.fromLevel + 1);
        EXPECT_EQ(locks(), r.expected);
    }

    // The field is not cleared after the loop, so the player here is the last row's fighter, now
    // at level 4. The lock is set by hand to give his death something to free.
    hud->skill4Button->setLock();
    CharacterBase* self = battle->getPlayer();
    self->specialStateCount = 0;
    self->dead();
    EXPECT_FALSE(hud->skill4Button->isLocked);
    EXPECT_EQ(self->specialStateCount, 1); // a death without a heart leaves one
}

// The special state ends on the buff's timer and at the frame event; an end without a beginning leaves a running
// skill buff's effect alone.
TEST_F(CompanionsTest, ThrelmoSpecialStateEnds)
{
    for (bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame event" : "timer");
        clearField();
        Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
        self->currentAttackType = "cBuff";
        self->currentAttackRangeY = 1;
        self->setBuff(17);
        EXPECT_EQ(self->specialState, 17);
        if (byFrame)
            self->setActionResume();
        else
            seconds(1.2f);
        EXPECT_EQ(self->specialState, 0);
        EXPECT_EQ(self->skillBuffEffect, nullptr);
    }

    // This one never enters the state; his effect comes straight from setBuffEffect(). The resume
    // must therefore find nothing to end and leave the effect standing.
    Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
    self->setBuffEffect("sBuff");
    ASSERT_NE(self->skillBuffEffect, nullptr);
    self->setActionResume();
    EXPECT_NE(self->skillBuffEffect, nullptr);
}

TEST_F(CompanionsTest, MaskRoutine)
{
    enum class Foe
    {
        Fighter,
        Creep,
        Tower,
        CreepAndFighter, // a creep 20 to the right, a fighter 20 to the left
        None
    };
    struct Row
    {
        const char* what;
        const char* mask;
        Foe foe;
        float dx;
        bool s1;
        Decision expected;
        int def = 0;
        bool busy = false; // in the middle of a skill
    };
    // Skill 1 strikes from 90 but at 97 the mask walks. The normal attack is used at 48 against a
    // fighter and at 32 against a tower, while a tower at 40 is walked to. A DEF of 5000 holds
    // skill 1 back even when it is ready.
    const Row rows[] = {
        {"Glemor goes for the creep first", "MaskGlemor", Foe::CreepAndFighter, 20, false, attacks(NAttack)},
        {"Wislen goes for the fighter first", "MaskWislen", Foe::CreepAndFighter, 20, false, attacks(NAttack)},
        {"skill 1 from 90 without closing in", "MaskVuldro", Foe::Fighter, 90, true, attacks(Skill1)},
        {"skill 1 cooling down: walks in from 90", "MaskVuldro", Foe::Fighter, 90, false, {Move::Approach}},
        {"within 48: the normal attack", "MaskVuldro", Foe::Fighter, 48, false, attacks(NAttack)},
        {"97 away: walks", "MaskVuldro", Foe::Fighter, 97, true, {Move::Approach}},
        {"skill 1 waits for a soft target", "MaskWislen", Foe::Creep, 40, true, attacks(NAttack), 5000},
        {"busy within 48: turns to the fighter all the same", "MaskVuldro", Foe::Fighter, -30, true, attacks(NAttack),
         0, true},
        {"a tower within 32: the normal attack", "MaskGlemor", Foe::Tower, 32, true, attacks(NAttack)},
        {"a tower 40 away: walks", "MaskGlemor", Foe::Tower, 40, true, {Move::Approach}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        // A mask without a master only stands, so each row needs one; 500 away he is well clear of
        // the distances under test.
        Dummy* master = hero<Dummy>("Threlmo", Group::Edrevan, kHome + engine::Vec2{-500, 0});
        Mask* self = minion<Mask>(*master, r.mask, Role::Feldrim, kHome);
        self->isSkill1Ready = r.s1;
        if (r.busy)
            self->state = State::SAttack;
        CharacterBase* expectedTarget = nullptr;
        switch (r.foe) {
        case Foe::Fighter:
            expectedTarget = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{r.dx, 0});
            break;
        case Foe::Creep:
            expectedTarget = creep(r.dx);
            break;
        case Foe::Tower:
            expectedTarget = tower(r.dx);
            break;
        case Foe::CreepAndFighter: {
            // Both stand 20 away, so distance can't decide and the target shows the mask's own
            // preference.
            Flog* near = creep(r.dx);
            Dummy* other = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{-r.dx, 0});
            expectedTarget = std::string(r.mask) == "MaskGlemor" ? static_cast<CharacterBase*>(near) : other;
            break;
        }
        case Foe::None:
            break;
        }
        if (expectedTarget)
            expectedTarget->def = r.def;
        self->perform();
        EXPECT_EQ(self->lastDecision, r.expected);
        EXPECT_EQ(self->mainTarget.get(), expectedTarget);
        if (r.expected.move == Move::Approach) {
            EXPECT_EQ(self->state, State::Walk);
        }
        // While busy, the decision is recorded but the running skill keeps its state, and the mask
        // only turns. The fighter is at -30, so charFlip true means facing left.
        if (r.busy) {
            EXPECT_TRUE(self->charFlip);
            EXPECT_EQ(self->state, State::SAttack);
        }
    }
}

// With nothing in reach a mask marches on, never back to its master; without a master it stands.
TEST_F(CompanionsTest, MaskMarchesOnAndStandsWithoutMaster)
{
    Dummy* master = hero<Dummy>("Threlmo", Group::Edrevan, kHome + engine::Vec2{-500, 0});
    Mask* self = minion<Mask>(*master, "MaskWislen", Role::Feldrim, kHome);
    self->perform();
    EXPECT_EQ(self->state, State::Walk);
    // The master is 500 to the left, so a positive velocity leads away from him.
    EXPECT_GT(self->velocity.x, 0);

    Mask* alone = hero<Mask>("MaskGlemor", Group::Edrevan, kHome);
    alone->role = Role::Feldrim;
    // It starts out walking and gets a creep 20 away, so Idle at the end proves that it was
    // stopped and did not go for the target.
    alone->state = State::Walk;
    creep(20);
    alone->perform();
    EXPECT_EQ(alone->state, State::Idle);
    alone->dealloc();
    EXPECT_FALSE(containsUnit(battle->heroes, alone));
}

// A mask leaves when its time is up and with its master's removal; its routine runs meanwhile.
TEST_F(CompanionsTest, MasksLeaveOnTheirTimeAndWithTheirMaster)
{
    QuietLog quiet;
    Threlmo* self = hero<Threlmo>("Threlmo", Group::Edrevan, kHome);
    self->specialStateCount = 2;
    creep(150);
    // The argument is the mask's lifetime in seconds, and 0 sets no limit: the first mask goes
    // within the 1.5 seconds played, the second stays.
    self->setClone(1);
    self->setClone(0);
    ASSERT_EQ(self->monsterArray.size(), 2u);
    // Weak, because a mask that leaves may be destroyed with its last owner; the pointer then
    // reads null, which the check below accepts as gone.
    engine::Weak<CharacterBase> timed = self->monsterArray.front().get();
    engine::Weak<CharacterBase> lasting = self->monsterArray.back().get();
    seconds(1.5f);
    EXPECT_TRUE(!timed || !containsUnit(battle->heroes, timed.get()));
    EXPECT_EQ(self->monsterArray.size(), 1u);
    ASSERT_TRUE(lasting);
    EXPECT_NE(lasting->mainTarget, nullptr); // it went for the creep
    // The remaining mask has no time limit, so here it is the master's removal that takes it off
    // the field.
    self->dealloc();
    EXPECT_TRUE(self->monsterArray.empty());
    EXPECT_FALSE(containsUnit(battle->heroes, lasting.get()));
}
