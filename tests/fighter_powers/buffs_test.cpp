/*
 * Starts buffs and the after-effects of hits, lets simulated time pass, and compares the fighters
 * before, during and after. castBuff writes the attack fields that setBuff reads, and setBuff then
 * changes the caster and leaves timed callbacks behind; the damage and slow tests schedule such
 * callbacks themselves. Waiting times are chosen a little past or short of a tick, because an
 * effect ends at a callback and not in between. Fighters that others must find stand in the battle
 * layer's hero list, while plain units do where the caster's own values are read.
 */
#include "PowersFixture.h"

#include "fighter/Effect.h"

// Buffs started by a skill's "setBuff" frame, and the damage over time and slow that hits leave behind.

namespace {

// The caster's current attack, as a buff skill's frame sets it: the type names the buff, the vertical reach is its
// duration in seconds.
void castBuff(CharacterBase& caster, const std::string& type, int value, int seconds)
{
    // Type and duration must be in place before setBuff, which receives nothing but the value.
    caster.currentAttackType = type;
    caster.currentAttackRangeY = seconds;
    caster.setBuff(value);
}

} // namespace

TEST_F(PowersTest, HealOverTimeHealsEveryAllyInReachForTenSecondsHoweverLongTheGameHasRun)
{
    addFrames("hBuff_Effect_", 3);
    // A clock that has run for a month reads far past what 32 bits of milliseconds hold.
    for (double ranBefore : {0.0, 31.0 * 24 * 3600}) {
        SCOPED_TRACE(ranBefore);
        // 31 days are 2,678,400,000 ms, more than the 2,147,483,647 a signed 32-bit number can
        // hold. A start time cut to that size would spoil the ten-second comparison.
        engine::clock::advance(ranBefore);
        Fighter* healer = fighter("Lusmere", Role::Com, Group::Edrevan, {1000, 100}, 20000);
        // About 112 points from the healer and thus in reach, while the ally at 1300 is 300 away
        // and the foe, though only 10 away, is on the other side.
        Fighter* player = fighter("Aldren", Role::Player, Group::Edrevan, {1100, 150}, 20000);
        Fighter* far = fighter("Aldren", Role::Com, Group::Edrevan, {1300, 100}, 20000);
        Fighter* foe = fighter("Aldren", Role::Com, Group::Dunvorth, {1010, 100}, 20000);
        for (Fighter* f : {healer, player, far, foe})
            f->setHP(5000);

        // The duration passed is 0, yet the healing lasts its ten seconds: this buff does not take
        // its length from the vertical reach.
        castBuff(*healer, "hBuff", 100, 0);
        EXPECT_NE(healer->healBuffEffect.get(), nullptr);
        // Far longer than the buff, so that one that failed to stop would show as more than 5000 +
        // 10 x 100 = 6000 HP.
        seconds(30);

        EXPECT_EQ(healer->getHP(), 6000u);
        EXPECT_EQ(player->getHP(), 6000u);
        EXPECT_EQ(far->getHP(), 5000u);
        EXPECT_EQ(foe->getHP(), 5000u);
        EXPECT_EQ(healer->healBuffEffect.get(), nullptr);
        EXPECT_EQ(healer->healBuffTime, 0);
        // The second pass makes the same four fighters again. Those of the first must leave both
        // the scene and the hero list, or they would stand among the new ones.
        for (Fighter* f : {healer, player, far, foe})
            f->removeFromParent();
        battle->heroes.clear();
    }
}

TEST_F(PowersTest, HealBuffOfAFighterWithoutAHealRuleShowsItsEffectAndHealsNobody)
{
    addFrames("hBuff_Effect_", 3);
    Fighter* caster = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    caster->setHP(5000);
    castBuff(*caster, "hBuff", 100, 0);
    // The first tick comes after a second and starts the clock; the tick ten seconds later ends the buff.
    seconds(10.5f);
    EXPECT_NE(caster->healBuffEffect.get(), nullptr);
    EXPECT_EQ(caster->getHP(), 5000u);
    // The waits add up to 11.1 seconds, just past the ending tick at 11; the check before lay
    // between the ticks at 10 and 11.
    seconds(0.6f);
    EXPECT_EQ(caster->healBuffEffect.get(), nullptr);
}

TEST_F(PowersTest, SkillBuffRaisesTheThreeSkillsForItsDurationAndARenewalDoesNotDrift)
{
    Unit* caster = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    caster->setSAttackValue1(1000);
    caster->setSAttackValue2(2000);
    // A skill without any value of its own is raised too, from 0 to 300, and has to come back to
    // 0.
    caster->setSAttackValue3(0);
    caster->setSAttackValue4(4000);

    castBuff(*caster, "sBuff", 300, 4);
    EXPECT_EQ(caster->getSAttackValue1(), 1300u);
    EXPECT_EQ(caster->getSAttackValue3(), 300u);
    seconds(2);
    // The renewal replaces the first bonus instead of adding to it: 1000 + 500 = 1500, not 1800.
    // It also restarts the duration, so the end moves from second 4 to second 6.
    castBuff(*caster, "rsBuff", 500, 4);
    EXPECT_EQ(caster->getSAttackValue1(), 1500u);
    // At 5.5 seconds the first buff's end has passed without taking the bonus away; one second
    // later the renewed buff is over as well.
    seconds(3.5f);
    EXPECT_EQ(caster->getSAttackValue2(), 2500u);
    seconds(1);
    EXPECT_EQ(caster->getSAttackValue1(), 1000u);
    EXPECT_EQ(caster->getSAttackValue2(), 2000u);
    EXPECT_EQ(caster->getSAttackValue3(), 0u);
    EXPECT_EQ(caster->getSAttackValue4(), 4000u);
    EXPECT_EQ(caster->skillBuffValue, 0);
}

