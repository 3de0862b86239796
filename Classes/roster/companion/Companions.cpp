#include "roster/companion/Companions.h"

#include "roster/common/FrameEntries.h"
#include "roster/common/Minions.h"
#include "roster/common/SkillLocks.h"
#include "roster/companion/FormActions.h"
#include "roster/control/MindControl.h"

#include <cmath>

namespace {

using enum ABType;
using enum GearType;
using enum Dash;
using namespace entries;

constexpr Opening kCallerOpening{.escape = false, .buys = {Gear00, Gear04, Gear08}, .defendBase = false};
// Skill 3 only above half the own HP.
constexpr float kSkill3Above = 0.5f;

// The companion searches within this of its master, walks back beyond kLeash and, with nothing to fight, marches
// on only within kMarchWithin of its master.
constexpr int kCompanionReach = 256;
constexpr float kLeash = 240;
constexpr float kMarchWithin = 224;
constexpr float kStrikeX = 48;
constexpr float kStrikeY = 32;

} // namespace

// -- The fighter ------------------------------------------------------------------------------------------------

void CompanionCaller::setID(const std::string& name, Role role, Group group)
{
    Hero::setID(name, role, group);
    // The caller stands without reaction outside its companion form, the state that the form's end gives back;
    // the load sets that only for "Tolvey", so Plomvar and its form "BlackPlomvar" would start looking as if their
    // companion were out.
    isArmored = !companionOut();
    queueForHud(
        *this, [](CharacterBase& self) { static_cast<CompanionCaller&>(self).tryLockSkillButton(); },
        LateLoad::Skipped);
}

void CompanionCaller::tryLockSkillButton() { lockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3}); }

void CompanionCaller::changeAction()
{
    if (specialState == kCompanionForm) {
        isArmored = false;
        lockSkillButtons(*this, {SkillButton::Skill1});
        unlockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3});
        rebuild(*this, kFormMoves);
        raiseHpBar(*this, kFormHpBarY);
        specialState = 0;
    } else if (specialState == kRally) {
        rebuild(*this, attackFrom(kEntry16));
        const SummonList companions = monsterArray; // a skill may change the list
        for (const auto& entry : companions)
            if (CharacterBase* companion = entry.get(); companion && companion->name == companionName())
                companion->attack(Skill2);
        // A rally renewed while one runs does not add its bonus twice.
        companions::addAttackBonus(*this, kRallyBonus);
    }
}

void CompanionCaller::resumeAction(float dt)
{
    // Plomvar keeps its class in the form "BlackPlomvar", whose second ultimate takes a mind: the capture's timed
    // end frees it as a mind controller's does, and the flag that the capture set goes back to the form's own.
    if (holdsCapture(*this)) {
        releaseEveryCapture(this, Release::Timed);
        isArmored = !companionOut();
    }
    if (companions::takeAttackBonus(*this))
        rebuild(*this, attackFrom(kEntry19));
    companions::freshIdleIfFree(*this);
    Hero::resumeAction(dt);
}

void CompanionCaller::setActionResume()
{
    if (formAttackBonus != 0) {
        unschedule(&CharacterBase::resumeAction);
        companions::takeAttackBonus(*this);
    }
    isArmored = true;
    rebuild(*this, kOwnMoves);
    unlockSkillButtons(*this, {SkillButton::Skill1});
    lockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3});
    lowerHpBar(*this);
    companions::freshIdleIfFree(*this);
    specialState = 0;
}

bool CompanionCaller::companionOut() const
{
    for (const auto& entry : monsterArray)
        if (const CharacterBase* companion = entry.get(); companion && companion->name == companionName())
            return true;
    return false;
}

Hero* CompanionCaller::createClone(int) { return enlisted(*this, makeCompanion()); }

void CompanionCaller::perform()
{
    Tick t(*this);
    if (t.open(kCallerOpening))
        return;
    const bool normalForm = !t.unarmored(); // the own no-reaction flag is set outside the companion form
    const bool noBonus = formAttackBonus == 0;
    const bool takesOnFighters = t.towersEven() || t.u1Ready() || t.u2Ready();
    if (t.facingFighter() && takesOnFighters &&
        (t.when(t.u2() && noBonus && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
             .within(32, 32, Gear)
             .use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && noBonus).use(Skill4) ||
         t.when(t.s1() && normalForm).useFacingAsIs(Skill1) || t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(32, 32, Gear).approach() ||
                        t.when(t.s3() && noBonus && !normalForm && t.hpAbove(kSkill3Above)).use(Skill3) ||
                        t.always().use(NAttack)))))
        return;
    const auto rows = [normalForm, noBonus](Tick& lane) {
        return lane.when(lane.s1() && normalForm).useFacingAsIs(Skill1) ||
               lane.when(lane.targetIsTower() && lane.s3() && noBonus && !normalForm).use(Skill3) ||
               lane.always().use(NAttack);
    };
    t.lane(rows, t.towersEven() ? LaneSearch::CreepsThenTowers : LaneSearch::TowersOnly);
}

const char* Tolvey::companionName() const { return "Bostrel"; }
Hero* Tolvey::makeCompanion() { return createCloneHero<Bostrel>(companionName()); }

const char* Plomvar::companionName() const { return "WhitePlomvar"; }
Hero* Plomvar::makeCompanion() { return createCloneHero<WhitePlomvar>(companionName()); }

// -- The companion ----------------------------------------------------------------------------------------------

void Companion::changeAction()
{
    // A state renewed while one runs does not add its bonus twice.
    companions::addAttackBonus(*this, kBonus);
    rebuild(*this, kFormMoves);
    if (state == State::NAttack)
        freshIdle(*this);
}

void Companion::resumeAction(float dt)
{
    if (companions::takeAttackBonus(*this)) {
        rebuild(*this, kOwnMoves);
        companions::freshIdleIfFree(*this);
    }
    Hero::resumeAction(dt);
}

void Companion::dealloc()
{
    if (CharacterBase* owner = getMaster())
        owner->setActionResume();
    Hero::dealloc();
}

void Companion::perform()
{
    Tick t(*this);
    CharacterBase* owner = getMaster();
    // Made without a master (or left by it): it stands.
    if (!owner) {
        standOrphaned(*this, Orphaned::Stays);
        return;
    }
    if (notFindHero(kCompanionReach, MeasureFrom::Master) && notFindFlog(kCompanionReach, MeasureFrom::Master) &&
        notFindTower(kCompanionReach, MeasureFrom::Master))
        mainTarget = nullptr;
    const float toMaster = std::abs(owner->getPositionX() - getPositionX());
    if (toMaster > kLeash && isFreeState()) {
        walk(getDirByMoveTo(owner));
        return;
    }
    if (!t.hasTarget()) {
        if (toMaster <= kMarchWithin)
            stepOn();
        else
            walk(getDirByMoveTo(owner));
        return;
    }
    if (t.always().within(kStrikeX, kStrikeY).approach() || !isFreeState())
        return;
    const bool masterCasts = !t.targetIsCreep() && owner->isSkill2Ready && t.targetSoft() &&
                             (owner->isAIDriven || owner->isControlled) && owner->isFreeState();
    if (masterCasts) {
        changeSide(t.d());
        owner->attack(Skill2);
        return;
    }
    t.turnAndAttack(NAttack);
}
