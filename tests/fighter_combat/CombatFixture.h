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

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// A character made by hand: no unit file, a fixed size, and an answer to the hit test's first question.
class Dummy : public CharacterBase
{
public:
    bool onAcceptAttack(CharacterBase* attacker) override
    {
        (void)attacker;
        ++asked;
        return accepts;
    }
    void changeHPbar() override { ++levelChecks; }
    bool accepts = true;
    int asked = 0;
    int levelChecks = 0; // experience gained, then checked for a level-up
};

// A fighter for the battle layer's hero list (teammates are looked up there); it makes no decisions.
class DummyHero : public Hero
{
public:
    void perform() override {}
};

// A running battle layer in a running scene on the simulated clock, with the effect frames in the cache.
class CombatTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    static constexpr engine::Size kUnitSize{40, 60};

    void SetUp() override
    {
        engine::clock::useSimulated(0);
        engine::Director::shared().reset();
        scene = engine::create<engine::Scene>();
        battle = GameLayer::create();
        scene->addChild(battle.get());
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

    // Frames "{prefix}01" to "{prefix}{count}" (or the one name when count is 0), each of a different height so
    // that a sprite's content size tells which one it shows.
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

    template<class T = Dummy>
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
        battle->addChild(made);
        return made;
    }

    // A unit whose HP changes go through a bar, so that 0 HP is a death with its rewards.
    template<class T = Dummy>
    T* barred(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        T* made = unit<T>(name, role, group, at, hp);
        HPBar* bar = HPBar::create(kPlayerBar);
        bar->setDelegate(made);
        made->addChild(bar);
        made->hpBar = bar;
        return made;
    }

    // The attacker's current attack, as an attack frame sets it.
    static void arm(CharacterBase& attacker, const std::string& hitKind, int value, const std::string& type = "sAttack",
                    int rangeX = 40, int rangeY = 20)
    {
        attacker.effectType = hitKind;
        attacker.currentAttackType = type;
        attacker.currentAttackValue = value;
        attacker.currentAttackRangeX = rangeX;
        attacker.currentAttackRangeY = rangeY;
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
