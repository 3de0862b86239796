/*
 * Enters and ends the special states that replace a fighter's normal attack. One kind exchanges
 * only the attack entry and gets it back in resumeAction. The other also changes attack value,
 * reach and walk speed and locks the ultimate buttons, and both of its ends undo this through one
 * helper.
 */
#include "roster/special/SpecialAttackers.h"

#include "roster/special/Swap.h"

namespace {

using namespace entries;
using namespace swap;

constexpr SwapFormValues kVemroForm{.attack = 1960, .reachX = 16, .walkSpeed = kFastWalkSpeed};
constexpr SwapFormValues kDravenorForm{.attack = 660, .reachX = 32, .walkSpeed = kSlowWalkSpeed};

} // namespace

void SpecialAttackFighter::changeAction() { rebuild(*this, {attackFrom(kEntry17)}); }

void SpecialAttackFighter::resumeAction(float dt)
{
    rebuild(*this, {attackFrom(kEntry7)});
    RosterFighter::resumeAction(dt);
}

void SwapFormFighter::changeAction()
{
    const SwapFormValues& values = form();
    // Must come before the overwrite: with a plain attack of 500, Vemro's form sets 1960, and
    // entering again still keeps 500 for the end.
    saveOnce(*this, getNAttackValue());
    setNAttackValue(values.attack);
    setReach(*this, values.reachX);
    isFormActive = true;
    rebuild(*this, kFormMoves);
    setFormWalk(*this, values.walkSpeed);
    lockOugisButtons();
}

void SwapFormFighter::leaveForm()
{
    setNAttackValue(takeSaved(*this, getNAttackValue()));
    setReach(*this, kPlainReachX);
    isFormActive = false;
    rebuild(*this, kOwnMoves);
    setFormWalk(*this, kNormalWalkSpeed);
    unlockOugisButtons();
}

void SwapFormFighter::setActionResume()
{
    if (specialState == 0)
        return;
    // A resume still scheduled from this form could otherwise fire later and cut short the next
    // one.
    unschedule(&CharacterBase::resumeAction);
    leaveForm();
    specialState = 0;
}

void SwapFormFighter::resumeAction(float dt)
{
    if (specialState != 0) {
        leaveForm();
        if (upright(*this))
            freshIdle(*this);
    }
    RosterFighter::resumeAction(dt);
}

const SwapFormValues& Vemro::form() const { return kVemroForm; }

const SwapFormValues& Dravenor::form() const { return kDravenorForm; }
