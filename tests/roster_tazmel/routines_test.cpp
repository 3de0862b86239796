/*
 * Runs the three routines as plain functions on a fighter placed in a described situation and
 * compares the decision it leaves in `lastDecision`. The row tests feed tables through `check`,
 * which calls `run` on a fresh field per row, so no row depends on an earlier one. The lane rows
 * replace the enemy fighter with a creep or a tower. The last two tests go through `perform`,
 * `doAI` and `aiCallback` instead, because purchases and the binding of a routine to a name do not
 * show in a direct call.
 */
#include "TazmelFixture.h"

#include <functional>

// The family's three routines, row by row, and which routine a name binds.

namespace {

using enum ABType;

using namespace decisions;

// Not the same as `Move::StepBack`: this is the answer to a fighter nearer than 32 while certain
// skills are ready, `StepBack` the retreat from an outmatching one. Row texts say "steps back" for
// both, so go by the expected value.
constexpr Decision kStepAway{Move::StepAside};
constexpr Decision kTrap{Move::Attack, GearItem};

// The unnamed namespace keeps this type local to the file; the minion tests have a `Case` with
// other members, and the two must not meet at link time.
struct Case
{
    const char* what;
    Situation s;
    Decision expected;
    // Last and defaulted, so that only rows about gear 3 have to name it.
    bool trapReady = false;
};

using Routine = void (*)(RosterFighter&);

} // namespace

class TazmelRoutineTest : public TazmelTest
{
protected:
    // The fighter is called "Tazmel" whichever routine runs: the routine passed in decides, not
    // one bound to the name.
    Decision run(Routine routine, const Case& c)
    {
        clearField();
        Tazmel* self = place<Tazmel>(c.s, "Tazmel");
        self->isGear03Ready = c.trapReady;
        routine(*self);
        // Kept so that a test can look at the fighter after the routine, as the gear 3 check does.
        last = self;
        return self->lastDecision;
    }

    void check(Routine routine, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(run(routine, c), c.expected);
        }
    }
};

