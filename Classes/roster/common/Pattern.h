#pragma once

#include "roster/common/Tick.h"

// The common AI routine that most fighters follow: the opening, the fighter branch (ultimate 1, skills 3 and 2,
// the outmatched retreat, then the close-range brawl) and the lane branch on creeps and towers. A fighter that
// differs from it only by its buy list runs it with its own opening.
namespace pattern {

// The pattern's opening: the substitution escape and the buys 6, 5, 2.
inline constexpr Opening kOpening{};

// The fighter rows; true when one acted.
bool duel(Tick& t);
// The close-range rows, tried when |dx| < 128; the last is the normal attack, so one always acts.
bool brawl(Tick& t);
// The lane rows: skill 2 on a creep while defending, skill 1 on a creep, else the normal attack.
bool laneRows(Tick& t);
// The whole routine with the given opening.
void run(RosterFighter& self, const Opening& opening = kOpening);

} // namespace pattern
