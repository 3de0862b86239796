/*
 * Decides whether a press of a battle button is allowed and passes an allowed one to the HUD.
 * click() asks isCanClick() first, and that check does more than answer: it takes the potion's
 * coins or an ultimate's chakra, and it carries out the gear slot's action itself. Calling it just
 * to query a button therefore has effects. A press that passes goes on as a gear type for gear
 * items and as the button's type otherwise.
 */
#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

namespace {

// Chakra the ultimates take.
constexpr unsigned kOugis1Cost = 15000;
constexpr unsigned kOugis2Cost = 25000;

CharacterBase* playerFighter()
{
    GameLayer* battle = getGameLayer();
    return battle != nullptr ? battle->getPlayer() : nullptr;
}

bool playerAlive()
{
    CharacterBase* hero = playerFighter();
    return hero != nullptr && hero->getState() != State::Dead;
}

} // namespace

void ActionButton::click()
{
    HudLayer* hud = delegate.get();
    if (hud == nullptr || !isCanClick())
        return;
    if (!doubleSkill)
        beganAnimation(false);
    // Keep the delegate alive: the request may end the battle's scene.
    engine::Ptr<HudLayer> keep = hud;
    if (hud->isInputLocked)
        return;
    if (abType == ABType::GearItem)
        hud->gearButtonClick(gearType);
    else
        hud->attackButtonClick(abType);
}

bool ActionButton::isCanClick()
{
    HudLayer* hud = delegate.get();
    if (hud == nullptr)
        return false;
    const bool noCutIn = !hud->ougisLayer;
    const bool finished = hud->getSkillFinish();
    const bool skill = abType == ABType::Skill1 || abType == ABType::Skill2 || abType == ABType::Skill3;

    if (abType == ABType::NAttack)
        return true;
    // A double skill takes two presses. The first needs isFree(); the second, at pressCount 1,
    // leaves that out, and a higher count is refused.
    if (doubleSkill && skill)
        return (pressCount == 0 && finished && isFree() && noCutIn) || (pressCount == 1 && finished && noCutIn);
    switch (abType) {
    case ABType::Item1:
        // Under the input lock the request would not be sent: the coins are not taken for nothing.
        if (!noCutIn || !isFree() || isLocked || hud->isInputLocked)
            return false;
        // offCoin() stands last because it takes the coins: without a living player the && stops
        // before it, and a purse that is too small gives false.
        return playerAlive() && hud->offCoin(cost);
    case ABType::GearSlot:
        if (!isLocked)
            if (GameLayer* battle = getGameLayer())
                battle->onGear();
        // The slot's work was done by onGear() just above, so false keeps click() from sending an
        // attack request as well.
        return false;
    case ABType::GearItem:
        if (!noCutIn || !isFree() || isLocked)
            return false;
        if (gearType == GearType(6))
            return playerAlive();
        if (gearType == GearType(0))
            return finished;
        return gearType == GearType(3);
    case ABType::Skill4:
    case ABType::Skill5: {
        const bool second = abType == ABType::Skill5;
        if (!finished || !hud->getOugisEnable(second) || isLocked || !noCutIn)
            return false;
        hud->costCKR(second ? kOugis2Cost : kOugis1Cost, second);
        return true;
    }
    default:
        return isFree() && finished && !isLocked && noCutIn;
    }
}
