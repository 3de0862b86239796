#include "roster/special/Swap.h"
#include "roster/summon/Summoners.h"

namespace {

using namespace entries;
using namespace swap;

constexpr int kSpecialAttackCode = 17;
constexpr int kFlightCode = 18;
// In flight the HP bar rides this high, and a minion drops this often (seconds).
constexpr float kFlightBarY = 120;
constexpr float kMinionSeconds = 0.5f;

} // namespace

void FlightFighter::changeAction()
{
    if (specialState == kSpecialAttackCode)
        rebuild(*this, {attackFrom(kEntry17)});
    else if (specialState == kFlightCode)
        takeOff();
}

void FlightFighter::resumeAction(float dt)
{
    const bool wasFlying = flying();
    endState();
    if (wasFlying && upright(*this))
        freshIdle(*this);
    RosterFighter::resumeAction(dt);
}

void FlightFighter::setActionResume()
{
    if (specialState == 0)
        return;
    unschedule(&CharacterBase::resumeAction);
    endState();
    specialState = 0;
}

void FlightFighter::takeOff()
{
    // A flight that already runs has nothing more to take.
    if (flying())
        return;
    isFlyingForm = true;
    isArmored = true;
    setFormWalk(*this, kFastWalkSpeed);
    lockOugisButtons();
    rebuild(*this, {idleFrom(kEntry18), walkFrom(kEntry19, kSlowWalkFps)});
    raiseHpBar(*this, kFlightBarY);
    schedule(&CharacterBase::setMonPer, kMinionSeconds);
}

void FlightFighter::land()
{
    isFlyingForm = false;
    isArmored = false;
    setFormWalk(*this, kNormalWalkSpeed);
    unlockOugisButtons();
    rebuild(*this, {idleFrom(kEntry0), walkFrom(kEntry1)});
    lowerHpBar(*this);
    unschedule(&CharacterBase::setMonPer);
}

void FlightFighter::endState()
{
    // A special attack that a flight replaced (or that rode into one) goes too: the code alone no longer tells.
    if (specialState == kSpecialAttackCode || flying())
        rebuild(*this, {attackFrom(kEntry7)});
    if (flying())
        land();
}
