#pragma once

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "fighter/CharacterBase.h"
#include "fighter/HPBar.h"
#include "foundation/GameGlobals.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"
#include "tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How a test's battle stage is laid out.
struct StageSetting
{
    std::int64_t clockStartMs = 0; // where the simulated clock starts
    bool map = true;               // a 96 x 10 map of 32-point tiles (3072 points across) under the layer
    unsigned seed = 7;             // the engine's random numbers
    std::string searchPath = {};   // test data to read unit files from, when not empty
    bool captureLog = false;       // log lines go to logLines instead of the standard error
};

// A running battle layer in a running scene on the simulated clock, for tests of units made by hand: frames in the
// sprite-frame cache, units with a fixed size (of class DefaultUnit unless a test names another), and steps of whole
// frames. The layer and everything made in it are gone after each test.
template<class DefaultUnit> class BattleStage : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    static constexpr engine::Size kUnitSize{40, 60};
    static constexpr float kTile = 32;
    static constexpr int kTilesAcross = 96;
    static constexpr int kTilesDown = 10;

    explicit BattleStage(StageSetting setting = {}) : setting_(std::move(setting)) {}

    void SetUp() override
    {
        engine::clock::useSimulated(setting_.clockStartMs);
        engine::Director::shared().reset();
        savedPaths_ = engine::FileUtils::shared().getSearchPaths();
        if (!setting_.searchPath.empty())
            engine::FileUtils::shared().setSearchPaths({setting_.searchPath});
        if (setting_.captureLog)
            engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = engine::create<engine::Scene>();
        battle = GameLayer::create();
        scene->addChild(battle.get());
        if (setting_.map) {
            engine::TMXMapInfo info;
            info.width = kTilesAcross;
            info.height = kTilesDown;
            info.tileSize = {kTile, kTile};
            battle->currentMap = engine::create<engine::TMXTiledMap>(std::move(info));
            battle->addChild(battle->currentMap, GameLayer::kMapZ);
        }
        engine::Director::shared().runWithScene(scene.get());
        engine::Director::shared().stepLogic();
        texture = engine::create<engine::Texture>(8, 8);
        engine::srand(setting_.seed);
    }

    void TearDown() override
    {
        for (const std::string& name : frameNames)
            engine::SpriteFrameCache::shared().removeSpriteFrameByName(name);
        battle = nullptr;
        scene = nullptr;
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        if (setting_.captureLog)
            engine::setLogSink(nullptr);
        engine::FileUtils::shared().setSearchPaths(savedPaths_);
        EXPECT_EQ(_gLayer, nullptr);
    }

    // Frames "{prefix}01" to "{prefix}{count}" (or the one name when count is 0), each of a different height so
    // that a sprite's content size tells which one it shows; the one name is 8 high.
    void addFrames(const std::string& prefix, int count = 0)
    {
        auto add = [this](const std::string& name, float h) {
            auto* frame = engine::create<engine::SpriteFrame>(texture.get(), engine::Rect(0, 0, 8, h));
            engine::SpriteFrameCache::shared().addSpriteFrame(frame, name);
            frameNames.push_back(name);
        };
        if (count == 0)
            add(prefix, 8);
        for (int i = 1; i <= count; ++i)
            add(prefix + (i < 10 ? "0" : "") + std::to_string(i), static_cast<float>(i));
    }

    // A hand-made unit in the battle layer, idle at a walking pace, with its anchor at its bottom centre.
    template<class T = DefaultUnit>
    T* unit(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        T* made = engine::create<T>();
        made->unscheduleUpdate();
        made->name = name;
        made->role = role;
        made->group = group;
        made->setContentSize(kUnitSize);
        made->setAnchorPoint({0.5f, 0});
        made->setPosition(at);
        made->setMaxHP(hp);
        made->setHP(hp);
        made->state = State::Idle;
        made->walkSpeed = kNormalWalkSpeed;
        made->originalWalkSpeed = kNormalWalkSpeed;
        battle->addChild(made);
        return made;
    }

    // A unit whose HP changes go through a bar, so that 0 HP is a death with its rewards.
    template<class T = DefaultUnit>
    T* barred(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        T* made = unit<T>(name, role, group, at, hp);
        HPBar* bar = HPBar::create(kPlayerBar);
        bar->setDelegate(made);
        made->addChild(bar);
        made->hpBar = bar;
        return made;
    }

    // The battle layer's children of one kind, in the order they were added.
    template<class T> std::vector<T*> children() const
    {
        std::vector<T*> found;
        for (const auto& child : battle->getChildren())
            if (T* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        return found;
    }

    bool logged(const std::string& part) const
    {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::shared().stepLogic();
    }
    // Whole frames for a span of seconds, rounded to the nearest frame.
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    // Lets the autoreleased objects of the last steps go, so that a released unit is really destroyed.
    static void drain() { engine::ReleasePool::shared().drain(); }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<GameLayer> battle;
    engine::Ptr<engine::Texture> texture;
    std::vector<std::string> frameNames;
    std::vector<std::string> logLines;

private:
    StageSetting setting_;
    std::vector<std::string> savedPaths_;
};
