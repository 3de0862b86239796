/*
 * Decides what the fighter does in each form and keeps the player's skill buttons in step with its
 * gates. Both routines pass runRoutine the same opening plus two row functions, one for fighters
 * and one for the lane. Rows are chained with ||, so the first that returns true ends the turn and
 * their order is their priority. gateLevel, moved by openGate and closeGate, steers both the rows
 * and the locks.
 */
#include "roster/ikro/Ikro.h"

#include "roster/common/SkillLocks.h"

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kOpening{.escape = true, .buys = {Gear06, Gear07, Gear02}};

// The gate that frees skill 3, ultimate 2 and the second form.
constexpr unsigned kFormGate = 3;
// Skill 1 is used up to this gate.
constexpr unsigned kSkill1UpToGate = 4;
// The experience and level at which the ultimates' locks apply.
constexpr float kUltimate1Exp = 500;
constexpr unsigned kUltimate1Level = 2;
constexpr float kUltimate2Exp = 1500;
constexpr unsigned kUltimate2Level = 4;
constexpr unsigned kUltimate2LockedUpToGate = 2;

// The cast is unchecked, so rows that call this may run only on an Ikro.
unsigned gate(const Tick& t) { return static_cast<const Ikro&>(t.self).gateLevel; }

// An ultimate's gate: a soft target without super armour that stands steady, and gate `from` open.
bool ultimateOn(Tick& t, bool ready, unsigned from)
{
    return ready && t.targetSoft() && t.targetUnarmored() && t.targetSteady() && gate(t) >= from;
}

// The first form takes on fighters only in close range.
bool firstFormRows(Tick& t)
{
    // Skill 1 stands before the retreat, so being outmatched does not hold it back; at gate 5 its
    // row fails.
    return t.close() && (t.when(t.s1() && gate(t) <= kSkill1UpToGate).use(Skill1) || t.retreatIfOutmatched() ||
                         t.always().within(48, 32).approach() || t.when(ultimateOn(t, t.u1(), 1)).use(Skill4) ||
                         t.when(t.s2()).use(Skill2) || t.always().use(NAttack));
}

bool firstFormLane(Tick& t) { return t.when(t.s2() && t.targetIsCreep()).use(Skill2) || t.always().use(NAttack); }

bool secondFormRows(Tick& t)
{
    // At gate 5 the bracketed rows apply at any distance; at gate 4 they need close().
    const bool chases = t.close() || gate(t) == Ikro::kTopGate;
    return t.when(t.s1() && gate(t) <= kSkill1UpToGate).use(Skill1) ||
           t.when(ultimateOn(t, t.u2(), kFormGate)).use(Skill5) || t.retreatIfOutmatched() ||
           (chases && (t.always().within(46, 32).approach() || t.when(ultimateOn(t, t.u1(), 1)).use(Skill4) ||
                       t.when(t.s2()).use(Skill2) || t.when(t.s3() && gate(t) >= kFormGate).use(Skill3) ||
                       t.always().use(NAttack)));
}

bool secondFormLane(Tick& t)
{
    return t.when(t.s2() && t.targetIsCreep()).use(Skill2) ||
           t.when(t.s3() && gate(t) >= kFormGate && t.defending() && t.targetIsCreep()).use(Skill3) ||
           t.always().use(NAttack);
}

} // namespace

void Ikro::setID(const std::string& newName, Role newRole, Group newGroup)
{
    Hero::setID(newName, newRole, newGroup);
    bindFormRoutine(*this, newName, "Ikro", "RockIkro", &Ikro::perform_RockIkro);
    queueForHud(
        *this, [](CharacterBase& self) { static_cast<Ikro&>(self).tryLockSkillButton(); }, LateLoad::LockedAtOnce);
}

void Ikro::tryLockSkillButton()
{
    // This only locks, at gates 0 to 2; opening the third gate unlocks the button.
    if (gateLevel < kFormGate)
        lockSkillButtons(*this, {SkillButton::Skill3});
}

void Ikro::changeHPbar()
{
    Hero::changeHPbar();
    if (!isPlayer() || name != "Ikro")
        return;
    // Experience and level are read after Hero's levelling, and the level must match exactly: 1600
    // experience at level 4 skips this branch and, at gate 2, locks ultimate 2.
    if (exp >= kUltimate1Exp && lv == kUltimate1Level) {
        if (gateLevel == 0)
            lockSkill4Button();
    } else if (exp >= kUltimate2Exp && lv == kUltimate2Level) {
        if (gateLevel <= kUltimate2LockedUpToGate)
            lockSkill5Button();
    }
}

bool Ikro::isEnableSkill05() { return gateLevel >= kFormGate; }

void Ikro::perform() { runRoutine(*this, kOpening, firstFormRows, firstFormLane); }

void Ikro::perform_RockIkro() { runRoutine(*this, kOpening, secondFormRows, secondFormLane); }
