// Mirdra and her puppet Parents: her hooks and routine, and the puppet's chasing form and its routine at her side.

#include "roster/common/FrameEntries.h"
#include "roster/common/Minions.h"
#include "roster/common/SkillLocks.h"
#include "roster/puppet/PuppetTick.h"

#include "battle/GameLayer.h"
#include "battle/UnitList.h"
#include "foundation/GameGlobals.h"

#include <array>
#include <cstdint>

namespace {

using enum ABType;
using enum GearType;

constexpr const char* kMirdra = "Mirdra";
constexpr const char* kPuppet = "Parents";

constexpr Opening kOpening{.escape = true, .buys = {Gear06, Gear07, Gear04}};
constexpr int kOutmatchedBy = 5000;
// An ally counts for her ultimate 1 up to this far to her right; to her left at any distance.
constexpr float kAllyReach = 288;
// Her ultimate 2 keeps at least this far from its target.
constexpr float kUltimate2KeepOff = 48;

// A live player or computer fighter of her side, other than a Mirdra, at most kAllyReach to her right.
bool hasAllyNear(const CharacterBase& self)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return false;
    for (const CharacterBase* other : liveUnits(layer->heroes))
        if (other->group == self.group && other->isPlayerOrCom() && other->state != State::Dead &&
            other->name != kMirdra && other->getPositionX() - self.getPositionX() <= kAllyReach)
            return true;
    return false;
}

} // namespace

// -- Mirdra ------------------------------------------------------------------------------------------------------

void Mirdra::setID(const std::string& name, Role role, Group group)
{
    Hero::setID(name, role, group);
    queueForHud(
        *this, [](CharacterBase& self) { static_cast<Mirdra&>(self).tryLockSkillButton(); }, LateLoad::Skipped);
}

void Mirdra::tryLockSkillButton() { lockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3}); }

void Mirdra::changeAction()
{
    lockSkillButtons(*this, {SkillButton::Skill1});
    unlockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3});
}

void Mirdra::setActionResume()
{
    // Whether or not a state runs, as for the other puppeteers.
    unlockSkillButtons(*this, {SkillButton::Skill1});
    lockSkillButtons(*this, {SkillButton::Skill2, SkillButton::Skill3});
    specialState = 0;
}

Hero* Mirdra::createClone(int) { return enlisted(*this, createFeldrimHero<Parents>(kPuppet)); }

void Mirdra::perform()
{
    Tick t(*this);
    if (t.open(kOpening))
        return;
    const bool puppet = hasSummonNamed(*this, kPuppet);
    const bool controlled = isControlled;
    const bool healing = healBuffTime != 0;
    if (t.facingFighter() &&
        (t.when(t.u1() && !healing && hasAllyNear(*this)).useFacingAsIs(Skill4) ||
         t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
             .within(96, 32)
             .keepingAway(kUltimate2KeepOff)
             .use(Skill5) ||
         t.when(t.s1() && !puppet && !controlled).useFacingAsIs(Skill1) || t.retreatIfOutmatched(kOutmatchedBy) ||
         (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    // Her skills 2 and 3 are her puppet's to start.
    t.lane([puppet](Tick& lane) {
        return lane.when(lane.s1() && !puppet).useFacingAsIs(Skill1) || lane.always().use(NAttack);
    });
}

// -- Parents -----------------------------------------------------------------------------------------------------

namespace {

// Outside its form the puppet keeps this near her, horizontally.
constexpr float kSideBySide = 9;
constexpr int kFighterReach = 256;
constexpr int kCreepReach = 48;
constexpr int kTowerReach = 48;
constexpr float kStrikeX = 48;
constexpr float kStrikeY = 32;

constexpr std::array kStanding{State::Idle, State::Walk};

} // namespace

void Parents::changeAction()
{
    // Entering again keeps what the first entry saved.
    if (!isFormActive)
        setTempAttackValue1(getNAttackValue());
    setNAttackValue(kFormAttack);
    isFormActive = true;
    nAttackRangeX = kReachX;
    nAttackRangeY = kReachY;
    entries::rebuild(*this, {entries::walkFrom(entries::kEntry17), entries::attackFrom(entries::kEntry18)});
    setWalkSpeed(kFormWalkSpeed);
    if (CharacterBase* master = getMaster())
        lockSkillButtons(*master, {SkillButton::Skill2});
}

void Parents::setActionResume()
{
    if (specialState == 0)
        return;
    specialState = 0;
    unschedule(&CharacterBase::resumeAction);
    // A code that came without the form has nothing to give back.
    if (!isFormActive)
        return;
    if (hasTempAttackValue1())
        setNAttackValue(getTempAttackValue1());
    setTempAttackValue1(0);
    isFormActive = false;
    nAttackRangeX = kReachX;
    nAttackRangeY = kReachY;
    entries::rebuild(*this, {entries::walkFrom(entries::kEntry1), entries::attackFrom(entries::kEntry7)});
    entries::setFormWalk(*this, kNormalWalkSpeed);
    if (CharacterBase* master = getMaster())
        unlockSkillButtons(*master, {SkillButton::Skill2});
}

void Parents::dealloc()
{
    if (CharacterBase* master = getMaster())
        master->setActionResume();
    Hero::dealloc();
}

void Parents::perform()
{
    PuppetTick t(*this);
    if (t.orphaned())
        return;
    t.search(kFighterReach, kCreepReach, kTowerReach);
    if (!t.inState() && t.farFromMaster(kSideBySide) && t.free())
        return t.toMaster();
    if (!t.hasTarget()) {
        if (t.farFromMaster(kSideBySide) && t.in(kStanding))
            t.toMaster();
        else if (state == State::Walk)
            t.stop();
        return;
    }
    const engine::Vec2 g = t.g();
    if (t.targetIsCreep() || t.targetIsTower()) {
        if (!PuppetTick::outside(g, kStrikeX, kStrikeY) && t.free() && !t.inState())
            t.strike(g, NAttack);
        return;
    }
    if (!t.free() || !t.masterFree())
        return;
    // A computer-driven Mirdra's skills 3 and 2 are started by her puppet, outside its form.
    const bool startsHers = t.targetSoft() && t.masterDriven() && !t.inState();
    CharacterBase& master = *t.master();
    if (master.isSkill3Ready && startsHers)
        return t.mastersSkill(g, Skill3);
    if (PuppetTick::outside(g, kStrikeX, kStrikeY)) {
        // In its form it chases; outside it waits at her side.
        if (t.inState() && state != State::NAttack)
            t.approach(g);
        return;
    }
    if (master.isSkill2Ready && startsHers)
        return t.mastersSkill(g, Skill2);
    t.strike(g, NAttack);
}
