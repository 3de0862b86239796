/*
 * Checks single decisions of the flying summoners: each row places a fighter, lets a setup
 * function change it, runs perform once through decideWith and compares the result. The setups
 * write the state fields directly instead of starting a buff, so no timer or rebuilt action plays
 * a part. Separate tests cover enemy heroes, creeps and towers, and the one point of base defence
 * where Frel and Sorvanet differ.
 */
#include "SummonerFixture.h"

#include "roster/summon/Summoners.h"

// The routines of Sorvanet (also Dremot) and Frel: what the flight and the special normal attack change.

using namespace summoners_test;

namespace {

void flyingWithCode17(FlightFighter& f) { f.specialState = 17; }
// Sets the code and the armour together, as a flight has both. The lane test below sets the armour
// alone, and that is enough there to hold back skill 2 and the normal attack.
void inFlight(FlightFighter& f)
{
    f.specialState = 18;
    f.isArmored = true;
}
void towersBehind(FlightFighter& f) { f.towerDiff = -1; }

} // namespace

TEST_F(SummonerTest, SorvanetAndDremotRows)
{
    using C = Case<FlightFighter>;
    // The HP rows sit on both sides of the limit: 13000 is exactly 3000 more than the fighter has
    // and brings no retreat, 13001 does count as outmatched. What follows then depends on distance
    // and code: at 200 the fighter stands, or strikes if it has code 17, and at 100 it steps back
    // even with code 17.
    const C cases[] = {
        {"ultimate 2 closes in to 48 x 16", {.dx = 60, .u2 = true}, {}, kApproach},
        {"ultimate 2 inside its window", {.dx = 40, .u2 = true}, {}, attacks(Skill5)},
        {"DEF 5000 stops both ultimates", {.dx = 40, .u1 = true, .u2 = true, .targetDEF = 5000}, {}, kApproach},
        {"skill 2 at any distance, whatever the DEF", {.dx = 250, .s2 = true, .targetDEF = 9000}, {}, attacks(Skill2)},
        {"skill 1 at any distance", {.dx = 250, .s1 = true}, {}, attacks(Skill1)},
        {"no special state: closes to 32", {.dx = 100}, {}, kApproach},
        {"code 17: strikes from 100 at once", {.dx = 100}, flyingWithCode17, attacks(NAttack)},
        {"outmatched far off with code 17: strikes", {.dx = 200, .enemyHP = 13001}, flyingWithCode17, attacks(NAttack)},
        {"outmatched far off without a code: stands", {.dx = 200, .enemyHP = 13001}, {}, kStand},
        {"outmatched by exactly 3000: no retreat", {.dx = 200, .enemyHP = 13000}, {}, kNoTarget},
        {"outmatched near: steps back", {.dx = 100, .enemyHP = 13001}, flyingWithCode17, kStepBack},
        {"in flight far off and outmatched: stands", {.dx = 200, .enemyHP = 13001}, inFlight, kStand},
        {"in flight: no skill, walks over the target",
         {.dx = 100, .s1 = true, .s2 = true, .u2 = true},
         inFlight,
         kApproach},
        {"in flight over the target: does nothing", {.dx = 6, .dy = 6, .s1 = true, .s2 = true}, inFlight, kNothing},
        {"towers behind: an enemy is left for the towers", {.dx = 40, .s2 = true}, towersBehind, kNoTarget},
        {"towers behind but skill 3 ready: takes it on", {.dx = 40, .s3 = true}, towersBehind, attacks(Skill3)},
        {"towers behind but ultimate 1 ready (even when controlled)",
         {.dx = 20, .u1 = true},
         [](FlightFighter& f) {
             // Both fields are set because the row claims that a ready ultimate 1 outweighs the
             // towers even for a controlled fighter. The ultimate itself is not used: the decision
             // is the normal attack.
             f.towerDiff = -1;
             f.isControlled = true;
         },
         attacks(NAttack)},
    };
    for (const char* name : {"Sorvanet", "Dremot"})
        for (const C& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // The class is a template argument and cannot come from the name at run time, hence
            // the two branches. The setup takes a FlightFighter&, and std::function converts it to
            // one taking the derived class.
            const Decision got = std::string(name) == "Sorvanet" ? decideWith<Sorvanet>(c.s, c.setup, name)
                                                                 : decideWith<Dremot>(c.s, c.setup, name);
            EXPECT_EQ(got, c.expected);
        }
}

