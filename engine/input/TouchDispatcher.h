#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "input/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class TouchDelegate;

// Hands the host's touches to the registered delegates. A new touch is offered to the delegates in order of
// priority (a lower number first; equal priorities in the order they were added); a delegate that claims it and
// swallows keeps it from every delegate after it. Each finger is followed on its own, so several may be down at
// once, each claimed by different delegates.
//
// Delegates added or removed while a touch is being handed out take effect from the next event: a removed one is
// not called again, an added one waits. While the director runs a transition no touch gets through, and touches
// held from before it are cancelled.
class TouchDispatcher
{
public:
    static TouchDispatcher& shared();

    // Adding a delegate again keeps its claims and takes the new priority and swallowing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    void setPriority(TouchDelegate* delegate, int priority);

    // The host's events. Locations are in window points, y up.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    // Cancels every finger that is down: the window lost focus or the application went to the background.
    void cancelAllTouches();

    std::size_t activeTouchCount() const { return touches_.size(); }
    std::size_t delegateCount() const;
    // Forgets every delegate and touch: the state of a fresh start.
    void reset();

private:
    struct Entry;
    enum class Phase
    {
        Moved,
        Ended,
        Cancelled,
    };
    struct Finger
    {
        Ptr<Touch> touch;
        // Set when the touch began during a transition (or was cancelled by one): it reaches nobody.
        bool heldBack = false;
    };

    void follow(int id, Vec2 location, Phase phase);
    void deliver(Touch* touch, Phase phase);
    std::vector<std::shared_ptr<Entry>> claimants(int id) const;
    static void call(Entry& entry, Touch* touch, Phase phase);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::map<int, Finger> touches_;
    unsigned nextOrder_ = 0;
};

} // namespace engine