TEST_F(PowersTest, StealthHidesFromTheOtherSideAndEndsAfterItsDuration)
{
    // Puts the player on Edrevan's side, the side from which hidden fighters are shown or not.
    fighter("Aldren", Role::Player, Group::Edrevan, {200, 100});
    Fighter* friendly = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    Fighter* enemy = fighter("Aldren", Role::Com, Group::Dunvorth, {1100, 100});
    Fighter* seeker = fighter("Aldren", Role::Com, Group::Dunvorth, {1050, 100});

    castBuff(*friendly, "stBuff", 0, 3);
    castBuff(*enemy, "stBuff", 0, 3);
    EXPECT_EQ(friendly->getOpacity(), 150);
    // Two flags are at work: the character's isVisible says whether enemies can find it, the
    // Node's whether it is drawn. A hidden friend is still drawn, at opacity 150, but a hidden foe
    // is not.
    EXPECT_TRUE(friendly->Node::isVisible());
    EXPECT_FALSE(enemy->Node::isVisible());
    EXPECT_FALSE(friendly->isVisible);
    EXPECT_FALSE(friendly->hpBar->Node::isVisible());
    // The seeker stands 50 points from the hidden fighter and finds nobody; the player, 850 points
    // away, is not found either.
    EXPECT_FALSE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));

    seconds(3.1f);
    for (Fighter* f : {friendly, enemy}) {
        EXPECT_TRUE(f->isVisible);
        EXPECT_TRUE(f->Node::isVisible());
        EXPECT_EQ(f->getOpacity(), 255);
        EXPECT_TRUE(f->hpBar->Node::isVisible());
    }
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), friendly);
}

TEST_F(PowersTest, RevealingBuffUncoversHiddenEnemiesToTheLeftAndNotFarToTheRight)
{
    // The reach is lopsided: the enemy 500 points to the left is uncovered, the one 300 to the
    // right is not. The one at 900 would be near enough but is passed over because it is hurt.
    Fighter* caster = fighter("Ovrel", Role::Com, Group::Edrevan, {1000, 100});
    Fighter* left = fighter("Pelthira", Role::Com, Group::Dunvorth, {500, 100});
    Fighter* right = fighter("Aldren", Role::Com, Group::Dunvorth, {1300, 100});
    Fighter* hurt = fighter("Aldren", Role::Com, Group::Dunvorth, {900, 100});
    for (Fighter* f : {left, right, hurt})
        castBuff(*f, "stBuff", 0, 20);
    hurt->state = State::Hurt;

    castBuff(*caster, "hsBuff", 100, 5);
    EXPECT_TRUE(left->isVisible);
    EXPECT_FALSE(right->isVisible);
    EXPECT_FALSE(hurt->isVisible);
    EXPECT_TRUE(caster->isArmored);
    seconds(5.1f);
    EXPECT_FALSE(caster->isArmored);
    // The one whose own stealth end was dropped is not hidden again by it.
    left->hideFromEnemies();
    // This runs past second 20, when the first stealth of all three was due to end. The left one,
    // hidden anew, stays hidden, so its old end was cancelled by the uncovering; the right one's
    // end came as planned.
    seconds(20);
    EXPECT_FALSE(left->isVisible);
    EXPECT_TRUE(right->isVisible);
}

