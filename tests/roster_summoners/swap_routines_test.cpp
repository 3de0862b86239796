/*
 * Runs tables of one-tick situations for four fighters whose choices change with specialState.
 * Rows with and without withCode() are set against each other, so that the difference in the
 * decision comes from the state. The potion test also reads a ready flag, because drinking does
 * not show in the decision.
 */
#include "SummonerFixture.h"

#include "roster/special/SpecialAttackers.h"

// The routines of Wurmelt, Ruvelda, Vemro and Dravenor.

using namespace summoners_test;

namespace {

// Writes the field directly and starts no actual state, so no timer or other side effect takes
// part in the tick.
template<class T> void withCode(T& f) { f.specialState = 17; }

} // namespace

TEST_F(SummonerTest, WurmeltRows)
{
    using C = Case<Wurmelt>;
    // The code widens the reach of the normal attack: at 120 the fighter strikes with it and has
    // to approach without it. Against an enemy with 13001 HP at 200 the same code turns standing
    // still into a strike. At 200 with skills 2 and 3 both ready, Skill2 is used at once, whereas
    // skill 3 alone makes it approach first.
    const C cases[] = {
        {"ultimate 2 closes in with the speed-up", {.dx = 80, .u2 = true, .speedUp = true}, {}, kApproach},
        {"ultimate 2 on a knocked-down target waits",
         {.dx = 30, .u2 = true, .targetState = State::KnockDown},
         {},
         attacks(NAttack)},
        {"ultimate 1 inside 64 x 16", {.dx = 60, .u1 = true}, {}, attacks(Skill4)},
        {"skill 2 before skill 3, at any distance", {.dx = 200, .s2 = true, .s3 = true}, {}, attacks(Skill2)},
        {"skill 3 closes in", {.dx = 200, .s3 = true}, {}, kApproach},
        {"skill 1 without the DEF gate", {.dx = 200, .s1 = true, .targetDEF = 9000}, {}, attacks(Skill1)},
        {"code: strikes up to 128 away", {.dx = 120}, withCode<Wurmelt>, attacks(NAttack)},
        {"no code: closes to 32", {.dx = 120}, {}, kApproach},
        {"outmatched far off with a code: strikes", {.dx = 200, .enemyHP = 13001}, withCode<Wurmelt>, attacks(NAttack)},
        {"outmatched far off without: stands", {.dx = 200, .enemyHP = 13001}, {}, kStand},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideWith<Wurmelt>(c.s, c.setup, "Wurmelt"), c.expected);
    }
}

TEST_F(SummonerTest, WurmeltDrinksInCloseRangeWhenItIsWorthIt)
{
    struct Potion
    {
        const char* what;
        unsigned hp;
        unsigned coins;
        float dx;
        bool drinks;
    };
    // The first row sits exactly on both limits, and the next two each miss one by a single point:
    // 49 coins instead of 50, or 7001 HP, which leaves 2999 missing. The last meets both but
    // stands at 140, outside the 128 of close range.
    const Potion cases[] = {
        {"exactly 3000 missing, 50 coins", 7000, 50, 100, true},
        {"49 coins", 7000, 49, 100, false},
        {"2999 missing", 7001, 50, 100, false},
        {"not in close range", 7000, 50, 140, false},
    };
    for (const Potion& c : cases) {
        SCOPED_TRACE(c.what);
        // HP and coins are set on the fighter itself before its tick, as these rows vary its own
        // values and not the enemy's.
        const auto low = [&](Wurmelt& f) {
            f.setHP(c.hp);
            f.setCoin(c.coins);
        };
        // It goes on to close in after the potion.
        EXPECT_EQ(decideWith<Wurmelt>({.dx = c.dx}, low, "Wurmelt"), c.dx < 128 ? kApproach : kNoTarget);
        // The first three rows give the same decision whether or not it drinks, so the item's
        // ready flag is what separates them.
        EXPECT_EQ(!last->isItem1Ready, c.drinks);
    }
}

