// One against one: both fighters start at the top level, with both ultimates paid for, a full purse and short
// rebirths, once the battle's HUD exists.
#include "battle/Mode1v1.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/UnitList.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include "core/Log.h"
#include "text/BitmapFontLabel.h"

#include <string>

void Mode1v1::init()
{
    engine::log("Enter 1 VS 1 mode.");
    gameData_.rewardVariant = true;
    startValuesQueued_ = false;
}

void Mode1v1::onInitHeros() { initHeros(1, 1); }

void Mode1v1::onCharacterInit(CharacterBase*)
{
    GameLayer* layer = getGameLayer();
    if (startValuesQueued_ || !layer || layer->isHUDInit())
        return;
    startValuesQueued_ = true;
    // Runs once every fighter of the list is placed and the HUD is built.
    layer->onHUDInitialized(&Mode1v1::applyStartValues);
}

namespace {

// The player's HUD follows its fighter's new values; an ultimate the fighter may not use stays locked.
void showStartValues(HudLayer& hud, Hero& player)
{
    hud.setEXPLose();
    if (engine::BitmapFontLabel* coins = hud.coinLabel.get())
        coins->setString(std::to_string(player.getCoin()));
    if (ActionButton* button = hud.skill4Button.get(); button && !player.isEnableSkill04())
        button->setLock();
    if (ActionButton* button = hud.skill5Button.get(); button && !player.isEnableSkill05())
        button->setLock();
}

} // namespace

void Mode1v1::applyStartValues()
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    for (Hero* fighter : liveUnits(layer->heroes)) {
        fighter->setCoin(kStartCoins);
        fighter->setEXP(static_cast<float>(kStartEXP));
        // One level a call, with each level's bonuses and the chakra that opens each ultimate.
        for (int i = 0; i < kLevelUps; ++i)
            fighter->changeHPbar();
        fighter->setHPValue(fighter->getMaxHP(), BarRefresh::Yes);
        fighter->increaseAllCkrs(kStartChakra, Gauges::Both);
        fighter->setRebornTime(static_cast<int>(kRebornSeconds));
        if (HudLayer* hud = layer->getHudLayer(); hud && fighter->isPlayer())
            showStartValues(*hud, *fighter);
    }
}
