#pragma once

#include "../support/BattleRun.h"

#include "battle/BGLayer.h"
#include "battle/BattleScreens.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "battle/ModeRandomDeathmatch.h"
#include "battle/Rosters.h"
#include "battle/SelectionPicks.h"
#include "foundation/GameGlobals.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Object.h"
#include "core/ReleasePool.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace modes_test {

// A fixed time of day for the simulated clock, so that every reseeding draw repeats.
constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;

// The first draw after reseeding at the time of day: what every draw within that second gives.
inline int drawAt(std::int64_t timeOfDay)
{
    engine::srand(static_cast<unsigned>(timeOfDay));
    return engine::rand();
}

// The game as the modes see it: the simulated clock, the eight handlers installed, Cheats at 0, and the
// selection screen's picks written by the test. The selection layer itself belongs to the screens; the handler
// only passes its address to the installed hooks, so the picks object stands in for it.
class ModesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::clock::useSimulated(kStartTimeOfDay);
        std::copy(std::begin(s_ModeHandlers), std::end(s_ModeHandlers), savedHandlers_.begin());
        savedMode_ = s_GameMode;
        installGameModes();
        for (IGameModeHandler* handler : s_ModeHandlers) {
            handler->resetCheats();
            handler->Internal_GameOver();
        }
        Cheats = 0;
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        selectionAccess().read = [](const SelectLayer& layer) {
            return *reinterpret_cast<const SelectionPicks*>(&layer);
        };
        selectionAccess().setPlayer = [](SelectLayer& layer, const std::string& name) {
            reinterpret_cast<SelectionPicks*>(&layer)->player = name;
        };
        // No extra sheets: the base roster.
        engine::FileUtils::shared().setSearchPaths({TAZMEL_TEST_DATA "/battle_modes"});
    }

    void TearDown() override
    {
        for (IGameModeHandler* handler : s_ModeHandlers) {
            handler->setSelectLayer(nullptr);
            handler->resetCheats();
            handler->Internal_GameOver();
        }
        selectionAccess() = {};
        std::copy(savedHandlers_.begin(), savedHandlers_.end(), std::begin(s_ModeHandlers));
        s_GameMode = savedMode_;
        Cheats = 0;
        engine::setLogSink(nullptr);
        engine::FileUtils::shared().setSearchPaths({});
    }

    // The handler of a mode, by its index in the menu.
    static IGameModeHandler& mode(int index) { return *s_ModeHandlers[index]; }

    // The mode as the menu chooses it, with the picks as the selection screen left them, then the teams.
    std::vector<HeroData> chooseAndBuild(int index)
    {
        s_GameMode = index;
        IGameModeHandler& handler = mode(index);
        handler.setOldCheats(Cheats);
        handler.init();
        handler.setSelectLayer(selection());
        handler.onInitHeros();
        return handler.getHerosArray();
    }

    SelectLayer* selection() { return reinterpret_cast<SelectLayer*>(&picks); }

    bool logged(const std::string& line) const
    {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    SelectionPicks picks;
    std::vector<std::string> logLines;

private:
    std::array<IGameModeHandler*, kGameModeCount> savedHandlers_{};
    int savedMode_ = kDefaultGameMode;
};

// Entries of the list on a side.
inline std::vector<HeroData> onSide(const std::vector<HeroData>& list, Group side)
{
    std::vector<HeroData> entries;
    std::copy_if(list.begin(), list.end(), std::back_inserter(entries),
                 [side](const HeroData& entry) { return entry.group == side; });
    return entries;
}

// A battle of the chosen mode on the small map, built as the loading screen builds it, with every name of the
// full roster (and "Tazmel") loadable as the same plain fighter, and the screens' hooks noting what was asked.
class ModeBattleTest : public ModesTest
{
protected:
    void SetUp() override
    {
        ModesTest::SetUp();
        engine::Director::shared().reset();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/battle_modes_XXXXXX";
        root_ = mkdtemp(pattern);
        const fs::path data = TAZMEL_TEST_DATA "/battle_modes";
        fs::copy(data / "Maps", root_ / "Maps", fs::copy_options::recursive);
        fs::copy(data / "Unit", root_ / "Unit", fs::copy_options::recursive);
        std::vector<std::string> names(kFullRoster.begin(), kFullRoster.end());
        names.emplace_back(ModeRandomDeathmatch::kFallbackName);
        for (const std::string& name : names)
            addPlainUnit("Ninja", name);
        engine::FileUtils::shared().setSearchPaths({root_.string()});
        engine::FileUtils::shared().setWritablePath(root_.string());
        engine::UserDefaults::shared().reload();
        engine::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { messages.push_back(title + ": " + text); });
        battleScreens() = {};
        battleScreens().makeResult = [this](engine::RenderTexture*, bool win) {
            results.push_back(win);
            return engine::create<engine::Layer>();
        };
        battleScreens().loadFighter = [this](const std::string& name) {
            loaded.push_back(name);
            sheetSteps.push_back("load " + name);
        };
        battleScreens().unloadFighter = [this](CharacterBase* fighter) {
            unloaded.push_back(fighter->name);
            sheetSteps.push_back("unload " + fighter->name);
        };
    }

    void TearDown() override
    {
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        battleScreens() = {};
        engine::setMessageBoxHandler(nullptr);
        engine::NotificationCenter::shared().purge();
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(root_);
        ModesTest::TearDown();
    }

    // The loading screen's order, with no background.
    GameLayer* buildBattle()
    {
        return battle_run::buildBattle([](GameLayer&) -> engine::Node* { return nullptr; });
    }

    static void play(double seconds) { battle_run::play(seconds); }
    static void step(int frames) { battle_run::step(frames); }

    // One more unit of that folder under Unit, loadable as the plain fighter.
    void addPlainUnit(const std::string& folder, const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path at = root_ / "Unit" / folder / name;
        fs::create_directories(at);
        fs::copy_file(fs::path(TAZMEL_TEST_DATA "/battle_modes") / "fighter.xml", at / (name + ".xml"),
                      fs::copy_options::overwrite_existing);
    }

    // A folder of the test data copied in at the given place under the search path.
    void addData(const std::string& from, const std::string& to)
    {
        namespace fs = std::filesystem;
        fs::create_directories(root_ / to);
        fs::copy(fs::path(TAZMEL_TEST_DATA) / from, root_ / to,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::vector<std::string> messages;
    std::vector<bool> results;
    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
    // Both, in the order asked: "load <name>" and "unload <name>".
    std::vector<std::string> sheetSteps;

private:
    std::filesystem::path root_;
};

} // namespace modes_test
