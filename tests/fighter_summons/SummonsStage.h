#pragma once

#include "../support/BattleStage.h"
#include "battle/Hero.h"
#include "fighter/Bullet.h"
#include "fighter/CharacterBase.h"
#include "fighter/Monster.h"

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
        return puppets ? createFeldrimHero<Fighter>(companionName) : createCloneHero<Fighter>(companionName);
    }
    std::string companionName;
    bool puppets = false; // companions are puppets, which die like any fighter
};

// A running battle layer on a 96 x 10 map in a running scene on the simulated clock, with the small units of the
// test data on the search path.
class SummonsStage : public BattleStage<Caster>
{
protected:
    SummonsStage()
        : BattleStage({.clockStartMs = 1'000'000,
                       .seed = 11,
                       .searchPath = TAZMEL_TEST_DATA "/fighter_summons",
                       .captureLog = true})
    {}

    // A hand-made character of the computer in the battle layer, idle, facing the given way.
    Caster* caster(const std::string& name, Group group, engine::Vec2 at, bool facingLeft = false)
    {
        Caster* made = unit(name, Role::Com, group, at);
        made->charFlip = facingLeft;
        made->setFlipX(facingLeft);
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

    // The battle layer's children of one kind with the given name.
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
};

} // namespace fighter_summons
