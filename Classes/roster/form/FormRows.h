#pragma once

#include "roster/common/Tick.h"

// Gate terms and row steps that the form, mark and trap fighters' tables use beside the common vocabulary. The
// target terms and the keeping of distance read the target, so they need one.

inline bool targetHPBelow(const Tick& t, unsigned hp) { return t.self.mainTarget->getHP() < hp; }
// The target's substitution escape (gear 6) is ready.
inline bool targetCanEscape(const Tick& t) { return t.self.mainTarget->isGear06Ready; }
inline bool targetKnockedDown(const Tick& t) { return t.self.mainTarget->state == State::KnockDown; }
inline bool targetHeld(const Tick& t) { return t.self.mainTarget->isHeld; }

// A row that keeps its distance before anything else: nearer than x it walks straight home (and so acts).
inline bool backsOffInside(Tick& t, bool gate, float x)
{
    if (!gate || t.dx() >= x)
        return false;
    t.stepAside();
    return true;
}

// Throws the trap gear when it is ready; the tick goes on either way.
inline bool laysTrap(Tick& t)
{
    if (t.self.isGear03Ready)
        t.self.useGear(GearType::Gear03);
    return false;
}

// In a special state the tick ends here, without an attack.
inline bool holdsStance(const Tick& t) { return !t.unarmored(); }

// The lane's search from the target as it stands: creeps, then towers when no creep became the target; true when
// a target stands.
inline bool searchLane(Tick& t)
{
    if (t.self.notFindFlogHalf())
        t.self.findTowerHalf();
    return t.hasTarget();
}

// Nothing in reach: it stands while healing below full HP, else marches on toward the enemy base.
inline void marchOn(Tick& t)
{
    t.self.checkHealingState();
    t.self.lastDecision = {Move::NoTarget};
}
