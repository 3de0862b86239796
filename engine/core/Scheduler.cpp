/*
 * Runs node updates and timers once per tick: first the updates by rising priority, then the
 * timers in the order they were made. A Target record per owner holds its pause flag, its weak
 * link and plain pointers to its entries, while timers_, updates_ and arriving_ own those entries.
 * Ending an entry only marks it dead and unhooks it from its target; sweep destroys it when no
 * tick is walking the lists. Whatever is scheduled during a tick first runs in the next one.
 */
#include "core/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace engine {

// What the scheduler knows of one target. The weak link tells when an owner died without unscheduling, so
// that a new object at the same address does not inherit its timers or its pause.
struct Scheduler::Target
{
    const Object* owner = nullptr;
    Weak<Object> alive;
    bool paused = false;
    std::vector<Timer*> timers; // live ones
    Update* update = nullptr;
};

// One timer of either kind: with node set it calls selector, with node null it calls callback and
// is known by key. Times are in the unit of the dt given to tick.
struct Scheduler::Timer
{
    Target* target = nullptr;
    Node* node = nullptr;
    Node::Selector selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    std::function<void(float)> replacement; // a new call-back given while this one runs
    float interval = 0;
    float delay = 0;
    // With 2 the timer runs three times, with 0 once.
    unsigned repeat = Node::kRepeatForever; // further runs after the first
    unsigned runs = 0;
    float elapsed = 0; // since scheduling or the last run
    bool waitingForDelay = false;
    bool dead = false;
    bool fresh = false; // made during this tick
    bool calling = false;
};

struct Scheduler::Update
{
    Target* target = nullptr;
    Node* node = nullptr;
    int priority = 0;
    bool dead = false;
};

Scheduler& Scheduler::shared()
{
    static Scheduler scheduler;
    return scheduler;
}

// Looks up without creating. A record whose owner has died counts as absent, even while it is
// still in the map.
Scheduler::Target* Scheduler::find(const Object* owner) const
{
    auto it = targets_.find(owner);
    if (it == targets_.end())
        return nullptr;
    Target* target = it->second.get();
    return target->alive ? target : nullptr;
}

// Finds or makes the record for an owner. Records are held by pointer, so their addresses stay
// fixed for the timers and updates that point to them.
Scheduler::Target& Scheduler::entry(const Object* owner)
{
    auto it = targets_.find(owner);
    if (it == targets_.end()) {
        auto made = std::make_unique<Target>();
        made->owner = owner;
        // The cast is needed because linking weakly may create the object's weak cell, which a
        // const object does not allow.
        made->alive = const_cast<Object*>(owner);
        it = targets_.emplace(owner, std::move(made)).first;
    }
    Target& target = *it->second;
    if (!target.alive) {
        // The address now belongs to another object.
        clear(target);
        target.paused = false;
        target.alive = const_cast<Object*>(owner);
    }
    return target;
}

void Scheduler::clear(Target& target)
{
    // Walks a copy, as kill takes each timer out of target.timers.
    for (Timer* timer : std::vector<Timer*>(target.timers))
        kill(*timer);
    if (target.update)
        kill(*target.update);
    // Set even when there was nothing to kill, so that the sweep can drop the empty record itself.
    needsSweep_ = true;
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, Node::Selector selector) const
{
    // Killed timers have already left this list, so a match is a live one. The node test keeps
    // selector timers and keyed timers of one target apart.
    for (Timer* timer : target.timers)
        if (timer->node && timer->selector == selector)
            return timer;
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, const std::string& key) const
{
    for (Timer* timer : target.timers)
        if (!timer->node && timer->key == key)
            return timer;
    return nullptr;
}

Scheduler::Timer& Scheduler::addTimer(Target& target)
{
    auto timer = std::make_unique<Timer>();
    timer->target = &target;
    timer->fresh = ticking_;
    Timer& made = *timer;
    target.timers.push_back(&made);
    timers_.push_back(std::move(timer));
    return made;
}

// Rescheduling restarts the count of runs and the delay but keeps the time already waited: with
// 0.4 elapsed, a change from interval 1 to 0.5 runs after a further 0.1. Negative times count as
// 0.
void Scheduler::setTiming(Timer& timer, float interval, unsigned repeat, float delay, bool fresh)
{
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    timer.runs = 0;
    timer.waitingForDelay = timer.delay > 0;
    if (fresh)
        timer.elapsed = 0;
}

