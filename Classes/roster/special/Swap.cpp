/*
 * Keeps the attack value that a state puts aside, with a null temporary value meaning that nothing
 * is saved, and supplies two rows for fighters whose state has its own attack.
 */
#include "roster/special/Swap.h"

namespace swap {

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
    // Back to null, or the next saveOnce would keep this old value instead of the current one.
    c.tempAttackValue1 = engine::Value();
    return saved;
}

void setReach(CharacterBase& c, int x)
{
    c.nAttackRangeX = x;
    c.nAttackRangeY = kReachY;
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
