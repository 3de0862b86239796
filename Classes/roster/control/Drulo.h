#pragma once

#include "roster/common/Tick.h"

#include <cstddef>

// Drulo and its second form Brastien, which it reaches by a transformation during a battle; the fighter Marvolen
// is built with this class too and keeps the first form's routine. Brastien calls up a TulvessaPath clone that
// summons the other path bodies, and keeps its skill 1 for fallen allies. Brastien's swap of its hurt action
// (special state 18) is the core's own. Sources: Drulo.cpp.
class Drulo : public RosterFighter
{
public:
    // Binds the routine of the form: perform() for "Drulo", perform_Brastien() for "Brastien".
    void setID(const std::string& name, Role role, Group group) override;
    // The first form's routine (also Marvolen's, and any form's after the AI starts).
    void perform() override;
    // The second form's routine, from its transformation until the AI next starts.
    void perform_Brastien();
    // Both do nothing: the core swaps and restores Brastien's hurt action itself.
    void changeAction() override;
    void setActionResume() override;
    // Under the name "Brastien": a TulvessaPath clone, unhurt by hits; the player's ultimate-2 button is locked
    // and the special-state code is TulvessaPath::kPathHeld while it lives. Under other names: none.
    Hero* createClone(int value) override;

    // Dead fighters of its own side, player or computer, near enough to be on screen with it.
    std::size_t fallenAlliesNear() const;
};
