/*
 * Decides, tick by tick, what a fighter with two forms does, and makes the clone of its second
 * form. Both routines follow one path: the common opening may end the tick, then the rows against
 * a fighter are tried, and only when none of them acts does the lane get its turn. The rows are
 * joined by ||, so their order is their priority and the first that acts ends the tick. The
 * fighter's name decides both which routine setID binds and whether createClone makes anything.
 */
#include "roster/control/Drulo.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "roster/path/PathBodies.h"
#include "scene/Director.h"

#include <cmath>

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kDrulo{.escape = true, .buys = {Gear06, Gear05, Gear01}};
constexpr Opening kBrastien{.escape = true, .buys = {Gear06, Gear05, Gear07}};

// Brastien's own special state, which its clone's code must not overwrite.
constexpr int kHurtSwapState = 18;

// Skill 2, then skill 3, on a creep while the base needs defending; else the normal attack.
bool druloLaneRows(Tick& t)
{
    return t.when(t.s2() && t.targetIsCreep() && t.defending()).use(Skill2) ||
           t.when(t.s3() && t.targetIsCreep() && t.defending()).use(Skill3) || t.always().use(NAttack);
}

// The same two skills on a tower only, while the base needs defending.
bool brastienLaneRows(Tick& t)
{
    return t.when(t.s2() && t.targetIsTower() && t.defending()).use(Skill2) ||
           t.when(t.s3() && t.targetIsTower() && t.defending()).use(Skill3) || t.always().use(NAttack);
}

} // namespace

void Drulo::setID(const std::string& newName, Role newRole, Group newGroup)
{
    Hero::setID(newName, newRole, newGroup);
    bindFormRoutine(*this, newName, "Drulo", "Brastien", &Drulo::perform_Brastien);
}

void Drulo::perform()
{
    Tick t(*this);
    if (t.open(kDrulo))
        return;
    // Skills 2 and 3 share one row: when both are ready skill 2 goes first, and skill 3 gets its
    // turn only while skill 2 is not ready.
    if (t.facingFighter() && (t.when(t.u2()).use(Skill5) || t.when(t.s1()).use(Skill1) ||
                              t.when(t.u1() && t.targetSoft()).within(196, 64).use(Skill4) ||
                              t.when((t.s2() || t.s3()) && t.targetSoft() && t.skillBuffed())
                                  .within(128, 32)
                                  .use(t.s2() ? Skill2 : Skill3) ||
                              t.retreatIfOutmatched() || (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane(druloLaneRows);
}

void Drulo::perform_Brastien()
{
    Tick t(*this);
    if (t.open(kBrastien))
        return;
    // A heal that is still running blocks skill 1, so the skill is kept until healBuffTime is back
    // at 0, even with fallen allies near.
    const bool healing = healBuffTime != 0;
    if (t.facingFighter() &&
        (t.when(t.s1() && !healing && fallenAlliesNear() > 0).useFacingAsIs(Skill1) || t.when(t.u2()).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).within(196, 64).use(Skill4) ||
         t.when(t.s2() && t.targetSoft()).within(128, 64).use(Skill2) ||
         t.when(t.s3() && t.targetSoft()).within(128, 64).use(Skill3) || t.retreatIfOutmatched() ||
         (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane(brastienLaneRows);
}

std::size_t Drulo::fallenAlliesNear() const
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return 0;
    // On screen with it: the camera keeps the watched fighter in the middle and shows the lane's whole height.
    const engine::Size screen = engine::Director::shared().getWinSize();
    std::size_t fallen = 0;
    // The loop looks for State::Dead, so the count relies on liveUnits also returning fighters
    // that lie dead in the list.
    for (Hero* ally : liveUnits(battle->heroes)) {
        if (ally == this || ally->group != group || !ally->isPlayerOrCom() || ally->state != State::Dead)
            continue;
        const engine::Vec2 d = ally->getPosition() - getPosition();
        // Half the width to either side, but the whole height up or down: on a 480 by 320 screen
        // an ally 240 away sideways counts and one 241 away does not.
        if (std::abs(d.x) <= screen.width / 2 && std::abs(d.y) <= screen.height)
            ++fallen;
    }
    return fallen;
}

void Drulo::changeAction() {}

void Drulo::setActionResume() {}

Hero* Drulo::createClone(int)
{
    if (name != "Brastien")
        return nullptr;
    TulvessaPath* path = createCloneHero<TulvessaPath>("TulvessaPath");
    if (!path)
        return nullptr;
    path->isArmored = true;
    lockSkill5Button();
    // With code 18 set the clone is still made and returned, but the code stays 18 and kPathHeld
    // is not recorded.
    if (specialState != kHurtSwapState)
        specialState = TulvessaPath::kPathHeld;
    return path;
}
