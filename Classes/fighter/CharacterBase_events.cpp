#include "fighter/CharacterBase.h"

#include "action/Composite.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "fighter/CharacterTables.h"
#include "fighter/CommandSystem.h"
#include "fighter/Effect.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CCShake.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteBatchNode.h"
#include "tilemap/TMXTiledMap.h"

#include <cmath>
#include <cstdlib>

// The handlers of the animation events that belong to the character itself: the attack box and its
// notification, sounds, skill and word effects, moves, jumps, dashes and their stop, after-images, flips, the
// jump pause, the cut-in hand-off and the per-name action swaps.

namespace {

// Where a skill effect goes in the battle layer, by its name.
constexpr SkillEffectLayerRow kSkillEffectLayers[] = {
    {.names = {"Bagua", "Brovanil"}, .layer = EffectLayer::UnderAll},
    {.names = {"DarkFlame"}, .layer = EffectLayer::ByDepth},
    {.names = {}, .layer = EffectLayer::SkillBatch},
};
constexpr int kUnderAllZ = -500;

// Fighters that heal and strike with special attack 1 when an attack box comes while they are hurt.
constexpr Names kHurtCounterFighters = {"Kestrovan", "ImmortalKestrovan", "VortselKestrovan", "TulvessaPath"};
constexpr unsigned kHurtCounterHeal = 260;

// The shake of a player's ultimate that hits.
constexpr float kShakeSeconds = 0.05f;
constexpr float kShakeStrength = 12;

// Moves and dashes take this long; a dash in an ultimate of "setChargeB" takes the slow time.
constexpr float kMoveSeconds = 0.1f;
constexpr float kSlowChargeSeconds = 0.4f;

// A jump of the "setJump" event.
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpReach = 64;
constexpr float kJumpHeight = 64;

// After-images: they wait, show for a while, then go.
constexpr float kAfterImageDelay = 0.1f;
constexpr float kAfterImageLife = 0.1f;
constexpr std::uint8_t kAfterImageOpacity = 180;
constexpr engine::Color3B kLeftSideTint{0, 255, 0};
constexpr engine::Color3B kRightSideTint{255, 0, 0};

constexpr float kHundredths = 100;

// Rebuilt actions of the two per-name swaps play at this rate.
constexpr std::uint16_t kSwapFps = 10;
// The special state of "Brastien" whose end takes back one stage and its own hurt action.
constexpr int kStageState = 18;

constexpr const char* kVoiceSetting = "isVoice";

// Half the window's width: how far from the watched fighter sounds and effects still play.
float halfWindow() { return engine::Director::shared().getWinSize().width / 2; }

bool withinHalfWindow(const CharacterBase* watched, const CharacterBase& character)
{
    return watched && std::fabs(watched->getPositionX() - character.getPositionX()) < halfWindow();
}

// The map's first and last tile columns, where moves and dashes stop.
struct MapMargins
{
    float low = 0;
    float high = 0;
    bool known = false;
};

MapMargins mapMargins()
{
    const GameLayer* layer = getGameLayer();
    if (!layer || !layer->currentMap)
        return {};
    const float tile = layer->currentMap->getTileSize().width;
    return {tile, (layer->currentMap->getMapSize().width - 1) * tile, true};
}

void showAfterImage(engine::Sprite* afterImage);
void dropAfterImage(engine::Sprite* afterImage);

// The next step of an after-image, which holds nothing but the image itself.
engine::FiniteTimeAction* afterImageStep(engine::Sprite* afterImage, void (*step)(engine::Sprite*))
{
    engine::Weak<engine::Sprite> image(afterImage);
    return CallFunc::create([image, step] {
        if (engine::Sprite* sprite = image.get())
            step(sprite);
    });
}

void showAfterImage(engine::Sprite* afterImage)
{
    afterImage->setVisible(true);
    afterImage->runAction(createSequence(engine::create<engine::DelayTime>(kAfterImageLife),
                                         afterImageStep(afterImage, &dropAfterImage)));
}

void dropAfterImage(engine::Sprite* afterImage)
{
    afterImage->stopAllActions();
    afterImage->removeFromParent();
}

} // namespace

bool CharacterBase::isInView() const
{
    if (isPlayer())
        return true;
    const GameLayer* layer = getGameLayer();
    return layer && withinHalfWindow(layer->getPlayer(), *this);
}

