// The family's three AI routines. All share the opening (no substitution escape, buys 3, 7, 2) and take the lane
// whenever the fighter rows do not act. Every skill and ultimate row carries "no special state" (the own
// no-reaction flag clear), so a fighter in its state fights with the normal attack and gear 3 alone.

#include "roster/tazmel/TazmelFamily.h"

namespace tazmel {

namespace {

using enum ABType;

constexpr Opening kOpening{.escape = false, .buys = {GearType::Gear03, GearType::Gear07, GearType::Gear02}};
// Nearer than this, a fighter with a close-range skill ready steps back first.
constexpr float kTooClose = 32;

// The retreat of all three routines: the pattern's, and not while in the special state.
bool retreat(Tick& t) { return t.unarmored() && t.retreatIfOutmatched(); }

// Gear 3 (the trap) used where the fighter stands, without turning.
bool trap(Tick& t)
{
    if (!t.self.isGear03Ready)
        return false;
    t.self.useGear(GearType::Gear03);
    t.self.lastDecision = {Move::Attack, GearItem};
    return true;
}

// Base and sage lanes: skill 2 on a creep or a tower alike.
bool laneRows(Tick& t) { return t.when(t.s2() && t.unarmored()).use(Skill2) || t.always().use(NAttack); }

// The zelvane lane: skill 1 on creeps only, then skill 2.
bool zelvaneLaneRows(Tick& t)
{
    return t.when(t.s1() && t.unarmored() && t.targetIsCreep()).use(Skill1) ||
           t.when(t.s2() && t.unarmored()).use(Skill2) || t.always().use(NAttack);
}

bool baseRows(Tick& t)
{
    const bool fresh = t.unarmored();
    return t.when(t.u2() && fresh).use(Skill5) || t.when(t.s2() && fresh).use(Skill2) || retreat(t) ||
           (t.close() && (t.always().within(96, 32).approach() ||
                          t.when(t.s1() || t.u1Ready() || t.s3()).stepsAsideInside(kTooClose) ||
                          t.when(t.u1() && t.targetSoft() && fresh).use(Skill4) || trap(t) ||
                          t.when(t.s3() && t.targetSoft() && fresh).use(Skill3) ||
                          t.when(t.s1() && t.targetSoft() && fresh).use(Skill1) || t.always().use(NAttack)));
}

bool sageRows(Tick& t)
{
    const bool fresh = t.unarmored();
    return t.when(t.u2() && fresh).use(Skill5) || t.when(t.s2() && fresh).use(Skill2) ||
           t.when(t.s3() && fresh && t.targetSoft()).use(Skill3) || retreat(t) ||
           (t.close() && (t.always().within(96, 32).approach() || t.when(t.s1()).stepsAsideInside(kTooClose) ||
                          t.when(t.u1() && t.targetSoft() && fresh).use(Skill4) || trap(t) ||
                          t.when(t.s1() && fresh && t.targetSoft()).use(Skill1) || t.always().use(NAttack)));
}

// The zelvane rows before the trap, and those after it; a used trap goes on into the lane in the same tick.
bool zelvaneSkillRows(Tick& t)
{
    const bool fresh = t.unarmored();
    return t.when(t.u2() && fresh).use(Skill5) || t.when(t.s2() && fresh).use(Skill2) ||
           t.when(t.s3() && fresh && t.targetSoft()).use(Skill3) ||
           t.when(t.s1() && fresh && t.targetSoft()).use(Skill1);
}

bool zelvaneCloseRows(Tick& t)
{
    return retreat(t) ||
           (t.close() && (t.always().within(32, 32).approach() ||
                          t.when(t.u1() && t.targetSoft() && t.unarmored()).use(Skill4) || t.always().use(NAttack)));
}

// A used trap does not end the tick: the lane branch follows it.
bool zelvaneRows(Tick& t) { return zelvaneSkillRows(t) || (!trap(t) && zelvaneCloseRows(t)); }

} // namespace

// Each with the shared opening.
void baseRoutine(RosterFighter& self) { runRoutine(self, kOpening, baseRows, laneRows); }

void sageRoutine(RosterFighter& self) { runRoutine(self, kOpening, sageRows, laneRows); }

void zelvaneRoutine(RosterFighter& self) { runRoutine(self, kOpening, zelvaneRows, zelvaneLaneRows); }

} // namespace tazmel