TEST_F(SummonerTest, RuveldaRows)
{
    using C = Case<Ruvelda>;
    // Skill 1 comes before ultimate 2 in the first row, where both are ready. At 110 skill 2 has
    // to wait for the approach to 96, and at 90 it goes off ahead of skill 3. With the code, skill
    // 3 is used from 110 directly. An enemy with 20000 HP does not drive it back under the code
    // either.
    const C cases[] = {
        {"skill 1 at any distance and DEF",
         {.dx = 250, .s1 = true, .u2 = true, .targetDEF = 9000},
         {},
         attacks(Skill1)},
        {"ultimate 2 closes to 48", {.dx = 60, .u2 = true}, {}, kApproach},
        {"no ultimates under a code", {.dx = 40, .u1 = true, .u2 = true}, withCode<Ruvelda>, attacks(NAttack)},
        {"ultimate 1 spares an armoured target", {.dx = 40, .u1 = true, .targetArmored = true}, {}, kApproach},
        {"no retreat under a code", {.dx = 100, .enemyHP = 20000}, withCode<Ruvelda>, attacks(NAttack)},
        {"close range closes to 96 x 16 first", {.dx = 110, .s2 = true}, {}, kApproach},
        {"then skill 2", {.dx = 90, .s2 = true, .s3 = true}, {}, attacks(Skill2)},
        {"a code skips the window: skill 3 from 110", {.dx = 110, .s3 = true}, withCode<Ruvelda>, attacks(Skill3)},
    };
    // Three names share one class, and every row must hold for each of them.
    for (const char* name : {"Ruvelda", "Glaswen", "GlaswenWar"})
        for (const C& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            EXPECT_EQ(decideWith<Ruvelda>(c.s, c.setup, name), c.expected);
        }
}

TEST_F(SummonerTest, VemroRows)
{
    using C = Case<Vemro>;
    // With the code, skill 3 at 250 is refused and nothing else reaches that far, so the result is
    // kNoTarget. At 90 the limits differ by skill: it is inside 96, so skill 2 goes off, but
    // outside the 32 of ultimate 1, so that one approaches. Under the code a ready skill 1 is
    // passed over for the normal attack.
    const C cases[] = {
        {"skill 3 at any distance", {.dx = 250, .s3 = true}, {}, attacks(Skill3)},
        {"not in its form", {.dx = 250, .s3 = true}, withCode<Vemro>, kNoTarget},
        {"close range closes to 96 x 32", {.dx = 110, .s2 = true}, {}, kApproach},
        {"skill 2 from 90", {.dx = 90, .s1 = true, .s2 = true}, {}, attacks(Skill2)},
        {"ultimate 1 closes to 32", {.dx = 90, .u1 = true}, {}, kApproach},
        {"the normal attack from 48", {.dx = 45}, {}, attacks(NAttack)},
        {"the form strikes the same way", {.dx = 45, .s1 = true}, withCode<Vemro>, attacks(NAttack)},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideWith<Vemro>(c.s, c.setup, "Vemro"), c.expected);
    }
}

TEST_F(SummonerTest, DravenorRows)
{
    using C = Case<Dravenor>;
    // At 200 ultimate 1 counts only while the speed-up is ready: with it the fighter approaches,
    // without it the enemy is ignored even with skill 3 ready. Against DEF 9000 at 90, skill 3
    // goes off and skill 2 gives way to an approach. With 20000 enemy HP at 60, the code decides
    // between striking and stepping back.
    const C cases[] = {
        {"far off without the speed-up: the lane", {.dx = 200, .s3 = true, .u1 = true}, {}, kNoTarget},
        {"far off with it: ultimate 1 closes in", {.dx = 200, .u1 = true, .speedUp = true}, {}, kApproach},
        {"skill 3 without the DEF gate", {.dx = 90, .s3 = true, .targetDEF = 9000}, {}, attacks(Skill3)},
        {"skill 2 has it", {.dx = 90, .s2 = true, .targetDEF = 9000}, {}, kApproach},
        {"no retreat in its form", {.dx = 60, .enemyHP = 20000}, withCode<Dravenor>, attacks(NAttack)},
        {"a retreat out of it", {.dx = 60, .enemyHP = 20000}, {}, kStepBack},
        {"skill 1 inside 64 x 32", {.dx = 60, .s1 = true}, {}, attacks(Skill1)},
    };
    // The trace carries the name as well, since the same rows run for both names.
    for (const char* name : {"Dravenor", "GlostrumET"})
        for (const C& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            EXPECT_EQ(decideWith<Dravenor>(c.s, c.setup, name), c.expected);
        }
}
