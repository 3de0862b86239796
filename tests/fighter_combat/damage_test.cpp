/*
 * Feeds single blows straight into setDamage and checks what they take from the victim and what
 * they set off: chakra gauges, pop-up numbers, sparks, a tower's bar. The damage holds a random
 * bonus, so the formula test seeds the generator, peeks at the roll and seeds it again before the
 * blow. Other tests measure the damage from the lost HP and derive the expected gauge gain from
 * it. Time moves only through seconds(), which lets the timed displays run out.
 */
#include "CombatFixture.h"

#include "battle/IGameModeHandler.h"

namespace {

// The number has no meaning of its own: expectations are computed from the roll it yields.
constexpr unsigned kSeed = 11;

// The bonus that the next blow will roll after srand(kSeed).
unsigned nextBonus(bool gear5)
{
    // Seeded twice: the first seed is for the peek, the second puts the generator back so that the
    // blow draws the same roll. Nothing may draw between this call and the blow.
    engine::srand(kSeed);
    int roll = engine::rand();
    engine::srand(kSeed);
    // A roll of 125 gives 125 % 60 + 10 = 15 with gear 5 and 125 % 50 = 25 without, so the ranges
    // are 10 to 69 and 0 to 49.
    return static_cast<unsigned>(gear5 ? roll % 60 + 10 : roll % 50);
}

// The defaults describe a skill blow without gears against an ordinary fighter, so a row names
// only what differs from that.
struct DamageCase
{
    const char* what;
    int attack;
    int def;
    bool attackerGear4 = false;
    State attackerState = State::SAttack;
    bool victimGear8 = false;
    const char* victimName = "Target";
    int victimSpecial = 0;
    bool attackerGear5 = false;
    // The damage for the rolled bonus.
    unsigned (*expected)(unsigned bonus) = nullptr;
};

// The victim gets 100000 HP so that a whole table of blows cannot empty it; at 0 HP the measured
// loss would be smaller than the damage.
class Damage : public CombatTest
{
protected:
    Dummy* attacker = nullptr;
    Dummy* victim = nullptr;

    void SetUp() override
    {
        CombatTest::SetUp();
        attacker = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
        victim = unit("Target", Role::Com, Group::Dunvorth, {130, 80}, 100000);
    }

