#pragma once

#include "roster/common/Tick.h"

#include <cstdint>
#include <string>

// The Tazmel family: four classes that share one body of fighter code. "Tazmel" turns into "SageTazmel" and then
// "ZelvaneTazmel"; "Dastenor" turns into "LiventhRogue" and then "Liventh"; "Yelmoth" and "TazmelNew" have one form.
// Every form fights in one of three variants, each an AI routine, a special state and a clone hook:
//   base     "Tazmel", "Dastenor", "Yelmoth", "TazmelNew" (and "MorlaskBaryon", which has only the routine)
//   sage     "SageTazmel", "Liventh"
//   zelvane  "ZelvaneTazmel", "LiventhRogue"
// A form's routine is bound by `setID` at a transformation and runs until the next death (the rebirth binds the
// base routine); its special state and clone hook follow the current name at once.
// Sources: TazmelFamily.cpp (classes, binding, clone hooks), TazmelRoutines.cpp, TazmelForms.cpp.

namespace tazmel {

enum class Variant : std::uint8_t
{
    None, // a name without a form of the family
    Base,
    Sage,
    Zelvane,
};

// The variant of a name of the Tazmel or Liventh chain; None for any other.
Variant variantOf(const std::string& name);

// The three routines; each decides one step of a tick.
void baseRoutine(RosterFighter& self);
void sageRoutine(RosterFighter& self);
void zelvaneRoutine(RosterFighter& self);

} // namespace tazmel

// What the four classes share: the routines by variant and the three special states, entered and left once for
// all of them. Both ends follow the current name, also after a transformation in the middle of a state. A state
// gives back exactly what it took: entering one that already runs takes nothing a second time, an end without a
// beginning takes nothing away, and a normal-attack value lent in an earlier form comes back at the end.
class TazmelFamily : public RosterFighter
{
public:
    void perform() override { tazmel::baseRoutine(*this); }
    void changeAction() override;
    void resumeAction(float dt) override;

    // The variant whose special state this fighter enters and leaves now.
    virtual tazmel::Variant stateVariant() const { return tazmel::variantOf(getName()); }
    // The variant of the state that runs (the one last entered); None when none does.
    tazmel::Variant runningState() const { return running; }

    std::string savedAttackType; // the normal attack's type while the base state lends it special attack 3's

protected:
    // Binds the routine of the name's variant (the class's own for the two later forms); another name leaves the AI
    // function as it is.
    template<class T> void bindRoutine(void (T::*sage)(), void (T::*zelvane)());

private:
    void enterState(tazmel::Variant variant);
    void leaveState(tazmel::Variant variant);
    void giveBackAttack();

    tazmel::Variant running = tazmel::Variant::None;
    bool lentAttack = false; // the temporary attack value holds the normal attack's own value
    bool lentType = false;   // savedAttackType holds the normal attack's own type
};

// "Tazmel", "SageTazmel", "ZelvaneTazmel" and "MorlaskBaryon" (which has no special state and no clone).
class Tazmel : public TazmelFamily
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    Hero* createClone(int value) override;

    void perform_SageTazmel() { tazmel::sageRoutine(*this); }
    void perform_ZelvaneTazmel() { tazmel::zelvaneRoutine(*this); }

    // A TazmelClone with this fighter's name.
    Hero* createClone_Tazmel();
    // A SageTazmelClone whose skill 1 is this fighter's special attack 1.
    Hero* createClone_SageTazmel();
    // The beast Oslevant: no reactions, piercing DEF, fast.
    Hero* createClone_ZelvaneTazmel();
};

// "Dastenor", "LiventhRogue" and "Liventh"; every form makes the puppet ThirdVornsted.
class Liventh : public TazmelFamily
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    Hero* createClone(int value) override;

    void perform_Liventh() { tazmel::sageRoutine(*this); }
    void perform_LiventhRogue() { tazmel::zelvaneRoutine(*this); }
};

// One form; the base variant whatever the name.
class Yelmoth : public TazmelFamily
{
public:
    tazmel::Variant stateVariant() const override { return tazmel::Variant::Base; }
    Hero* createClone(int value) override;
};

// One form; the base variant whatever the name.
class TazmelNew : public TazmelFamily
{
public:
    tazmel::Variant stateVariant() const override { return tazmel::Variant::Base; }
    Hero* createClone(int value) override;
};
