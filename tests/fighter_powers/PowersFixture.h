#pragma once

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Clock.h"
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
#include <string>
#include <vector>

// A character made by hand: no unit file, a fixed size; it counts the special-state calls it receives.
class Unit : public CharacterBase
{
public:
    void changeAction() override { ++changes; }
    void setActionResume() override { ++resumes; }
    int changes = 0;
    int resumes = 0;
};

// A fighter for the battle layer's hero list; it makes no decisions.
class Fighter : public Hero
{
public:
    void perform() override {}
    void reborn(float dt) override
    {
        (void)dt;
        ++reborns;
    }
    int reborns = 0;
};

// A running battle layer on a 96 x 10 map of 32-point tiles (3072 points across) in a running scene on the
// simulated clock.
class PowersTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    static constexpr engine::Size kUnitSize{40, 60};
    static constexpr float kTile = 32;
    static constexpr int kTilesAcross = 96;
    static constexpr int kTilesDown = 10;

    void SetUp() override
    {
        engine::clock::useSimulated(1'000'000);
        engine::Director::shared().reset();
        scene = engine::create<engine::Scene>();
        battle = GameLayer::create();
        scene->addChild(battle.get());
        engine::TMXMapInfo info;
        info.width = kTilesAcross;
        info.height = kTilesDown;
        info.tileSize = {kTile, kTile};
        battle->currentMap = engine::create<engine::TMXTiledMap>(std::move(info));
        battle->addChild(battle->currentMap, GameLayer::kMapZ);
        engine::Director::shared().runWithScene(scene.get());
        engine::Director::shared().stepLogic();
        texture = engine::create<engine::Texture>(8, 8);
        engine::srand(7);
    }

    void TearDown() override
    {
        for (const std::string& name : frameNames)
            engine::SpriteFrameCache::shared().removeSpriteFrameByName(name);
        battle = nullptr;
        scene = nullptr;
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(_gLayer, nullptr);
    }

    // Frames "{prefix}01" to "{prefix}{count}", or the one name when count is 0.
    void addFrames(const std::string& prefix, int count = 0)
    {
        auto add = [this](const std::string& name) {
            auto* frame = engine::create<engine::SpriteFrame>(texture.get(), engine::Rect(0, 0, 8, 8));
            engine::SpriteFrameCache::shared().addSpriteFrame(frame, name);
            frameNames.push_back(name);
        };
        if (count == 0)
            add(prefix);
        for (int i = 1; i <= count; ++i)
            add(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    }

    template<class T = Unit>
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

    // A unit with an HP bar, so that HP changes go through it.
    template<class T = Unit>
    T* barred(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        T* made = unit<T>(name, role, group, at, hp);
        HPBar* bar = HPBar::create(kPlayerBar);
        bar->setDelegate(made);
        made->addChild(bar);
        made->hpBar = bar;
        return made;
    }

    // A fighter in the battle layer's hero list.
    Fighter* fighter(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        Fighter* made = barred<Fighter>(name, role, group, at, hp);
        battle->heroes.push_back(made);
        return made;
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::shared().stepLogic();
    }
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<GameLayer> battle;
    engine::Ptr<engine::Texture> texture;
    std::vector<std::string> frameNames;
};
