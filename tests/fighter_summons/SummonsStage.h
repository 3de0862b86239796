#pragma once

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "fighter/Bullet.h"
#include "fighter/CharacterBase.h"
#include "fighter/Monster.h"
#include "foundation/GameGlobals.h"

#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fighter_summons {

// A character made by hand, with no unit file: it stands, fires and places, and makes no decisions.
class Caster : public CharacterBase
{};

// A fighter loaded from the test data. Its companion, when it makes one, is a fighter of the named unit.
class Fighter : public Hero
{
public:
    void perform() override {}
    void reborn(float) override {}
    Hero* createClone(int) override
    {
        if (companionName.empty())
            return nullptr;
        return createCloneHero<Fighter>(companionName);
    }
    std::string companionName;
};

// A running battle layer on a 96 x 10 map of 32-point tiles (3072 points across) in a running scene on the
// simulated clock, with the small units of the test data on the search path.
class SummonsStage : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    static constexpr engine::Size kCasterSize{40, 60};

    void SetUp() override
    {
        engine::clock::useSimulated(1'000'000);
        engine::Director::shared().reset();
        savedPaths_ = engine::FileUtils::shared().getSearchPaths();
        engine::FileUtils::shared().setSearchPaths({TAZMEL_TEST_DATA "/fighter_summons"});
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = engine::create<engine::Scene>();
        battle = GameLayer::create();
        scene->addChild(battle.get());
        engine::TMXMapInfo info;
        info.width = 96;
        info.height = 10;
        info.tileSize = {32, 32};
        battle->currentMap = engine::create<engine::TMXTiledMap>(std::move(info));
        battle->addChild(battle->currentMap, GameLayer::kMapZ);
        engine::Director::shared().runWithScene(scene.get());
        engine::Director::shared().stepLogic();
        engine::srand(11);
    }

    void TearDown() override
    {
        battle = nullptr;
        scene = nullptr;
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        engine::setLogSink(nullptr);
        engine::FileUtils::shared().setSearchPaths(savedPaths_);
        EXPECT_EQ(_gLayer, nullptr);
    }

    // A hand-made character in the battle layer, idle, with a fixed size and its anchor at its bottom centre.
    Caster* caster(const std::string& name, Group group, engine::Vec2 at, bool facingLeft = false)
    {
        Caster* made = engine::create<Caster>();
        made->unscheduleUpdate();
        made->name = name;
        made->role = Role::Com;
        made->group = group;
        made->setContentSize(kCasterSize);
        made->setAnchorPoint({0.5f, 0});
        made->setPosition(at);
        made->setMaxHP(10000);
        made->setHP(10000);
        made->state = State::Idle;
        made->walkSpeed = kNormalWalkSpeed;
        made->originalWalkSpeed = kNormalWalkSpeed;
        made->charFlip = facingLeft;
        made->setFlipX(facingLeft);
        battle->addChild(made);
        return made;
    }

    // A fighter of the test data in the battle layer and its hero list, idle at the point.
    Fighter* fighter(const std::string& unit, Group group, engine::Vec2 at, Role role = Role::Com)
    {
        Fighter* made = Hero::create<Fighter>(unit, role, group);
        EXPECT_NE(made, nullptr);
        made->setPosition(at);
        made->setSpawnPoint(at);
        battle->addChild(made, -static_cast<int>(at.y));
        battle->heroes.emplace_back(made);
        made->idle();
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
    template<class T> std::vector<T*> named(const std::string& name) const
    {
        std::vector<T*> found;
        for (T* child : children<T>())
            if (child->getName() == name)
                found.push_back(child);
        return found;
    }

    static bool listed(const CharacterBase& owner, const CharacterBase* entry)
    {
        for (const auto& item : owner.monsterArray)
            if (item.get() == entry)
                return true;
        return false;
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
    std::vector<std::string> logLines;

private:
    std::vector<std::string> savedPaths_;
};

} // namespace fighter_summons
