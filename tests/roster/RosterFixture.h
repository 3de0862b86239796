#pragma once

#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Tower.h"
#include "core/Clock.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "foundation/GameGlobals.h"
#include "roster/common/Tick.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <string>

// What a tick's decision is asked about: the fighter's readiness and standing, and an enemy fighter at (dx, dy).
struct Situation
{
    float dx = 0;
    float dy = 0;
    bool s1 = false, s2 = false, s3 = false, u1 = false, u2 = false, speedUp = false;
    int targetDEF = 0;
    bool targetArmored = false;
    State targetState = State::Idle;
    unsigned enemyHP = 10000; // the own fighter has 10000: the difference is the power deficit
    float hpShare = 1;
    bool healing = false;
    bool armored = false;
    bool skillBuffed = false;
    int towerDiff = 0;
    bool noFoe = false; // no enemy fighter at all
};

// A fighter that never decides anything: the enemy in the tests.
class Dummy : public RosterFighter
{
public:
    void perform() override {}
};

// A running battle layer on a 96 x 10 map of 32-point tiles (3072 points across) in a running scene on the
// simulated clock; the fighter under test stands at (1000, 100) on the left side.
class RosterTest : public ::testing::Test
{
protected:
    static constexpr engine::Vec2 kHome{1000, 100};
    static constexpr unsigned kHP = 10000;

    void SetUp() override
    {
        engine::clock::useSimulated(1'000'000);
        engine::Director::shared().reset();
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
        engine::srand(7);
    }

    void TearDown() override
    {
        clearField();
        battle = nullptr;
        scene = nullptr;
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(_gLayer, nullptr);
    }

    // Takes every unit off the field, so that a table's next case starts alone.
    void clearField()
    {
        for (auto* list : {&battle->heroes})
            for (auto& entry : *list)
                if (entry)
                    entry->removeFromParent();
        for (auto& entry : battle->rightFlogs)
            if (entry)
                entry->removeFromParent();
        for (auto& entry : battle->towers)
            if (entry)
                entry->removeFromParent();
        battle->heroes.clear();
        battle->rightFlogs.clear();
        battle->towers.clear();
    }

    template<class T> T* unit(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = kHP)
    {
        T* made = engine::create<T>();
        made->unscheduleUpdate();
        made->name = name;
        made->role = role;
        made->group = group;
        made->setContentSize({40, 60});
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

    template<class T> T* hero(const std::string& name, Group group, engine::Vec2 at, unsigned hp = kHP)
    {
        T* made = unit<T>(name, Role::Com, group, at, hp);
        battle->heroes.push_back(made);
        return made;
    }

    Flog* creep(float dx, float dy = 0)
    {
        Flog* made = unit<Flog>("Grubmel", Role::Flog, Group::Dunvorth, kHome + engine::Vec2{dx, dy}, 1000);
        battle->rightFlogs.push_back(made);
        return made;
    }

    Tower* tower(float dx)
    {
        Tower* made = unit<Tower>("Tower", Role::Tower, Group::Dunvorth, kHome + engine::Vec2{dx, 0}, 5000);
        battle->towers.push_back(made);
        return made;
    }

    // The fighter of class T in the situation, before its tick.
    template<class T> T* place(const Situation& s, const std::string& name)
    {
        T* self = hero<T>(name, Group::Edrevan, kHome);
        self->isSkill1Ready = s.s1;
        self->isSkill2Ready = s.s2;
        self->isSkill3Ready = s.s3;
        self->isSkill4Ready = s.u1;
        self->isSkill5Ready = s.u2;
        self->isGear00Ready = s.speedUp;
        self->isHealing = s.healing;
        self->isArmored = s.armored;
        self->skillBuffValue = s.skillBuffed ? 100 : 0;
        self->towerDiff = s.towerDiff;
        self->setHP(static_cast<unsigned>(static_cast<float>(kHP) * s.hpShare));
        if (!s.noFoe) {
            foe = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{s.dx, s.dy}, s.enemyHP);
            foe->def = s.targetDEF;
            foe->isArmored = s.targetArmored;
            foe->state = s.targetState;
        }
        return self;
    }

    // One tick of class T in the situation; `extra` adds creeps and towers first.
    template<class T, class Extra> Decision decide(const Situation& s, Extra extra, const std::string& name = "Fighter")
    {
        clearField();
        T* self = place<T>(s, name);
        extra();
        self->perform();
        last = self;
        return self->lastDecision;
    }
    template<class T> Decision decide(const Situation& s, const std::string& name = "Fighter")
    {
        return decide<T>(
            s, [] {}, name);
    }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<GameLayer> battle;
    engine::Weak<RosterFighter> last;
    engine::Weak<Dummy> foe;
};

inline bool operator==(const Decision& a, const Decision& b)
{
    return a.move == b.move && (a.move != Move::Attack || a.attack == b.attack);
}

inline std::ostream& operator<<(std::ostream& out, const Decision& d)
{
    return out << "move " << static_cast<int>(d.move) << " attack " << static_cast<int>(d.attack);
}
