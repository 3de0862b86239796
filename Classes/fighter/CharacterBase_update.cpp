#include "fighter/CharacterBase.h"

#include "battle/GameLayer.h"
#include "battle/Tower.h"
#include "core/NotificationCenter.h"
#include "fighter/Effect.h"
#include "fighter/HPBar.h"
#include "fighter/Names.h"
#include "foundation/GameGlobals.h"
#include "tilemap/TMXTiledMap.h"

#include <algorithm>
#include <cmath>

// The per-frame update (effects following the facing, the base zone, walking inside the map and round towers,
// the HP bar), the two most used state entries `walk` and `idle`, facing, base healing and the aiming vectors.

namespace {

// Offsets from the character's centre, in points, of the effects that follow its facing.
constexpr float kHealBuffOffset = 2;
constexpr float kHeartOffset = 22;
constexpr float kRestoreOffset = 16;

// A character stays below this many tile heights.
constexpr float kLaneHeightInTiles = 5.5f;

// The part of a tower that the player's fighter slides round: centred on the tower, in points.
constexpr float kTowerBoxWidth = 96;
constexpr float kTowerBoxHeight = 64;

constexpr unsigned kBaseHealing = 800;
constexpr float kRestoreDelay = 1.0f;

// Computer forms that finish their normal attack before they walk.
constexpr Names kFormsThatFinishAttack = {"Vemro", "Pramvold", "Moldevar", "Dravenor"};
// Fighters whose followers turn with them, and which followers.
constexpr Names kLeadersOfFollowers = {"Phendrox", "ImmortalKestrovan", "VortselKestrovan", "Volmeth", "Mirdra"};
constexpr Names kTurningFollowers = {"PhendroxBroskavel", "KestrovanBroskavel", "VortselKestrovanBroskavel"};
constexpr std::string_view kStandingFollower = "Parents";

// The x of an effect that sits `offset` points behind the centre of a character of content width w.
float behindCentre(float w, bool facingLeft, float offset) { return facingLeft ? w / 2 + offset : w / 2 - offset; }

// A coordinate that is not a number becomes 0; otherwise it is limited to [0, most].
float clampCoordinate(float value, float most)
{
    if (std::isnan(value) || value < 0)
        return 0;
    return std::min(value, most);
}

// The map's size in points and the lane's height; a zero size without a map.
struct MapBounds
{
    float width = 0;
    float height = 0;
    bool known = false;
};

MapBounds mapBounds(const GameLayer* layer)
{
    if (!layer || !layer->currentMap)
        return {};
    const engine::Size tiles = layer->currentMap->getMapSize();
    const engine::Size tile = layer->currentMap->getTileSize();
    return {tiles.width * tile.width, tile.height * kLaneHeightInTiles, true};
}

engine::Rect towerBox(const CharacterBase& tower)
{
    const engine::Vec2 at = tower.getPosition();
    return {std::trunc(at.x - kTowerBoxWidth / 2), std::trunc(at.y - kTowerBoxHeight / 2), kTowerBoxWidth,
            kTowerBoxHeight};
}

} // namespace

void CharacterBase::update(float dt)
{
    const float w = getContentSize().width;
    if (Effect* effect = healBuffEffect.get())
        effect->setPositionX(behindCentre(w, charFlip, kHealBuffOffset));
    if (Effect* effect = skillBuffEffect.get())
        effect->setPositionX(w / 2);
    if (engine::Sprite* effect = heartEffect.get())
        effect->setPositionX(behindCentre(w, charFlip, kHeartOffset));
    for (Effect* effect : {healEffect.get(), speedupEffect.get()})
        if (effect)
            effect->setPosition(behindCentre(w, charFlip, kRestoreOffset), static_cast<float>(height));
    if (Effect* effect = debuffEffect.get())
        effect->setPositionX(w / 2);
    if (engine::Sprite* ground = shadow.get())
        ground->setPosition(getPositionX(), originY != 0 ? originY : getPositionY());

    if (isPlayerOrCom() && !isControlled && state != State::Dead) {
        const float x = getPositionX();
        isHealing = isEdrevanGroup() ? x <= kLeftBaseEdge : x >= kRightBaseEdge;
        if (isHealing && getHpPercent() < 1 && !isScheduled(&CharacterBase::setRestore))
            scheduleOnce(&CharacterBase::setRestore, kRestoreDelay);
    }

    GameLayer* layer = getGameLayer();
    if (state == State::Walk) {
        nextPosition = getPosition() + velocity * dt;
        if (isPlayer() && !isAIDriven && !isInvincible && !isArmored && layer) {
            for (Tower* tower : liveUnits(layer->towers)) {
                const engine::Rect box = towerBox(*tower);
                if (!box.contains(nextPosition))
                    continue;
                // Whole points a second, truncated.
                const float v = std::trunc(pointsPerSecond(walkSpeed));
                velocity = {0, getPositionY() > box.midY() ? v : -v};
                nextPosition = getPosition() + velocity * dt;
            }
        }
        const MapBounds bounds = mapBounds(layer);
        const float mostX = bounds.known ? bounds.width : std::max(nextPosition.x, 0.0f);
        const float mostY = bounds.known ? bounds.height : std::max(nextPosition.y, 0.0f);
        setPosition(clampCoordinate(nextPosition.x, mostX), clampCoordinate(nextPosition.y, mostY));
        reorderInBattle();
        if (isPlayerOrCom())
            engine::NotificationCenter::shared().postNotification(kUpdateMapNotice, this);
    }

    if (HPBar* bar = hpBar.get()) {
        const engine::Sprite* background = bar->getHPBottom();
        const float barWidth = background ? background->getContentSize().width : 0;
        bar->setPositionX(w / 2 - barWidth / 2);
    }
}

