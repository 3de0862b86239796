// The player's input from the HUD, passed to the player's fighter, and the battle layer's forwarders to the HUD.
#include "battle/GameLayer.h"

#include "fighter/CharacterBase.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include "text/BitmapFontLabel.h"

// Steering is dropped while a cut-in has a user, since setOugis has paused that fighter along with
// the rest of the layer.
void GameLayer::JoyStickUpdate(engine::Vec2 direction)
{
    if (ougisUser)
        return;
    if (CharacterBase* player = getPlayer())
        player->walk(direction);
}

void GameLayer::JoyStickRelease()
{
    // Only a walking player is put back to idle, so letting go of the stick does not cut short an
    // attack or any other state.
    if (CharacterBase* player = getPlayer(); player && player->getState() == State::Walk)
        player->idle();
}

void GameLayer::attackButtonClick(ABType type)
{
    CharacterBase* player = getPlayer();
    if (!player)
        return;
    // The normal attack is the one button with a held state: the press clears attackReleased
    // before the attack starts, and attackButtonRelease sets it again. Item1 goes to setItem, and
    // the remaining types are plain attacks.
    switch (type) {
    case ABType::NAttack:
        attackReleased = false;
        player->attack(type);
        break;
    case ABType::Item1:
        player->setItem(type);
        break;
    default:
        player->attack(type);
        break;
    }
}

void GameLayer::attackButtonRelease() { attackReleased = true; }

void GameLayer::gearButtonClick(GearType gear)
{
    if (CharacterBase* player = getPlayer())
        player->useGear(gear);
}

HudLayer* GameLayer::getHudLayer() const { return hudLayer.get(); }

void GameLayer::setHPLose(float ratio)
{
    // The HUD can be absent, so this forwarder and those below then drop the call; nothing is
    // queued for later.
    if (HudLayer* hud = getHudLayer())
        hud->setHPLose(ratio);
}

void GameLayer::setCKRLose(bool second)
{
    if (HudLayer* hud = getHudLayer())
        hud->setCKRLose(second);
}

void GameLayer::setReport(const std::string& killer, const std::string& victim, unsigned killCount)
{
    if (HudLayer* hud = getHudLayer())
        hud->setReport(killer, victim, killCount);
}

void GameLayer::setCoin(const std::string& amount)
{
    if (HudLayer* hud = getHudLayer())
        hud->setCoin(amount);
}

void GameLayer::setTowerState(int charId)
{
    if (HudLayer* hud = getHudLayer())
        hud->setTowerState(charId);
}

void GameLayer::updateHudSkillButtons()
{
    if (HudLayer* hud = getHudLayer())
        hud->updateSkillButtons();
}

void GameLayer::resetStatusBar()
{
    if (HudLayer* hud = getHudLayer())
        if (engine::Sprite* gauge = hud->hpBar.get())
            gauge->setRotation(0);
}

// A value of 1 picks the skill 4 button and any other value picks skill 5. Clearing lvLabel after
// the removal makes a repeated call do nothing.
void GameLayer::removeOugisMark(int which)
{
    HudLayer* hud = getHudLayer();
    if (!hud)
        return;
    ActionButton* button = which == 1 ? hud->skill4Button.get() : hud->skill5Button.get();
    if (!button)
        return;
    if (engine::BitmapFontLabel* label = button->lvLabel.get()) {
        label->removeFromParent();
        button->lvLabel = nullptr;
    }
}

void GameLayer::clearDoubleClick()
{
    HudLayer* hud = getHudLayer();
    ActionButton* button = hud ? hud->skill1Button.get() : nullptr;
    // Acts only on a double skill that has been pressed at least once. The freeze action is taken
    // off before beganAnimation runs.
    if (button && button->getDoubleSkill() && button->pressCount > 0) {
        button->setFreezeAction(nullptr);
        button->beganAnimation(false);
    }
}
