/*
 * Checks the order and the limits of the common rows on a single class, first against an enemy
 * fighter, then in the lane, then while busy or controlled. Most rows go through
 * decide<Gromdle>(), whose callback changes the battle before the decision is made. The busy case
 * places its units by hand because it also has to read the fighter's target and state afterwards.
 */
#include "RosterFixture.h"

#include "roster/pattern/PatternFighters.h"

// The common pattern, on Gromdle, which follows it exactly.

namespace {

using enum ABType;

using namespace decisions;

using Case = DecisionCase;

} // namespace

TEST_F(RosterTest, PatternFighterRowsInTheirOrder)
{
    // Rows with several skills ready show which one wins, and pairs of rows fix a limit from both
    // sides. At 96 by 32 skill 3 is cast, at 96.5 the fighter walks. An enemy of 13000 HP is a
    // deficit of exactly 3000 and is fought; one more point makes the fighter step back at 20 but
    // stand at 200.
    const Case cases[] = {
        {"ultimate 1 at any distance", {.dx = 250, .u1 = true}, attacks(Skill4)},
        {"DEF 4999 passes the gate", {.dx = 250, .u1 = true, .targetDEF = 4999}, attacks(Skill4)},
        {"skill 3 at the window's corner", {.dx = 96, .dy = 32, .s3 = true}, attacks(Skill3)},
        {"skill 3 just outside walks in", {.dx = 96.5f, .s3 = true}, kApproach},
        {"skill 2 ahead of skill 1", {.dx = 90, .s1 = true, .s2 = true}, attacks(Skill2)},
        // DEF 5000 fails every gate: no closing in to 32 with skill 2 ready, the normal attack from where it stands.
        {"hard target, skill 2 ready",
         {.dx = 60, .s1 = true, .s2 = true, .u1 = true, .targetDEF = 5000},
         attacks(NAttack)},
        {"no skill 2: closes in to 32", {.dx = 60, .s1 = true}, kApproach},
        {"skill 1 within 32", {.dx = 30, .s1 = true}, attacks(Skill1)},
        {"ultimate 2 within 32", {.dx = 30, .s1 = true, .u2 = true}, attacks(Skill5)},
        {"ultimate 2 skips an armoured target",
         {.dx = 30, .s1 = true, .u2 = true, .targetArmored = true},
         attacks(Skill1)},
        {"power deficit of exactly 3000 fights on", {.dx = 20, .enemyHP = 13000}, attacks(NAttack)},
        {"deficit of 3001 near: steps back", {.dx = 20, .enemyHP = 13001}, {Move::StepBack}},
        {"deficit of 3001 far: stands", {.dx = 200, .enemyHP = 13001}, {Move::Stand}},
        {"healing never retreats", {.dx = 20, .enemyHP = 30000, .healing = true}, attacks(NAttack)},
        {"128 or more with nothing usable: the lane", {.dx = 128}, kNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Gromdle>(c.s), c.expected);
    }
}

TEST_F(RosterTest, PatternLaneRows)
{
    struct LaneCase
    {
        const char* what;
        Situation s;
        bool defending;
        float creepAt; // 0: no creep
        float towerAt; // 0: no tower
        Decision expected;
    };
    // Skills 1 and 2 are both ready in the first two rows, so the defending flag alone decides
    // between them. Against a tower neither is used, even while defending.
    const LaneCase cases[] = {
        {"skill 2 on a creep while defending", {.s1 = true, .s2 = true}, true, 20, 0, attacks(Skill2)},
        {"skill 1 on a creep otherwise", {.s1 = true, .s2 = true}, false, 20, 0, attacks(Skill1)},
        {"the normal attack without skills", {}, false, 20, 0, attacks(NAttack)},
        {"walks to a creep out of the window", {.s1 = true}, false, 40, 0, kApproach},
        {"a tower takes the normal attack", {.s1 = true, .s2 = true}, true, 0, 20, attacks(NAttack)},
        {"nothing in reach: marches on", {.s1 = true}, false, 0, 0, kNoTarget},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        Situation s = c.s;
        s.noFoe = true;
        const Decision d = decide<Gromdle>(s, [&] {
            if (c.creepAt > 0)
                creep(c.creepAt);
            if (c.towerAt > 0)
                tower(c.towerAt);
            // Set after the units are placed and before the decision; the flag goes to the whole
            // list, as the callback has no pointer to the fighter.
            for (auto& entry : battle->heroes)
                entry->isDefending = c.defending;
        });
        EXPECT_EQ(d, c.expected);
    }
}

TEST_F(RosterTest, BusyFighterTurnsToTheLaneWhileAnEnemyFighterIsNear)
{
    clearField();
    Gromdle* self = place<Gromdle>({.dx = 20, .s1 = true, .u1 = true}, "Gromdle");
    Flog* minion = creep(100);
    // Set by hand, with no attack running that could end it during the test.
    self->state = State::SAttack;
    self->perform();
    EXPECT_EQ(self->lastDecision, kApproach);
    // The enemy fighter at 20 is nearer and two skills are ready, yet the target must be the creep
    // at 100.
    EXPECT_EQ(self->mainTarget.get(), minion);
    EXPECT_EQ(self->state, State::SAttack); // the walk request does nothing until the skill ends
}

// A fighter held by an enemy's control technique uses neither ultimate and never retreats.
TEST_F(RosterTest, PatternControlledFighterHoldsBackItsUltimatesAndRetreat)
{
    // The first row is the opening row of the common table with control added: the cast from 250
    // becomes no target. In the last, an enemy of 30000 HP is far past the retreat limit and still
    // gets the normal attack.
    const Case cases[] = {
        {"no ultimate 1: the lane", {.dx = 250, .u1 = true}, kNoTarget},
        {"no ultimate 2: skill 1", {.dx = 20, .s1 = true, .u2 = true}, attacks(Skill1)},
        {"no retreat", {.dx = 20, .enemyHP = 30000}, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Gromdle>(c.s, [this] { battle->heroes.front()->isControlled = true; }), c.expected);
    }
}
