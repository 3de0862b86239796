/*
 * Drives two fighters, each by one routine per tick and one answer to a trap event. In a tick the
 * opening comes first, then the fighter rows, tried in order until one acts, and the lane only
 * when none did. The trap handlers stand apart from the routines: they filter by name, make the
 * objects, place them and add them to the battle layer. Those objects carry the fighter as master
 * and its group.
 */
#include "roster/trap/TrapFighters.h"

#include "battle/GameLayer.h"
#include "battle/UnitList.h"
#include "fighter/Bullet.h"
#include "fighter/Monster.h"
#include "foundation/GameGlobals.h"
#include "roster/form/FormRows.h"
#include "roster/form/Holds.h"

#include <cmath>

namespace {

using enum ABType;
using enum GearType;
using enum Dash;

// Each name serves twice: the handler compares the event's trap name with it, and the objects it
// makes get it as their ID.
constexpr const char* kLusmereTrap = "Velmorix";
constexpr const char* kTedrovinTrap = "PemsaBom";

// Where Lusmere's three projectiles land, the x ahead of it along its facing.
constexpr engine::Vec2 kThrows[] = {{24, -24}, {-24, -24}, {0, 24}};
// Enemy fighters at most this far across get a trap.
constexpr float kTrapReach = 288;

constexpr Opening kLusmere{.escape = true, .buys = {Gear06, Gear01, Gear07}};
constexpr Opening kTedrovin{.escape = false, .buys = {Gear00, Gear07, Gear08}};

// Lusmere heals with its first ultimate below this share of its HP.
constexpr float kLusmereHealBelow = 0.9f;

// The z order that puts a unit in front of whatever stands above it.
int depthOf(const CharacterBase& unit) { return -static_cast<int>(unit.getPositionY()); }

} // namespace

void Lusmere::onSetTrap(const std::string& trapName)
{
    if (trapName != kLusmereTrap)
        return;
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    // Only x is mirrored, y is not. With Lusmere at x 100, the first offset (24, -24) puts a
    // projectile at x 124 unflipped and at x 76 flipped, 24 below it both times.
    const float ahead = charFlip ? -1.0f : 1.0f;
    for (const engine::Vec2 offset : kThrows) {
        Bullet* shot = Bullet::create();
        if (!shot)
            continue;
        shot->setAnchorPoint({0.5f, 0});
        shot->setMaster(this);
        shot->setID(kLusmereTrap, Role::Mon, group);
        shot->setPosition(getPositionX() + ahead * offset.x, getPositionY() + offset.y);
        shot->attack(NAttack);
        // The depth is taken from the projectile's own y, so the position has to be set before
        // this call.
        layer->addChild(shot, depthOf(*shot));
    }
}

void Lusmere::perform()
{
    Tick t(*this);
    if (t.open(kLusmere))
        return;
    // A heal already at work, seen by either field, blocks the next one, so the ultimate is not
    // spent twice on the same wound.
    const bool hurtSelf = t.hpBelow(kLusmereHealBelow) && healBuffValue == 0 && !isHealing;
    // The order is the priority: both ultimates and skill 3 are tried before the retreat, skills 2
    // and 1 only after it and only when close. Without a fighter to face, none of these rows is
    // evaluated.
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).within(96, 16).use(Skill5) ||
         t.when(hurtSelf && t.u1()).use(Skill4) || t.when(t.s3() && t.targetSoft()).within(128, 16).use(Skill3) ||
         t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(96, 32).approach() || t.when(t.s2()).use(Skill2) ||
                        t.when(t.s1()).use(Skill1) || t.always().within(32, 32).use(NAttack)))))
        return;

    // The lane keeps the enemy fighter of the opening when no creep or tower is in reach.
    if (!t.searchLane()) {
        t.marchOn();
        return;
    }
    t.inLaneWindow([](Tick& lane) {
        return lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) ||
               lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.always().use(NAttack);
    });
}

void Tedrovin::onSetTrap(const std::string& trapName)
{
    if (trapName != kTedrovinTrap)
        return;
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    for (Hero* enemy : liveUnits(layer->heroes)) {
        // Only the distance across counts, with the edge included: from x 212 an enemy at x 500
        // (288 away) is reached and one at x 501 is not, however far above or below it stands.
        const bool reached = std::abs(enemy->getPositionX() - getPositionX()) <= kTrapReach;
        if (enemy->group == group || !enemy->isPlayerOrCom() || enemy->state == State::Dead || !enemy->isVisible ||
            enemy->isHeld || !reached)
            continue;
        Monster* trap = Monster::create();
        if (!trap)
            continue;
        trap->setMaster(this);
        trap->setID(kTedrovinTrap, Role::Mon, group);
        // The trap starts on the spot where the enemy stands now, so its depth below comes from
        // the enemy's y.
        trap->setPosition(enemy->getPosition());
        trap->idle();
        trap->attack(NAttack);
        layer->addChild(trap, depthOf(*trap));
    }
}

void Tedrovin::dealloc()
{
    Hero::dealloc();
    releaseAllHolds();
}

void Tedrovin::perform()
{
    Tick t(*this);
    if (t.open(kTedrovin))
        return;
    // At level 1 skill 1 is left out even when ready. A target already held is spared the second
    // ultimate and skill 3, but not skill 2 or the first ultimate.
    if (t.facingFighter() && (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && !targetHeld(t)).use(Skill5) ||
                              t.when(t.s2() && t.targetSoft()).use(Skill2) ||
                              t.when(t.u1() && t.targetSoft()).within(48, 32, Gear).use(Skill4) ||
                              t.retreatIfOutmatched() || t.when(getLV() > 1 && t.s1()).use(Skill1) ||
                              t.when(t.s3() && t.targetSoft() && t.targetUnarmored() && !targetHeld(t))
                                  .within(156, 32, Gear)
                                  .keepingAway(32)
                                  .use(Skill3) ||
                              (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    const auto rows = [](Tick& lane) {
        return lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.always().use(NAttack);
    };
    t.lane(rows);
}