void CharacterBase::land()
{
    setPositionY(originY);
    originY = 0;
    reorderInBattle();
}

void CharacterBase::reorderInBattle()
{
    engine::Node* parent = getParent();
    const float y = getPositionY();
    if (parent && std::isfinite(y))
        parent->reorderChild(this, static_cast<int>(-y));
}

void CharacterBase::walk(engine::Vec2 direction)
{
    const bool fromAttack = state == State::NAttack;
    if (!(state == State::Idle || state == State::Walk || (fromAttack && isNotPlayer())))
        return;
    if (fromAttack && isFormActive && kFormsThatFinishAttack.contains(name))
        return;
    if (state != State::Walk) {
        stopAllActions();
        if (walkAction)
            runAction(walkAction);
    }
    state = State::Walk;
    if (direction.x != 0) {
        charFlip = direction.x < 0;
        setFlipX(charFlip);
        if (Effect* effect = healBuffEffect.get())
            effect->setFlipX(charFlip);
    }
    if (kLeadersOfFollowers.contains(name)) {
        for (CharacterBase* follower : SummonList(monsterArray)) {
            if (!follower)
                continue;
            if (kTurningFollowers.contains(follower->name)) {
                follower->setFlipX(charFlip);
            } else if (follower->name == kStandingFollower && follower->state == State::Idle) {
                follower->setFlipX(charFlip);
                follower->charFlip = charFlip;
            }
        }
    }
    velocity = direction * pointsPerSecond(walkSpeed);
}

void CharacterBase::idle()
{
    if (state == State::Idle || state == State::Dead)
        return;
    state = State::Idle;
    stopAllActions();

    dodgeTargetY = 0;
    hitFromLeft = false;
    hitFromRight = false;
    attackHit = false;
    suppressHurt = false;
    isHeld = false;
    knockLength = 0;
    originY = 0;
    sticker = nullptr;
    knockDirection = false;
    unschedule(&CharacterBase::stopMove);

    GameLayer* layer = getGameLayer();
    if (isPlayer() && layer) {
        if (!isFlyingForm && !isFormActive)
            layer->setSkillFinish(true);
        // The attack button is still held: the combo goes on, when there is a normal attack to go on with (one
        // without frames would come straight back here, for ever). Both the plain and the fast attack need frames.
        const bool hasNormalAttack = nAttackAction && nAttackArray && !nAttackArray->empty();
        if (!layer->isAttackReleased() && !currentAttackType.empty() && !isFlyingForm && hasNormalAttack) {
            layer->setSkillFinish(true);
            attack(ABType::NAttack);
            return;
        }
    }
    if (idleAction)
        runAction(idleAction);
}

void CharacterBase::autoFlip(CharacterBase* other)
{
    if (!other || other->charFlip != charFlip)
        return;
    charFlip = !charFlip;
    setFlipX(charFlip);
}

void CharacterBase::setRestore(float)
{
    if (!hpBar)
        return;
    increaseHpAndUpdateUI(kBaseHealing);
    Effect* effect = Effect::create("hp_restore", this);
    if (!effect)
        return;
    healEffect = effect;
    effect->setPosition(behindCentre(getContentSize().width, charFlip, kRestoreOffset), static_cast<float>(height));
    addChild(effect);
}

engine::Vec2 CharacterBase::getDirByMoveTo(CharacterBase* other) const
{
    if (!other)
        return {1, 0};
    const engine::Vec2 apart = other->getPosition() - getPosition();
    const float length = apart.length();
    if (length == 0)
        return {1, 0};
    return apart / length;
}

engine::Vec2 CharacterBase::getDistanceToTarget() const
{
    if (!mainTarget)
        return {};
    engine::Vec2 at = mainTarget->getPosition();
    if (mainTarget->originY != 0)
        at.y = mainTarget->originY;
    return at - getPosition();
}

engine::Vec2 CharacterBase::getDistanceToTargetAndIgnoreOriginY() const
{
    if (!mainTarget)
        return {};
    return mainTarget->getPosition() - getPosition();
}

void CharacterBase::updateHpBarPosition(float)
{
    HPBar* bar = hpBar.get();
    if (!bar)
        return;
    const engine::Sprite* background = bar->getHPBottom();
    const float barWidth = background ? background->getContentSize().width : 0;
    bar->setPosition(getContentSize().width / 2 - barWidth / 2, static_cast<float>(height));
}
