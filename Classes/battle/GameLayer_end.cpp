// The screens over a battle (pause, shop, result), the one game over, and leaving the battle.
#include "battle/BattleScreens.h"
#include "battle/GameLayer.h"

#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"
#include "hud/GearLayer.h"

#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "scene/Director.h"
#include "scene/RenderTexture.h"
#include "script/ScriptEngine.h"

#include <fmt/format.h>

namespace {

constexpr const char* kSharedTowerSheet = "Unit/Tower/Tower6.plist";
constexpr const char* kGuardianNames[] = {"Ubro", "Trabelm", "Murzhelt", "Ostrag"};
constexpr const char* kSharedSoundGroups[] = {"Effect", "Ougis"};
constexpr const char* kSharedSheets[] = {"UI.plist", "Map.plist"};

// A scene holding the layer, pushed over the battle; false (nothing pushed) when there is no layer.
bool pushOver(engine::Layer* layer)
{
    if (!layer)
        return false;
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    engine::Director::shared().pushScene(scene);
    return true;
}

} // namespace

BattleScreens& battleScreens()
{
    static BattleScreens screens;
    return screens;
}

void GameLayer::onPause()
{
    if (paused)
        return;
    if (!battleScreens().makePause) {
        engine::log("No pause screen is installed");
        return;
    }
    paused = pushOver(battleScreens().makePause(snapshot()));
}

void GameLayer::onGear()
{
    if (!modeFlags.gearAllowed || shopOpen)
        return;
    shopOpen = true;
    GearLayer* shop = GearLayer::create(snapshot());
    if (!shop) {
        shopOpen = false;
        return;
    }
    shop->updatePlayerGear();
    shopOpen = pushOver(shop);
}

engine::RenderTexture* GameLayer::snapshot()
{
    const engine::Size window = engine::Director::shared().getWinSize();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!picture)
        return nullptr;
    picture->begin();
    engine::Scene* running = engine::Director::shared().getRunningScene();
    if (running && !running->getChildren().empty())
        picture->drawNode(running->getChildren().front().get());
    picture->drawNode(this);
    picture->end();
    return picture;
}

void GameLayer::onGameOver(bool win)
{
    // A battle ends once: two endings in one frame must not push two results nor pay twice.
    if (gameOver)
        return;
    gameOver = true;
    removeKeyEventHandler();
    // Mind control ends with the battle: its controllers give every fighter back to its side and its steering.
    for (Hero* hero : liveUnits(heroes))
        if (CharacterBase* holder = hero->isControlled ? hero->getController() : nullptr)
            holder->setActionResume();
    engine::Director& director = engine::Director::shared();
    if (paused) {
        paused = false;
        director.popScene();
    }
    if (shopOpen) {
        shopOpen = false;
        director.popScene();
    }
    engine::RenderTexture* picture = snapshot();
    if (IGameModeHandler* mode = getGameModeHandler())
        mode->Internal_GameOver();
    if (!battleScreens().makeResult) {
        engine::log("No result screen is installed; the battle ended as a %s", win ? "win" : "loss");
        return;
    }
    pushOver(battleScreens().makeResult(picture, win));
}

void GameLayer::onLeft()
{
    engine::NotificationCenter::shared().purge();
    for (const engine::Ptr<engine::Node>& child : std::vector<engine::Ptr<engine::Node>>(getChildren())) {
        child->unscheduleUpdate();
        child->unscheduleAllSelectors();
        // Units that target each other hold each other; let go so that they are freed with the scene.
        if (auto* unit = dynamic_cast<CharacterBase*>(child.get()))
            unit->mainTarget = nullptr;
    }
    if (battleScreens().unloadFighters)
        battleScreens().unloadFighters(heroes);
    else
        engine::log("No loading screen is installed to unload the fighters' sheets");
    removeSpriteFrames(fmt::format("Unit/Tower/Tower{}.plist", mapNumber));
    removeSpriteFrames(kSharedTowerSheet);
    if (modeFlags.rewardVariant) {
        for (const char* name : kGuardianNames)
            removeSpriteFrames(fmt::format("Unit/Guardian/{0}/{0}.plist", name));
        for (const char* name : kGuardianNames)
            KTools::prepareFileOGG(name, true);
    }
    for (const char* group : kSharedSoundGroups)
        KTools::prepareFileOGG(group, true);
    heroes.clear();
    towers.clear();
    leftFlogs.clear();
    rightFlogs.clear();
    for (const char* sheet : kSharedSheets)
        removeSpriteFrames(sheet);
    engine::AudioEngine::shared().end();
    engine::ScriptEngine::shared().callGlobalFunction("onGameOver");
}
