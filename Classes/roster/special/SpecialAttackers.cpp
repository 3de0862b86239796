#include "roster/special/SpecialAttackers.h"

#include "roster/special/Swap.h"

namespace {

using Self = CharacterBase;
using namespace swap;

constexpr SwapFormValues kVemroForm{.attack = 1960, .reachX = 16, .walkSpeed = kFastWalkSpeed};
constexpr SwapFormValues kDravenorForm{.attack = 660, .reachX = 32, .walkSpeed = kSlowWalkSpeed};

} // namespace

void SpecialAttackFighter::changeAction() { rebuild(*this, {attackFrom(&Self::spcAttack1Array)}); }

void SpecialAttackFighter::resumeAction(float dt)
{
    rebuild(*this, {attackFrom(&Self::nAttackArray)});
    RosterFighter::resumeAction(dt);
}

void SwapFormFighter::changeAction()
{
    const SwapFormValues& values = form();
    saveOnce(*this, getNAttackValue());
    setNAttackValue(values.attack);
    setReach(*this, values.reachX);
    isFormActive = true;
    rebuild(*this,
            {idleFrom(&Self::spcAttack1Array), walkFrom(&Self::spcAttack2Array), attackFrom(&Self::spcAttack3Array)});
    setSpeeds(*this, values.walkSpeed);
    lockOugisButtons();
}

void SwapFormFighter::leaveForm()
{
    setNAttackValue(takeSaved(*this, getNAttackValue()));
    setReach(*this, kPlainReachX);
    isFormActive = false;
    rebuild(*this, {idleFrom(&Self::idleArray), walkFrom(&Self::walkArray), attackFrom(&Self::nAttackArray)});
    setSpeeds(*this, kNormalWalkSpeed);
    unlockOugisButtons();
}

void SwapFormFighter::setActionResume()
{
    if (specialState == 0)
        return;
    unschedule(&CharacterBase::resumeAction);
    leaveForm();
    specialState = 0;
}

void SwapFormFighter::resumeAction(float dt)
{
    if (specialState != 0) {
        leaveForm();
        freshIdle(*this);
    }
    RosterFighter::resumeAction(dt);
}

const SwapFormValues& Vemro::form() const { return kVemroForm; }

const SwapFormValues& Dravenor::form() const { return kDravenorForm; }
