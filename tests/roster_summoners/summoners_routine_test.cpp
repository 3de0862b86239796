/*
 * Puts one fighter into a described situation, lets decideWith() run its routine and compares the
 * decision with the expected one. Table rows combine distance, ready skills and target values with
 * an optional setup callback for what the situation cannot express. Gear use does not show in the
 * decision, so the trap test also reads the ready flag of the fixture's last fighter.
 */
#include "SummonerFixture.h"

#include "roster/summon/Summoners.h"

// The routines of Dubrasse and Helvisma.

using namespace summoners_test;

TEST_F(SummonerTest, DubrasseRows)
{
    using C = Case<Dubrasse>;
    // The distances sit on either side of the limits: at 80 the fighter is outside 64 and
    // approaches, at 60 it is inside and attacks. With both ultimates ready at 60, isHeld on the
    // foe alone switches Skill5 to Skill4. DEF 9000 stops skill 2 but not skill 3.
    const C cases[] = {
        {"skill 3 at any distance, whatever the DEF", {.dx = 250, .s3 = true, .targetDEF = 9000}, {}, attacks(Skill3)},
        {"skill 2 has the DEF gate", {.dx = 250, .s2 = true, .targetDEF = 9000}, {}, kNoTarget},
        {"skill 2 at any distance", {.dx = 250, .s2 = true}, {}, attacks(Skill2)},
        {"close range closes to 64 x 32", {.dx = 80, .u1 = true}, {}, kApproach},
        {"then ultimate 2 on a steady target", {.dx = 60, .u1 = true, .u2 = true}, {}, attacks(Skill5)},
        {"ultimate 1 when the target is held",
         {.dx = 60, .u1 = true, .u2 = true},
         [this](Dubrasse&) { foe->isHeld = true; },
         attacks(Skill4)},
        {"the normal attack from 60", {.dx = 60, .s1 = true, .targetDEF = 5000}, {}, attacks(NAttack)},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideWith<Dubrasse>(c.s, c.setup, "Dubrasse"), c.expected);
    }
    // On the lane skill 3, then skill 1, on creeps only.
    EXPECT_EQ(decideWith<Dubrasse>(
                  {.s1 = true, .s3 = true, .noFoe = true}, [this](Dubrasse&) { creep(20); }, "Dubrasse"),
              attacks(Skill3));
    // The same skills are ready as on the creep, so the normal attack here comes from the target
    // being a tower.
    EXPECT_EQ(decideWith<Dubrasse>(
                  {.s1 = true, .s3 = true, .noFoe = true}, [this](Dubrasse&) { tower(20); }, "Dubrasse"),
              attacks(NAttack));
}

TEST_F(SummonerTest, HelvismaRows)
{
    using C = Case<Helvisma>;
    // Sets the flag directly, with no timed mode running, so the rows test just how the routine
    // reads it.
    const auto buffed = [](Helvisma& f) { f.isArmored = true; };
    // The two rows with enemyHP 20000 are the same situation at 100: with the flag it approaches,
    // without it steps back.
    const C cases[] = {
        {"ultimate 2 closes to 64 x 16", {.dx = 100, .u2 = true}, {}, kApproach},
        {"skill 3 at any distance", {.dx = 250, .s3 = true}, {}, attacks(Skill3)},
        {"nothing but the normal attack in buff mode",
         {.dx = 20, .s1 = true, .s2 = true, .s3 = true, .u1 = true},
         buffed,
         attacks(NAttack)},
        {"no retreat in buff mode", {.dx = 100, .enemyHP = 20000}, buffed, kApproach},
        {"a retreat out of it", {.dx = 100, .enemyHP = 20000}, {}, kStepBack},
        {"close range closes to 32", {.dx = 40, .s2 = true}, {}, kApproach},
        {"skill 2 before skill 1, without the DEF gate",
         {.dx = 20, .s1 = true, .s2 = true, .targetDEF = 9000},
         {},
         attacks(Skill2)},
    };
    // Both names are made as Helvisma, and the rows must hold whichever name is given.
    for (const char* name : {"Helvisma", "Glostrum"})
        for (const C& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            EXPECT_EQ(decideWith<Helvisma>(c.s, c.setup, name), c.expected);
        }
}

TEST_F(SummonerTest, HelvismaLaysItsTrapFirstUpClose)
{
    // An ASSERT inside this lambda leaves only the lambda, so the tick would still run after a
    // failure. The gear is bought through setGear() to get its ready flag the regular way.
    const auto trapReady = [](Helvisma& f) {
        f.setCoin(1000);
        ASSERT_TRUE(f.setGear(GearType::Gear03));
        ASSERT_TRUE(f.isGear03Ready);
    };
    // Within 32 of an enemy fighter: the trap, then skill 1 in the same tick.
    EXPECT_EQ(decideWith<Helvisma>({.dx = 20, .s1 = true}, trapReady, "Helvisma"), attacks(Skill1));
    // The decision reports the attack alone; the dropped flag is the proof that the trap went in
    // the same tick.
    EXPECT_FALSE(last->isGear03Ready);
    // Still closing in: no trap yet.
    EXPECT_EQ(decideWith<Helvisma>({.dx = 40, .s1 = true}, trapReady, "Helvisma"), kApproach);
    // At 40 it is still outside 32, so the gear must be kept although it was ready.
    EXPECT_TRUE(last->isGear03Ready);
    // On the lane, the trap before the normal attack.
    EXPECT_EQ(decideWith<Helvisma>(
                  {.noFoe = true},
                  [&](Helvisma& f) {
                      trapReady(f);
                      creep(20);
                  },
                  "Helvisma"),
              attacks(NAttack));
    EXPECT_FALSE(last->isGear03Ready);
}
