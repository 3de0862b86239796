/*
 * Runs four fighter classes through tables of situations and compares what a routine leaves in
 * lastDecision with the expected decision. forEachClass hands a generic lambda the class as its
 * template argument, the second form's routine and both form names, so one table serves the four
 * classes. Two tests go through decideBy, the lane test builds its field by hand, and the binding
 * test goes through setID, doAI and aiCallback. The last two tests leave decisions aside: they
 * enter the special state with specialBuff and check what setActionResume, the timer and dead give
 * back.
 */
#include "StanceFixture.h"

#include "roster/strovane/SageForms.h"

// Strovane, Moldevar, Krendal and Pelk: one routine for the first forms, one for the second, the binding by name,
// and the special state of Moldevar and Krendal.

namespace stances_test {
namespace {

// Each case is run for all four classes.
template<class F> void forEachClass(F&& f)
{
    // The class is given explicitly so that T stays this class even if the routine is inherited: a
    // pointer to a base member converts to void (T::*)(), while deduction would pick the base. The
    // word template is required because the type of f depends on a template parameter.
    f.template operator()<Strovane>(&Strovane::perform_SageStrovane, "Strovane", "SageStrovane");
    f.template operator()<Moldevar>(&Moldevar::perform_SageMoldevar, "Moldevar", "SageMoldevar");
    f.template operator()<Krendal>(&Krendal::perform_KrendalET, "Krendal", "KrendalET");
    f.template operator()<Pelk>(&Pelk::perform_Pelk8Gates, "Pelk", "Pelk8Gates");
}

} // namespace

TEST_F(StanceTest, SageFirstFormRows)
{
    // A row sets just the fields that matter to it; the rest keep their Situation defaults.
    // Neighbouring rows bracket a rule: with skill 3 ready, 200 gives no target, 60 an approach
    // and 20 the attack. DEF 5000 stops skill 2, while ultimate 2 goes through even at 9000.
    const Case cases[] = {
        {"ultimate 2 at any distance, whatever the DEF", {.dx = 250, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"skill 2 at any distance", {.dx = 250, .s2 = true}, attacks(Skill2)},
        {"no skill 2 on a hard target", {.dx = 250, .s2 = true, .targetDEF = 5000}, kNoTarget},
        {"outmatched: steps back", {.dx = 100, .enemyHP = 20000}, kStepBack},
        {"skill 3 only within the close range", {.dx = 200, .s3 = true}, kNoTarget},
        {"closes in to 32 before anything else", {.dx = 60, .s3 = true, .u1 = true}, kApproach},
        {"ultimate 1 before skill 3", {.dx = 20, .s3 = true, .u1 = true}, attacks(Skill4)},
        {"skill 3 before skill 1", {.dx = 20, .s1 = true, .s3 = true}, attacks(Skill3)},
        {"a hard target: the normal attack", {.dx = 20, .s1 = true, .targetDEF = 5000}, attacks(NAttack)},
    };
    // The first form is reached through T::perform, so the second form's routine and name arrive
    // as unnamed, unused parameters.
    forEachClass([&]<class T>(void (T::*)(), const char* first, const char*) {
        for (const Case& c : cases) {
            // The same assertion runs for each class and row, so the trace is what tells a failing
            // combination apart.
            SCOPED_TRACE(std::string(first) + ": " + c.what);
            EXPECT_EQ(decideBy(&T::perform, c.s, first), c.expected);
        }
    });
}

TEST_F(StanceTest, SageSecondFormRows)
{
    // With ultimate 2 usable the routine stops at 96 instead of 32: from 90 it strikes, from 100
    // it still walks. DEF 5000 rules the ultimate out and the limit falls back to 32, so the same
    // 90 becomes an approach and 20 a normal attack.
    const Case cases[] = {
        {"skill 2 at any distance", {.dx = 250, .s2 = true}, attacks(Skill2)},
        {"no ultimate 2 far off", {.dx = 250, .u2 = true}, kNoTarget},
        {"ultimate 2 ready: stops at 96", {.dx = 90, .u2 = true}, attacks(Skill5)},
        {"ultimate 2 ready: walks in to 96", {.dx = 100, .u2 = true}, kApproach},
        {"ultimate 2 on a hard target: closes in to 32", {.dx = 90, .u2 = true, .targetDEF = 5000}, kApproach},
        {"and hits from there", {.dx = 20, .u2 = true, .targetDEF = 5000}, attacks(NAttack)},
        {"without ultimate 2 it closes in to 32", {.dx = 90, .u1 = true}, kApproach},
        {"ultimate 1 within 32", {.dx = 20, .s3 = true, .u1 = true}, attacks(Skill4)},
        {"outmatched: steps back", {.dx = 100, .enemyHP = 20000}, kStepBack},
    };
    // Here the routine under test is the pointer that was passed in, and the fighter carries the
    // matching second name.
    forEachClass([&]<class T>(void (T::*second)(), const char*, const char* secondName) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(secondName) + ": " + c.what);
            EXPECT_EQ(decideBy(second, c.s, secondName), c.expected);
        }
    });
}

