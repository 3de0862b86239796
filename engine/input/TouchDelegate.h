#pragma once

namespace engine {

class Touch;

// Something that follows touches one finger at a time: it is offered each new touch in its began handler and, if
// it claims it there (returns true), hears that finger's moves and its end or cancellation. Register it with the
// touch dispatcher; it unregisters itself when destroyed, so a destroyed delegate is never called.
class TouchDelegate
{
public:
    TouchDelegate() = default;
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    // True claims the touch for this delegate.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    // The touch ended without a lift: focus lost, a transition, the host gave up on it.
    virtual void onTouchCancelled(Touch*) {}
};

} // namespace engine