void CharacterBase::setAttackBox(const std::string& hitKind)
{
    effectType = hitKind;
    GameLayer* layer = getGameLayer();
    if (state == State::Hurt && kHurtCounterFighters.contains(name)) {
        increaseHpAndUpdateUI(kHurtCounterHeal);
        if (isPlayer() && layer)
            layer->setHPLose(getHpPercent());
        currentAttackType = spcAttackType1;
        currentAttackValue = static_cast<int>(getSpcAttackValue1());
        currentAttackRangeX = spcAttackRangeX1;
        currentAttackRangeY = spcAttackRangeY1;
    }

    // The observers run the whole hit test before the post returns; a victim may die, or this unit be removed
    // (it stays valid to the end of the frame).
    engine::NotificationCenter::shared().postNotification(kAcceptAttackNotice, this);

    layer = getGameLayer();
    if (!isPlayer() || !layer)
        return;
    const bool inUltimate = state == State::OAttack1 || state == State::OAttack2;
    if (inUltimate && attackHit && !layer->isScreenShaking()) {
        if (engine::Scene* scene = engine::Director::shared().getRunningScene()) {
            layer->setScreenShaking(true);
            engine::Weak<CharacterBase> self(this);
            scene->runAction(createSequence(CCShake::create(kShakeSeconds, kShakeStrength), CallFunc::create([self] {
                                                if (CharacterBase* c = self.get())
                                                    c->disableShack();
                                                else if (GameLayer* battle = getGameLayer())
                                                    battle->setScreenShaking(false);
                                            })));
        }
    }
    // A released attack button ends the combo at the next attack box.
    if (layer->isAttackReleased() && state == State::NAttack && !isFormActive && !isAIDriven)
        idle();
}

// Plays when in view, or near the fighter the player controls for a while.
void CharacterBase::setSound(const std::string& path)
{
    if (!engine::UserDefaults::shared().getBoolForKey(kVoiceSetting))
        return;
    const GameLayer* layer = getGameLayer();
    const bool audible = isInView() || (layer && withinHalfWindow(layer->controlledFighter.get(), *this));
    if (!audible)
        return;
    engine::AudioEngine::shared().preloadEffect(path);
    engine::AudioEngine::shared().playEffect(path);
}

void CharacterBase::setDSound(const std::string& path)
{
    if (attackHit)
        setSound(path);
}

void CharacterBase::setSkillEffect(const std::string& effectName)
{
    GameLayer* layer = getGameLayer();
    if (!layer || !isInView())
        return;
    Effect* effect = Effect::create(effectName, this);
    if (!effect)
        return;
    const SkillEffectLayerRow* row = findRow(kSkillEffectLayers, effectName);
    switch (row->layer) {
    case EffectLayer::UnderAll:
        layer->addChild(effect, kUnderAllZ);
        break;
    case EffectLayer::ByDepth:
        layer->addChild(effect, static_cast<int>(-effect->getPositionY()));
        break;
    case EffectLayer::SkillBatch:
        if (layer->skillEffectBatch)
            layer->skillEffectBatch->addChild(effect);
        break;
    }
}

void CharacterBase::setFontEffect(const std::string& effectName)
{
    GameLayer* layer = getGameLayer();
    if (!layer || !layer->fontEffectBatch || !isInView())
        return;
    if (Effect* effect = Effect::create(effectName, this))
        layer->fontEffectBatch->addChild(effect);
}

// A step forward, or the knock-back of a reaction when one is set (a knock length of 1 stands still).
void CharacterBase::setMove(int distance)
{
    if (knockLength == 1)
        return;
    if (knockLength != 0)
        distance = knockLength;
    const MapMargins margins = mapMargins();
    const float x = getPositionX();
    if (!margins.known || !(margins.low < x && x < margins.high))
        return;
    bool backwards = charFlip;
    if (state == State::Hurt)
        backwards = knockDirection || hitFromRight;
    const float step = static_cast<float>(backwards ? -distance : distance);
    runAction(engine::create<engine::MoveBy>(kMoveSeconds, engine::Vec2(step, 0)));
}

void CharacterBase::setJump(bool forward)
{
    if (state == State::Float || state == State::AirHurt || state == State::Hurt || state == State::Dead)
        return;
    state = State::Jump;
    originY = getPositionY();
    const bool towardsRight = forward != charFlip;
    const engine::Vec2 target(getPositionX() + (towardsRight ? kJumpReach : -kJumpReach), getPositionY());
    jumpAction = engine::create<engine::JumpTo>(kJumpSeconds, target, kJumpHeight, 1u);
    if (jumpAction)
        runAction(jumpAction);
}

void CharacterBase::getCollider() { schedule(&CharacterBase::stopMove); }