TEST_F(StanceTest, SageLaneRows)
{
    // A row for the lane also carries the defending flag, which is written to the fighter after it
    // has been placed.
    struct LaneCase
    {
        const char* what;
        Situation s;
        bool defending;
        Decision expected;
    };
    // The first two rows belong together: skill 3 is ready in both, but without defending the
    // creep gets the normal attack. The second row also has skill 1 ready, which shows that skill
    // 3 goes first.
    const LaneCase cases[] = {
        {"skill 3 on a creep only while defending", {.s3 = true}, false, attacks(NAttack)},
        {"defending: skill 3", {.s1 = true, .s3 = true}, true, attacks(Skill3)},
        {"skill 1 on a creep", {.s1 = true}, false, attacks(Skill1)},
        {"never skill 2 on creeps", {.s2 = true}, true, attacks(NAttack)},
    };
    forEachClass([&]<class T>(void (T::*second)(), const char* first, const char*) {
        for (const LaneCase& c : cases)
            for (void (T::*routine)() : {&T::perform, second}) {
                SCOPED_TRACE(std::string(first) + ": " + c.what);
                // Each pass needs its own field; a creep left from the pass before would be a
                // second target for the routine.
                clearField();
                Situation s = c.s;
                // Set here on a copy, so that the rows need not repeat it: with no enemy hero
                // about, the creep is what the routine has to decide on.
                s.noFoe = true;
                T* self = place<T>(s, first);
                self->isDefending = c.defending;
                creep(20);
                (self->*routine)();
                EXPECT_EQ(self->lastDecision, c.expected);
            }
    });
}

TEST_F(StanceTest, SageNamesBindTheirFormsRoutine)
{
    // Ultimate 2 at 250 points: only the first form's routine uses it there.
    const Situation s{.dx = 250, .u2 = true};
    forEachClass([&]<class T>(void (T::*)(), const char* first, const char* second) {
        SCOPED_TRACE(first);
        clearField();
        T* self = place<T>(s, first);
        // The fighter was placed under its first name and is now renamed, so the two ticks below
        // show that the routine follows setID in both directions: no target under the second name,
        // ultimate 2 under the first.
        self->setID(second, Role::Com, Group::Edrevan);
        self->aiCallback();
        EXPECT_EQ(self->lastDecision, kNoTarget);
        self->setID(first, Role::Com, Group::Edrevan);
        self->aiCallback();
        EXPECT_EQ(self->lastDecision, attacks(Skill5));
        // State and readiness are put back by hand, so that nothing the last attack left behind
        // can decide the next tick.
        self->state = State::Idle;
        self->isSkill5Ready = true;
        self->setID(second, Role::Com, Group::Edrevan);
        // doAI comes after the second name has been bound. Had that binding survived it, the tick
        // would give kNoTarget as before, because the second form does not use ultimate 2 from
        // 250.
        self->doAI();
        self->aiCallback();
        EXPECT_EQ(self->lastDecision, attacks(Skill5)) << "a new start of the AI runs the first form's routine";
    });

    // "TazmelBaryon" has no second form: the Strovane routine of the first form.
    clearField();
    Strovane* baryon = place<Strovane>(s, "TazmelBaryon");
    baryon->setID("TazmelBaryon", Role::Com, Group::Edrevan);
    baryon->doAI();
    baryon->aiCallback();
    EXPECT_EQ(baryon->lastDecision, attacks(Skill5));
}

