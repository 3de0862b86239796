/*
 * Runs a battle layer under a simulated clock, so that tests can drive it into the pause or result
 * screen and read back what was saved. SetUp points the save store at a fresh temporary directory
 * and puts a probe into the slot of the current game mode; TearDown restores the mode and deletes
 * the directory. A test calls startBattle first, then addFighter, which writes into that battle,
 * and then endBattle. Time moves on by whole frames through play.
 */
#pragma once

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"
#include "screens/BattleScreenHooks.h"
#include "screens/GameOver.h"
#include "screens/PauseLayer.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace result_test {

// A game mode whose flags the test sets and whose game-over hook it counts.
class ProbeMode : public IGameModeHandler
{
public:
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override { ++gameOvers; }
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

    // Returned by reference, so a test can set one flag or replace the lot with GameData{}. It
    // must do so before startBattle, which is when the layer takes them.
    GameData& flags() { return gameData_; }
    int gameOvers = 0;
};

// A fighter with no AI routine of its own.
class StillFighter : public Hero
{
public:
    void perform() override {}
};

// A battle layer in the running scene with fighters set up by hand (no unit files, not on the stage), the
// screens installed, and a new save store.
class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::clock::useSimulated(kStartTimeOfDay);
        // The director is shared by the process, so whatever an earlier test left running goes
        // first.
        engine::Director::shared().reset();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        std::string pattern = (std::filesystem::temp_directory_path() / "screens_result_XXXXXX").string();
        // mkdtemp fills in the X's in the buffer it is given, hence a writable string and not a
        // literal.
        writable_ = mkdtemp(pattern.data());
        engine::FileUtils::shared().setWritablePath(writable_.string());
        // The path has to be set before the defaults are reloaded here and the tables made below,
        // so that both work in the new directory.
        engine::UserDefaults::shared().reload();
        // This sink and the handler below capture the fixture, so TearDown must clear them before
        // it is destroyed.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::setMessageBoxHandler([this](const std::string& text, const std::string&) { messages.push_back(text); });
        KTools::initTableInDB();
        // The table gets a plain pointer to a member of the fixture. The old entry must go back
        // before the fixture dies, and s_GameMode must not change until then, or the wrong slot is
        // restored.
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        Cheats = 0;
        installBattleScreens();
    }

    void TearDown() override
    {
        fighters.clear();
        engine::Director::shared().reset();
        s_ModeHandlers[s_GameMode] = savedMode_;
        Cheats = 0;
        engine::setLogSink(nullptr);
        engine::setMessageBoxHandler(nullptr);
        engine::NotificationCenter::shared().purge();
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(writable_);
    }

    // The battle scene, running; the mode's flags as they stand are copied into the layer.
    GameLayer* startBattle()
    {
        engine::Scene* scene = engine::create<engine::Scene>();
        GameLayer* layer = GameLayer::create();
        scene->addChild(layer, 1);
        engine::Director::shared().runWithScene(scene);
        play(1.0 / 60);
        battle = layer;
        return layer;
    }

    // Needs startBattle first, since battle is null until then. The list of fighters keeps its own
    // reference, so the returned pointer stays good until that list is cleared.
    Hero* addFighter(const std::string& name, Role role, Group group, unsigned kills = 0, unsigned deaths = 0)
    {
        engine::Ptr<StillFighter> hero = engine::create<StillFighter>();
        hero->name = name;
        hero->role = role;
        hero->group = group;
        hero->setKillNum(kills);
        hero->deathCount = deaths;
        battle->heroes.emplace_back(hero.get());
        // The player added last becomes the current one; a test may point currentPlayer elsewhere
        // afterwards.
        if (role == Role::Player)
            battle->currentPlayer = hero.get();
        fighters.push_back(hero);
        return hero.get();
    }

    // Ends the battle at that battle time and lets the panel open; the result screen, or null.
    GameOver* endBattle(bool win, unsigned seconds)
    {
        // The layer counts in minutes and seconds: 620 s become 10 and 20.
        battle->minute = seconds / 60;
        battle->second = static_cast<int>(seconds % 60);
        battle->onGameOver(win);
        play(0.3);
        return runningLayer<GameOver>();
    }

    // Looks at the first child of the running scene only. Null means no scene, an empty scene or a
    // first child of another type, which is how the tests see that a screen has closed.
    template<class T> T* runningLayer() const
    {
        engine::Scene* running = engine::Director::shared().getRunningScene();
        if (running == nullptr || running->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(running->getChildren().front().get());
    }

    static void play(double seconds)
    {
        // Rounded to the nearest frame, so 0.05 s gives 3 steps and 0.3 s gives 18, where cutting
        // off could lose one to floating-point error.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
            engine::Director::shared().stepLogic();
    }

    static std::string cell(const std::string& name, const std::string& column)
    {
        // A value that is not found reads as "(none)" and an empty one as "", so the tests can
        // tell a missing row from an unset column.
        return KTools::findSQLite("CharRecord", "name", name, column).value_or("(none)");
    }

    static constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;

    ProbeMode mode;
    GameLayer* battle = nullptr;
    std::vector<engine::Ptr<StillFighter>> fighters;
    std::vector<std::string> logLines;
    std::vector<std::string> messages;

private:
    std::filesystem::path writable_;
    IGameModeHandler* savedMode_ = nullptr;
};

} // namespace result_test
