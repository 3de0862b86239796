#include "roster/summon/Summoners.h"

#include <cmath>

namespace {

// A summon closes to within this of its target on both axes before it strikes.
constexpr float kStrikeWindow = 32;

// An enemy creep, else an enemy tower, within 288 of the summon becomes the target; with neither, none.
bool findLaneTarget(CharacterBase& self)
{
    if (self.findEnemy(Role::Flog, 0, MeasureFrom::Self) || self.findEnemy(Role::Tower, 0, MeasureFrom::Self))
        return true;
    self.mainTarget = nullptr;
    return false;
}

// Walks towards the target when it is outside the strike window, measured by where the target is now (not the
// ground under a lifted target); true when it walked.
bool closeIn(RosterFighter& self, engine::Vec2 to)
{
    if (std::abs(to.x) <= kStrikeWindow && std::abs(to.y) <= kStrikeWindow)
        return false;
    const float length = to.length();
    self.walk(length > 0 ? engine::Vec2(to.x / length, to.y / length) : to);
    self.lastDecision = {Move::Approach};
    return true;
}

void strike(RosterFighter& self, ABType type)
{
    self.attack(type);
    self.lastDecision = {Move::Attack, type};
}

// The lane summons' common steps; false when the summon has a target in reach and may strike at it.
bool searchOrWalk(RosterFighter& self, engine::Vec2& to)
{
    self.lastDecision = {};
    if (summon::leftAlone(self))
        return true;
    if (!findLaneTarget(self)) {
        self.stepOn();
        self.lastDecision = {Move::NoTarget};
        return true;
    }
    to = self.getDistanceToTargetAndIgnoreOriginY();
    return closeIn(self, to);
}

} // namespace

namespace summon {

bool leftAlone(RosterFighter& summon)
{
    const CharacterBase* owner = summon.getMaster();
    if (owner && owner->getParent())
        return false;
    summon.idle();
    summon.lastDecision = {Move::Stand};
    summon.dealloc();
    return true;
}

} // namespace summon

void LaneSummon::perform()
{
    engine::Vec2 to;
    if (searchOrWalk(*this, to))
        return;
    changeSide(to);
    strike(*this, ABType::NAttack);
}

void Slug::perform()
{
    engine::Vec2 to;
    if (searchOrWalk(*this, to) || !isFreeState())
        return;
    // Its skills go off facing whichever way it faces.
    if (isSkill1Ready)
        return strike(*this, ABType::Skill1);
    if (isSkill2Ready)
        return strike(*this, ABType::Skill2);
    changeSide(to);
    strike(*this, ABType::NAttack);
}

void DogWall::setAI(float) { perform(); }

void DogWall::perform()
{
    lastDecision = {};
    if (summon::leftAlone(*this))
        return;
    strike(*this, ABType::NAttack);
}
