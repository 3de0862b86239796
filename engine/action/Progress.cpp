/*
 * Sweeps the percentage of a ProgressTimer, which is looked up by a cast at the start and at each
 * update, so on any other kind of node the action runs its time without effect.
 */
#include "action/Progress.h"

#include "scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float seconds, float percentage)
{
    // Qualified, because inside the class a plain create would find this static member and not the
    // template.
    return engine::create<ProgressTo>(seconds, percentage);
}

bool ProgressTo::init(float seconds, float percentage)
{
    to_ = percentage;
    return initWithDuration(seconds);
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float progress)
{
    // The cast also gives null for a null target. From 20 to 80, progress 0.25 sets 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
        timer->setPercentage(from_ + (to_ - from_) * progress);
}

ProgressFromTo* ProgressFromTo::create(float seconds, float fromPercentage, float toPercentage)
{
    return engine::create<ProgressFromTo>(seconds, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float seconds, float fromPercentage, float toPercentage)
{
    // Kept apart from from_, which the base start overwrites with the timer's present value on
    // each run.
    start_ = fromPercentage;
    return ProgressTo::init(seconds, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ProgressTo::startWithTarget(target);
    from_ = start_;
}

FiniteTimeAction* ProgressFromTo::reverse() const { return engine::create<ProgressFromTo>(duration_, to_, start_); }

} // namespace engine
