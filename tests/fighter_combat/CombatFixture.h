#pragma once

#include "../support/BattleStage.h"
#include "battle/Hero.h"
#include "fighter/CharacterBase.h"

#include <string>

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

// A running battle layer without a map in a running scene on the simulated clock from 0 ms.
class CombatTest : public BattleStage<Dummy>
{
protected:
    CombatTest() : BattleStage({.clockStartMs = 0, .map = false}) {}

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
};
