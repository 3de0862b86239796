#pragma once

#include "roster/common/Tick.h"

#include <string>

// A two-form fighter: "Kestrovan" transforms into "ImmortalKestrovan", which transforms no further; "Ondrapix2" is
// a fighter of its own that fights with the first form's routine and has no special states. Each form has its own
// routine and two special states chosen by the buff's code: the mark (17), which makes the fighter the preferred
// target of the enemies' creeps, minions and summoned objects and reveals stealthed enemy fighters, and the
// armoured stance (18): its own idle, walk and normal attack, DEF +5000, no hit reactions and the player's
// ultimates locked. A state ends by its timed end or, earlier, from an animation ("setActionResume").
//
// Sources: Kestrovan.cpp (the routines), Kestrovan_states.cpp (the mark and the stance).
class Kestrovan : public RosterFighter
{
public:
    // Hero's, then the form's routine for "Kestrovan" and "ImmortalKestrovan".
    void setID(const std::string& name, Role role, Group group) override;
    // The first form's routine ("Kestrovan", "Ondrapix2", and any form once its AI is started again).
    void perform() override;
    // The second form's routine, from the transformation until the next start of the AI.
    void perform_KestrovanImmortal();

    // The special states by form; another name has none.
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

    // The first form's own normal-attack type while its stance lends it another.
    std::string savedAttackType;

private:
    void changeAction_Kestrovan();
    void resumeAction_Kestrovan(float dt);
    void setActionResume_Kestrovan();
    void changeAction_KestrovanImmortal();
    void resumeAction_KestrovanImmortal(float dt);
    void setActionResume_KestrovanImmortal();
};