TEST_F(StanceTest, MoldevarAndKrendalStanceAndItsEnds)
{
    const auto check = [&]<class T>(const char* name) {
        SCOPED_TRACE(name);
        clearField();
        T* self = hero<T>(name, Group::Edrevan, kHome);
        // The player role and the HUD are set up for the checks on the skill buttons further down.
        self->role = Role::Player;
        giveHud(self);
        tagEntries(*self);
        self->initAction();
        // The starting values differ from those of the state, 300 against 400 and 40 by 20 against
        // 16 by 48, so each change shows.
        self->setNAttackValue(300);
        self->nAttackRangeX = 40;
        self->nAttackRangeY = 20;

        // Code 17: fast, and a normal attack of 400; entering twice keeps the fighter's own value saved.
        specialBuff(*self, 17);
        // If the second entry saved the value again, it would store 400, and the end of the state
        // would give back 400 instead of 300.
        specialBuff(*self, 17);
        EXPECT_EQ(self->getNAttackValue(), 400u);
        EXPECT_EQ(self->getTempAttackValue1(), 300u);
        EXPECT_EQ(self->walkSpeed, kFastWalkSpeed);
        EXPECT_EQ(self->originalWalkSpeed, kFastWalkSpeed);
        EXPECT_TRUE(self->isArmored);
        EXPECT_TRUE(self->isFormActive);
        EXPECT_EQ(self->nAttackRangeX, 16);
        EXPECT_EQ(self->nAttackRangeY, 48);
        EXPECT_EQ(entryOf(self->idleAction.get()), 17);
        EXPECT_EQ(entryOf(self->walkAction.get()), 18);
        EXPECT_EQ(entryOf(self->nAttackAction.get()), 19);
        EXPECT_TRUE(locked(&HudLayer::skill4Button));
        EXPECT_TRUE(locked(&HudLayer::skill5Button));

        self->setActionResume();
        EXPECT_EQ(self->getNAttackValue(), 300u);
        EXPECT_EQ(self->getTempAttackValue1(), 0u);
        EXPECT_EQ(self->walkSpeed, kNormalWalkSpeed);
        EXPECT_EQ(self->originalWalkSpeed, kNormalWalkSpeed);
        EXPECT_FALSE(self->isArmored);
        EXPECT_FALSE(self->isFormActive);
        EXPECT_EQ(self->nAttackRangeX, 16) << "the reach after the state stays 16 by 48";
        EXPECT_EQ(entryOf(self->idleAction.get()), 0);
        EXPECT_EQ(entryOf(self->walkAction.get()), 1);
        EXPECT_EQ(entryOf(self->nAttackAction.get()), 7);
        EXPECT_FALSE(locked(&HudLayer::skill4Button));
        EXPECT_EQ(self->specialState, 0);

        // Another code leaves the walk and the value alone.
        self->walkSpeed = self->originalWalkSpeed = kSlowWalkSpeed;
        specialBuff(*self, 18);
        EXPECT_EQ(self->getNAttackValue(), 300u);
        EXPECT_EQ(self->walkSpeed, kSlowWalkSpeed);
        self->setActionResume();
        EXPECT_EQ(self->walkSpeed, kSlowWalkSpeed);
        EXPECT_FALSE(self->isArmored);

        // An end without a beginning takes nothing: a death when no state runs.
        self->nAttackRangeX = 40;
        self->setNAttackValue(350);
        self->dead();
        EXPECT_EQ(self->nAttackRangeX, 40);
        EXPECT_EQ(self->getNAttackValue(), 350u);
        EXPECT_EQ(entryOf(self->idleAction.get()), 0);
    };
    // Both names of each class run the same check, so the state must not depend on which form is
    // bound.
    check.operator()<Moldevar>("Moldevar");
    check.operator()<Moldevar>("SageMoldevar");
    check.operator()<Krendal>("Krendal");
    check.operator()<Krendal>("KrendalET");
}

TEST_F(StanceTest, KrendalStateOutlastsItsTimedEndAndEndsByDeath)
{
    // "Krendal" gets the core's timed end, which only clears the code; the state runs on until the animation
    // ends it, and then gives back the walk speed as well.
    Krendal* k = hero<Krendal>("Krendal", Group::Edrevan, kHome);
    tagEntries(*k);
    k->setNAttackValue(300);
    specialBuff(*k, 17, 1);
    // Just past the one second given to the buff. The code is 0 by now while the armour is still
    // on, so the end that follows cannot go by specialState to know that there is something to
    // give back.
    play(1.05f);
    EXPECT_EQ(k->specialState, 0);
    EXPECT_TRUE(k->isArmored);
    k->setActionResume();
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(k->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(k->getNAttackValue(), 300u);

    // A death ends the state.
    specialBuff(*k, 17, 1);
    k->dead();
    EXPECT_FALSE(k->isArmored);
    EXPECT_FALSE(k->isFormActive);
    EXPECT_EQ(k->getNAttackValue(), 300u);
}

} // namespace stances_test
