// The six timed forms, each its table, and the hooks that start and end them.

#include "roster/form/FormFighters.h"

#include "roster/common/Minions.h"
#include "roster/form/Holds.h"

#include <cstdint>

namespace {

using namespace entries;

constexpr int kFormDEF = 5000;
constexpr Reach kUsualReach{16, 48}; // the normal attack's reach after every form here
// The code of the only state whose frame event ends the slow heavy form.
constexpr int kSlowHeavyCode = 17;

// Giant form: normal attack from entry 19, idle from 16, walk from 18 (both slow).
constexpr ActionBuildRow kGiantMoves[] = {attackFrom(kEntry19), idleFrom(kEntry16), walkFrom(kEntry18, kSlowWalkFps)};
constexpr FormTable kGiantForm{
    .armored = true,
    .formAttack = true,
    .attack = FormAttack::Raised,
    .attackValue = 460,
    .formReach = {32, 48},
    .afterReach = kUsualReach,
    .attackType = &CharacterBase::spcAttackType3,
    .defBonus = kFormDEF,
    .hpBarY = 108,
    .locksUltimates = true,
    .formActions = kGiantMoves,
    .ownActions = kOwnMoves,
};

constexpr FormTable kArmouredForm{
    .armored = true,
    .formAttack = true,
    .defBonus = kFormDEF,
    .hpBarY = 134,
    .locksUltimates = true,
    .formActions = kFormMoves,
    .ownActions = kOwnMoves,
};

constexpr FormTable kPramvoldForm{
    .armored = true,
    .formAttack = true,
    .attack = FormAttack::Replaced,
    .attackValue = 560,
    .formReach = kUsualReach,
    .locksUltimates = true,
    .formActions = kFormMoves,
    .ownActions = kOwnMoves,
};

// The slow heavy form also collapses in its own way: the knocked-down action from entry 16.
constexpr ActionBuildRow kSlowHeavyMoves[] = {idleFrom(kEntry17), walkFrom(kEntry18), attackFrom(kEntry19),
                                              knockDownFrom(kEntry16)};
constexpr FormTable kSlowHeavyForm{
    .armored = true,
    .formAttack = true,
    .attack = FormAttack::Replaced,
    .attackValue = 560,
    .formReach = {128, 64},
    .afterReach = kUsualReach,
    .defBonus = kFormDEF,
    .walkSpeed = kSlowWalkSpeed,
    .locksUltimates = true,
    .formActions = kSlowHeavyMoves,
    .ownActions = kOwnMoves,
};

constexpr ActionBuildRow kFlightMoves[] = {idleFrom(kEntry17), walkFrom(kEntry18)};
constexpr ActionBuildRow kGroundMoves[] = {idleFrom(kEntry0), walkFrom(kEntry1)};
constexpr FormTable kFlightStance{
    .armored = true,
    .stance = true,
    .currentAttack = &kSpecialAttack2,
    .walkSpeed = kFastWalkSpeed,
    .hpBarY = 90,
    .locksUltimates = true,
    .formActions = kFlightMoves,
    .ownActions = kGroundMoves,
};

constexpr FormTable kBravolinForm{
    .armored = true,
    .formAttack = true,
    .attack = FormAttack::Replaced,
    .attackValue = 1960,
    .formReach = kUsualReach,
    .afterReach = kUsualReach,
    .locksUltimates = true,
    .formActions = kFormMoves,
    .ownActions = kOwnMoves,
};

} // namespace

Balvur::Balvur() : form(kGiantForm) {}
Tormid::Tormid() : form(kArmouredForm) {}
Pramvold::Pramvold() : form(kPramvoldForm) {}
Phendrox::Phendrox() : form(kSlowHeavyForm) {}
Pelthira::Pelthira() : form(kFlightStance) {}
Bravolin::Bravolin() : form(kBravolinForm) {}

// -- Balvur: every death also asks the frame-event end, which leaves a fighter out of its giant form as it is.

void Balvur::changeAction() { form.enter(*this); }

void Balvur::resumeAction(float dt) { form.endOnTimer(*this, dt); }

void Balvur::setActionResume() { form.endOnFrameEvent(*this); }

void Balvur::dealloc()
{
    Hero::dealloc();
    releaseAllHolds();
}

// -- Tormid

void Tormid::changeAction() { form.enter(*this); }

void Tormid::resumeAction(float dt) { form.endOnTimer(*this, dt); }

void Tormid::setActionResume()
{
    if (specialState == 0)
        return;
    form.endOnFrameEvent(*this);
}

// -- Pramvold: the timer, where one runs, is the base one.

void Pramvold::changeAction() { form.enter(*this); }

void Pramvold::setActionResume() { form.endOnFrameEvent(*this); }

// -- Phendrox

void Phendrox::changeAction() { form.enter(*this); }

void Phendrox::resumeAction(float dt)
{
    if (form.leave(*this)) {
        // The collapse plays the form's knocked-down frames; the own ones stand ready for the next fall.
        if (upright(*this)) {
            state = State::Walk;
            knockDown();
        }
        rebuild(*this, kOwnKnockDown);
        dismissSummons(*this);
    }
    CharacterBase::resumeAction(dt);
}

void Phendrox::setActionResume()
{
    if (specialState != kSlowHeavyCode)
        return;
    if (form.endOnFrameEvent(*this))
        rebuild(*this, kOwnKnockDown);
}

// -- Pelthira: the frame event does not end the stance, only its timer does.

void Pelthira::changeAction() { form.enter(*this); }

void Pelthira::resumeAction(float dt) { form.endOnTimer(*this, dt); }

// -- Bravolin: the timer is the base one.

void Bravolin::changeAction() { form.enter(*this); }

void Bravolin::setActionResume() { form.endOnFrameEvent(*this); }
