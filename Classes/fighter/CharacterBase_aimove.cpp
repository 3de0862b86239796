/*
 * Walks a fighter along the lane and settles when the AI heals, retreats, defends or buys gear;
 * the Edrevan side has its home at the left end, the other side at the right. The two needBack
 * methods test their conditions, then move through stepBack or stepBack2, so a true result means
 * the step has already been taken. The dodge of stepBack2 lives in dodgeDirection and
 * dodgeTargetY, which carry over from call to call. Changes of side and facing also reach the
 * summons and the HP bars.
 */
#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "core/Clock.h"
#include "fighter/CharacterBase.h"
#include "fighter/HPBar.h"
#include "fighter/Names.h"
#include "foundation/GameGlobals.h"
#include "tilemap/TMXTiledMap.h"

#include <cstdint>

// Lane movement and the AI's decisions: walking on and home (with a dodge up and down the lane), drinking a
// potion and retreating, going home to heal or to defend, the substitution escape, buying gear, facing, and the
// change of side under mind control.

namespace {

// The home edge, in tiles from each end of the map.
constexpr float kHomeEdgeTiles = 2;
// The dodge of stepBack2: steps of this many points between the lane's bottom and top (in tile heights).
constexpr float kDodgeStep = 96;
constexpr float kLaneBottom = 16;
constexpr float kLaneTopTiles = 5;
constexpr double kFreshDodgeTopTiles = 5.5;
// Draws of 0 to 9; from this one on the dodge goes (or keeps going) the other way.
constexpr int kDodgeDraws = 10;
constexpr int kDodgeTurnFrom = 6;

// The potion and retreat rules of checkRetri.
constexpr unsigned kRetreatHP = 1500;
constexpr unsigned kRightSidePotionHP = 500;
constexpr unsigned kGearedPotionHP = 5000;
constexpr unsigned kBehindPotionHP = 3000;
constexpr unsigned kPotionHeal = 3000;
constexpr float kLeftForwardLimitTiles = 60;
constexpr float kRightForwardLimitTiles = 36;

constexpr double kSubstitutionHPShare = 0.5;

// These fighters' summons turn with them; the named ones among them also take the facing flag.
constexpr Names kTurnsSummons = {"Phendrox", "Volmeth", "ImmortalKestrovan"};
constexpr Names kTurnsWithFlag = {"PhendroxBroskavel", "KestrovanBroskavel"};

struct MapMeasure
{
    float tileWidth = 0;
    float tileHeight = 0;
    float tiles = 0;
};

// Gives zeros when there is no battle or map. Both edges in stepBack then fall on 0, so it refuses
// to walk from any other x.
MapMeasure mapMeasure()
{
    GameLayer* battle = getGameLayer();
    if (!battle || !battle->currentMap)
        return {};
    const engine::Size tile = battle->currentMap->getTileSize();
    return {tile.width, tile.height, battle->currentMap->getMapSize().width};
}

bool potionWanted(const CharacterBase& c)
{
    const unsigned hp = c.getHP();
    // HP above the maximum counts as nothing missing; the unsigned subtraction would otherwise
    // wrap to a huge number.
    const unsigned missing = c.getMaxHP() > hp ? c.getMaxHP() - hp : 0;
    const unsigned potion = static_cast<unsigned>(std::max(c.gearHealBonus, 0)) + kPotionHeal;
    const std::size_t gears = c.gearArray.size();
    GameLayer* battle = getGameLayer();
    if (!battle || !battle->isRewardVariant())
        return c.isEdrevanGroup() ? hp < kRetreatHP : hp < kRightSidePotionHP;
    if (c.towerDiff >= 0) {
        if (c.isHealing)
            return false;
        // The first rule waits until a potion would be used in full. At 4500 of 8000 HP without a
        // bonus, 3500 are missing against 3000 restored, so a fighter with two gears wants one.
        // With one gear the second rule still says yes, since 4500 is under 5000.
        return (missing >= potion && gears > 1) || (hp < kGearedPotionHP && gears >= 1) || hp < kRetreatHP;
    }
    return (missing >= potion && !c.isHealing && gears >= 1) || hp < kBehindPotionHP;
}

Group playerSide()
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return Group::Edrevan;
    if (CharacterBase* player = battle->getPlayer())
        return player->group;
    return battle->getPlayerGroup();
}

} // namespace

