#pragma once

#include "roster/common/Tick.h"
#include "roster/form/TimedForm.h"

// The form fighters: six fighters that a special buff turns into a timed form with actions, stats and flags of
// its own, each with its own routine. While a form runs the fighter takes no hit reactions, and the routines skip
// their rows gated by "no special state". Sources: FormFighters.cpp (routines), FormFighters_forms.cpp (forms).

// Giant form: a stronger, wider normal attack of another type, +5000 DEF. Its leaving ends every hold in the
// battle.
class Balvur : public RosterFighter
{
public:
    Balvur();
    void perform() override;
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;
    void dealloc() override;

    TimedForm form; // also keeps the own normal-attack type while the giant's stands in for it
};

// Armoured form: +5000 DEF and the form's own actions; the frame event ends it only while a code is set.
class Tormid : public RosterFighter
{
public:
    Tormid();
    void perform() override;
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

    TimedForm form;
};

// Heavy-hitting form with a normal attack of 560. For the name "Pramvold" no timer runs, so only the frame event
// ends it; for its other names the timer only clears the code.
class Pramvold : public RosterFighter
{
public:
    Pramvold();
    void perform() override;
    void changeAction() override;
    void setActionResume() override;

    TimedForm form;
};

// Slow heavy form: a long reach of 560 at half speed, +5000 DEF. Its timed end makes the fighter collapse with
// the form's knocked-down frames and takes its minions away.
class Phendrox : public RosterFighter
{
public:
    Phendrox();
    void perform() override;
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

    TimedForm form;
};

// Flight stance: fast and out of reach of hit reactions, no normal attacks; only its timer ends it.
class Pelthira : public RosterFighter
{
public:
    Pelthira();
    void perform() override;
    void changeAction() override;
    void resumeAction(float dt) override;

    TimedForm form;
};

// Heavy-hitting form with a normal attack of 1960; only the frame event ends it, the timer clears the code.
class Bravolin : public RosterFighter
{
public:
    Bravolin();
    void perform() override;
    void changeAction() override;
    void setActionResume() override;

    TimedForm form;
};
