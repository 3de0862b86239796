#pragma once

#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "battle/Provider.h"
#include "foundation/GameGlobals.h"

#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/ReleasePool.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fighter_life {

// A game mode that only notes which characters died and were reborn.
class WitnessMode : public IGameModeHandler
{
public:
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase* character) override { deaths.push_back(character->getName()); }
    void onCharacterReborn(CharacterBase* character) override { rebirths.push_back(character->getName()); }

    std::vector<std::string> deaths;
    std::vector<std::string> rebirths;
};

// A running scene on the simulated clock, the small units of the test data on the search path, and a witness in
// place of the chosen game mode. No battle layer runs: the fighters stand in a bare scene.
class FighterStage : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;

    void SetUp() override
    {
        engine::clock::useSimulated(0);
        director().reset();
        savedPaths_ = engine::FileUtils::shared().getSearchPaths();
        engine::FileUtils::shared().setSearchPaths({TAZMEL_TEST_DATA "/fighter_life"});
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        stage = engine::create<engine::Scene>();
        director().runWithScene(stage);
        director().stepLogic();
    }

    void TearDown() override
    {
        stage = nullptr;
        director().reset();
        engine::ReleasePool::shared().drain();
        engine::setLogSink(nullptr);
        s_ModeHandlers[s_GameMode] = savedMode_;
        engine::FileUtils::shared().setSearchPaths(savedPaths_);
    }

    static engine::Director& director() { return engine::Director::shared(); }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            director().stepLogic();
    }

    // Whole frames for a span of seconds, rounded to the nearest frame.
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    // A fighter made by the factory, standing idle in the scene at the point, which is also its spawn point.
    Hero* place(const std::string& name, Role role = Role::Com, Group group = Group::Edrevan,
                engine::Vec2 at = {400, 80})
    {
        Hero* fighter = Provider::create(name, role, group);
        EXPECT_NE(fighter, nullptr);
        if (!fighter)
            return nullptr;
        fighter->setPosition(at);
        fighter->setSpawnPoint(at);
        stage->addChild(fighter);
        fighter->idle();
        return fighter;
    }

    bool logged(const std::string& part) const
    {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    engine::Ptr<engine::Scene> stage;
    WitnessMode mode;
    std::vector<std::string> logLines;

private:
    std::vector<std::string> savedPaths_;
    IGameModeHandler* savedMode_ = nullptr;
};

} // namespace fighter_life
