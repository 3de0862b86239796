#pragma once

#include "roster/common/Tick.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

// A fighter that grows stronger in five gates during a battle: every special buff of its skills opens the next
// gate and every death closes one. The gates raise its attacks; the third transforms "Ikro" into "RockIkro" (and
// its closing back) and frees skill 3 and ultimate 2; the fifth makes it run. From the third gate on it loses HP
// every second, never below 100. The player's skill-3 button stays locked below the third gate, the first
// ultimate at level 2 until the first gate and the second at level 4 until the third. The third gate's change of
// form loads the skills of the other form's data, which replaces the second gate's raise; its closing gives that
// raise back, so that closing the second gate takes no more than it gave.
//
// Sources: Ikro.cpp (the routines, the binding and the buttons), Ikro_gates.cpp (opening, closing, the drain).
class Ikro : public RosterFighter
{
public:
    static constexpr std::uint8_t kTopGate = 5;

    // Hero's, then the form's routine, then the skill-3 lock once the HUD exists.
    void setID(const std::string& name, Role role, Group group) override;
    // Hero's levelling, then the player's ultimate locks by level and gate.
    void changeHPbar() override;
    // The core's death, then one gate closes.
    void dead() override;
    // Opens the next gate.
    void changeAction() override;
    // The core's zone tick, then the gates' drain.
    void setRestore2(float dt) override;
    // Ultimate 2 is free from the third gate.
    bool isEnableSkill05() override;

    // The first form's routine ("Ikro", and any form once its AI is started again).
    void perform() override;
    // The second form's routine, from the transformation until the next start of the AI.
    void perform_RockIkro();
    // The player's skill-3 button is locked below the third gate.
    void tryLockSkillButton();

    std::uint8_t gateLevel = 0;              // 0 to kTopGate; survives forms and rebirths
    engine::Weak<engine::Sprite> gateSprite; // "Bamen_Effect_{:02d}" of gate level - 1, while a gate is open

private:
    void openGate();
    void closeGate();
    void showGate();
};