// Which callers of a "cBuff" have it end by itself after the duration: resumeAction clears the code.
TEST_F(PowersTest, SpecialStateEndsByCasterAndCode)
{
    struct Case
    {
        const char* name;
        int code;
        bool endsItself;
    };
    // Neither name nor code decides alone: 18 ends by itself for Sorvanet but not for Pellidor,
    // and Tolvey's 18 ends while its 17 stays.
    const Case cases[] = {
        {"Wurmelt", 17, true},   {"Sorvanet", 18, true},  {"Frel", 19, false},    {"Tolvey", 18, true},
        {"Tolvey", 17, false},   {"Kestrovan", 18, true}, {"Kestrovan", 5, true}, {"Delgrath", 5, false},
        {"Pellidor", 18, false}, {"Ubro", 17, false},     {"Aldren", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        Unit* caster = unit(c.name, Role::Com, Group::Edrevan, {1000, 100});
        caster->formMarker = true;
        castBuff(*caster, "cBuff", c.code, 2);
        EXPECT_EQ(caster->specialState, c.code);
        // setBuff has called changeAction exactly once, as counted by the fixture's Unit.
        EXPECT_EQ(caster->changes, 1);
        seconds(2.1f);
        EXPECT_EQ(caster->specialState == 0, c.endsItself);
        // Only the Kestrovan form reset clears the marker.
        EXPECT_EQ(caster->formMarker, !(c.code == 18 && std::string(c.name) == "Kestrovan"));
        caster->removeFromParent();
    }
}

TEST_F(PowersTest, DamageOverTimeTicksItsValueOrTheHPLeftAndIsCreditedAfterItsSourceHasLeft)
{
    Fighter* owner = fighter("Aldren", Role::Com, Group::Dunvorth, {1200, 100});
    Unit* flame = unit("Fireball", Role::Bullet, Group::Dunvorth, {1010, 100});
    // The tick credits the flame's master, not the flame.
    flame->setMaster(owner);
    Fighter* strong = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 100000);
    Fighter* weak = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 1500);
    for (Fighter* victim : {strong, weak}) {
        // The state a burning hit leaves is set by hand: attacker, damage per tick, slow, and a
        // callback each second.
        victim->setLastAttacker(flame);
        victim->dehealBuffValue = 2000;
        victim->walkSpeed = kSlowWalkSpeed;
        victim->schedule(&CharacterBase::dehealBuff, 1.0f);
    }
    // The attacker leaves before the first tick, so the credit checked below cannot depend on it
    // still being in the scene.
    flame->removeFromParent();
    flame = nullptr;
    seconds(1.05f);

    // One tick: 2000 plus the blow's random bonus below 50; the weak victim takes what it had.
    const unsigned lost = 100000 - strong->getHP();
    EXPECT_GE(lost, 2000u);
    EXPECT_LT(lost, 2050u);
    // With 1500 HP left, a tick of 2000 takes 1500 and stops at 0; the unsigned HP must not wrap
    // round.
    EXPECT_EQ(weak->getHP(), 0u);
    EXPECT_EQ(weak->lastAttackerOwner.get(), owner);

    // It ticks once a second through the tenth second after the first, and lets go of the slow at the next.
    seconds(11);
    EXPECT_GE(100000 - strong->getHP(), 11 * 2000u);
    EXPECT_LT(100000 - strong->getHP(), 11 * 2050u);
    EXPECT_EQ(strong->dehealBuffValue, 0);
    EXPECT_EQ(strong->walkSpeed, kNormalWalkSpeed);
    const unsigned after = strong->getHP();
    seconds(3);
    EXPECT_EQ(strong->getHP(), after);
}

TEST_F(PowersTest, BuffEffectsReplaceEachOtherAndAllClearsTheClocks)
{
    addFrames("hBuff_Effect_", 3);
    addFrames("sBuff_Effect_", 10);
    addFrames("hsBuff_Effect_", 12);
    Unit* c = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    c->setBuffEffect("hBuff");
    ASSERT_NE(c->healBuffEffect.get(), nullptr);
    // Showing a new effect first removes the old one, even though the two are kept in different
    // fields.
    c->setBuffEffect("hsBuff");
    EXPECT_EQ(c->healBuffEffect.get(), nullptr);
    ASSERT_NE(c->skillBuffEffect.get(), nullptr);
    EXPECT_EQ(c->skillBuffEffect->getPositionY(), 14);
    // A kind without a picture still clears the others.
    c->setBuffEffect("rsBuff");
    EXPECT_EQ(c->skillBuffEffect.get(), nullptr);

    // Arbitrary values other than 0, so that the clearing can be seen.
    c->healBuffValue = 5;
    c->healBuffTime = 77;
    c->dehealBuffValue = 1000;
    c->dehealBuffTime = 99;
    // No skill effect is left at this point, so the removal must cope with an empty field.
    c->removeBuffEffect("sBuff");
    c->removeBuffEffect("all");
    EXPECT_EQ(c->healBuffValue, 0);
    EXPECT_EQ(c->healBuffTime, 0);
    EXPECT_EQ(c->dehealBuffValue, 0);
    EXPECT_EQ(c->dehealBuffTime, 0);
}

TEST_F(PowersTest, SlowIsLiftedAtTheNextCheckUnlessAnArmoredFormResistsIt)
{
    Unit* slowed = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    Unit* armored = unit("Phendrox", Role::Com, Group::Edrevan, {1000, 100});
    armored->isArmored = true;
    for (Unit* u : {slowed, armored}) {
        u->walkSpeed = kSlowWalkSpeed;
        // This repeats every 3 seconds rather than firing once.
        u->schedule(&CharacterBase::disableDebuff, 3.0f);
    }
    seconds(3.1f);
    EXPECT_EQ(slowed->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(armored->walkSpeed, kSlowWalkSpeed);
    // Slowed again at 3.1 seconds, the unit is freed by the repeat at second 6 without a new
    // schedule.
    slowed->walkSpeed = kSlowWalkSpeed;
    seconds(3);
    EXPECT_EQ(slowed->walkSpeed, kNormalWalkSpeed);
}