void CharacterBase::stepOn() { walk(isEdrevanGroup() ? engine::Vec2{1, 0} : engine::Vec2{-1, 0}); }

bool CharacterBase::stepBack()
{
    if (isControlled)
        return false;
    const MapMeasure map = mapMeasure();
    const float x = getPositionX();
    // Both ends are closed to both sides. On a map of 96 tiles, each 32 wide, the step back works
    // from x 64 to 3008.
    if (x < kHomeEdgeTiles * map.tileWidth || x > (map.tiles - kHomeEdgeTiles) * map.tileWidth)
        return false;
    walk(isEdrevanGroup() ? engine::Vec2{-1, 0} : engine::Vec2{1, 0});
    return true;
}

bool CharacterBase::stepBack2()
{
    if (isControlled)
        return false;
    const MapMeasure map = mapMeasure();
    engine::srand(static_cast<unsigned>(engine::clock::timeOfDay()));
    const bool turn = engine::rand() % kDodgeDraws >= kDodgeTurnFrom;
    const float y = getPositionY();
    const float top = kLaneTopTiles * map.tileHeight;
    auto head = [this, y](float direction) {
        dodgeDirection = direction;
        dodgeTargetY = y + direction * kDodgeStep;
    };
    // A target of 0 means that no dodge has been chosen yet. At y 100 without a turn, 100 - 96
    // gives 4, which is not above the lane's bottom of 16, so the first dodge heads up to 196.
    if (dodgeTargetY == 0) {
        if (turn)
            head(static_cast<double>(y) + kDodgeStep < kFreshDodgeTopTiles * map.tileHeight ? 1.0f : -1.0f);
        else
            head(y - kDodgeStep > kLaneBottom ? -1.0f : 1.0f);
    } else if (turn) {
        // A running dodge reverses only after reaching its target or leaving the lane, so a turn
        // drawn halfway changes nothing. The new target is counted from the current y, not from
        // the old target.
        if (dodgeDirection == 1 && (y >= dodgeTargetY || y > top))
            head(-1);
        else if (dodgeDirection == -1 && (y <= dodgeTargetY || y < kLaneBottom))
            head(1);
    } else if (dodgeDirection == 1 && y <= top) {
        dodgeTargetY = top;
    } else if (y > kLaneBottom) {
        dodgeDirection = -1;
        dodgeTargetY = kLaneBottom;
    }
    const float x = getPositionX();
    // Each side is stopped at its own home edge alone, unlike in stepBack. The dodge chosen above
    // is kept even when no step follows.
    if (isEdrevanGroup() && x >= kHomeEdgeTiles * map.tileWidth) {
        walk({-1, dodgeDirection});
        return true;
    }
    if (isDunvorthGroup() && x <= (map.tiles - kHomeEdgeTiles) * map.tileWidth) {
        walk({1, dodgeDirection});
        return true;
    }
    return false;
}

bool CharacterBase::checkRetri()
{
    // This stands before the retreat tests, so a fighter that will not retreat can still get its
    // potion.
    if (isItem1Ready && getCoin() >= kPotionPrice && potionWanted(*this))
        setItem(ABType::Item1);
    if (towerDiff >= 0) {
        const MapMeasure map = mapMeasure();
        const float x = getPositionX();
        // With towerDiff at 0 or above, a fighter far forward does not retreat however low its HP.
        // With tiles 32 wide that means x 1920 and beyond for Edrevan, 1152 and below for the
        // other side.
        if (isEdrevanGroup() ? x >= kLeftForwardLimitTiles * map.tileWidth
                             : x <= kRightForwardLimitTiles * map.tileWidth)
            return false;
    }
    return getHP() < kRetreatHP && !isControlled;
}

