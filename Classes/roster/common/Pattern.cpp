/*
 * Supplies the shared routine as row tables that runRoutine tries from top to bottom; a row that
 * acts ends the tick, so the order of the rows is their priority.
 */
#include "roster/common/Pattern.h"

namespace pattern {

bool duel(Tick& t)
{
    return t.when(t.u1() && t.targetSoft()).use(ABType::Skill4) ||
           t.when(t.s3() && t.targetSoft()).within(96, 32).use(ABType::Skill3) ||
           t.when(t.s2() && t.targetSoft()).within(96, 32).use(ABType::Skill2) || t.retreatIfOutmatched() ||
           (t.close() && brawl(t));
}

bool brawl(Tick& t)
{
    // While skill 2 is not ready he closes in further: at 60 points across he walks on, but with
    // skill 2 ready he acts from there.
    return t.always().within(96, 32).approach() || t.when(!t.s2()).within(32, 32).approach() ||
           t.when(t.u2() && t.targetSoft() && t.targetUnarmored()).use(ABType::Skill5) ||
           t.when(t.s1() && t.targetSoft()).use(ABType::Skill1) || t.always().use(ABType::NAttack);
}

bool laneRows(Tick& t)
{
    return t.when(t.s2() && t.targetIsCreep() && t.defending()).use(ABType::Skill2) ||
           t.when(t.s1() && t.targetIsCreep()).use(ABType::Skill1) || t.always().use(ABType::NAttack);
}

void run(RosterFighter& self, const Opening& opening) { runRoutine(self, opening, duel, laneRows); }

} // namespace pattern