void Scheduler::kill(Timer& timer)
{
    if (timer.dead)
        return;
    timer.dead = true;
    needsSweep_ = true;
    // Leaves the target's list at once, so scheduling the same selector or key again makes a new
    // timer. The object itself stays in timers_ until the sweep, since fire may still be using it.
    auto& list = timer.target->timers;
    list.erase(std::remove(list.begin(), list.end(), &timer), list.end());
}

void Scheduler::kill(Update& update)
{
    if (update.dead)
        return;
    update.dead = true;
    needsSweep_ = true;
    if (update.target->update == &update)
        update.target->update = nullptr;
}

void Scheduler::schedule(Node* target, Node::Selector selector, float interval, unsigned repeat, float delay,
                         bool paused)
{
    if (!target || !selector)
        return;
    Target& entered = entry(target);
    Timer* timer = findTimer(entered, selector);
    bool fresh = timer == nullptr;
    if (fresh) {
        timer = &addTimer(entered);
        timer->node = target;
        timer->selector = selector;
    }
    setTiming(*timer, interval, repeat, delay, fresh);
    // Passing false does not resume a paused target. The flag belongs to the target and so holds
    // for its update and all its timers.
    if (paused)
        entered.paused = true;
}

void Scheduler::schedule(Object* owner, const std::string& key, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, bool paused)
{
    if (!owner || !callback)
        return;
    Target& entered = entry(owner);
    Timer* timer = findTimer(entered, key);
    bool fresh = timer == nullptr;
    if (fresh) {
        timer = &addTimer(entered);
        timer->key = key;
    }
    // A call-back cannot be replaced while it runs: the swap waits until it returns.
    (timer->calling ? timer->replacement : timer->callback) = std::move(callback);
    setTiming(*timer, interval, repeat, delay, fresh);
    if (paused)
        entered.paused = true;
}

void Scheduler::unschedule(Node* target, Node::Selector selector)
{
    if (Target* found = find(target))
        if (Timer* timer = findTimer(*found, selector))
            kill(*timer);
}

void Scheduler::unschedule(Object* owner, const std::string& key)
{
    if (Target* found = find(owner))
        if (Timer* timer = findTimer(*found, key))
            kill(*timer);
}

bool Scheduler::isScheduled(const Node* target, Node::Selector selector) const
{
    Target* found = find(target);
    return found && findTimer(*found, selector);
}

bool Scheduler::isScheduled(const Object* owner, const std::string& key) const
{
    Target* found = find(owner);
    return found && findTimer(*found, key);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    if (!target)
        return;
    Target& entered = entry(target);
    if (paused)
        entered.paused = true;
    if (entered.update) {
        // The same priority keeps the place in the order. Another priority needs another place, so
        // the old update is killed and a new one made.
        if (entered.update->priority == priority)
            return;
        kill(*entered.update);
    }
    auto update = std::make_unique<Update>();
    update->target = &entered;
    update->node = target;
    update->priority = priority;
    entered.update = update.get();
    // Inserting into updates_ now would shift the entries under the index of tick and could make
    // it visit one twice.
    if (ticking_) {
        arriving_.push_back(std::move(update));
        return;
    }
    // Lower priorities run first, and equal ones in the order they were scheduled: a new 0 among
    // 0, 0, 5 goes in just before the 5.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(Node* target)
{
    if (Target* found = find(target))
        if (found->update)
            kill(*found->update);
}

void Scheduler::unscheduleAll(const Object* target)
{
    if (Target* found = find(target))
        clear(*found);
}

void Scheduler::pauseTarget(const Object* target)
{
    // Makes a record if there is none, so a target can be paused before it schedules anything; the
    // sweep keeps such a record while its owner lives.
    if (target)
        entry(target).paused = true;
}

void Scheduler::resumeTarget(const Object* target)
{
    if (Target* found = find(target)) {
        found->paused = false;
        // A record kept only for its pause may now be dropped.
        needsSweep_ = true;
    }
}

bool Scheduler::isTargetPaused(const Object* target) const
{
    Target* found = find(target);
    return found && found->paused;
}

std::size_t Scheduler::timerCount() const
{
    return std::count_if(timers_.begin(), timers_.end(), [](auto& timer) { return !timer->dead; });
}

bool Scheduler::hasActiveWork() const
{
    auto active = [](const Target* target) { return target->alive && !target->paused; };
    auto activeUpdate = [&](auto& update) { return !update->dead && active(update->target); };
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](auto& timer) { return !timer->dead && active(timer->target); }) ||
           std::any_of(updates_.begin(), updates_.end(), activeUpdate) ||
           std::any_of(arriving_.begin(), arriving_.end(), activeUpdate);
}

