#pragma once

#include "roster/common/Tick.h"

#include <string>

// Four fighters that share one routine for their first form and one for the second form, which they reach by
// transforming during a battle. `setID` binds the routine of the form that the name is: the first form's
// `perform()`, or the second form's own routine, which so runs from the transformation until the AI is next
// started (a rebirth). Moldevar and Krendal also have one special state, the same in both: their own idle, walk
// and normal attack with no hit reactions and the player's ultimates locked (code 17 also runs fast and strikes
// for 400), ended only by "setActionResume" (which every death calls).
//
// Sources: SageForms.cpp (the routines and the binding), SageStance.cpp (the special state).

// "Strovane" and "SageStrovane"; "TazmelBaryon" has no second form and always runs `perform()`.
class Strovane : public RosterFighter
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    void perform() override;
    void perform_SageStrovane();
};

// "Moldevar" and "SageMoldevar".
class Moldevar : public RosterFighter
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    void perform() override;
    void perform_SageMoldevar();
    void changeAction() override;
    void setActionResume() override;
};

// "Krendal" and "KrendalET".
class Krendal : public RosterFighter
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    void perform() override;
    void perform_KrendalET();
    void changeAction() override;
    void setActionResume() override;
};

// "Pelk" and "Pelk8Gates".
class Pelk : public RosterFighter
{
public:
    void setID(const std::string& name, Role role, Group group) override;
    void perform() override;
    void perform_Pelk8Gates();
};

// The two routines and the special state, shared by the four classes.
namespace sage {

void firstForm(RosterFighter& self);
void secondForm(RosterFighter& self);
// The special state of Moldevar and Krendal.
void enterStance(RosterFighter& self);
void leaveStance(RosterFighter& self);

} // namespace sage
