/*
 * Chooses the next action of each form, while the mark and the stance are entered and ended in
 * Kestrovan_states.cpp. The rows see those states through formMarker and unarmored(), and the
 * first row that returns true ends the turn.
 */
#include "roster/kestrovan/Kestrovan.h"

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kOpening{.escape = true, .buys = {Gear06, Gear01, Gear02}};

// The fighter's own preferred-target flag is clear: it is not wearing its mark.
bool unmarked(const Tick& t) { return !t.self.formMarker; }

// Inside 128: closes in to 96 by 32, then to 32 by 32 while skills 1 and 2 are spent; ultimate 1 from 32 by 32.
bool firstFormBrawl(Tick& t)
{
    // With skill 1 spent but skill 2 ready, the second approach is skipped and skill 2 can be used
    // from 96 by 32.
    return t.always().within(96, 32).approach() || t.when(!t.s1() && !t.s2()).within(32, 32).approach() ||
           t.when(t.u1() && t.targetSoft() && t.unarmored()).within(32, 32).use(Skill4) ||
           t.when(t.s2() && t.unarmored() && t.targetSoft()).use(Skill2) ||
           t.when(t.s1() && t.unarmored() && t.targetSoft()).use(Skill1) || t.always().use(NAttack);
}

bool firstFormRows(Tick& t)
{
    // Only the brawl needs close(). The rows before it all ask for unarmored(), so in the stance
    // nothing but the brawl is left.
    return t.when(t.u2() && t.unarmored()).use(Skill5) || (t.unarmored() && t.retreatIfOutmatched()) ||
           t.when(t.s3() && unmarked(t) && t.unarmored()).use(Skill3) || (t.close() && firstFormBrawl(t));
}

bool firstFormLane(Tick& t)
{
    return t.when(t.s1() && t.unarmored() && t.targetIsCreep()).use(Skill1) ||
           t.when(t.s2() && t.defending() && t.unarmored() && t.targetIsCreep()).use(Skill2) ||
           t.when(t.s3() && t.unarmored() && t.targetIsCreep()).use(Skill3) || t.always().use(NAttack);
}

// In the stance it chases at any distance: to 196 by 64, or to 32 by 32 while skills 1 and 2 are spent.
bool secondFormBrawl(Tick& t)
{
    // Out of the stance with both skills spent, the boxes tighten from 196 by 64 to 96 by 32 to 32
    // by 32; the stance skips the middle one.
    return t.always().within(196, 64).approach() || t.when(t.unarmored()).within(96, 32).approach() ||
           t.when(!t.s1() && !t.s2()).within(32, 32).approach() ||
           t.when(t.s2() && t.unarmored() && t.targetSoft()).use(Skill2) ||
           t.when(t.s1() && t.unarmored() && t.targetSoft()).use(Skill1) || t.always().use(NAttack);
}

bool secondFormRows(Tick& t)
{
    // Both ultimates come before the retreat, so an outmatched fighter still tries them first.
    return t.when(t.u1() && t.targetSoft() && t.unarmored()).use(Skill4) ||
           t.when(t.u2() && t.unarmored()).within(48, 32).use(Skill5) || (t.unarmored() && t.retreatIfOutmatched()) ||
           t.when(t.s3() && t.unarmored() && unmarked(t)).use(Skill3) ||
           ((t.close() || !t.unarmored()) && secondFormBrawl(t));
}

bool secondFormLane(Tick& t)
{
    // Both skill rows fail in the stance, which leaves the normal attack.
    return t.when(t.s1() && t.unarmored() && t.targetIsCreep()).use(Skill1) ||
           t.when(t.s2() && t.defending() && t.unarmored() && t.targetIsCreep()).use(Skill2) || t.always().use(NAttack);
}

} // namespace

void Kestrovan::setID(const std::string& newName, Role newRole, Group newGroup)
{
    Hero::setID(newName, newRole, newGroup);
    // The second form's routine is not virtual and is reached through this binding; "Ondrapix2"
    // matches neither name and keeps perform.
    bindFormRoutine(*this, newName, "Kestrovan", "ImmortalKestrovan", &Kestrovan::perform_KestrovanImmortal);
}

void Kestrovan::perform() { runRoutine(*this, kOpening, firstFormRows, firstFormLane); }

void Kestrovan::perform_KestrovanImmortal() { runRoutine(*this, kOpening, secondFormRows, secondFormLane); }
