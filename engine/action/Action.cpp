#include "action/Action.h"

#include "core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Action::startWithTarget(Node* target)
{
    target_ = target;
    ++run_;
}

void Action::stop()
{
    target_ = nullptr;
    ++run_;
}

bool ActionInterval::initWithDuration(float seconds)
{
    if (!std::isfinite(seconds))
        return false;
    duration_ = seconds == 0 ? std::numeric_limits<float>::epsilon() : seconds;
    return true;
}

bool ActionInterval::isDone() const { return done_; }

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    bool end = elapsed_ >= duration_ - Scheduler::kTimeSlack;
    // Marked before the update: a call-back inside it may restart this very action.
    done_ = end;
    update(end ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    done_ = true;
    update(1);
}

} // namespace engine
