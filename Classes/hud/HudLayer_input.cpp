/*
 * Passes input from the HUD's buttons, stick and menus on to the battle layer, and answers the
 * buttons' question whether a skill has finished. Without a battle the input is dropped.
 */
#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"

void HudLayer::attackButtonClick(ABType type)
{
    if (GameLayer* battle = getGameLayer())
        battle->attackButtonClick(type);
}

void HudLayer::gearButtonClick(GearType gear)
{
    if (GameLayer* battle = getGameLayer())
        battle->gearButtonClick(gear);
}

void HudLayer::attackButtonRelease()
{
    if (GameLayer* battle = getGameLayer())
        battle->attackButtonRelease();
}

// Without a battle the answer is false.
bool HudLayer::getSkillFinish() const
{
    GameLayer* battle = getGameLayer();
    return battle != nullptr && battle->getSkillFinish();
}

void HudLayer::JoyStickUpdate(engine::Vec2 direction)
{
    if (GameLayer* battle = getGameLayer())
        battle->JoyStickUpdate(direction);
}

void HudLayer::JoyStickRelease()
{
    if (GameLayer* battle = getGameLayer())
        battle->JoyStickRelease();
}

void HudLayer::pauseButtonClick(engine::Object* /*sender*/)
{
    if (GameLayer* battle = getGameLayer())
        battle->onPause();
}

// Reached from the avatar menu, unlike the overload that takes a gear.
void HudLayer::gearButtonClick(engine::Object* /*sender*/)
{
    // This lock holds back the avatar menu only; the other handlers here do not test it.
    if (isInputLocked)
        return;
    if (GameLayer* battle = getGameLayer())
        battle->onGear();
}
