// The six timed forms, each its table, and the hooks that start and end them.

#include "roster/form/FormFighters.h"

#include "core/NotificationCenter.h"
#include "roster/form/Holds.h"

#include <cstdint>

namespace {

using C = CharacterBase;
using enum Playback;

constexpr int kFormDEF = 5000;
constexpr Reach kUsualReach{16, 48}; // the normal attack's reach after every form here
constexpr std::uint16_t kRebuildFps = 10;
// The code of the only state whose frame event ends the slow heavy form.
constexpr int kSlowHeavyCode = 17;

// Giant form: normal attack from entry 19, idle from 16, walk from 18 (both slow).
constexpr ActionBuildRow kGiantMoves[] = {
    {&C::spcAttack3Array, &C::nAttackAction, 10, OnceThenIdle},
    {&C::extraArray2, &C::idleAction, 5, Forever},
    {&C::spcAttack2Array, &C::walkAction, 5, Forever},
};
constexpr FormTable kGiantForm{
    .armored = true,
    .formAttack = true,
    .attack = FormAttack::Raised,
    .attackValue = 460,
    .formReach = {32, 48},
    .afterReach = kUsualReach,
    .attackType = &C::spcAttackType3,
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
constexpr ActionBuildRow kSlowHeavyMoves[] = {
    {&C::spcAttack1Array, &C::idleAction, 5, Forever},
    {&C::spcAttack2Array, &C::walkAction, 10, Forever},
    {&C::spcAttack3Array, &C::nAttackAction, 10, OnceThenIdle},
    {&C::extraArray2, &C::knockDownAction, 10, OnceThenIdle},
};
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

constexpr ActionBuildRow kFlightMoves[] = {
    {&C::spcAttack1Array, &C::idleAction, 5, Forever},
    {&C::spcAttack2Array, &C::walkAction, 10, Forever},
};
constexpr ActionBuildRow kGroundMoves[] = {
    {&C::idleArray, &C::idleAction, 5, Forever},
    {&C::walkArray, &C::walkAction, 10, Forever},
};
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

void rebuildOwnKnockDown(CharacterBase& self)
{
    self.knockDownAction = self.createAnimation(self.knockDownArray.get(), kRebuildFps, OnceThenIdle);
}

// Every minion goes at once: it hears no more notifications and leaves its parent.
void dropMinions(CharacterBase& self)
{
    const SummonList minions = self.monsterArray;
    for (const auto& entry : minions) {
        if (CharacterBase* minion = entry.get()) {
            engine::NotificationCenter::shared().removeAllObservers(minion);
            minion->removeFromParent();
        }
    }
    self.monsterArray.clear();
}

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
        rebuildOwnKnockDown(*this);
        dropMinions(*this);
    }
    CharacterBase::resumeAction(dt);
}

void Phendrox::setActionResume()
{
    if (specialState != kSlowHeavyCode)
        return;
    if (form.endOnFrameEvent(*this))
        rebuildOwnKnockDown(*this);
}

// -- Pelthira: the frame event does not end the stance, only its timer does.

void Pelthira::changeAction() { form.enter(*this); }

void Pelthira::resumeAction(float dt) { form.endOnTimer(*this, dt); }

// -- Bravolin: the timer is the base one.

void Bravolin::changeAction() { form.enter(*this); }

void Bravolin::setActionResume() { form.endOnFrameEvent(*this); }
