/*
 * Gives four fighter classes the same two combat routines, one for each form. Loading binds the
 * routine that fits the name, and each class's two perform methods only forward to the shared
 * pair. Both routines use one opening and one set of lane rows and differ in their rows against
 * fighters, where the first row that acts ends the chain.
 */
#include "roster/strovane/SageForms.h"

#include <string_view>

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kOpening{.escape = true, .buys = {Gear06, Gear01, Gear02}};

bool firstFormRows(Tick& t)
{
    // Ultimate 2 comes first and, unlike the other skills in this chain, does not ask for a soft
    // target. The closing normal attack needs no window, since the approach to 32 by 32 stands
    // before it.
    return t.when(t.u2()).use(Skill5) || t.when(t.s2() && t.targetSoft()).use(Skill2) || t.retreatIfOutmatched() ||
           (t.close() && (t.always().within(32, 32).approach() || t.when(t.u1() && t.targetSoft()).use(Skill4) ||
                          t.when(t.s3() && t.targetSoft()).use(Skill3) ||
                          t.when(t.s1() && t.targetSoft()).use(Skill1) || t.always().use(NAttack)));
}

// With ultimate 2 ready it stops at 96 by 32; a failed ultimate-2 gate still closes in to 32 before the normal
// attack.
bool secondFormRows(Tick& t)
{
    // Take a target 80 across and level, with ultimate 2 ready: both early approaches pass, so the
    // ultimates and skills are tried from there, and only if none acts does the last approach
    // close in to 32. With ultimate 2 not ready, the second approach closes in before any of them.
    return t.when(t.s2() && t.targetSoft()).use(Skill2) || t.retreatIfOutmatched() ||
           (t.close() &&
            (t.always().within(96, 32).approach() || t.when(!t.u2Ready()).within(32, 32).approach() ||
             t.when(t.u2() && t.targetSoft()).use(Skill5) || t.when(t.u1() && t.targetSoft()).use(Skill4) ||
             t.when(t.s3() && t.targetSoft()).use(Skill3) || t.when(t.s1() && t.targetSoft()).use(Skill1) ||
             t.always().within(32, 32).approach() || t.always().use(NAttack)));
}

bool laneRows(Tick& t)
{
    return t.when(t.s3() && t.targetIsCreep() && t.defending()).use(Skill3) ||
           t.when(t.s1() && t.targetIsCreep()).use(Skill1) || t.always().use(NAttack);
}

// Hero's loading, then the routine of the form that the name is.
template<class T>
void loadForm(T& self, const std::string& name, Role role, Group group, std::string_view first, std::string_view second,
              void (T::*secondRoutine)())
{
    // The qualified call is needed: a plain setID would dispatch to T's own override, which calls
    // this function again without end.
    self.Hero::setID(name, role, group);
    bindFormRoutine(self, name, first, second, secondRoutine);
}

} // namespace

namespace sage {

void firstForm(RosterFighter& self) { runRoutine(self, kOpening, firstFormRows, laneRows); }

void secondForm(RosterFighter& self) { runRoutine(self, kOpening, secondFormRows, laneRows); }

} // namespace sage

void Strovane::setID(const std::string& name, Role role, Group group)
{
    // T is deduced from both the fighter and the member pointer, so passing another class's
    // routine does not compile.
    loadForm(*this, name, role, group, "Strovane", "SageStrovane", &Strovane::perform_SageStrovane);
}

void Strovane::perform() { sage::firstForm(*this); }

void Strovane::perform_SageStrovane() { sage::secondForm(*this); }

void Moldevar::setID(const std::string& name, Role role, Group group)
{
    loadForm(*this, name, role, group, "Moldevar", "SageMoldevar", &Moldevar::perform_SageMoldevar);
}

void Moldevar::perform() { sage::firstForm(*this); }

void Moldevar::perform_SageMoldevar() { sage::secondForm(*this); }

void Moldevar::changeAction() { sage::enterStance(*this); }

void Moldevar::setActionResume() { sage::leaveStance(*this); }

void Krendal::setID(const std::string& name, Role role, Group group)
{
    loadForm(*this, name, role, group, "Krendal", "KrendalET", &Krendal::perform_KrendalET);
}

void Krendal::perform() { sage::firstForm(*this); }

void Krendal::perform_KrendalET() { sage::secondForm(*this); }

// The override belongs to the class and not to a form, so the same stance serves under both names.
void Krendal::changeAction() { sage::enterStance(*this); }

void Krendal::setActionResume() { sage::leaveStance(*this); }

void Pelk::setID(const std::string& name, Role role, Group group)
{
    loadForm(*this, name, role, group, "Pelk", "Pelk8Gates", &Pelk::perform_Pelk8Gates);
}

void Pelk::perform() { sage::firstForm(*this); }

void Pelk::perform_Pelk8Gates() { sage::secondForm(*this); }
