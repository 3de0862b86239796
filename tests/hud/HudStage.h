/*
 * Builds a complete battle with its HUD for each test, on top of process-wide singletons that are
 * reset before and after it. SetUp puts simulated time, silent sound, a temporary writable
 * directory, the sheet and stub screens in place, and installs the fixture's own mode in the
 * handler table. A test then calls buildBattle, sends touches through the dispatcher and advances
 * frames with step or play before it looks at the result. TearDown drops the scenes first and then
 * undoes the global changes.
 */
#pragma once

#include "battle/BGLayer.h"
#include "battle/BattleScreens.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "hud/JoyStick.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "input/TouchDispatcher.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace hud_test {

// A game mode whose fighter list the test writes.
class StageMode : public IGameModeHandler
{
public:
    // The hooks are empty, so the mode adds no reaction of its own and the fighters stay those
    // that buildBattle lists.
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

    GameData& flags() { return gameData_; }
    void setPlayerSide(Group side) { playerGroup_ = side; }
};

constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;
// Both sides field this one name, so a single fighter's data serves the whole battle.
constexpr const char* kFighter = "Dummy";

// A battle on a small hand-made map with its HUD, built in the loading screen's order, with the HUD sheet
// loaded. Tests touch it only through the touch dispatcher, one finger id per finger.
class HudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time starts at the same fixed value in each test, so results do not depend on when the
        // tests run.
        engine::clock::useSimulated(kStartTimeOfDay);
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().reset();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        // mkdtemp writes the final name over the six X characters, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/hud_tests_XXXXXX";
        writable_ = mkdtemp(pattern);
        engine::FileUtils::shared().setWritablePath(writable_.string());
        engine::UserDefaults::shared().reload();
        engine::FileUtils::shared().setSearchPaths({std::string(TAZMEL_TEST_DATA "/hud/")});
        // The sheet is drawn at 2 pixels to a point, as the game's assets are.
        savedScale_ = engine::Texture::defaultContentScale();
        engine::Texture::setDefaultContentScale(2);
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("UI.plist");
        // The sink captures this fixture, so it must be removed before the fixture is destroyed;
        // TearDown does that.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        // The table holds a plain pointer to a member of this fixture. TearDown restores the slot
        // by the same index, so s_GameMode must not change during a test.
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        // Clearing the hooks first leaves none from an earlier test; the three below are then the
        // only ones set.
        battleScreens() = {};
        battleScreens().makePause = [](engine::RenderTexture*) { return engine::create<engine::Layer>(); };
        battleScreens().makeResult = [](engine::RenderTexture*, bool) { return engine::create<engine::Layer>(); };
        battleScreens().unloadFighters = [](const UnitList<Hero>&) {};
    }

    void TearDown() override
    {
        // The scenes go first, while the mode, the log sink and the sheet that their layers may
        // use are still in place.
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().reset();
        battleScreens() = {};
        s_ModeHandlers[s_GameMode] = savedMode_;
        engine::setLogSink(nullptr);
        engine::NotificationCenter::shared().purge();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::Texture::setDefaultContentScale(savedScale_);
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(writable_);
    }

    // One a side, the player on the given side.
    GameLayer* buildBattle(Group playerSide = Group::Edrevan)
    {
        // Emptying the list lets a test build again without keeping the earlier pair.
        mode.clearHeroArray();
        mode.addHero(kFighter, Role::Player, playerSide);
        mode.addHero(kFighter, Role::Com, playerSide == Group::Edrevan ? Group::Dunvorth : Group::Edrevan);
        mode.setPlayerSide(playerSide);
        engine::Scene* scene = engine::create<engine::Scene>();
        battle = GameLayer::create();
        hud = HudLayer::create();
        // The battle gets its HUD before the heroes are made, and the HUD's hero interface follows
        // only once they exist.
        battle->setHudLayer(hud);
        // A failure gives null before any scene is run, which is why tests assert on the result
        // first.
        if (!battle->initHeros())
            return nullptr;
        hud->initHeroInterface();
        battle->invokeAllCallbacks();
        BGLayer* background = BGLayer::create();
        background->initBg(battle->getMapNumber());
        // The z values 0, 1 and 2 put the map at the back and the HUD in front of the fighters.
        scene->addChild(background, 0);
        scene->addChild(battle, 1);
        scene->addChild(hud, 2);
        engine::Director::shared().runWithScene(scene);
        step(1);
        return battle;
    }

    // Valid only after buildBattle, since battle is null until then.
    CharacterBase* player() const { return battle->getPlayer(); }

    // Counts 60 frames to the second, so play(0.35) steps 21. Rounding keeps a product that lands
    // just below a whole number from losing a frame.
    static void play(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
    static void step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }

    // A whole tap at a window point: down, up, one frame.
    static void tap(engine::Vec2 at, int finger = 1)
    {
        engine::TouchDispatcher::shared().touchBegan(finger, at);
        engine::TouchDispatcher::shared().touchEnded(finger, at);
        step(1);
    }
    // The centre of a node in window points.
    static engine::Vec2 centreOf(const engine::Node* node)
    {
        // The middle is taken in the node's own space and then converted, so the node's position
        // and its parents' are accounted for: a 40 by 20 node converts (20, 10).
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static void tapOn(const engine::Node* node, int finger = 1) { tap(centreOf(node), finger); }

    // The whole line must match; a part of a logged line is not found.
    bool logged(const std::string& line) const
    {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    StageMode mode;
    engine::Weak<GameLayer> battleRef;
    // Plain pointers that keep nothing alive: they must not be used once the director has dropped
    // the scene.
    GameLayer* battle = nullptr;
    HudLayer* hud = nullptr;
    std::vector<std::string> logLines;

private:
    std::filesystem::path writable_;
    IGameModeHandler* savedMode_ = nullptr;
    float savedScale_ = 1;
};

} // namespace hud_test