bool CharacterBase::needBackToTowerToRestoreHP(bool allowed)
{
    // The potion rule runs on every call, allowed or not.
    if (!checkRetri() || !allowed)
        return false;
    // With a target the fighter weaves back and spends Gear00 only once a step has succeeded;
    // without one it uses the gear first and walks straight home.
    if (mainTarget) {
        if (!stepBack2())
            return false;
        if (isGear00Ready && !isArmored)
            useGear(GearType::Gear00);
        return true;
    }
    if (isGear00Ready)
        useGear(GearType::Gear00);
    return stepBack();
}

bool CharacterBase::needBackToDefendTower(bool allowed)
{
    if (!isDefending || !checkBase() || isControlled || !allowed)
        return false;
    const float x = getPositionX();
    if (isEdrevanGroup() ? x <= kLeftBaseEdge : x >= kRightBaseEdge)
        return false;
    if (isGear00Ready)
        useGear(GearType::Gear00);
    return stepBack2();
}

void CharacterBase::checkHealingState()
{
    if (isHealing && getHP() < getMaxHP()) {
        if (isFreeState())
            idle();
        return;
    }
    if (isGear00Ready && !isArmored)
        useGear(GearType::Gear00);
    stepOn();
}

void CharacterBase::tryUseGear6()
{
    const bool down =
        state == State::Float || state == State::AirHurt || state == State::Hurt || state == State::KnockDown;
    // Strictly below half: of 4000 HP, 1999 is weak and 2000 is not.
    const bool weak = static_cast<double>(getHP()) < static_cast<double>(getMaxHP()) * kSubstitutionHPShare;
    if (isGear06Ready && down && weak && !isArmored && !isInvincible)
        useGear(GearType::Gear06);
}

void CharacterBase::tryBuyGear(GearType first, GearType second, GearType third)
{
    GameLayer* battle = getGameLayer();
    if (getCoin() < kCheapGearPrice || gearArray.size() >= kMaxGears || isControlled || !battle ||
        !battle->isGearAllowed())
        return;
    const GearType choices[] = {first, second, third};
    // The number of gears owned picks the choice: with none it is the first, with one the second.
    // The size check above keeps the index inside the array as long as kMaxGears is at most 3.
    setGear(choices[gearArray.size()]);
}

void CharacterBase::changeSide(engine::Vec2 direction)
{
    const bool left = !(direction.x > 0);
    setFlippedX(left);
    charFlip = left;
    if (!kTurnsSummons.contains(name))
        return;
    for (const auto& entry : monsterArray)
        if (CharacterBase* summon = entry.get()) {
            summon->setFlippedX(left);
            if (kTurnsWithFlag.contains(summon->name))
                summon->charFlip = left;
        }
}

void CharacterBase::changeGroup()
{
    // Flipped first, because the comparison with playerSide below needs the new side.
    group = otherGroup(group);
    if (HPBar* bar = hpBar.get(); bar && isNotPlayer()) {
        if (group != playerSide())
            bar->changeBar(kFoeBar);
        else if (isCom())
            bar->changeBar(kFriendBar);
    }
    if (!isPlayer())
        return;
    if (GameLayer* battle = getGameLayer()) {
        changeGroupBy(battle->heroes);
        changeGroupBy(battle->towers);
        changeGroupBy(battle->leftFlogs);
        changeGroupBy(battle->rightFlogs);
    }
}

void CharacterBase::recolourBar(CharacterBase* entry) const
{
    HPBar* bar = entry ? entry->hpBar.get() : nullptr;
    if (!bar)
        return;
    // Friend and foe are relative to the fighter this is called on. An entry on the same side that
    // fits none of the three tests keeps its bar.
    if (entry->group == group) {
        if (entry->isFlog())
            bar->changeBar(kCreepBar);
        else if (entry->isTower())
            bar->changeBar(kPlayerBar);
        else if (entry->isNotPlayer())
            bar->changeBar(kFriendBar);
    } else {
        bar->changeBar(entry->isFlog() ? kCreepFoeBar : kFoeBar);
    }
}