// Adds the step and makes the runs that are due, looking again before each one whether the last
// call ended the timer, paused its target or destroyed the owner. With interval 0.5 and a step of
// 1.2 it runs twice, and the remaining 0.2 counts towards the next run.
void Scheduler::fire(Timer& timer, float dt)
{
    timer.elapsed += dt;
    // A long step runs each run that falls due in it; a timer with no interval runs once a tick.
    while (!timer.dead && timer.target->alive && !timer.target->paused) {
        // The first run waits for the delay alone, the later ones for the interval: delay 2 and
        // interval 1 give runs at 2, 3 and 4.
        float due = timer.waitingForDelay ? timer.delay : timer.interval;
        // The slack accepts a sum of rounded steps that falls just short of the due time; the
        // remainder is then held at 0 rather than going negative.
        if (timer.elapsed < due - kTimeSlack)
            return;
        // The call-back gets the time it was due after, not the length of the step; without a due
        // time it gets everything elapsed.
        float waited = due > 0 ? due : timer.elapsed;
        timer.elapsed = due > 0 ? std::max(0.0f, timer.elapsed - due) : 0;
        timer.waitingForDelay = false;
        // Tested before counting this run: with repeat 2 the third run finds runs at 2 and is the
        // last.
        bool last = timer.repeat != Node::kRepeatForever && timer.runs >= timer.repeat;
        ++timer.runs;
        // Ended before the call, so that the call-back may schedule the same timer anew.
        if (last)
            kill(timer);
        timer.calling = true;
        if (timer.node)
            (timer.node->*timer.selector)(waited);
        else
            timer.callback(waited);
        timer.calling = false;
        if (timer.replacement) {
            timer.callback = std::move(timer.replacement);
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly; otherwise the test above could pass again after the next run.
            timer.replacement = nullptr;
        }
        // Without a wait to subtract, the timer would stay due and the loop would not end.
        if (due <= 0)
            return;
    }
}

void Scheduler::tick(float dt)
{
    ticking_ = true;
    // By index throughout: call-backs may add entries, which wait for the next tick; nothing is erased until the
    // sweep. Timers that the updates add are counted among the new ones too, so that they lose their freshness.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Update& update = *updates_[i];
        if (update.dead)
            continue;
        // The owner died without unscheduling, so its node pointer must not be used; all its
        // entries are ended here.
        if (!update.target->alive) {
            clear(*update.target);
            continue;
        }
        if (!update.target->paused)
            update.node->update(dt);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.dead || timer.fresh)
            continue;
        if (!timer.target->alive) {
            clear(*timer.target);
            continue;
        }
        if (!timer.target->paused)
            fire(timer, dt);
    }
    // From here on, updates go straight into updates_ again, also those scheduled by destructors
    // that the sweep runs.
    ticking_ = false;
    for (std::size_t i = count; i < timers_.size(); ++i)
        timers_[i]->fresh = false;
    for (auto& update : arriving_) {
        // Unscheduled, or replaced with another priority, in the same tick it was made; clearing
        // arriving_ destroys it.
        if (update->dead)
            continue;
        auto at = std::upper_bound(updates_.begin(), updates_.end(), update->priority,
                                   [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
        updates_.insert(at, std::move(update));
    }
    arriving_.clear();
    sweep();
}

// Refused during a tick, whose indices rely on entries staying in place. True means that a sweep
// was asked for and done, not that anything was destroyed.
bool Scheduler::collect() { return !ticking_ && sweep(); }

bool Scheduler::sweep()
{
    if (!needsSweep_)
        return false;
    // Reset before the work, since destructors run at the end may kill more entries and ask for
    // the next sweep.
    needsSweep_ = false;
    // The dead are let go only once the lists are consistent again: a call-back's captures may hold the last
    // reference to a node, whose destructor calls back in here.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<Update>> deadUpdates;
    // Stable, so the surviving timers keep the order in which they run.
    auto live = std::stable_partition(timers_.begin(), timers_.end(), [](auto& timer) { return !timer->dead; });
    std::move(live, timers_.end(), std::back_inserter(deadTimers));
    timers_.erase(live, timers_.end());
    auto liveUpdates =
        std::stable_partition(updates_.begin(), updates_.end(), [](auto& update) { return !update->dead; });
    std::move(liveUpdates, updates_.end(), std::back_inserter(deadUpdates));
    updates_.erase(liveUpdates, updates_.end());
    // A record without work stays only to remember the pause of a living owner.
    std::erase_if(targets_, [](auto& pair) {
        const Target& target = *pair.second;
        return target.timers.empty() && !target.update && (!target.paused || !target.alive);
    });
    deadTimers.clear();
    return true;
}

} // namespace engine