// Rows "in the state" set `armored`. The distances form bands: with skill 1 ready, 20 steps aside
// and 32 or 40 strikes; 100 is still outside 96 x 32 and walks in; 128 is left to the lane, which
// is empty here and gives `kNoTarget`. A defence of 5000 rules out ultimate 1, while ultimate 2 is
// used even against 9000.
TEST_F(TazmelRoutineTest, BaseRows)
{
    check(
        tazmel::baseRoutine,
        {
            {"ultimate 2 at any distance", {.dx = 250, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
            {"skill 2 at any distance", {.dx = 250, .s2 = true}, attacks(Skill2)},
            {"ultimate 2 and skill 2 not in the state",
             {.dx = 250, .s2 = true, .u2 = true, .armored = true},
             kNoTarget},
            {"far skills 1 and 3 are not used", {.dx = 250, .s1 = true, .s3 = true}, kNoTarget},
            {"outmatched near: steps back", {.dx = 100, .enemyHP = 13001}, {Move::StepBack}},
            {"outmatched far: stands", {.dx = 200, .enemyHP = 13001}, {Move::Stand}},
            {"no retreat in the state", {.dx = 100, .enemyHP = 13001, .armored = true}, kApproach},
            {"close range walks into 96 x 32", {.dx = 100}, kApproach},
            {"nearer than 32 with skill 1: steps back", {.dx = 20, .s1 = true}, kStepAway},
            {"nearer than 32 with ultimate 1 ready", {.dx = 20, .u1 = true}, kStepAway},
            {"nearer than 32 with skill 3: steps back", {.dx = 20, .s3 = true}, kStepAway},
            {"32 away with skill 1: no step back", {.dx = 32, .s1 = true}, attacks(Skill1)},
            {"ultimate 1 from 40", {.dx = 40, .s1 = true, .s3 = true, .u1 = true}, attacks(Skill4)},
            {"a hard target: no ultimate 1", {.dx = 40, .u1 = true, .targetDEF = 5000}, attacks(NAttack)},
            {"gear 3 before skills 3 and 1", {.dx = 40, .s1 = true, .s3 = true}, kTrap, true},
            {"skill 3 before skill 1", {.dx = 40, .s1 = true, .s3 = true}, attacks(Skill3)},
            {"skill 1", {.dx = 40, .s1 = true}, attacks(Skill1)},
            {"in the state: the normal attack", {.dx = 40, .s1 = true, .u1 = true, .armored = true}, attacks(NAttack)},
            {"in the state: gear 3 still", {.dx = 40, .armored = true}, kTrap, true},
            {"128 away with nothing: the lane", {.dx = 128, .s1 = true}, kNoTarget},
        });
    // Gear 3 is used where the fighter stands, and is spent.
    Case trap{"", {.dx = -40}, kTrap, true};
    run(tazmel::baseRoutine, trap);
    // The routine itself must clear the flag, or gear 3 would be chosen again on the next tick.
    EXPECT_FALSE(last->isGear03Ready);
}

// Differs from the base rows in three ways: skill 3 works at 250, a hard target stops skills 3 and
// 1, and at 20 a ready ultimate 1 strikes where the base routine steps aside.
TEST_F(TazmelRoutineTest, SageRows)
{
    check(tazmel::sageRoutine,
          {
              {"skill 3 at any distance", {.dx = 250, .s3 = true}, attacks(Skill3)},
              {"skill 3 on a hard target: no", {.dx = 250, .s3 = true, .targetDEF = 5000}, kNoTarget},
              {"skill 2 before skill 3", {.dx = 250, .s2 = true, .s3 = true}, attacks(Skill2)},
              {"outmatched: steps back", {.dx = 100, .enemyHP = 13001}, {Move::StepBack}},
              {"nearer than 32 only skill 1 steps back", {.dx = 20, .u1 = true}, attacks(Skill4)},
              {"nearer than 32 with skill 1", {.dx = 20, .s1 = true}, kStepAway},
              {"gear 3 before skill 1", {.dx = 40, .s1 = true}, kTrap, true},
              {"skill 1 from 40", {.dx = 40, .s1 = true}, attacks(Skill1)},
              {"skill 1 on a hard target: the normal attack",
               {.dx = 40, .s1 = true, .targetDEF = 5000},
               attacks(NAttack)},
          });
}

// Here skill 1 too reaches 250, and close range begins at 32 instead of 96, so a fighter 40 away
// is walked to and one 20 away is struck.
TEST_F(TazmelRoutineTest, ZelvaneRows)
{
    check(tazmel::zelvaneRoutine,
          {
              {"ultimate 2 first", {.dx = 250, .s2 = true, .u2 = true}, attacks(Skill5)},
              {"skill 2 before skill 3", {.dx = 250, .s2 = true, .s3 = true}, attacks(Skill2)},
              {"skill 1 at any distance", {.dx = 250, .s1 = true}, attacks(Skill1)},
              {"skill 1 on a hard target: no", {.dx = 250, .s1 = true, .targetDEF = 5000}, kNoTarget},
              {"skill 3 before skill 1", {.dx = 250, .s1 = true, .s3 = true}, attacks(Skill3)},
              {"outmatched: steps back", {.dx = 100, .enemyHP = 13001}, {Move::StepBack}},
              {"close range walks into 32 x 32", {.dx = 40}, kApproach},
              {"ultimate 1 within 32", {.dx = 20, .u1 = true}, attacks(Skill4)},
              {"ultimate 1 ready from afar: the lane", {.dx = 200, .u1 = true}, kNoTarget},
              {"in the state: only the normal attack",
               {.dx = 20, .s1 = true, .s2 = true, .u1 = true, .armored = true},
               attacks(NAttack)},
          });

    // A used gear 3 goes on into the lane in the same tick.
    clearField();
    Tazmel* self = place<Tazmel>({.dx = 40}, "ZelvaneTazmel");
    self->isGear03Ready = true;
    Flog* near = creep(20);
    tazmel::zelvaneRoutine(*self);
    EXPECT_FALSE(self->isGear03Ready);
    // The creep at 20 is the target although a fighter stands at 40, which shows that the lane
    // part ran after gear 3 was used.
    EXPECT_EQ(self->mainTarget.get(), near);
    EXPECT_EQ(self->lastDecision, attacks(NAttack));
    // In the other routines gear 3 ends the tick.
    clearField();
    self = place<Tazmel>({.dx = 40}, "Tazmel");
    self->isGear03Ready = true;
    // The creep is there to be ignored: had the routine gone on into the lane, the decision would
    // be an attack on it and not `kTrap`.
    creep(20);
    tazmel::baseRoutine(*self);
    EXPECT_EQ(self->lastDecision, kTrap);
}

// Base and sage use skill 2 on creeps and towers alike; zelvane uses skill 1 on creeps only.
TEST_F(TazmelRoutineTest, LaneRows)
{
    struct LaneCase
    {
        const char* what;
        Routine routine;
        Situation s;
        // False puts a tower there instead.
        bool creepTarget;
        Decision expected;
    };
    const LaneCase cases[] = {
        {"base: skill 2 on a creep", tazmel::baseRoutine, {.s1 = true, .s2 = true}, true, attacks(Skill2)},
        {"base: skill 2 on a tower", tazmel::baseRoutine, {.s2 = true}, false, attacks(Skill2)},
        {"base: skill 1 is not a lane skill", tazmel::baseRoutine, {.s1 = true}, true, attacks(NAttack)},
        {"base in the state: the normal attack",
         tazmel::baseRoutine,
         {.s2 = true, .armored = true},
         false,
         attacks(NAttack)},
        {"sage: skill 2 on a tower", tazmel::sageRoutine, {.s2 = true}, false, attacks(Skill2)},
        {"zelvane: skill 1 on a creep", tazmel::zelvaneRoutine, {.s1 = true, .s2 = true}, true, attacks(Skill1)},
        {"zelvane: skill 2 on a tower", tazmel::zelvaneRoutine, {.s1 = true, .s2 = true}, false, attacks(Skill2)},
        {"zelvane: skill 1 never on a tower", tazmel::zelvaneRoutine, {.s1 = true}, false, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Situation s = c.s;
        // Set here for every row, on a copy because the table is const; a fighter in reach could
        // take the decision before the lane part.
        s.noFoe = true;
        Tazmel* self = place<Tazmel>(s, "Tazmel");
        if (c.creepTarget)
            creep(20);
        else
            tower(20);
        c.routine(*self);
        EXPECT_EQ(self->lastDecision, c.expected);
    }
}

TEST_F(TazmelRoutineTest, BuysGear3ThenGear7ThenGear2)
{
    using enum GearType;
    clearField();
    Tazmel* self = place<Tazmel>({.noFoe = true}, "Tazmel");
    self->coinValue = 5000u;
    for (int i = 0; i < 3; ++i)
        self->perform();
    // Comparing the whole list checks the order and also that nothing else was bought.
    EXPECT_EQ(self->gearArray, (std::vector{Gear03, Gear07, Gear02}));
}

// A form's routine runs from its transformation (`setID` with the new name) until the next `doAI` (the battle
// start or a rebirth), which binds the base routine whatever the name.
TEST_F(TazmelRoutineTest, TheNameBindsItsRoutineUntilTheNextRebirth)
{
    // Skill 3 far away tells the sage routine, skill 1 far away the zelvane one; the base routine uses neither.
    const Situation far3{.dx = 250, .s3 = true};
    const Situation far1{.dx = 250, .s1 = true};
    struct Binding
    {
        const char* name;
        Situation s;
        Decision afterSetID;
    };
    // `far3` with `kNoTarget` rules out both other routines, since each uses skill 3 at 250.
    const Binding bindings[] = {
        {"Tazmel", far3, kNoTarget},
        {"SageTazmel", far3, attacks(Skill3)},
        {"ZelvaneTazmel", far1, attacks(Skill1)},
        {"MorlaskBaryon", far3, kNoTarget},
        {"Dastenor", far3, kNoTarget},
        {"Liventh", far3, attacks(Skill3)},
        {"LiventhRogue", far1, attacks(Skill1)},
    };
    for (const Binding& b : bindings) {
        SCOPED_TRACE(b.name);
        clearField();
        const bool liventh =
            std::string(b.name).find("Liventh") != std::string::npos || std::string(b.name) == "Dastenor";
        RosterFighter* self = liventh ? static_cast<RosterFighter*>(place<Liventh>(b.s, b.name))
                                      : static_cast<RosterFighter*>(place<Tazmel>(b.s, b.name));
        // The battle start: the base routine.
        self->doAI();
        self->aiCallback();
        // Holds for every name, "SageTazmel" and "Liventh" included, as `doAI` ignores the name.
        EXPECT_EQ(self->lastDecision, kNoTarget);
        // A transformation into the name: its unit file loads and `setID` binds its routine.
        self->setID(b.name, Role::Com, Group::Edrevan);
        // The situation is unchanged since the last call, so a different decision can only come
        // from the routine `setID` bound.
        self->aiCallback();
        EXPECT_EQ(self->lastDecision, b.afterSetID);
        // The rebirth binds the base routine again.
        self->doAI();
        self->aiCallback();
        EXPECT_EQ(self->lastDecision, kNoTarget);
    }
}
