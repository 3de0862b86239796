#include "CompanionsFixture.h"

#include <vector>

// Tolvey and Plomvar with their companions: the fighter's rows, the companion form and the rally with every end,
// and the companion's own routine.

namespace {

using enum ABType;

struct Case
{
    const char* what;
    Situation s;
    Decision expected;
    int bonus = 0;     // the rally's bonus on the normal attack
    float creepAt = 0; // dx of an enemy creep; 0 for none
    float towerAt = 0; // dx of an enemy tower; 0 for none
};

constexpr Locks kNormalLocks{false, true, true, false, false};
constexpr Locks kFormLocks{true, false, false, false, false};

} // namespace

TEST_F(CompanionsTest, TolveyRows)
{
    const Case cases[] = {
        {"normal form: skill 1 at any distance", {.dx = 250, .s1 = true, .armored = true}, attacks(Skill1)},
        {"companion form: no skill 1", {.dx = 20, .s1 = true}, attacks(NAttack)},
        {"ultimate 2 closes in to 32", {.dx = 60, .u2 = true}, {Move::Approach}},
        {"ultimate 2 closes in with the speed-up gear", {.dx = 60, .u2 = true, .speedUp = true}, {Move::Approach}},
        {"close range: closes in with the speed-up gear", {.dx = 60, .speedUp = true}, {Move::Approach}},
        {"ultimate 2 on a steady target", {.dx = 20, .u2 = true}, attacks(Skill5)},
        {"ultimate 2 waits for a knocked-down target",
         {.dx = 20, .u2 = true, .targetState = State::KnockDown},
         attacks(NAttack)},
        {"ultimate 1 at any distance", {.dx = 200, .u1 = true}, attacks(Skill4)},
        {"no ultimate 1 while the rally's bonus is on", {.dx = 20, .u1 = true}, attacks(NAttack), 360},
        {"skill 3 in the companion form above half HP",
         {.dx = 20, .s3 = true, .enemyHP = 6000, .hpShare = 0.6f},
         attacks(Skill3)},
        {"no skill 3 at exactly half HP", {.dx = 20, .s3 = true, .enemyHP = 5000, .hpShare = 0.5f}, attacks(NAttack)},
        {"no skill 3 in the normal form", {.dx = 20, .s3 = true, .armored = true}, attacks(NAttack)},
        {"outmatched: retreats", {.dx = 40, .enemyHP = 20000}, {Move::StepBack}},
        {"behind in towers: the fighter and the creep are passed over",
         {.dx = 20, .towerDiff = -1},
         {Move::NoTarget},
         0,
         10},
        {"behind in towers but ultimate 1 ready: takes the fighter on",
         {.dx = 20, .u1 = true, .towerDiff = -1},
         attacks(Skill4)},
        {"lane: skill 1 in the normal form", {.s1 = true, .armored = true, .noFoe = true}, attacks(Skill1), 0, 10},
        {"lane: skill 3 on a tower in the companion form", {.s3 = true, .noFoe = true}, attacks(Skill3), 0, 0, 10},
        {"lane: not on a creep", {.s3 = true, .noFoe = true}, attacks(NAttack), 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Tolvey* self = place<Tolvey>(c.s, "Tolvey");
        self->formAttackBonus = c.bonus;
        if (c.creepAt != 0)
            creep(c.creepAt);
        if (c.towerAt != 0)
            tower(c.towerAt);
        self->perform();
        EXPECT_EQ(self->lastDecision, c.expected);
        if (c.s.speedUp) {
            EXPECT_FALSE(self->isGear00Ready); // used on the way in
        }
    }
}

TEST_F(CompanionsTest, NormalFormSkill1IsUsedWithoutTurning)
{
    Tolvey* self = place<Tolvey>({.dx = -200, .s1 = true, .armored = true}, "Tolvey");
    giveAttacks(*self);
    self->perform();
    EXPECT_EQ(self->lastDecision, attacks(Skill1));
    EXPECT_FALSE(self->charFlip);
    EXPECT_EQ(self->state, State::SAttack);
}

// Every end of the companion form gives the normal form back: the frame event, the companion leaving and the
// fighter's death; the player's skill buttons follow.
TEST_F(CompanionsTest, CompanionFormEndsEveryWay)
{
    enum class End
    {
        Frame,
        CompanionLeaves,
        Death
    };
    for (End end : {End::Frame, End::CompanionLeaves, End::Death}) {
        SCOPED_TRACE(static_cast<int>(end));
        clearField();
        Tolvey* self = hero<Tolvey>("Tolvey", Group::Edrevan, kHome);
        giveFrames(*self);
        self->isArmored = true;
        makePlayer(*self);
        self->tryLockSkillButton();
        EXPECT_EQ(locks(), kNormalLocks);
        Bostrel* companion = minion<Bostrel>(*self, "Bostrel", Role::Clone, kHome + engine::Vec2{32, -1});

        self->specialState = CompanionCaller::kCompanionForm;
        self->changeAction();
        EXPECT_EQ(locks(), kFormLocks);
        EXPECT_FALSE(self->isArmored);
        EXPECT_EQ(moves(*self), kSpecialMoves);
        EXPECT_EQ(self->specialState, 0);

        switch (end) {
        case End::Frame:
            self->setActionResume();
            break;
        case End::CompanionLeaves:
            companion->dealloc();
            EXPECT_TRUE(self->monsterArray.empty());
            break;
        case End::Death:
            self->dead();
            break;
        }
        EXPECT_EQ(locks(), kNormalLocks);
        EXPECT_TRUE(self->isArmored);
        EXPECT_EQ(moves(*self), kNormalMoves);
    }
}

// The lock waits for the HUD; a load after the HUD was built (Plomvar's transformation) queues one that never runs.
TEST_F(CompanionsTest, SkillLocksWaitForTheHUD)
{
    QuietLog quiet;
    Tolvey* tolvey = hero<Tolvey>("Tolvey", Group::Edrevan, kHome);
    makePlayer(*tolvey);
    tolvey->setID("Tolvey", Role::Player, Group::Edrevan);
    EXPECT_TRUE(tolvey->isArmored);
    EXPECT_EQ(locks(), (Locks{}));
    battle->invokeAllCallbacks();
    EXPECT_EQ(locks(), kNormalLocks);

    hud->skill2Button->unLock();
    hud->skill3Button->unLock();
    // Made and loaded once the HUD is built: its lock stays queued.
    Plomvar* plomvar = hero<Plomvar>("Plomvar", Group::Edrevan, kHome);
    plomvar->role = Role::Player;
    battle->currentPlayer = plomvar;
    plomvar->setID("BlackPlomvar", Role::Player, Group::Edrevan);
    EXPECT_TRUE(plomvar->isArmored) << "a caller without its companion out stands in its normal form, any name";
    EXPECT_EQ(locks(), (Locks{}));
}

// The rally through the core's buff event: the bonus once however often it is renewed, skill 2 for the companions
// of the fighter's own kind only, and back on its timer or with the companion form.
TEST_F(CompanionsTest, RallyGivesBackExactlyWhatItAdded)
{
    for (bool endedByFrame : {false, true}) {
        SCOPED_TRACE(endedByFrame ? "ended with the companion form" : "ended on its timer");
        clearField();
        Tolvey* self = hero<Tolvey>("Tolvey", Group::Edrevan, kHome);
        giveFrames(*self);
        self->setNAttackValue(1000);
        Bostrel* companion = minion<Bostrel>(*self, "Bostrel", Role::Clone, kHome + engine::Vec2{32, 0});
        Dummy* other = minion<Dummy>(*self, "Wintrel", Role::Feldrim, kHome + engine::Vec2{-32, 0});

        self->currentAttackType = "cBuff";
        self->currentAttackRangeY = 2; // seconds
        self->setBuff(CompanionCaller::kRally);
        EXPECT_EQ(self->getNAttackValue(), 1360u);
        EXPECT_EQ(entryOf(self->nAttackAction.get()), 16);
        EXPECT_EQ(companion->state, State::SAttack);
        EXPECT_EQ(other->state, State::Idle);
        self->setBuff(CompanionCaller::kRally);
        EXPECT_EQ(self->getNAttackValue(), 1360u);

        if (endedByFrame) {
            self->setActionResume();
            EXPECT_EQ(entryOf(self->nAttackAction.get()), 7);
        }
        seconds(2.2f);
        EXPECT_EQ(self->getNAttackValue(), 1000u);
        EXPECT_EQ(self->formAttackBonus, 0);
        EXPECT_EQ(self->specialState, 0);
        // On its timer the rally leaves the companion form's attack.
        EXPECT_EQ(entryOf(self->nAttackAction.get()), endedByFrame ? 7 : 19);
    }
}

// The buff's timer never ends Tolvey's companion form; Plomvar's only restarts the idle action.
TEST_F(CompanionsTest, TimerNeverEndsTheCompanionForm)
{
    const auto check = [this]<class T>(T* self) {
        giveFrames(*self);
        self->currentAttackType = "cBuff";
        self->currentAttackRangeY = 1;
        self->setBuff(CompanionCaller::kCompanionForm);
        seconds(1.2f);
        EXPECT_FALSE(self->isArmored);
        EXPECT_EQ(moves(*self), kSpecialMoves);
        EXPECT_EQ(self->specialState, 0);
    };
    check(hero<Tolvey>("Tolvey", Group::Edrevan, kHome));
    clearField();
    check(hero<Plomvar>("Plomvar", Group::Edrevan, kHome));
}

// The companion's own state: its bonus once, its moves, and all of it back on the timer.
TEST_F(CompanionsTest, CompanionStateAddsItsBonusOnce)
{
    Tolvey* master = hero<Tolvey>("Tolvey", Group::Edrevan, kHome);
    WhitePlomvar* companion = minion<WhitePlomvar>(*master, "WhitePlomvar", Role::Clone, kHome);
    giveFrames(*companion);
    companion->setNAttackValue(500);
    companion->state = State::NAttack;
    companion->currentAttackType = "cBuff";
    companion->currentAttackRangeY = 1;
    companion->setBuff(17);
    companion->setBuff(17);
    EXPECT_EQ(companion->getNAttackValue(), 860u);
    EXPECT_EQ(moves(*companion), kSpecialMoves);
    EXPECT_EQ(companion->state, State::Idle); // a normal attack under way gives way to the new idle
    seconds(1.2f);
    EXPECT_EQ(companion->getNAttackValue(), 500u);
    EXPECT_EQ(moves(*companion), kNormalMoves);
}

// The "setClone" event makes the companion through the fighter; when its time is up it leaves, and the fighter
// leaves its companion form with it.
TEST_F(CompanionsTest, CompanionMadeByTheEventLeavesOnItsTime)
{
    QuietLog quiet;
    Tolvey* self = hero<Tolvey>("Tolvey", Group::Edrevan, kHome);
    giveFrames(*self);
    self->specialState = CompanionCaller::kCompanionForm;
    self->changeAction();
    self->setClone(2);
    ASSERT_EQ(self->monsterArray.size(), 1u);
    auto* companion = dynamic_cast<Bostrel*>(self->monsterArray.front().get());
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->role, Role::Clone);
    EXPECT_TRUE(companion->isArmored);
    EXPECT_EQ(companion->getMaster(), self);
    EXPECT_TRUE(containsUnit(battle->heroes, companion));
    seconds(2.2f);
    EXPECT_TRUE(self->monsterArray.empty());
    EXPECT_FALSE(containsUnit(battle->heroes, companion));
    EXPECT_TRUE(self->isArmored);
    EXPECT_EQ(moves(*self), kNormalMoves);
}

