#include "roster/summon/Summoners.h"

#include "roster/common/MinionTick.h"
#include "roster/common/Minions.h"

namespace {

using enum ABType;
using Find = MinionTick::Find;

// A summon closes to within this of its target on both axes before it strikes, measured by where the target is
// now (not the ground under a lifted target).
constexpr float kStrikeWindow = 32;

// The lane summons' common steps: an enemy creep, else an enemy tower, within 288 of the summon is the target, else
// it marches on; false when the summon stands inside the strike window and may strike.
bool searchOrWalk(MinionTick& t)
{
    if (summon::leftAlone(t.self))
        return true;
    if (!t.search({Find::Creep, Find::Tower})) {
        t.march();
        return true;
    }
    return t.walkInto(kStrikeWindow, kStrikeWindow);
}

} // namespace

namespace summon {

bool leftAlone(RosterFighter& summon)
{
    const CharacterBase* owner = summon.getMaster();
    if (owner && owner->getParent())
        return false;
    summon.lastDecision = {Move::Stand};
    standOrphaned(summon, Orphaned::Leaves);
    return true;
}

} // namespace summon

void LaneSummon::perform()
{
    MinionTick t(*this);
    if (searchOrWalk(t))
        return;
    t.turnAndAttack(NAttack);
}

void Slug::perform()
{
    MinionTick t(*this);
    if (searchOrWalk(t) || !isFreeState())
        return;
    // Its skills go off facing whichever way it faces.
    if (isSkill1Ready)
        return t.attackAsFacing(Skill1);
    if (isSkill2Ready)
        return t.attackAsFacing(Skill2);
    t.turnAndAttack(NAttack);
}

void DogWall::setAI(float) { perform(); }

void DogWall::perform()
{
    MinionTick t(*this);
    if (summon::leftAlone(*this))
        return;
    t.attackAsFacing(NAttack);
}
