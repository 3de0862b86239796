#pragma once

#include "roster/common/Tick.h"
#include "roster/form/TimedForm.h"

// The mark fighter: it plants mark objects ("QuelvastMark", "QuelvastMark2") with its skills, and its skill 1
// carries it to them: back to one behind it at low HP, onto an enemy in a fight, forward to one ahead when
// nothing is in reach. Two special modes by code: 17 gives skill 1 a second stage, 18 a stronger normal attack.
// Sources: Delgrath.cpp.
class Delgrath : public RosterFighter
{
public:
    static constexpr int kSecondStageCode = 17;
    static constexpr int kStrongAttackCode = 18;

    Delgrath();
    void perform() override;
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

    // The code-18 mode; its end takes the +200 off only when the mode gave it.
    TimedForm strongAttack;
};
