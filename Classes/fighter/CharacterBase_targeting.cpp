#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "tilemap/TMXTiledMap.h"

#include <cmath>
#include <vector>

// Target searches: the nearest enemy of a kind within reach, the same with both sides' combat power summed up
// around the searcher, the guardian's base-zone search and the base intruder check. Every search writes
// `mainTarget` when it finds someone and leaves it as it was when it does not.

namespace {

constexpr float kDefaultReach = 288;
// Allies closer than this many tiles count towards the friendly combat power; targets keep this far from the map's
// edges.
constexpr float kFriendBandTiles = 3;
constexpr float kEdgeBandTiles = 3;
// The guardian's zone and the base zones, in map points.
constexpr float kLeftGuardianZone = 448;
constexpr float kRightGuardianZone = 2592;

// The candidates of a search kind for a searcher of that side: fighters, the enemy creeps, or the towers. Plain
// pointers to the units alive now, so that the walk survives deaths that change the lists.
bool candidatesOf(Role kind, Group side, std::vector<CharacterBase*>& out)
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return false;
    auto take = [&out](const auto& list) {
        for (auto* unit : liveUnits(list))
            out.push_back(unit);
    };
    switch (kind) {
    case Role::Hero:
        take(battle->heroes);
        return true;
    case Role::Flog:
        take(side == Group::Edrevan ? battle->rightFlogs : battle->leftFlogs);
        return true;
    case Role::Tower:
        take(battle->towers);
        return true;
    default:
        return false;
    }
}

// Tile width and map width in tiles; zero without a map.
struct MapMeasure
{
    float tile = 0;
    float tiles = 0;
};

MapMeasure mapMeasure()
{
    GameLayer* battle = getGameLayer();
    if (!battle || !battle->currentMap)
        return {};
    return {battle->currentMap->getTileSize().width, battle->currentMap->getMapSize().width};
}

bool inUltimate(const CharacterBase* c) { return c && (c->state == State::OAttack1 || c->state == State::OAttack2); }

bool isStandIn(const CharacterBase& c) { return c.isClone() || c.isSummon() || c.isMon(); }

// The nearest-candidate rule of the searches. A candidate at distance 0 is taken but leaves `best` at 0, so the
// next one in reach replaces it.
struct Nearest
{
    float best = 0;
    bool found = false;

    void offer(engine::Ptr<CharacterBase>& target, CharacterBase* candidate, float length)
    {
        if (best == 0) {
            target = candidate;
            best = length;
            found = true;
        } else if (std::abs(best) > std::abs(length)) {
            target = candidate;
            best = length;
        }
    }
};

bool inOwnBase(const CharacterBase& c, float x)
{
    return c.isEdrevanGroup() ? x <= kLeftBaseEdge : x >= kRightBaseEdge;
}

} // namespace

bool CharacterBase::findEnemy(Role kind, int reach, MeasureFrom from)
{
    std::vector<CharacterBase*> candidates;
    if (!candidatesOf(kind, group, candidates))
        return false;
    const float range = reach == 0 ? kDefaultReach : static_cast<float>(reach);
    CharacterBase* owner = getMaster();
    // An ultimate seeks real fighters only.
    const bool realOnly = inUltimate(this) || inUltimate(owner);
    const engine::Vec2 origin = from == MeasureFrom::Master && owner ? owner->getPosition() : getPosition();
    Nearest nearest;
    for (CharacterBase* c : candidates) {
        if (c->state == State::Dead || !c->isVisible || c->isInvincible || c->isFeldrim())
            continue;
        if (realOnly && isStandIn(*c))
            continue;
        if (c->group == group)
            continue;
        const engine::Vec2 d = c->getPosition() - origin;
        if (std::abs(d.x) >= range)
            continue;
        if (c->formMarker) {
            mainTarget = c;
            return true;
        }
        nearest.offer(mainTarget, c, d.length());
    }
    return nearest.found;
}

bool CharacterBase::findEnemy2(Role kind)
{
    enemyCombatPoint = 0;
    friendCombatPoint = 0;
    std::vector<CharacterBase*> candidates;
    if (!candidatesOf(kind, group, candidates))
        return false;
    const MapMeasure map = mapMeasure();
    Nearest nearest;
    for (CharacterBase* c : candidates) {
        if (c->state == State::Dead || !c->isVisible || c->isFeldrim())
            continue;
        const engine::Vec2 d = c->getPosition() - getPosition();
        if (std::abs(d.x) >= kDefaultReach || c->isClone() || c->isSummon())
            continue;
        if (c->group == group) {
            if (std::abs(d.x) < kFriendBandTiles * map.tile && c->isNotGuardian())
                friendCombatPoint += combatPower(*c);
            continue;
        }
        if (c->isNotGuardian())
            enemyCombatPoint += combatPower(*c);
        const float x = c->getPositionX();
        if (!c->isInvincible && x >= kEdgeBandTiles * map.tile && x <= (map.tiles - kEdgeBandTiles) * map.tile)
            nearest.offer(mainTarget, c, d.length());
    }
    return nearest.found;
}

bool CharacterBase::findTargetEnemy(Role kind, bool markedOnly)
{
    if (kind != Role::Hero && kind != Role::Flog)
        return false;
    std::vector<CharacterBase*> candidates;
    if (!candidatesOf(kind, group, candidates) || markedOnly)
        return false;
    bool any = false;
    for (CharacterBase* c : candidates) {
        if (c->group == group || c->isFeldrim() || c->state == State::Dead || !c->isVisible || c->isInvincible)
            continue;
        const float x = c->getPositionX();
        const bool inZone = isDunvorthGroup() ? x >= kRightGuardianZone : x <= kLeftGuardianZone;
        if (inZone) {
            mainTarget = c;
            any = true;
        }
    }
    return any;
}

bool CharacterBase::checkBase()
{
    for (Role kind : {Role::Hero, Role::Flog}) {
        std::vector<CharacterBase*> candidates;
        candidatesOf(kind, group, candidates);
        for (CharacterBase* c : candidates)
            if (c->state != State::Dead && c->group != group && inOwnBase(*this, c->getPositionX())) {
                mainTarget = c;
                return true;
            }
    }
    return false;
}

int CharacterBase::combatPower(const CharacterBase& fighter)
{
    int power = static_cast<int>(fighter.getHP());
    if (fighter.isSkill1Ready)
        power += fighter.sAttackCombatPoint1;
    if (fighter.isSkill2Ready)
        power += fighter.sAttackCombatPoint2;
    if (fighter.isSkill3Ready)
        power += fighter.sAttackCombatPoint3;
    power += static_cast<int>(fighter.getCKR() / kUltimate1Cost) * fighter.sAttackCombatPoint4;
    power += static_cast<int>(fighter.getCKR2() / kUltimate2Cost) * fighter.sAttackCombatPoint5;
    return power;
}

bool CharacterBase::findHeroHalf() { return findEnemy2(Role::Hero); }
