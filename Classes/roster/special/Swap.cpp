#include "roster/special/Swap.h"

#include "fighter/HPBar.h"

namespace swap {

void rebuild(CharacterBase& c, std::initializer_list<ActionSwap> swaps)
{
    for (const ActionSwap& swap : swaps)
        c.*swap.action = c.createAnimation((c.*swap.frames).get(), swap.fps, swap.playback);
}

bool hasSaved(const CharacterBase& c) { return !c.tempAttackValue1.isNull(); }

void saveOnce(CharacterBase& c, unsigned value)
{
    if (!hasSaved(c))
        c.setTempAttackValue1(value);
}

unsigned takeSaved(CharacterBase& c, unsigned otherwise)
{
    if (!hasSaved(c))
        return otherwise;
    const unsigned saved = c.getTempAttackValue1();
    c.tempAttackValue1 = engine::Value();
    return saved;
}

void setSpeeds(CharacterBase& c, int speed)
{
    c.setWalkSpeed(speed);
    c.originalWalkSpeed = speed;
}

void setReach(CharacterBase& c, int x)
{
    c.nAttackRangeX = x;
    c.nAttackRangeY = kReachY;
}

void raiseHpBar(CharacterBase& c, float y)
{
    if (HPBar* bar = c.hpBar.get())
        bar->setPositionY(y);
}

void lowerHpBar(CharacterBase& c) { raiseHpBar(c, static_cast<float>(c.getHeight())); }

void freshIdle(CharacterBase& c)
{
    if (!upright(c))
        return;
    c.setState(State::Walk);
    c.idle();
}

bool retreatOrStrike(Tick& t, bool strikes)
{
    if (strikes && t.outmatched() && t.dx() >= Tick::kStepBackRange) {
        t.turnAndAttack(ABType::NAttack);
        return true;
    }
    return t.retreatIfOutmatched();
}

bool strikeClose(Tick& t)
{
    return t.when(!t.noStateCode()).use(ABType::NAttack) || t.always().within(32, 32).use(ABType::NAttack);
}

} // namespace swap