// The companion's routine: leash, marching on, the master's skill 2 and its own normal attack.
TEST_F(CompanionsTest, CompanionRoutine)
{
    struct Row
    {
        const char* what;
        float masterDx;     // master minus companion
        float foeDx;        // enemy fighter minus companion; 0 for none
        bool creep = false; // the enemy is a creep instead
        bool aiMaster = true;
        State expectMaster = State::Idle;
        State expectSelf = State::Idle;
        float walkX = 0; // the sign of the companion's walk; 0 when it does not walk
    };
    const Row rows[] = {
        {"master 240 away: fights on", -240, 10, false, false, State::Idle, State::NAttack},
        {"master 241 away: walks back", -241, 10, false, false, State::Idle, State::Walk, -1},
        {"nothing to fight, master 224 away: marches on", -224, 0, false, true, State::Idle, State::Walk, 1},
        {"nothing to fight, master 225 away: walks to it", -225, 0, false, true, State::Idle, State::Walk, -1},
        {"an AI master casts skill 2", 0, 48, false, true, State::SAttack, State::Idle},
        {"a human master does not: the normal attack", 0, 48, false, false, State::Idle, State::NAttack},
        {"a creep gets the normal attack", 0, 20, true, true, State::Idle, State::NAttack},
        {"49 away: closes in", 0, 49, false, true, State::Idle, State::Walk, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        Dummy* master = hero<Dummy>("Tolvey", Group::Edrevan, kHome + engine::Vec2{r.masterDx, 0});
        master->isAIDriven = r.aiMaster;
        giveAttacks(*master);
        Bostrel* self = minion<Bostrel>(*master, "Bostrel", Role::Clone, kHome);
        if (r.foeDx != 0) {
            if (r.creep)
                creep(r.foeDx);
            else
                hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{r.foeDx, 0});
        }
        self->perform();
        EXPECT_EQ(master->state, r.expectMaster);
        EXPECT_EQ(self->state, r.expectSelf);
        if (r.walkX != 0) {
            EXPECT_GT(self->velocity.x * r.walkX, 0);
        }
    }
}

// A companion without a master stands, and leaves the battle safely.
TEST_F(CompanionsTest, CompanionWithoutMasterStandsAndLeavesSafely)
{
    Bostrel* self = hero<Bostrel>("Bostrel", Group::Edrevan, kHome);
    self->role = Role::Clone;
    self->state = State::Walk;
    hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{20, 0});
    self->perform();
    EXPECT_EQ(self->state, State::Idle);
    EXPECT_EQ(self->mainTarget, nullptr);
    self->dealloc();
    EXPECT_FALSE(containsUnit(battle->heroes, self));
}
