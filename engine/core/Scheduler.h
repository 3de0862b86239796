#pragma once

#include "core/Object.h"
#include "scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Runs timers: per-frame updates and member functions every n seconds, a number of times, after a delay.
// Timers of a paused target wait; a node's timers are paused while it is off the running scene.
// A timer may add or remove any timer, its own included, from inside its call-back.
class Scheduler
{
public:
    static Scheduler& shared();

    // Schedules a member function. Scheduling one that is pending keeps its elapsed time and takes the new
    // interval, repeat count and delay.
    void schedule(Node* target, Node::Selector selector, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Node* target, Node::Selector selector);
    bool isScheduled(const Node* target, Node::Selector selector) const;

    // A function timer for engine code, known by its owner and key.
    void schedule(Object* owner, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(Object* owner, const std::string& key);

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // Removes every timer and the update of the target.
    void unscheduleAll(const Object* target);
    void pauseTarget(const Object* target);
    void resumeTarget(const Object* target);
    bool isTargetPaused(const Object* target) const;

    // Steps every timer by dt seconds: updates first, by priority, then the timers in the order they were made.
    void tick(float dt);
    std::size_t timerCount() const;

private:
    struct Timer;
    struct Update;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Update>> updates_;
    std::vector<const Object*> paused_;
};

} // namespace engine