    // One blow; the HP it took.
    unsigned blow(const std::string& hitKind, int value)
    {
        // Measured as a difference, so the result is limited to the HP that was left: a victim
        // with 10 HP yields at most 10.
        unsigned before = victim->getHP();
        victim->setDamage(attacker, hitKind, value, false);
        return before - victim->getHP();
    }
};

TEST_F(Damage, FormulaByDefenceGearAndNames)
{
    // The base is attack minus DEF, not below 0, plus the bonus. With a bonus of 21, attack 1000
    // against DEF 200 makes 821; gear 8 leaves 615.75, cut to 615, and the half share leaves 410.
    const DamageCase cases[] = {
        {.what = "equal DEF leaves the bonus alone",
         .attack = 100,
         .def = 100,
         .expected = [](unsigned b) { return b; }},
        {.what = "DEF one below", .attack = 100, .def = 99, .expected = [](unsigned b) { return 1 + b; }},
        {.what = "DEF above the attack", .attack = 50, .def = 300, .expected = [](unsigned b) { return b; }},
        {.what = "gear 5 rolls 10 to 69",
         .attack = 100,
         .def = 100,
         .attackerGear5 = true,
         .expected = [](unsigned b) { return b; }},
        {.what = "gear 8 spares a quarter",
         .attack = 1000,
         .def = 200,
         .victimGear8 = true,
         .expected = [](unsigned b) { return static_cast<unsigned>((800.0f + b) * 0.75f); }},
        {.what = "Threlmo in its state with gear 8 spares half",
         .attack = 1000,
         .def = 200,
         .victimGear8 = true,
         .victimName = "Threlmo",
         .victimSpecial = 1,
         .expected = [](unsigned b) { return static_cast<unsigned>((800.0f + b) * 0.5f); }},
        {.what = "gear 4 normal attack ignores DEF",
         .attack = 300,
         .def = 5000,
         .attackerGear4 = true,
         .attackerState = State::NAttack,
         .expected = [](unsigned b) { return 300 + b; }},
        {.what = "gear 4 skill does not",
         .attack = 300,
         .def = 5000,
         .attackerGear4 = true,
         .attackerState = State::SAttack,
         .expected = [](unsigned b) { return b; }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two units serve all rows, so each varied field is written in each pass; a gear
        // left on would change the next row's damage.
        attacker->hasGear04 = c.attackerGear4;
        attacker->hasGear05 = c.attackerGear5;
        attacker->state = c.attackerState;
        victim->def = c.def;
        victim->hasGear08 = c.victimGear8;
        victim->name = c.victimName;
        victim->specialState = c.victimSpecial;
        // Taken right before the blow, because it also leaves the generator seeded for it.
        unsigned bonus = nextBonus(c.attackerGear5);
        if (c.attackerGear5) {
            EXPECT_GE(bonus, 10u);
            EXPECT_LE(bonus, 69u);
        }
        EXPECT_EQ(blow("a_hit", c.attack), c.expected(bonus));
        EXPECT_EQ(victim->lastAttacker.get(), attacker);
    }
}

TEST_F(Damage, HpStopsAtZeroAndANegativeAttackDoesNoHarmBeyondTheBonus)
{
    // HP is unsigned: 10 minus 100000 would wrap to a huge value instead of stopping at 0.
    victim->setHP(10);
    victim->setDamage(attacker, "a_hit", 100000, false);
    EXPECT_EQ(victim->getHP(), 0u);

    // Refilled because the first blow left nothing to take. 500 exceeds the largest plain bonus,
    // 49, so the loss shows the full roll.
    victim->setHP(500);
    unsigned bonus = nextBonus(false);
    EXPECT_EQ(blow("a_hit", -400), bonus);
}

TEST_F(Damage, VictimChakraOpensWithTheLevels)
{
    struct Case
    {
        unsigned lv;
        int cheats;
        bool gauge1, gauge2;
        unsigned percentBonus; // of the levels 5 and 6
    };
    // The first gauge opens at level 2 and the second at level 4; below that a gauge stays at 0
    // however hard the blow.
    const Case cases[] = {
        {1, 0, false, false, 0}, {2, 0, true, false, 0}, {3, 0, true, false, 0},
        {4, 0, true, true, 0},   {5, 0, true, true, 5},  {6, 7, true, true, 10},
    };
    // Cheats is a global, so its value is put back at the end for the tests that follow.
    int savedCheats = Cheats;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        Cheats = c.cheats;
        victim->lv = c.lv;
        victim->setCKR(0);
        victim->setCKR2(0);
        unsigned damage = blow("a_hit", 100);
        // Multiplied before dividing, since 5 / 100 alone is 0 in integers. Damage 120 gives 126
        // at level 5 and 132 at level 6; the halving for too many cheats comes last and would
        // leave 66.
        unsigned gain = damage + damage * c.percentBonus / 100;
        if (c.cheats > kMostRewardedCheats)
            gain /= 2;
        EXPECT_EQ(victim->getCKR(), c.gauge1 ? gain : 0u);
        EXPECT_EQ(victim->getCKR2(), c.gauge2 ? gain : 0u);
    }
    Cheats = savedCheats;
}

TEST_F(Damage, GaugesStopAtTheirCapsAndSetTheReadyFlags)
{
    // Level 4 opens both gauges. The plain sums would be 50000 and 69000.
    victim->lv = 4;
    victim->setCKR(30000);
    victim->setCKR2(49000);
    victim->increaseAllCkrs(20000, Gauges::Both);
    EXPECT_EQ(victim->getCKR(), kCkrCap);
    EXPECT_EQ(victim->getCKR2(), kCkr2Cap);
    EXPECT_TRUE(victim->isSkill4Ready);
    EXPECT_TRUE(victim->isSkill5Ready);

    // No wrap-around near the top of the unsigned range.
    victim->setCKR(40000);
    // The amount is 16 below the 32-bit limit, so a plain addition to 40000 would wrap to 39984
    // and slip under a check made after the sum.
    victim->increaseAllCkrs(0xFFFFFFF0u, Gauges::First);
    EXPECT_EQ(victim->getCKR(), kCkrCap);
}

TEST_F(Damage, CloneHandsItsShareToItsMasterAndKeepsNone)
{
    Dummy* owner = unit("Tazmel", Role::Com, Group::Dunvorth, {300, 80});
    // Both units are at level 4, where both gauges are open, so the clone's 0 comes from its role
    // and not from its level.
    owner->lv = 4;
    victim->role = Role::Clone;
    victim->name = "ZelvaneTazmel";
    victim->lv = 4;
    victim->setMaster(owner);
    unsigned damage = blow("a_hit", 200);
    EXPECT_EQ(owner->getCKR(), damage * 35 / 100);
    EXPECT_EQ(owner->getCKR2(), damage * 35 / 100);
    EXPECT_EQ(victim->getCKR(), 0u);
}

TEST_F(Damage, GearTwoPaysTheAttackerOnlyForHitsOnFighters)
{
    attacker->hasGear02 = true;
    attacker->lv = 2;
    victim->lv = 2;
    unsigned damage = blow("a_hit", 100);
    // Both shares are cut to whole numbers. Damage 110 pays the attacker 16 and leaves the victim
    // 110 - 27 = 83.
    EXPECT_EQ(attacker->getCKR(), damage * 15 / 100);
    // The victim's own gain loses a quarter to the attacker's gear 2.
    EXPECT_EQ(victim->getCKR(), damage - damage * 25 / 100);

    attacker->setCKR(0);
    // Only the victim's role changes, so the missing pay can come from nothing else.
    victim->role = Role::Flog;
    blow("a_hit", 100);
    EXPECT_EQ(attacker->getCKR(), 0u);
}

TEST_F(Damage, NumbersAndSparksAreCappedAndOnlyShownNearThePlayer)
{
    addFrames("red_damge_", 3);
    victim->role = Role::Player; // the player is always in view
    for (int i = 0; i < 8; ++i)
        blow("n_hit", 100);
    std::size_t shown = 0;
    // Entries can be empty, so the labels are counted and not the slots.
    for (const auto& label : victim->damageDisplays)
        shown += label ? 1 : 0;
    EXPECT_EQ(shown, 6u);
    EXPECT_EQ(victim->damageEffectCount, 2u);

    // Once they end, numbers and sparks show again.
    seconds(1);
    EXPECT_EQ(victim->damageEffectCount, 0u);
    blow("n_hit", 100);
    EXPECT_EQ(victim->damageEffectCount, 1u);
    // The size is compared, not the number of labels: the ended entries have to leave the list,
    // not just become empty.
    EXPECT_EQ(victim->damageDisplays.size(), 1u);

    // A character far from the player's fighter shows neither.
    Dummy* far = unit("Far", Role::Com, Group::Dunvorth, {2000, 80});
    // Nearness is judged from this fighter at x 130; the other one stands 1870 points away.
    battle->currentPlayer = victim;
    far->setDamage(attacker, "n_hit", 100, false);
    EXPECT_EQ(far->damageEffectCount, 0u);
    EXPECT_TRUE(far->damageDisplays.empty());
}

TEST_F(Damage, ASparkThatCannotBeMadeIsNotCounted)
{
    victim->role = Role::Player;
    // A spark lowers the count when it ends. One counted without being made would never end and
    // would hold one of the two places for good.
    victim->setDamgeEffect("no_such_hit");
    EXPECT_EQ(victim->damageEffectCount, 0u);
}

TEST_F(Damage, TowerBarShowsForTwoSecondsAfterTheLastHit)
{
    Dummy* tower = barred("EdrevanTop", Role::Tower, Group::Dunvorth, {400, 80}, 50000);
    tower->hpBar->setVisible(false);
    tower->setDamage(attacker, "n_hit", 100, false);
    EXPECT_TRUE(tower->hpBar->isVisible());
    // The second hit at 1.5 s restarts the two seconds: the bar still shows at 3.0 s, where the
    // first hit's time would be over, and is gone at 3.6 s, 2.1 s after the second.
    seconds(1.5f);
    tower->setDamage(attacker, "n_hit", 100, false);
    seconds(1.5f);
    EXPECT_TRUE(tower->hpBar->isVisible());
    seconds(0.6f);
    EXPECT_FALSE(tower->hpBar->isVisible());
}

TEST_F(Damage, CoinPopUpRisesAndGoes)
{
    std::size_t before = battle->getChildrenCount();
    victim->setCoinDisplay(250);
    EXPECT_EQ(battle->getChildrenCount(), before + 1);
    seconds(1);
    EXPECT_EQ(battle->getChildrenCount(), before);
}

} // namespace
