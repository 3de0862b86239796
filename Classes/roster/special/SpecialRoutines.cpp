/*
 * Chooses the action of four fighters for one tick. Each routine tries its opening, then, when
 * facing a fighter, a chain of rows joined by ||, and goes on to the lane rows only if none of
 * those acted. The first row that returns true ends the chain, so the order of the rows is their
 * priority.
 */
#include "roster/special/SpecialAttackers.h"
#include "roster/special/Swap.h"

#include <algorithm>

namespace {

using enum ABType;
using enum GearType;
using enum Dash;

constexpr Opening kWurmelt{.escape = true, .buys = {Gear00, Gear01, Gear02}};
constexpr Opening kRuvelda{.escape = false, .buys = {Gear00, Gear05, Gear02}};
constexpr Opening kVemro{.escape = true, .buys = {Gear06, Gear01, Gear02}};
constexpr Opening kDravenor{.escape = false, .buys = {Gear00, Gear01, Gear05}};

// Wurmelt's potion in close range: this much HP missing, the coins for it, not healing, the item ready.
constexpr unsigned kPotionMissingHP = 3000;
constexpr unsigned kPotionCoins = 50;

// Drinks a potion when it is worth one; a row that never ends the tick.
bool drinkWhenLow(Tick& t)
{
    CharacterBase& self = t.self;
    // The clamp makes HP above the maximum count as nothing missing; without it the difference
    // would drop below zero and compare as a huge unsigned number. With a maximum of 5000, HP 2000
    // leaves 3000 missing and passes, HP 2001 leaves 2999 and fails, and HP 5200 counts as 0.
    if (self.getMaxHP() - std::min(self.getHP(), self.getMaxHP()) >= kPotionMissingHP &&
        self.getCoin() >= kPotionCoins && !self.isHealing && self.isItem1Ready)
        self.setItem(Item1);
    return false;
}

} // namespace

void Wurmelt::perform()
{
    Tick t(*this);
    if (t.open(kWurmelt))
        return;
    // Skill 1 stands below the retreat and asks nothing about the target's defence, unlike the
    // skills above it. The potion check returns false, so the close-range strike still follows in
    // the same tick.
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).within(64, 16, Gear).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).within(64, 16, Gear).use(Skill4) ||
         t.when(t.s2() && t.targetSoft()).use(Skill2) ||
         t.when(t.s3() && t.targetSoft()).within(64, 16, Gear).use(Skill3) ||
         swap::retreatOrStrike(t, !t.noStateCode()) || t.when(t.s1()).use(Skill1) ||
         (t.close() && (drinkWhenLow(t) || swap::strikeClose(t)))))
        return;
    t.lane([](Tick& lane) {
        return lane.when(lane.s3() && lane.targetIsCreep() && lane.defending()).use(Skill3) ||
               lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) || lane.always().use(NAttack);
    });
}

void Ruvelda::perform()
{
    Tick t(*this);
    if (t.open(kRuvelda))
        return;
    // Read once for the whole chain. While a state code is set, both ultimates, the retreat and
    // the approach to 96 by 16 are closed, but skills 1 to 3 stay open and strikeClose attacks
    // without its distance window.
    const bool fresh = t.noStateCode();
    if (t.facingFighter() &&
        (t.when(t.s1()).use(Skill1) || t.when(t.u2() && t.targetSoft() && fresh).within(48, 16, Gear).use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && t.targetUnarmored() && fresh).within(48, 16, Gear).use(Skill4) ||
         (fresh && t.retreatIfOutmatched()) ||
         (t.close() && (t.when(fresh).within(96, 16).approach() || t.when(t.s2() && t.targetSoft()).use(Skill2) ||
                        t.when(t.s3() && t.targetSoft()).use(Skill3) || swap::strikeClose(t)))))
        return;
    t.lane([](Tick& lane) {
        return lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) ||
               lane.when(lane.s3() && lane.targetIsCreep()).use(Skill3) ||
               lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.always().use(NAttack);
    });
}

void Vemro::perform()
{
    Tick t(*this);
    if (t.open(kVemro))
        return;
    const bool fresh = t.noStateCode();
    // Every skill and ultimate here needs `fresh`, so during a special state only the retreat, the
    // approach to 96 by 32 and the normal attack remain. Unlike in Ruvelda's chain, the retreat
    // stays open in that state.
    if (t.facingFighter() &&
        (t.when(t.s3() && t.targetSoft() && fresh).use(Skill3) || t.retreatIfOutmatched() ||
         (t.close() &&
          (t.always().within(96, 32).approach() ||
           t.when(t.u2() && fresh && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
               .within(32, 32)
               .use(Skill5) ||
           t.when(t.u1() && t.targetSoft() && fresh).within(32, 32).use(Skill4) ||
           t.when(t.s2() && t.targetSoft() && fresh).use(Skill2) ||
           t.when(t.s1() && t.targetSoft() && fresh).use(Skill1) || t.always().within(48, 32).use(NAttack)))))
        return;
    // The lambda captures nothing, so it asks for the state code again; with a code set, only the
    // normal attack is left.
    t.lane([](Tick& lane) {
        return lane.when(lane.s1() && lane.targetIsCreep() && lane.noStateCode()).use(Skill1) ||
               lane.always().use(NAttack);
    });
}

void Dravenor::perform()
{
    Tick t(*this);
    if (t.open(kDravenor))
        return;
    const bool fresh = t.noStateCode();
    // A ready speed-up opens the chain at a distance too, which is why close() is tested again
    // further down: the approach, skill 1 and the normal attack stay reserved for close range. The
    // last attack needs no window of its own, because the approach to 64 by 32 comes before it.
    if (t.facingFighter() && (t.close() || t.speedUpReady()) &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady() && fresh)
             .within(48, 32, Gear)
             .use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && fresh).within(48, 32, Gear).use(Skill4) ||
         (fresh && t.retreatIfOutmatched()) || t.when(t.s3() && fresh).within(96, 32).use(Skill3) ||
         t.when(t.s2() && t.targetSoft() && fresh).within(96, 32).use(Skill2) ||
         (t.close() && (t.always().within(64, 32).approach() || t.when(t.s1() && t.targetSoft() && fresh).use(Skill1) ||
                        t.always().use(NAttack)))))
        return;
    t.lane([](Tick& lane) {
        return lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) || lane.always().use(NAttack);
    });
}
