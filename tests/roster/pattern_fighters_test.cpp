/*
 * Puts fighter classes into tabled situations and compares the decision each one takes with the
 * expected one. Mostly a case's Situation goes through decide<T>(), whose optional callback adds
 * units or sets flags before the fighter decides. Tests that need the fighter itself afterwards
 * call clearField(), place<T>() and perform() by hand, then read lastDecision, the gear flags or
 * the target. All of them share the fixture's one battle, so a scene played by hand starts from a
 * cleared field, or units of the scene before would take part in the decision.
 */
#include "RosterFixture.h"

#include "roster/pattern/PatternFighters.h"

#include <vector>

// The seven pattern fighters' own rows.

namespace {

using enum ABType;

using namespace decisions;

using Case = DecisionCase;

} // namespace

// Skills 2 and 3 both reach 40 under the buff. Without it the same distance and the same ready
// skills give a walk, and 20 gives the normal attack. A ready ultimate 2 that must wait does not
// block the turn either: on a knocked-down target at 20 the normal attack is used instead.
TEST_F(RosterTest, OlimbreUsesSkills2And3OnFightersOnlyUnderASkillBuff)
{
    const Case cases[] = {
        {"skill 1 at any distance first", {.dx = 250, .s1 = true, .s2 = true, .skillBuffed = true}, attacks(Skill1)},
        {"skill 2 under a buff", {.dx = 40, .s2 = true, .s3 = true, .skillBuffed = true}, attacks(Skill2)},
        {"skill 3 when skill 2 is spent", {.dx = 40, .s3 = true, .skillBuffed = true}, attacks(Skill3)},
        {"no buff: closes in", {.dx = 40, .s2 = true, .s3 = true}, kApproach},
        {"no buff: the normal attack", {.dx = 20, .s2 = true, .s3 = true}, attacks(NAttack)},
        {"no buff and outmatched: retreats", {.dx = 40, .s2 = true, .enemyHP = 20000}, {Move::StepBack}},
        {"ultimate 2 waits for a steady target",
         {.dx = 20, .u2 = true, .targetState = State::KnockDown},
         attacks(NAttack)},
        {"ultimate 2 on a steady target", {.dx = 20, .u2 = true}, attacks(Skill5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Olimbre>(c.s), c.expected);
    }
}

// For skills 1 and 2 being too near matters as much as being too far: with skill 2 ready, 90 steps
// aside, 100 casts and 130 walks in. Skill 3 is the exception, as at 40 it is cast at once with no
// step aside. The rows probe near the ends of the range, not the exact limits.
TEST_F(RosterTest, OrvendalKeepsBetween96And128ForItsRangedSkills)
{
    const Case cases[] = {
        {"90: steps straight back", {.dx = 90, .s2 = true}, {Move::StepAside}},
        {"100: casts", {.dx = 100, .s2 = true}, attacks(Skill2)},
        {"130: walks in", {.dx = 130, .s2 = true}, kApproach},
        {"skill 1 keeps away the same", {.dx = 90, .s1 = true}, {Move::StepAside}},
        {"the window is low: 20 up walks", {.dx = 100, .dy = 20, .s2 = true}, kApproach},
        {"skill 3 up close", {.dx = 40, .s3 = true}, attacks(Skill3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Orvendal>(c.s), c.expected);
    }
}

// The two rows with the gear at 200 differ in ultimate 1 alone: when it is ready the fighter walks
// in for it although skill 1 could be cast from there, so ultimate 1 takes precedence. The last
// row has skill 1 ready and an enemy of 20000 HP, and the retreat must win.
TEST_F(RosterTest, OvrelTakesOnFarFightersOnlyWithTheSpeedUpReady)
{
    const Case cases[] = {
        {"200 away without the gear: the lane", {.dx = 200, .s1 = true, .u1 = true}, kNoTarget},
        {"with the gear: closes in for ultimate 1", {.dx = 200, .s1 = true, .u1 = true, .speedUp = true}, kApproach},
        {"with the gear: skill 1 from where it stands", {.dx = 200, .s1 = true, .speedUp = true}, attacks(Skill1)},
        {"skill 3 only while armoured", {.dx = 40, .s3 = true, .armored = true}, attacks(Skill3)},
        {"skill 3 unarmoured: the normal attack", {.dx = 20, .s3 = true}, attacks(NAttack)},
        {"skill 2 inside 32", {.dx = 20, .s2 = true}, attacks(Skill2)},
        {"retreat comes before skill 1", {.dx = 40, .s1 = true, .enemyHP = 20000}, {Move::StepBack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Ovrel>(c.s), c.expected);
    }
}

// Both low windows are tried with a height offset of 20, which turns the cast into a walk. For
// ultimate 2 the row before it casts from the same 120 at a height of 10, so height alone makes
// the difference.
TEST_F(RosterTest, VenthalorRows)
{
    const Case cases[] = {
        {"ultimate 2 ignores DEF", {.dx = 120, .dy = 10, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"ultimate 2's window is low", {.dx = 120, .dy = 20, .u2 = true}, kApproach},
        {"skill 2 before skill 3", {.dx = 90, .s2 = true, .s3 = true}, attacks(Skill2)},
        {"skill 1's window is low", {.dx = 90, .dy = 20, .s1 = true}, kApproach},
        {"close: the normal attack", {.dx = 20}, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Venthalor>(c.s), c.expected);
    }
}

TEST_F(RosterTest, FiomeldHealsByItsOwnHPAndTrailingSidesGoForTowers)
{
    const Case cases[] = {
        {"below 90 %: skill 1 at any distance", {.dx = -250, .s1 = true, .hpShare = 0.8f}, attacks(Skill1)},
        {"full HP: skill 1 waits", {.dx = 20, .s1 = true}, attacks(NAttack)},
        {"skill 2 within 32", {.dx = 20, .s2 = true, .s3 = true}, attacks(Skill2)},
        {"skill 3 needs over half HP", {.dx = 20, .s3 = true, .enemyHP = 5000, .hpShare = 0.5f}, attacks(NAttack)},
        {"skill 3 with HP", {.dx = 20, .s3 = true, .enemyHP = 6000, .hpShare = 0.6f}, attacks(Skill3)},
        {"hard target: no rush with skill 2", {.dx = 100, .s2 = true, .targetDEF = 5000}, kApproach},
        {"trailing in towers, no ultimate: the lane", {.dx = 20, .s2 = true, .towerDiff = -1}, kNoTarget},
        {"trailing with ultimate 1: fights", {.dx = 20, .u1 = true, .towerDiff = -1}, attacks(Skill4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Fiomeld>(c.s), c.expected);
    }

    // Skill 1 is cast without turning toward a target behind it.
    clearField();
    Fiomeld* healer = place<Fiomeld>({.dx = -250, .s1 = true, .hpShare = 0.8f}, "Fiomeld");
    // Facing gets a known value before the tick, since the check below can only show that
    // perform() left it alone.
    healer->charFlip = false;
    healer->perform();
    EXPECT_FALSE(healer->charFlip);

    // A trailing side ignores fighters and creeps for the nearest tower.
    clearField();
    // A creep at 20 stands much nearer than the tower at 200, so distance alone would pick the
    // creep.
    Fiomeld* raider = place<Fiomeld>({.dx = 20, .s2 = true, .towerDiff = -1}, "Fiomeld");
    creep(20);
    Tower* target = tower(200);
    raider->perform();
    EXPECT_EQ(raider->lastDecision, kApproach);
    // The approach alone would not tell which unit is being walked to, so the target is compared
    // as well.
    EXPECT_EQ(raider->mainTarget.get(), target);
}

// The DEF gate of ultimate 2 closes at exactly 5000: from 280 away, 4999 casts and 5000 leaves no
// target at all. Skill 3 has no such gate and is cast at DEF 9000. The close window shows in the
// last row, where 60 is beyond 48 and the fighter walks.
TEST_F(RosterTest, QuendralRows)
{
    const Case cases[] = {
        {"ultimate 2 at any distance", {.dx = 280, .u2 = true, .targetDEF = 4999}, attacks(Skill5)},
        {"ultimate 2 refused on DEF 5000", {.dx = 280, .u2 = true, .targetDEF = 5000}, kNoTarget},
        {"skill 1 on a free target", {.dx = 200, .s1 = true}, attacks(Skill1)},
        {"skill 1 waits while the target is hurt",
         {.dx = 40, .s1 = true, .targetState = State::Hurt},
         attacks(NAttack)},
        {"skill 2 in its low window", {.dx = 60, .dy = 10, .s2 = true}, attacks(Skill2)},
        {"close: ultimate 1 before skill 3", {.dx = 40, .s3 = true, .u1 = true}, attacks(Skill4)},
        {"close: skill 3 ignores DEF", {.dx = 40, .s3 = true, .targetDEF = 9000}, attacks(Skill3)},
        {"close range window is 48", {.dx = 60}, kApproach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Quendral>(c.s), c.expected);
    }
}

TEST_F(RosterTest, FiomeldCastsSkill1InTheLaneToo)
{
    // The creep at 20 is there to tempt the fighter into attacking; at 80 % HP the healing skill
    // has to come first.
    const Decision d = decide<Fiomeld>({.s1 = true, .hpShare = 0.8f, .noFoe = true}, [this] { creep(20); });
    EXPECT_EQ(d, attacks(Skill1));
}

// Each class buys its own list, one gear a tick, in order.
TEST_F(RosterTest, BuyListsInOrder)
{
    using enum GearType;
    // The unnamed pointer parameter only lets the compiler deduce T, so a null pointer of the
    // right type is enough and is never read.
    const auto buys = [this]<class T>(T*) {
        clearField();
        T* self = place<T>({.noFoe = true}, "Buyer");
        self->coinValue = 5000u;
        for (int i = 0; i < 3; ++i)
            self->perform();
        // The return type is deduced without a reference, so the list is copied out and outlives
        // the next call's clearField().
        return self->gearArray;
    };
    // The parentheses around each vector are needed: the preprocessor does not group by braces and
    // would split the macro's arguments at the commas.
    EXPECT_EQ(buys(static_cast<Gromdle*>(nullptr)), (std::vector{Gear06, Gear05, Gear02}));
    EXPECT_EQ(buys(static_cast<Olimbre*>(nullptr)), (std::vector{Gear00, Gear01, Gear02}));
    EXPECT_EQ(buys(static_cast<Orvendal*>(nullptr)), (std::vector{Gear06, Gear05, Gear07}));
    EXPECT_EQ(buys(static_cast<Ovrel*>(nullptr)), (std::vector{Gear00, Gear01, Gear07}));
    EXPECT_EQ(buys(static_cast<Venthalor*>(nullptr)), (std::vector{Gear06, Gear08, Gear01}));
    EXPECT_EQ(buys(static_cast<Fiomeld*>(nullptr)), (std::vector{Gear00, Gear04, Gear08}));
    EXPECT_EQ(buys(static_cast<Quendral*>(nullptr)), (std::vector{Gear06, Gear01, Gear07}));
}

namespace {

// Names a class as an argument for the generic lambdas below, which use its type and never the
// null pointer itself.
template<class T> constexpr T* kKind = nullptr;

} // namespace

// The openings differ: three classes never call the substitution escape, and Fiomeld never walks home to defend.
TEST_F(RosterTest, OpeningsCallTheirOwnEscapesAndRetreats)
{
    struct Opened
    {
        bool escapes;
        bool defends;
    };
    // Plays two separate scenes for one class, with a new fighter in each, so that the Hurt state
    // and spent gear of the first cannot affect the second.
    const auto opens = [this]<class T>(T*) {
        Opened seen{};
        // Hurt at 40 % HP with the substitution ready, nobody about.
        clearField();
        T* hurt = place<T>({.hpShare = 0.4f, .noFoe = true}, "Fighter");
        hurt->state = State::Hurt;
        hurt->isGear06Ready = true;
        hurt->perform();
        // Using the escape spends the substitution gear, so a cleared ready flag is the sign that
        // it was called.
        seen.escapes = !hurt->isGear06Ready;
        // An intruder deep in the own base while the last tower stands, out of the fighter search's reach.
        clearField();
        T* guard = place<T>({.noFoe = true}, "Fighter");
        guard->isDefending = true;
        hero<Dummy>("Intruder", Group::Dunvorth, {300, 100});
        guard->perform();
        // Move::Retreat is the walk home, distinct from the Move::StepBack of an outmatched
        // fighter.
        seen.defends = guard->lastDecision.move == Move::Retreat;
        return seen;
    };
    // Hides the file's Case alias inside this test, because these rows hold results already played
    // instead of a Situation.
    struct Case
    {
        const char* what;
        Opened seen;
        Opened expected;
    };
    // The scenes run while this array is being built, one class after another; the loop below only
    // compares.
    const Case cases[] = {
        {"Gromdle", opens(kKind<Gromdle>), {true, true}},     {"Olimbre", opens(kKind<Olimbre>), {false, true}},
        {"Orvendal", opens(kKind<Orvendal>), {true, true}},   {"Ovrel", opens(kKind<Ovrel>), {false, true}},
        {"Venthalor", opens(kKind<Venthalor>), {true, true}}, {"Fiomeld", opens(kKind<Fiomeld>), {false, false}},
        {"Quendral", opens(kKind<Quendral>), {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing the two flags one by one lets a failure say which of them differs.
        EXPECT_EQ(c.seen.escapes, c.expected.escapes);
        EXPECT_EQ(c.seen.defends, c.expected.defends);
    }
}

// The rows that say so close in with the speed-up gear first; the others walk.
TEST_F(RosterTest, OnlyTheRowsThatSaySoUseTheSpeedUpToCloseIn)
{
    const auto dashes = [this]<class T>(T*) {
        clearField();
        T* self = place<T>({.dx = 100, .u1 = true, .speedUp = true}, "Fighter");
        self->walkSpeed = 224;
        self->perform();
        // Every class in the table has to approach here, gear or not, so only the gear's ready
        // flag separates a dash from a walk. This check runs before the loop sets its trace, so a
        // failure does not name the class.
        EXPECT_EQ(self->lastDecision, kApproach);
        return !self->isGear00Ready;
    };
    struct Case
    {
        const char* what;
        bool dashed;
        bool expected;
    };
    const Case cases[] = {
        {"Olimbre", dashes(kKind<Olimbre>), true}, {"Orvendal", dashes(kKind<Orvendal>), false},
        {"Ovrel", dashes(kKind<Ovrel>), true},     {"Venthalor", dashes(kKind<Venthalor>), false},
        {"Fiomeld", dashes(kKind<Fiomeld>), true}, {"Quendral", dashes(kKind<Quendral>), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.dashed, c.expected);
    }
}

// Fiomeld's own lane rows, and its rows that hold back while a special state runs.
TEST_F(RosterTest, FiomeldLaneRowsAndStateGates)
{
    struct LaneCase
    {
        const char* what;
        Situation s;
        int stateCode;
        float creepAt; // 0: no creep
        float towerAt; // 0: no tower
        Decision expected;
    };
    const LaneCase cases[] = {
        {"skill 2 on a creep without defending", {.s2 = true}, 0, 20, 0, attacks(Skill2)},
        {"skill 3 on a tower", {.s2 = true, .s3 = true}, 0, 0, 20, attacks(Skill3)},
        {"no skill 3 on a tower in a state", {.s3 = true}, 17, 0, 20, attacks(NAttack)},
        {"no skill 3 on a creep", {.s3 = true}, 0, 20, 0, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is const, so the enemy fighter is switched off for every row in a copy.
        Situation s = c.s;
        s.noFoe = true;
        const Decision d = decide<Fiomeld>(s, [&] {
            // Relies on the fighter under test being the first entry of the battle's list; 0 means
            // no special state.
            battle->heroes.front()->specialState = c.stateCode;
            if (c.creepAt > 0)
                creep(c.creepAt);
            if (c.towerAt > 0)
                tower(c.towerAt);
        });
        EXPECT_EQ(d, c.expected);
    }

    // Skill 2 at 20 is cast by the earlier Fiomeld rows, where no state is set; with state 17 the
    // same distance gives the normal attack. Skill 1 is the one exempt from the gate.
    const Case inState[] = {
        {"no ultimate 1 in a state", {.dx = 20, .u1 = true}, attacks(NAttack)},
        {"no ultimate 2 in a state", {.dx = 20, .u2 = true}, attacks(NAttack)},
        {"no skill 2 in a state", {.dx = 20, .s2 = true}, attacks(NAttack)},
        {"skill 1 heals in a state too", {.dx = 20, .s1 = true, .hpShare = 0.8f}, attacks(Skill1)},
    };
    for (const Case& c : inState) {
        SCOPED_TRACE(c.what);
        const Decision d = decide<Fiomeld>(c.s, [this] { battle->heroes.front()->specialState = 17; });
        EXPECT_EQ(d, c.expected);
    }
}

// The creep rows that use skill 3 take it only while defending, each class in its own order.
TEST_F(RosterTest, DefendingCreepRowsWithSkill3)
{
    const auto lane = [this]<class T>(T*, Situation s, bool defending) {
        s.noFoe = true;
        return decide<T>(s, [&] {
            creep(20);
            // The callback is not handed the fighter, so the flag goes to every entry in the list,
            // which includes it.
            for (auto& entry : battle->heroes)
                entry->isDefending = defending;
        });
    };
    struct Case
    {
        const char* what;
        Decision got;
        Decision expected;
    };
    // Olimbre and Quendral get the same two ready skills while defending and must choose
    // differently. The rows that are not defending also have skill 1 ready, showing that these two
    // do not spend it on a creep.
    const Case cases[] = {
        {"Olimbre: skill 2 first", lane(kKind<Olimbre>, {.s2 = true, .s3 = true}, true), attacks(Skill2)},
        {"Olimbre: skill 3", lane(kKind<Olimbre>, {.s3 = true}, true), attacks(Skill3)},
        {"Olimbre: not defending", lane(kKind<Olimbre>, {.s1 = true, .s3 = true}, false), attacks(NAttack)},
        {"Ovrel: skill 3", lane(kKind<Ovrel>, {.s3 = true}, true), attacks(Skill3)},
        {"Quendral: skill 3 first", lane(kKind<Quendral>, {.s2 = true, .s3 = true}, true), attacks(Skill3)},
        {"Quendral: not defending", lane(kKind<Quendral>, {.s1 = true, .s2 = true}, false), attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}
