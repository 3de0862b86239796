/*
 * Builds, without running them, the sequences that carry a unit to a point and then call its
 * `dealloc`. `straight` and `eased` both take their target from `ahead`, which reads position and
 * facing at build time, so a unit that turns later still flies to the same point.
 */
#include "fighter/Flights.h"

#include "fighter/CharacterBase.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Motion.h"

#include <vector>

namespace flights {

engine::Vec2 ahead(const CharacterBase& unit, int distance, Axis axis)
{
    const engine::Vec2 from = unit.getPosition();
    // A left-facing unit at x = 100 with distance 30 gets x = 70.
    const float d = static_cast<float>(unit.charFlip ? -distance : distance);
    return axis == Axis::Y ? engine::Vec2(from.x, from.y + d) : engine::Vec2(from.x + d, from.y);
}

engine::Sequence* straight(CharacterBase* unit, int distance, float seconds, bool comeBack, Axis axis)
{
    std::vector<engine::FiniteTimeAction*> steps{engine::create<engine::MoveTo>(seconds, ahead(*unit, distance, axis))};
    // The return point is read before the outward move starts, so it is the starting place.
    if (comeBack)
        steps.push_back(engine::create<engine::MoveTo>(seconds, unit->getPosition()));
    steps.push_back(CallFunc::create([unit] { unit->dealloc(); }));
    return engine::create<engine::Sequence>(steps);
}

engine::Sequence* eased(CharacterBase* unit, int distance, float rate)
{
    auto* move = engine::create<engine::MoveTo>(kEasedSeconds, ahead(*unit, distance, Axis::X));
    return createSequence(engine::create<engine::EaseIn>(move, rate), CallFunc::create([unit] { unit->dealloc(); }));
}

} // namespace flights
