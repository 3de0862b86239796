#pragma once

#include "../support/BattleRun.h"

#include "battle/BGLayer.h"
#include "battle/BattleScreens.h"
#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "battle/Tower.h"
#include "foundation/GameGlobals.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Object.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace battle_test {

// A game mode whose fighter list the test writes and whose hooks it counts.
class ProbeMode : public IGameModeHandler
{
public:
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override { ++gameStarts; }
    void onGameOver() override { ++gameOvers; }
    void onCharacterInit(CharacterBase*) override { ++characterInits; }
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

    GameData& flags() { return gameData_; }
    void setNoCreeps(bool none) { noCreeps_ = none; }
    void setPlayerSide(Group side) { playerGroup_ = side; }

    int gameStarts = 0;
    int gameOvers = 0;
    int characterInits = 0;
};

// The simulated clock's start: a fixed time of day, so that every draw repeats.
constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;
constexpr const char* kFighter = "Dummy";

// A battle on the hand-made map, built as the loading screen builds it, with no HUD and the screens' hooks
// noting what the battle asked of them.
class BattleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::clock::useSimulated(kStartTimeOfDay);
        engine::Director::shared().reset();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        char pattern[] = "/tmp/battle_field_XXXXXX";
        writable_ = mkdtemp(pattern);
        engine::FileUtils::shared().setWritablePath(writable_.string());
        engine::UserDefaults::shared().reload();
        useAssets("assets");
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { messages.push_back(title + ": " + text); });
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        mode.setPlayerSide(Group::Edrevan);
        battleScreens() = {};
        battleScreens().makeResult = [this](engine::RenderTexture*, bool win) {
            results.push_back(win);
            return engine::create<engine::Layer>();
        };
        battleScreens().makePause = [this](engine::RenderTexture*) {
            ++pauses;
            return engine::create<engine::Layer>();
        };
        battleScreens().unloadFighters = [this](const UnitList<Hero>& heroes) { unloaded = heroes.size(); };
        engine::ScriptEngine::shared().runString("scriptGameOvers = 0; function onGameOver() "
                                                 "scriptGameOvers = scriptGameOvers + 1 end");
        baselineObjects_ = engine::Object::liveCount();
    }

    void TearDown() override
    {
        engine::Director::shared().reset();
        battleScreens() = {};
        s_ModeHandlers[s_GameMode] = savedMode_;
        engine::setLogSink(nullptr);
        engine::setMessageBoxHandler(nullptr);
        engine::NotificationCenter::shared().purge();
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(writable_);
    }

    // The assets come from this folder of the test data only.
    void useAssets(const std::string& folder)
    {
        engine::FileUtils::shared().setSearchPaths({std::string(TAZMEL_TEST_DATA "/battle_field/") + folder});
    }

    // Three a side, the player first on its side; the list is the player's side, then the other.
    void listThreeASide(Group playerSide)
    {
        mode.clearHeroArray();
        mode.addHero(kFighter, Role::Player, playerSide);
        mode.addHeros(2, kFighter, Role::Com, playerSide);
        mode.addHeros(3, kFighter, Role::Com, otherGroup(playerSide));
        mode.setPlayerSide(playerSide);
    }

    // The loading screen's order, with the map's background beneath the battle layer.
    GameLayer* buildBattle()
    {
        return battle_run::buildBattle([](GameLayer& layer) {
            BGLayer* background = BGLayer::create();
            background->initBg(layer.getMapNumber());
            return background;
        });
    }

    static void play(double seconds) { battle_run::play(seconds); }
    static void step(int frames) { battle_run::step(frames); }

    bool loggedLine(const std::string& line) const
    {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    // The music rotation's own lines, without the audio engine's words on missing files.
    std::vector<std::string> musicLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : logLines)
            if (line.starts_with("BGM"))
                lines.push_back(line);
        return lines;
    }

    std::size_t objectsAboveBaseline() const { return engine::Object::liveCount() - baselineObjects_; }

    ProbeMode mode;
    std::vector<std::string> logLines;
    std::vector<std::string> messages;
    std::vector<bool> results;
    int pauses = 0;
    std::size_t unloaded = 0;

private:
    std::filesystem::path writable_;
    IGameModeHandler* savedMode_ = nullptr;
    std::size_t baselineObjects_ = 0;
};

} // namespace battle_test
