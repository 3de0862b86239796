#pragma once

#include "core/Object.h"
#include "core/Ptr.h"
#include "scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs timers: per-frame updates and member functions every n seconds, a number of times, after a delay.
// Each tick runs the updates first, by priority and then in the order they were asked for, then the timers in
// the order they were made, so that the same game plays the same way twice. A timer made during a tick first
// counts time in the next one.
//
// A timer is known by its target and member function (or, for engine code, its owner and a key). Timers of a
// paused target wait; a node's timers are paused while it is off the running scene. A call-back may add or
// remove any timer, its own included, and may destroy any target.
class Scheduler
{
public:
    // How far short of a round time a sum of frame steps may land and still count as there (60 steps of 1/60 s
    // in floats fall a hair short of a second). Actions and transitions end by the same rule.
    static constexpr float kTimeSlack = 1e-5f;

    static Scheduler& shared();

    // Schedules a member function: first after `delay` seconds (or the interval when there is no delay), then
    // every `interval` seconds, `repeat` more times (Node::kRepeatForever for ever). An interval of 0 runs once
    // a tick. Scheduling one that is pending keeps the time it has waited and takes the new interval, repeat
    // count and delay.
    void schedule(Node* target, Node::Selector selector, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Node* target, Node::Selector selector);
    bool isScheduled(const Node* target, Node::Selector selector) const;

    // A function timer for engine code, known by its owner and key; the same rules as above.
    void schedule(Object* owner, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(Object* owner, const std::string& key);
    bool isScheduled(const Object* owner, const std::string& key) const;

    // Calls the target's `update` once a tick; lower priorities first. Asking again changes the priority.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // Removes every timer and the update of the target; a paused target stays paused.
    void unscheduleAll(const Object* target);
    void pauseTarget(const Object* target);
    void resumeTarget(const Object* target);
    bool isTargetPaused(const Object* target) const;

    // Steps every timer by dt seconds. A long step runs each timer as many times as fall due in it.
    void tick(float dt);
    // Lets go of the timers removed since the last tick (the tick does this itself). True when there were any:
    // letting go may destroy objects, which can remove more timers.
    bool collect();
    // Pending timers, updates not included.
    std::size_t timerCount() const;
    // True when a timer or an update would run in the next tick: one whose target is alive and not paused.
    bool hasActiveWork() const;

private:
    struct Target;
    struct Timer;
    struct Update;

    Target* find(const Object* owner) const;
    Target& entry(const Object* owner);
    Timer* findTimer(const Target& target, Node::Selector selector) const;
    Timer* findTimer(const Target& target, const std::string& key) const;
    Timer& addTimer(Target& target);
    void setTiming(Timer& timer, float interval, unsigned repeat, float delay, bool fresh);
    void kill(Timer& timer);
    void kill(Update& update);
    void clear(Target& target);
    void fire(Timer& timer, float dt);
    bool sweep();

    // In the order made; entries leave only in `sweep`, never during a tick.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;  // by priority, then by arrival
    std::vector<std::unique_ptr<Update>> arriving_; // asked for during a tick: merged after it
    std::unordered_map<const Object*, std::unique_ptr<Target>> targets_;
    bool ticking_ = false;
    bool needsSweep_ = false;
};

} // namespace engine
