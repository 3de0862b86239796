#pragma once

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"

#include "core/Array.h"
#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/NotificationCenter.h"
#include "core/Object.h"
#include "core/ReleasePool.h"
#include "core/String.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"
#include "tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fighter_model_test {

// A character that notes the virtual events its script reaches, in order.
class Probe : public CharacterBase
{
public:
    std::vector<std::string> calls;

    void dealloc() override { calls.push_back("dealloc"); }
    void setActionResume() override { calls.push_back("setActionResume"); }
};

// A frame list as the unit reader gives it: one single-entry dictionary a record, in file order.
inline engine::Array* frameList(std::initializer_list<std::pair<std::string, std::string>> records)
{
    auto* list = engine::create<engine::Array>();
    for (const auto& [key, text] : records) {
        auto* record = engine::create<engine::Dictionary>();
        record->setObject(key, engine::create<engine::String>(text));
        list->add(record);
    }
    return list;
}

// A running battle scene on the simulated clock, stepped by whole frames. With a lane, a battle layer holds a
// map of 20 tiles of 32 points (640 x 128, lane height 176), so that moves meet margins and bounds.
class FighterStage : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    static constexpr float kMapWidth = 640;
    static constexpr float kTile = 32;

    void SetUp() override
    {
        engine::clock::useSimulated(0);
        director().reset();
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(TAZMEL_TEST_DATA "/fighter_model/striker.plist");
        stage = engine::create<engine::Scene>();
        director().runWithScene(stage);
        director().stepLogic();
    }

    void TearDown() override
    {
        engine::NotificationCenter::shared().purge();
        stage = nullptr;
        layer = nullptr;
        director().reset();
        engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(TAZMEL_TEST_DATA "/fighter_model/striker.plist");
    }

    static engine::Director& director() { return engine::Director::shared(); }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            director().stepLogic();
    }

    // Whole frames for a span of seconds, rounded to the nearest frame.
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    // The battle layer with its map, running in the scene; characters go into it.
    void openLane()
    {
        layer = engine::make<GameLayer>();
        _gLayer = layer.get();
        auto* map = engine::TMXTiledMap::create(TAZMEL_TEST_DATA "/fighter_model/lane.tmx");
        ASSERT_NE(map, nullptr);
        layer->currentMap = map;
        layer->addChild(map, GameLayer::kMapZ);
        stage->addChild(layer.get());
    }

    engine::Node* field() const { return layer ? static_cast<engine::Node*>(layer.get()) : stage.get(); }

    template<class T = CharacterBase> T* place(engine::Vec2 at, Role role = Role::Com, Group group = Group::Edrevan)
    {
        T* unit = engine::create<T>();
        unit->role = role;
        unit->group = group;
        unit->setPosition(at);
        // As every unit class's own initialisation does.
        unit->scheduleUpdate();
        field()->addChild(unit);
        return unit;
    }

    engine::Ptr<engine::Scene> stage;
    engine::Ptr<GameLayer> layer;
};

} // namespace fighter_model_test
