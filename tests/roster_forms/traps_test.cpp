/*
 * Calls the trap events of the two trap fighters directly and inspects what they add to the
 * battle, then checks what a leaving holder does to held fighters. The projectiles and traps are
 * found again among the battle's children by type and name, in child order, and the tests compare
 * them index by index with the positions they expect. Every field is built by hand, so a test that
 * loops has to clear it before each pass.
 */
#include "FormsFixture.h"

#include "fighter/Bullet.h"
#include "fighter/Monster.h"
#include "roster/form/FormFighters.h"
#include "roster/trap/TrapFighters.h"

#include <functional>
#include <vector>

// The trap fighters' trap events, and the leaving of a holder.

class TrapsTest : public FormsTest
{
protected:
    // Keeps the order of the battle's children, which the index comparisons below rely on. The
    // pointers are not owning and hold only while those children stay in the battle.
    template<class T> std::vector<T*> placed(const std::string& name) const
    {
        std::vector<T*> found;
        for (const auto& child : battle->getChildren())
            if (auto* typed = dynamic_cast<T*>(child.get()); typed && typed->getName() == name)
                found.push_back(typed);
        return found;
    }

    // Each loop runs over the separate list that placed returns, so removing a node does not
    // disturb the child list while it is being walked.
    void clearTraps()
    {
        for (auto* shot : placed<Bullet>("Velmorix"))
            shot->removeFromParent();
        for (auto* trap : placed<Monster>("PemsaBom"))
            trap->removeFromParent();
    }
};

// Facing left, the first projectile lands 24 to its left and the second 24 to its right, both 24 below it; the
// third 24 above it. Facing right the first two swap sides.
TEST_F(TrapsTest, LusmereThrowsThreeAroundItself)
{
    for (bool facingLeft : {true, false}) {
        SCOPED_TRACE(facingLeft ? "facing left" : "facing right");
        clearField();
        // Without this the second pass would also count the three projectiles of the first.
        clearTraps();
        Lusmere* lusmere = hero<Lusmere>("Lusmere", Group::Dunvorth, kHome);
        lusmere->charFlip = facingLeft;
        lusmere->onSetTrap("Velmorix");
        const std::vector<Bullet*> shots = placed<Bullet>("Velmorix");
        ASSERT_EQ(shots.size(), 3u);
        // Facing left gives -24, so the first projectile is expected at x - 24 and the second at x
        // + 24; facing right turns both signs round.
        const float ahead = facingLeft ? -24 : 24;
        const engine::Vec2 expected[] = {kHome + engine::Vec2{ahead, -24}, kHome + engine::Vec2{-ahead, -24},
                                         kHome + engine::Vec2{0, 24}};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shots[k]->getPosition(), expected[k]);
            EXPECT_EQ(shots[k]->getMaster(), lusmere);
            EXPECT_EQ(shots[k]->role, Role::Mon);
            EXPECT_EQ(shots[k]->group, Group::Dunvorth);
            EXPECT_EQ(shots[k]->getAnchorPoint(), engine::Vec2(0.5f, 0));
            // The order is the negated height, so whatever stands lower gets the higher value.
            EXPECT_EQ(shots[k]->getZOrder(), -static_cast<int>(expected[k].y));
            EXPECT_EQ(shots[k]->state, State::NAttack);
        }
    }
}