TEST_F(SummonerTest, SorvanetOnTheLane)
{
    using C = Case<Sorvanet>;
    const auto defending = [](Sorvanet& f) { f.isDefending = true; };
    const C cases[] = {
        {"skill 2 on a creep", {.s2 = true, .noFoe = true}, {}, attacks(Skill2)},
        {"skill 1 only on a tower: a creep gets the normal attack", {.s1 = true, .noFoe = true}, {}, attacks(NAttack)},
        {"in flight it only walks", {.s2 = true, .noFoe = true}, [](Sorvanet& f) { f.isArmored = true; }, kNothing},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        // The creep has to be added inside the setup: decideWith clears the field first and places
        // the fighter, so a creep made before the call would be gone when perform runs.
        const auto withCreep = [&](Sorvanet& f) {
            creep(20);
            if (c.setup)
                c.setup(f);
        };
        EXPECT_EQ(decideWith<Sorvanet>(c.s, withCreep, "Sorvanet"), c.expected);
    }
    // With towers behind it looks past a creep for a tower; ultimate 2 on a tower only while defending.
    const Situation ready{.u2 = true, .noFoe = true};
    // The creep at 20 is near enough for a normal attack, so an approach can only be meant for the
    // tower at 200.
    EXPECT_EQ(decideWith<Sorvanet>(
                  ready,
                  [&](Sorvanet& f) {
                      creep(20);
                      tower(200);
                      f.towerDiff = -1;
                  },
                  "Sorvanet"),
              kApproach);
    // The tower is at 20 and the fighter defends, which lets ultimate 2 go off.
    EXPECT_EQ(decideWith<Sorvanet>(
                  ready,
                  [&](Sorvanet& f) {
                      tower(20);
                      defending(f);
                  },
                  "Sorvanet"),
              attacks(Skill5));
    // No defending is needed for skill 1 on a tower, unlike ultimate 2 above.
    EXPECT_EQ(decideWith<Sorvanet>(
                  {.s1 = true, .noFoe = true}, [&](Sorvanet&) { tower(20); }, "Sorvanet"),
              attacks(Skill1));
}

TEST_F(SummonerTest, FrelRows)
{
    using C = Case<Frel>;
    const auto withCode = [](Frel& f) { f.specialState = 17; };
    const auto flying = [](Frel& f) {
        f.specialState = 18;
        f.isArmored = true;
    };
    // Frel differs from the table above in its gates: DEF 5000 stops its skill 2 at 200, where
    // Sorvanet uses skill 2 at 250 against 9000. A knocked down target holds back ultimate 2, so
    // the normal attack comes instead.
    const C cases[] = {
        {"ultimate 2 waits for a steady target",
         {.dx = 20, .u2 = true, .targetState = State::KnockDown},
         {},
         attacks(NAttack)},
        {"ultimate 2 on a steady one", {.dx = 20, .u2 = true}, {}, attacks(Skill5)},
        {"skill 3 before skill 2 and ultimate 1", {.dx = 60, .s2 = true, .s3 = true, .u1 = true}, {}, attacks(Skill3)},
        {"skill 2 before ultimate 1", {.dx = 200, .s2 = true, .u1 = true}, {}, attacks(Skill2)},
        {"skill 2 has the DEF gate", {.dx = 200, .s2 = true, .targetDEF = 5000}, {}, kNoTarget},
        {"code 17 strikes from 100", {.dx = 100}, withCode, attacks(NAttack)},
        {"in flight: walks to the target", {.dx = 100, .s1 = true, .s2 = true}, flying, kApproach},
        {"in flight above it: nothing", {.dx = 8, .dy = 8, .s1 = true}, flying, kNothing},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideWith<Frel>(c.s, c.setup, "Frel"), c.expected);
    }
}

TEST_F(SummonerTest, FrelDefendsTheBaseAndSorvanetDoesNot)
{
    const Situation s{.dx = 40, .s1 = true};
    // Taking the common base RosterFighter lets one setup serve both classes. It moves the foe
    // after the placing, so the position set here, and not the distance of 40, is what the routine
    // sees.
    const auto intruder = [this](RosterFighter& f) {
        f.isDefending = true;
        foe->setPosition(300, 100);
    };
    EXPECT_EQ(decideWith<Frel>(s, intruder, "Frel"), Decision{Move::Retreat});
    // Skill 1 is ready for Sorvanet too, yet it neither attacks nor goes back.
    EXPECT_EQ(decideWith<Sorvanet>(s, intruder, "Sorvanet"), kNoTarget);
}
