// A creep's AI tick: keep or find a target, strike it within reach, else walk to it or along the lane.
#include "battle/Flog.h"

#include "core/Clock.h"

#include <cmath>

namespace {

// Beyond this horizontal distance a chased fighter is given up (creeps and towers are followed further).
constexpr float kChaseGiveUp = 64;

// The direction of a distance; none for none.
engine::Vec2 unit(engine::Vec2 v)
{
    const float length = v.length();
    return length > 0 ? v / length : engine::Vec2();
}

} // namespace

void Flog::setAI(float)
{
    if (!isFreeState())
        return;
    if (reachY == 0) {
        reachY = static_cast<float>(engine::rand() % kReachYSpread + kReachYBase);
        reachX = static_cast<float>(engine::rand() % kReachXSpread + kReachXBase);
    }

    const CharacterBase* target = mainTarget.get();
    const bool keep = target && target->getState() != State::Dead && !target->isInvincible && target->isVisible &&
                      target->getGroup() != group;
    if (!keep && notFindFlog(static_cast<int>(kCreepSearchRange), MeasureFrom::Self) &&
        notFindHero(static_cast<int>(kFighterSearchRange), MeasureFrom::Self) &&
        notFindTower(static_cast<int>(kCreepSearchRange), MeasureFrom::Self))
        mainTarget = nullptr;

    if (CharacterBase* chased = mainTarget.get()) {
        const engine::Vec2 d = getDistanceToTargetAndIgnoreOriginY();
        if (std::fabs(d.x) <= reachX && std::fabs(d.y) <= reachY) {
            if (state == State::NAttack)
                return;
            changeSide(d);
            attack(ABType::NAttack);
        } else if (std::fabs(d.x) > kChaseGiveUp && chased->isNotFlog() && chased->isNotTower()) {
            mainTarget = nullptr;
        } else {
            walk(unit(d));
        }
        return;
    }

    const float ahead = isEdrevanGroup() ? 1.0f : -1.0f;
    const float offLane = getPositionY() - laneY;
    if (std::fabs(offLane) > kLaneTolerance)
        walk(unit(engine::Vec2(ahead, offLane > 0 ? -1.0f : 1.0f)));
    else
        walk(engine::Vec2(ahead, 0));
}
