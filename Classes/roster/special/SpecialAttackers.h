#pragma once

#include "roster/common/Tick.h"

// Fighters whose special state swaps in another attack. Sources: SpecialAttackers.cpp (states),
// SpecialRoutines.cpp (AI routines).

// A buff swaps the normal attack for the special one (entry 17) until the buff's timer ends it; neither the frame
// event "setActionResume" nor a death does.
class SpecialAttackFighter : public RosterFighter
{
public:
    void changeAction() override;
    void resumeAction(float dt) override;
};

class Wurmelt : public SpecialAttackFighter
{
public:
    void perform() override;
};

// "Ruvelda", "Glaswen", "GlaswenWar".
class Ruvelda : public SpecialAttackFighter
{
public:
    void perform() override;
};

// The numbers of a swap form: its normal-attack value and reach and its walk speed.
struct SwapFormValues
{
    unsigned attack;
    int reachX;
    int walkSpeed;
};

// A buff puts on a form with a fixed normal attack, reach and walk speed and its own idle, walk and attack
// (entries 17 to 19), until an animation ends it ("setActionResume") or the fighter dies. The form's names that
// the buff also gives a timer ("Grelmund", "GlostrumET") leave it when that timer ends.
class SwapFormFighter : public RosterFighter
{
public:
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

protected:
    virtual const SwapFormValues& form() const = 0;

private:
    // Everything the form took, given back; the saved attack value only when one was saved.
    void leaveForm();
};

// "Vemro", "Grelmund".
class Vemro : public SwapFormFighter
{
public:
    void perform() override;

protected:
    const SwapFormValues& form() const override;
};

// "Dravenor", "GlostrumET".
class Dravenor : public SwapFormFighter
{
public:
    void perform() override;

protected:
    const SwapFormValues& form() const override;
};
