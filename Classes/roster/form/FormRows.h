#pragma once

#include "roster/common/Tick.h"

// Gate terms and a row that the form and trap fighters' tables use beside the common vocabulary. The target terms
// read the target, so they need one.

inline bool targetHPBelow(const Tick& t, unsigned hp) { return t.self.mainTarget->getHP() < hp; }
// The target's substitution escape (gear 6) is ready.
inline bool targetCanEscape(const Tick& t) { return t.self.mainTarget->isGear06Ready; }
inline bool targetKnockedDown(const Tick& t) { return t.self.mainTarget->state == State::KnockDown; }
inline bool targetHeld(const Tick& t) { return t.self.mainTarget->isHeld; }

// In a special state the tick ends here, without an attack.
inline bool holdsStance(const Tick& t) { return !t.unarmored(); }
