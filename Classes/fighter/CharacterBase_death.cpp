// Death, shared by everything that stands on the battlefield: the mode hears of it first, then the character lets
// go of every hold, control and buff, loses its HP bar and plays its death, whose end calls `dealloc`. A fighter
// counts the death (unless a command asked it not to) and is reborn later by `Hero`; clones and summoned fighters
// vanish in smoke at once.

#include "fighter/CharacterBase.h"

#include "action/Composite.h"
#include "action/Fade.h"
#include "battle/GameLayer.h"
#include "battle/IGameModeHandler.h"
#include "core/NotificationCenter.h"
#include "fighter/HPBar.h"
#include "fighter/Names.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"
#include "text/BitmapFontLabel.h"

#include <cstdlib>
#include <string>

namespace {

// A death marked by a command (or the kill of a controlled fighter) is not counted and is reborn this soon.
constexpr int kUncountedRebornSeconds = 3;
constexpr float kCreepFadeSeconds = 0.5f;
// The two forms that undo their special swap themselves, and the two that keep their buffs through a death.
constexpr Names kSwapForms = {"Delgrath", "Brastien"};
constexpr Names kKeepBuffs = {"RockIkro", "Ikro"};

HudLayer* hud()
{
    GameLayer* layer = getGameLayer();
    return layer ? layer->getHudLayer() : nullptr;
}

// The number a counter label shows, raised by one.
std::string plusOne(const engine::BitmapFontLabel& label)
{
    return std::to_string(std::strtoul(label.getString().c_str(), nullptr, 10) + 1);
}

} // namespace

void CharacterBase::dead()
{
    if (IGameModeHandler* handler = getGameModeHandler())
        handler->onCharacterDead(this);
    engine::NotificationCenter::shared().removeObserver(this, kAcceptAttackNotice);

    attackHit = false;
    suppressHurt = false;
    isHeld = false;
    isInvincible = false;
    markPoint = engine::Vec2();
    returnPoint = engine::Vec2();
    sticker.reset();
    setWalkSpeed(kNormalWalkSpeed);
    originalWalkSpeed = kNormalWalkSpeed;
    unscheduleUpdate();

    GameLayer* layer = getGameLayer();
    HudLayer* hudLayer = hud();
    // Mind control ends with the death: the character fights for its own side again.
    if (isControlled) {
        isControlled = false;
        CharacterBase* holder = controller.get();
        if (holder && holder->isPlayer()) {
            // The player was steering this fighter: whoever its controller is, the player steers its own again.
            if (layer && layer->getPlayer() == this) {
                isAIDriven = true;
                isControlled = false;
                doAI();
                if (layer)
                    layer->currentPlayer = holder;
                if (hudLayer)
                    hudLayer->updateSkillButtons();
            }
            if (layer)
                layer->controlledFighter.reset();
        }
        changeGroup();
        if (isPlayer()) {
            isAIDriven = false;
            if (hudLayer)
                hudLayer->isInputLocked = false;
        }
        if (holder && holder->state != State::Dead) {
            holder->unschedule(&CharacterBase::resumeAction);
            holder->idle();
            holder->isArmored = false;
        }
        controller.reset();
    }

    if (kSwapForms.contains(name))
        setActionResume2();
    else
        setActionResume();

    removeLostBlood(0.1f);
    unschedule(&CharacterBase::stopMove);
    unschedule(&CharacterBase::setAI);
    unschedule(&CharacterBase::disableHpBar);

    if (isPlayer()) {
        if (layer)
            layer->setSkillFinish(false);
        if (hudLayer) {
            if (engine::BitmapFontLabel* label = hudLayer->hpLabel.get())
                label->setString("0");
            if (engine::Sprite* gauge = hudLayer->hpBar.get())
                gauge->setOpacity(0);
        }
    }

    if (isPlayerOrCom()) {
        unschedule(&CharacterBase::healBuff);
        healBuffTime = 0;
        unschedule(&CharacterBase::dehealBuff);
        removeBuffEffect(kKeepBuffs.contains(name) ? "dhBuff" : "all");
        if (skipDeathCount) {
            skipDeathCount = false;
            rebornCountdown = kUncountedRebornSeconds;
        } else {
            rebornCountdown = 0;
            ++deathCount;
            if (engine::BitmapFontLabel* label = isPlayer() && hudLayer ? hudLayer->deadLabel.get() : nullptr)
                label->setString(plusOne(*label));
        }
        if (!isVisible)
            showAgain();
    }

    if (HPBar* bar = hpBar.get())
        bar->removeFromParent();
    hpBar.reset();

    if (specialStateCount == 0)
        specialStateCount = 1;

    // Killed in the air: the launch lands first, then the death plays (checkActionFinish).
    if (state == State::Float || state == State::AirHurt) {
        state = State::Dead;
        unschedule(&CharacterBase::removeClone);
        schedule(&CharacterBase::checkActionFinish);
        return;
    }
    if (state == State::Jump)
        land();

    stopAllActions();
    state = State::Dead;
    if (isPlayerOrCom())
        engine::NotificationCenter::shared().postNotification(kUpdateMapNotice, this);

    if (isClone() || isSummon()) {
        unschedule(&CharacterBase::removeClone);
        setSkillEffect("smk");
        dealloc();
        return;
    }
    auto* deathAction = dynamic_cast<engine::FiniteTimeAction*>(deadAction.get());
    auto* fade = isFlog() ? engine::create<engine::FadeOut>(kCreepFadeSeconds) : nullptr;
    if (auto* ending = createSequence(deathAction, fade, CallFunc::create([this] { dealloc(); })))
        runAction(ending);
}
