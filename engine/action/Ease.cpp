/*
 * Passes an action's start, stop and updates on to the action it wraps, bending just the progress
 * on the way: each update goes through the virtual ease() before the inner action sees it.
 */
#include "action/Ease.h"

#include "core/Log.h"

#include <cmath>

namespace engine {

bool ActionEase::init(FiniteTimeAction* action)
{
    ENGINE_ASSERT(action != nullptr, "ease of null");
    if (!action)
        return false;
    inner_ = action;
    duration_ = action->getDuration();
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    // Read before the base stop runs, so that the test does not depend on what that call does to
    // the target.
    bool running = getTarget() != nullptr;
    ActionInterval::stop();
    if (running)
        inner_->stop();
}

void ActionEase::update(float progress) { inner_->update(ease(progress)); }

bool EaseIn::init(FiniteTimeAction* action, float rate)
{
    // The negated test also turns away NaN, and a rate of 0 would make EaseOut divide by zero.
    if (!(rate > 0) || !std::isfinite(rate))
        return false;
    rate_ = rate;
    return ActionEase::init(action);
}

float EaseIn::ease(float progress) const { return std::pow(progress, rate_); }

FiniteTimeAction* EaseIn::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? create<EaseOut>(back, rate_) : nullptr;
}

// With a rate of 2, progress 0.25 becomes 0.5.
float EaseOut::ease(float progress) const { return std::pow(progress, 1 / rate_); }

FiniteTimeAction* EaseOut::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? create<EaseIn>(back, rate_) : nullptr;
}

} // namespace engine
