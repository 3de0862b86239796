#pragma once

#include "../support/BattleStage.h"
#include "battle/Hero.h"
#include "fighter/CharacterBase.h"

#include <string>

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

// A running battle layer on a 96 x 10 map in a running scene on the simulated clock from 1,000,000 ms.
class PowersTest : public BattleStage<Unit>
{
protected:
    PowersTest() : BattleStage({.clockStartMs = 1'000'000}) {}

    // A fighter in the battle layer's hero list.
    Fighter* fighter(const std::string& name, Role role, Group group, engine::Vec2 at, unsigned hp = 10000)
    {
        Fighter* made = barred<Fighter>(name, role, group, at, hp);
        battle->heroes.push_back(made);
        return made;
    }
};