// Every live, visible, unheld enemy fighter within 288 across gets a trap at its feet; no limit on their number.
TEST_F(TrapsTest, TedrovinTrapsEveryEnemyNearIt)
{
    Tedrovin* tedrovin = hero<Tedrovin>("Tedrovin", Group::Edrevan, kHome);
    struct Enemy
    {
        const char* what;
        float dx;
        std::function<void(Dummy&)> setUp;
        bool trapped;
    };
    // The setup is called for every row without a check, and an empty std::function would throw,
    // so rows without one need this no-op.
    const auto none = [](Dummy&) {};
    // Only the horizontal distance counts and 288 itself is included: 288 gets a trap, 289 does
    // not, and the enemy raised by 120 still does. Each refused enemy below the 289 row stands
    // well inside the range, so its state, role or side is the reason.
    const Enemy enemies[] = {
        {"near", 100, none, true},
        {"behind it", -200, none, true},
        {"exactly 288 across", 288, none, true},
        {"above it, 150 across", 150, [](Dummy& d) { d.setPositionY(d.getPositionY() + 120); }, true},
        {"the fifth", 20, none, true},
        {"289 across", 289, none, false},
        {"held", 50, [](Dummy& d) { d.isHeld = true; }, false},
        {"hidden", 60, [](Dummy& d) { d.isVisible = false; }, false},
        {"dead", 70, [](Dummy& d) { d.state = State::Dead; }, false},
        {"a clone", 80, [](Dummy& d) { d.role = Role::Clone; }, false},
        {"on its own side", 90, [](Dummy& d) { d.group = Group::Edrevan; }, false},
    };
    std::vector<engine::Vec2> expected;
    for (const Enemy& e : enemies) {
        Dummy* enemy = hero<Dummy>(e.what, Group::Dunvorth, kHome + engine::Vec2{e.dx, 0});
        e.setUp(*enemy);
        // Read after the setup has run, so the raised enemy is expected at its new height.
        if (e.trapped)
            expected.push_back(enemy->getPosition());
    }
    tedrovin->onSetTrap("PemsaBom");
    const std::vector<Monster*> traps = placed<Monster>("PemsaBom");
    ASSERT_EQ(traps.size(), expected.size());
    // The traps must come in the order in which the enemies were added.
    for (std::size_t i = 0; i < traps.size(); ++i) {
        EXPECT_EQ(traps[i]->getPosition(), expected[i]);
        EXPECT_EQ(traps[i]->getMaster(), tedrovin);
        EXPECT_EQ(traps[i]->group, Group::Edrevan);
        EXPECT_EQ(traps[i]->getZOrder(), -static_cast<int>(expected[i].y));
    }
}

TEST_F(TrapsTest, OtherTrapNamesDoNothing)
{
    Lusmere* lusmere = hero<Lusmere>("Lusmere", Group::Edrevan, kHome);
    Tedrovin* tedrovin = hero<Tedrovin>("Tedrovin", Group::Edrevan, kHome);
    // An enemy in range, so that Tedrovin would have somebody to trap if a wrong name got through.
    hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{50, 0});
    const std::size_t before = battle->getChildren().size();
    lusmere->onSetTrap("PemsaBom");
    // A longer name that begins with the right one must not match.
    lusmere->onSetTrap("Velmorix2");
    tedrovin->onSetTrap("Velmorix");
    tedrovin->onSetTrap("");
    EXPECT_EQ(battle->getChildren().size(), before);
}

// When Balvur or Tedrovin leaves, every held fighter in the battle is let go at once, whoever holds it.
TEST_F(TrapsTest, AHolderLeavingEndsEveryHold)
{
    // Stored as functions and not as fighters, because each holder has to be made after the field
    // is cleared.
    const std::function<RosterFighter*()> holders[] = {
        [this] { return hero<Balvur>("Balvur", Group::Edrevan, kHome); },
        [this] { return hero<Tedrovin>("Tedrovin", Group::Edrevan, kHome); },
    };
    for (const auto& make : holders) {
        clearField();
        RosterFighter* holder = make();
        SCOPED_TRACE(holder->getName());
        Dummy* other = hero<Dummy>("OtherHolder", Group::Edrevan, kHome);
        std::vector<Dummy*> held;
        // One victim is near and one is 900 away, to show that distance plays no part.
        for (float dx : {40.0f, 900.0f}) {
            Dummy* victim = hero<Dummy>("Victim", Group::Dunvorth, kHome + engine::Vec2{dx, 0});
            victim->state = State::Hurt;
            victim->isHeld = true;
            // The victims are stuck to the other holder, not to the one that leaves.
            victim->sticker = other;
            victim->bleedSourceId = 3;
            victim->schedule(&CharacterBase::lostBlood, 1);
            held.push_back(victim);
        }
        Dummy* corpse = hero<Dummy>("Corpse", Group::Dunvorth, kHome + engine::Vec2{60, 0});
        corpse->state = State::Dead;
        corpse->isHeld = true;

        // Nothing is ticked between this call and the checks, so the release has to happen inside
        // it.
        holder->dealloc();
        for (Dummy* victim : held) {
            EXPECT_FALSE(victim->isHeld);
            EXPECT_EQ(victim->state, State::Idle);
            EXPECT_EQ(victim->bleedSourceId, -1);
            EXPECT_FALSE(victim->isScheduled(&CharacterBase::lostBlood));
        }
        // The dead are passed over: the corpse keeps its held flag.
        EXPECT_TRUE(corpse->isHeld);
    }
}
