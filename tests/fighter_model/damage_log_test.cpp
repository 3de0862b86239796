/*
 * Checks the text that Debug::PrintDamgeInfo prints for a hit by capturing standard output and
 * comparing it in full, padding included. Units are created without a stage and filled through
 * their setters.
 */
#include "fighter/CharacterBase.h"
#include "foundation/Debug.h"

#include "core/Ptr.h"
#include "core/ReleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Ptr<CharacterBase> unit(const std::string& name, Role role, int id, unsigned hp)
{
    engine::Ptr<CharacterBase> c = engine::create<CharacterBase>();
    c->setName(name);
    c->setRole(role);
    c->setCharId(id);
    c->setHPValue(hp, BarRefresh::No);
    return c;
}

std::string logged(CharacterBase* victim, CharacterBase* through, CharacterBase* attacker, unsigned damage)
{
    testing::internal::CaptureStdout();
    Debug::PrintDamgeInfo(victim, through, attacker, 120, damage, "n_hit");
    return testing::internal::GetCapturedStdout();
}

} // namespace

// Names are padded to eight characters, so "Olimbre" gets one space more than "FlyKnife". The HP
// shown is the value before the hit, since printing does not subtract the damage.
TEST(DamageLog, NamesTheVerbByTheHpLeftAndLeavesCreepsOut)
{
    auto victim = unit("Olimbre", Role::Com, 4, 300);
    auto attacker = unit("Gromdle", Role::Player, 1, 900);
    EXPECT_EQ(logged(victim, attacker, attacker, 299),
              "Unit Gromdle  :1 attacked Olimbre  :4 HP: 300  -299 HP [ Atk: 120 , Type: n_hit]\n");
    // Exactly the HP left kills; both verbs are eight characters wide.
    EXPECT_EQ(logged(victim, attacker, attacker, 300),
              "Unit Gromdle  :1 killed   Olimbre  :4 HP: 300  -300 HP [ Atk: 120 , Type: n_hit]\n");

    // When the unit that lands the hit is not the attacker, its name and object id come first,
    // then an arrow. rfind with position 0 tests for a prefix.
    auto knife = unit("FlyKnife", Role::Bullet, 0, 0);
    const std::string through = logged(victim, knife, attacker, 10);
    EXPECT_EQ(through.rfind("Unit FlyKnife :" + std::to_string(knife->objectId()) + " -> Gromdle  :1 attacked", 0), 0u)
        << through;

    // A creep silences the line as victim and also as attacker.
    auto creep = unit("Imp", Role::Flog, 9, 100);
    EXPECT_EQ(logged(creep, attacker, attacker, 10), "");
    EXPECT_EQ(logged(victim, creep, creep, 10), "");
    engine::ReleasePool::shared().drain();
}
