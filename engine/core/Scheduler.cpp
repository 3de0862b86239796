#include "core/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer
{
    const Object* owner = nullptr;
    Node* node = nullptr;
    Node::Selector selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    float interval = 0;
    unsigned repeat = Node::kRepeatForever; // further runs after the first
    float delay = 0;
    float elapsed = -1; // -1: not yet started
    unsigned runs = 0;
    bool waitingForDelay = false;
    bool dead = false;

    bool matches(const Object* o, Node::Selector s) const
    {
        return !dead && owner == o && selector == s && key.empty();
    }
    bool matches(const Object* o, const std::string& k) const
    {
        return !dead && owner == o && !key.empty() && key == k;
    }
};

struct Scheduler::Update
{
    Node* node = nullptr;
    int priority = 0;
    bool dead = false;
};

Scheduler& Scheduler::shared()
{
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::schedule(Node* target, Node::Selector selector, float interval, unsigned repeat, float delay,
                         bool paused)
{
    for (auto& timer : timers_) {
        if (timer->matches(target, selector)) {
            timer->interval = interval;
            timer->repeat = repeat;
            timer->delay = delay;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->owner = target;
    timer->node = target;
    timer->selector = selector;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->waitingForDelay = delay > 0;
    timers_.push_back(std::move(timer));
    if (paused)
        pauseTarget(target);
}

void Scheduler::schedule(Object* owner, const std::string& key, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, bool paused)
{
    for (auto& timer : timers_) {
        if (timer->matches(owner, key)) {
            timer->callback = std::move(callback);
            timer->interval = interval;
            timer->repeat = repeat;
            timer->delay = delay;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->owner = owner;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->waitingForDelay = delay > 0;
    timers_.push_back(std::move(timer));
    if (paused)
        pauseTarget(owner);
}

void Scheduler::unschedule(Node* target, Node::Selector selector)
{
    for (auto& timer : timers_)
        if (timer->matches(target, selector))
            timer->dead = true;
}

void Scheduler::unschedule(Object* owner, const std::string& key)
{
    for (auto& timer : timers_)
        if (timer->matches(owner, key))
            timer->dead = true;
}

bool Scheduler::isScheduled(const Node* target, Node::Selector selector) const
{
    return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return t->matches(target, selector); });
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    for (auto& update : updates_) {
        if (!update->dead && update->node == target) {
            update->priority = priority;
            return;
        }
    }
    auto update = std::make_shared<Update>();
    update->node = target;
    update->priority = priority;
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(update));
    if (paused)
        pauseTarget(target);
}

void Scheduler::unscheduleUpdate(Node* target)
{
    for (auto& update : updates_)
        if (update->node == target)
            update->dead = true;
}

void Scheduler::unscheduleAll(const Object* target)
{
    for (auto& timer : timers_)
        if (timer->owner == target)
            timer->dead = true;
    for (auto& update : updates_)
        if (update->node == target)
            update->dead = true;
    paused_.erase(std::remove(paused_.begin(), paused_.end(), target), paused_.end());
}

void Scheduler::pauseTarget(const Object* target)
{
    if (!isTargetPaused(target))
        paused_.push_back(target);
}

void Scheduler::resumeTarget(const Object* target)
{
    paused_.erase(std::remove(paused_.begin(), paused_.end(), target), paused_.end());
}

bool Scheduler::isTargetPaused(const Object* target) const
{
    return std::find(paused_.begin(), paused_.end(), target) != paused_.end();
}

std::size_t Scheduler::timerCount() const
{
    return std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->dead; });
}

void Scheduler::tick(float dt)
{
    // Walk copies: call-backs may schedule and unschedule freely; dead entries are skipped and swept after.
    auto updates = updates_;
    for (auto& update : updates) {
        if (!update->dead && !isTargetPaused(update->node))
            update->node->update(dt);
    }

    auto timers = timers_;
    for (auto& timer : timers) {
        if (timer->dead || isTargetPaused(timer->owner))
            continue;
        if (timer->elapsed < 0) {
            timer->elapsed = 0;
            timer->runs = 0;
        } else {
            timer->elapsed += dt;
        }
        // A long step fires each due run; a timer with no interval fires once a frame.
        while (!timer->dead) {
            float due = timer->waitingForDelay ? timer->delay : timer->interval;
            if (timer->elapsed < due || (due <= 0 && timer->elapsed < 0))
                break;
            float step = timer->waitingForDelay || due <= 0 ? timer->elapsed : due;
            timer->elapsed -= due > 0 ? due : timer->elapsed;
            timer->waitingForDelay = false;
            bool last = timer->repeat != Node::kRepeatForever && timer->runs >= timer->repeat;
            ++timer->runs;
            if (last)
                timer->dead = true;
            auto keep = timer; // the call-back may unschedule and drop the last other reference
            if (timer->node)
                (timer->node->*timer->selector)(step);
            else
                timer->callback(step);
            if (due <= 0)
                break;
            if (isTargetPaused(timer->owner))
                break;
        }
    }

    auto dead = [](auto& entry) { return entry->dead; };
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), dead), timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), dead), updates_.end());
}

} // namespace engine