void CharacterBase::stopMove(float)
{
    GameLayer* layer = getGameLayer();
    if (!layer) {
        unschedule(&CharacterBase::stopMove);
        return;
    }
    const auto stopDash = [this] {
        unschedule(&CharacterBase::stopMove);
        if (moveAction)
            stopAction(moveAction);
    };
    const MapMargins margins = mapMargins();
    const engine::Vec2 at = getPosition();
    if (margins.known && (at.x <= margins.low || at.x >= margins.high)) {
        stopDash();
        return;
    }
    const float reachX = static_cast<float>(currentAttackRangeX) + getContentSize().width / 2;
    const float reachY = static_cast<float>(currentAttackRangeY);
    for (Hero* hero : liveUnits(layer->heroes)) {
        const CharacterBase& other = *hero;
        if (other.group == group || !other.isVisible || other.state == State::Dead || other.state == State::Jump ||
            other.isInvincible)
            continue;
        if (std::fabs(other.getPositionX() - at.x) <= reachX && std::fabs(other.getPositionY() - at.y) <= reachY) {
            stopDash();
            return;
        }
    }
}

namespace {

// The offset of a dash of `distance` speed units, truncated to whole points, towards the facing.
float dashStep(int distance, bool facingLeft)
{
    const float step = std::trunc(pointsPerSecond(distance));
    return facingLeft ? -step : step;
}

// No dash from the first tile column leftwards or from the last one rightwards.
bool dashBlocked(float x, bool facingLeft)
{
    const MapMargins margins = mapMargins();
    return margins.known && ((x < margins.low && facingLeft) || (x > margins.high && !facingLeft));
}

} // namespace

void CharacterBase::setCharge(int distance)
{
    if (dashBlocked(getPositionX(), charFlip))
        return;
    moveAction = engine::create<engine::MoveBy>(kMoveSeconds, engine::Vec2(dashStep(distance, charFlip), 0));
    if (moveAction)
        runAction(moveAction);
}

void CharacterBase::setChargeB(int distance)
{
    if (dashBlocked(getPositionX(), charFlip))
        return;
    const bool inUltimate = state == State::OAttack1 || state == State::OAttack2;
    const float seconds = inUltimate ? kSlowChargeSeconds : kMoveSeconds;
    moveAction = engine::create<engine::MoveBy>(seconds, engine::Vec2(dashStep(distance, charFlip), 0));
    if (moveAction)
        runAction(moveAction);
}

void CharacterBase::setCommand(const std::string& commandName) { CommandSystem::invoke(commandName, this); }

void CharacterBase::setActionResume2()
{
    if (name == "Delgrath") {
        skill2Action = createAnimation(skill2Array, kSwapFps, Playback::OnceThenIdle);
    } else if (name == "Brastien") {
        if (specialState == kStageState) {
            specialStateCount -= 1;
            hurtAction = createAnimation(hurtArray, kSwapFps, Playback::OnceThenIdle);
        }
        specialState = 0;
    }
}

void CharacterBase::setShadow(engine::SpriteFrame* frame)
{
    GameLayer* layer = getGameLayer();
    if (!frame || !layer)
        return;
    engine::Sprite* afterImage = engine::Sprite::createWithSpriteFrame(frame);
    if (!afterImage)
        return;
    afterImage->setVisible(false);
    afterImage->setColor(isEdrevanGroup() ? kLeftSideTint : kRightSideTint);
    afterImage->setOpacity(kAfterImageOpacity);
    afterImage->setAnchorPoint({0.5f, 0});
    afterImage->setFlipX(charFlip);
    afterImage->setPosition(getPosition());
    afterImage->runAction(createSequence(engine::create<engine::DelayTime>(kAfterImageDelay),
                                         afterImageStep(afterImage, &showAfterImage)));
    layer->addChild(afterImage, -1 - static_cast<int>(getPositionY()));
}

void CharacterBase::enableShadow(engine::Sprite* afterImage)
{
    if (afterImage)
        showAfterImage(afterImage);
}

void CharacterBase::disableShadow(engine::Sprite* afterImage)
{
    if (afterImage)
        dropAfterImage(afterImage);
}

void CharacterBase::setOugis()
{
    if (GameLayer* layer = getGameLayer())
        layer->setOugis(this);
}

// The jump hangs in the air for that long.
void CharacterBase::stopJump(int hundredths)
{
    if (state != State::Jump)
        return;
    pauseActions();
    scheduleOnce(&CharacterBase::resumePauseStuff, static_cast<float>(hundredths) / kHundredths);
}

void CharacterBase::setCharFlip()
{
    charFlip = !charFlip;
    setFlipX(charFlip);
}
