/*
 * Keeps the registrations with the touch and back-key dispatchers in step with a set of switches.
 * Setters, attaching and detaching store their state and then run the same register functions,
 * which register when attached and enabled and otherwise withdraw. Switches can therefore be set
 * before attaching, and they keep their values across a detach.
 */
#include "input/LayerInput.h"

#include "input/TouchDispatcher.h"

namespace engine {

void LayerInput::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    registerTouches();
}

void LayerInput::setTouchPriority(int priority)
{
    touchPriority_ = priority;
    registerTouches();
}

void LayerInput::setSwallowsTouches(bool swallows)
{
    swallowsTouches_ = swallows;
    registerTouches();
}

void LayerInput::setBackKeyEnabled(bool enabled)
{
    backKeyEnabled_ = enabled;
    registerBackKey();
}

void LayerInput::attachInput(Node* self)
{
    attached_ = self;
    registerTouches();
    registerBackKey();
}

void LayerInput::detachInput()
{
    // Cleared first because both calls below decide by it: with null they take the withdrawing
    // branch.
    attached_ = nullptr;
    registerTouches();
    registerBackKey();
}

// Only what these switches registered is taken back: a subclass may register itself by hand as well.
void LayerInput::registerTouches()
{
    auto& dispatcher = TouchDispatcher::shared();
    if (attached_ && touchEnabled_) {
        // Also reached when the priority or swallowing changes while registered, so the dispatcher
        // gets repeated calls for the same delegate.
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
        touchRegistered_ = true;
    } else if (touchRegistered_) {
        dispatcher.removeDelegate(this);
        touchRegistered_ = false;
    }
}

void LayerInput::registerBackKey()
{
    auto& dispatcher = BackKeyDispatcher::shared();
    if (attached_ && backKeyEnabled_) {
        dispatcher.addDelegate(this, attached_);
        backKeyRegistered_ = true;
    } else if (backKeyRegistered_) {
        dispatcher.removeDelegate(this);
        backKeyRegistered_ = false;
    }
}

} // namespace engine
