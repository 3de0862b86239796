/*
 * Keeps the registered delegates sorted and routes each finger's events to those that claimed it.
 * A new touch goes down the list until a delegate claims and swallows it; later events go through
 * follow, which finds the claimants and calls them. Handlers may add or remove delegates or end
 * touches while they run, so the code walks copies, marks removed entries and looks fingers up
 * again after calls. A transition turns the next event of a held finger into a cancellation, after
 * which the finger is tracked but reaches nobody.
 */
#include "input/TouchDispatcher.h"

#include "input/TouchDelegate.h"
#include "scene/Director.h"

#include <algorithm>

namespace engine {

// One registration. Entries are shared so that a copied list can outlast a removal; the removed
// flag then tells the walk that the delegate pointer must no longer be used.
struct TouchDispatcher::Entry
{
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool swallows = false;
    // Breaks ties between equal priorities, so the plain sort gives a definite order.
    unsigned order = 0;
    bool removed = false;
    // The fingers this delegate claimed in its began handler and still follows.
    std::vector<int> claims;

    bool follows(int id) const { return std::find(claims.begin(), claims.end(), id) != claims.end(); }
};

namespace {

// The shared dispatcher may be gone before the last delegates at program exit; they then have nothing to leave.
bool g_dispatcherGone = false;

// Lends a reference to the delegate's object, when it is one, for the length of a call: a handler that drops the
// last other reference to its own object must not pull it away mid-call.
Ptr<Object> lend(TouchDelegate* delegate)
{
    // A delegate need not be an Object, so this cast may give null, and the caller then holds an
    // empty reference.
    auto* object = dynamic_cast<Object*>(delegate);
    return object && object->referenceCount() > 0 ? Ptr<Object>(object) : Ptr<Object>();
}

bool inTransition() { return Director::shared().isInTransition(); }

} // namespace

TouchDispatcher& TouchDispatcher::shared()
{
    struct Holder
    {
        TouchDispatcher dispatcher;
        // This body runs before the dispatcher member is destroyed, so delegates that go during or
        // after that already see the flag.
        ~Holder() { g_dispatcherGone = true; }
    };
    static Holder holder;
    return holder.dispatcher;
}

// Derived parts are gone by now, but removal only compares the pointer and calls no handler.
TouchDelegate::~TouchDelegate()
{
    if (!g_dispatcherGone)
        TouchDispatcher::shared().removeDelegate(this);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate)
        return;
    // An existing entry is updated in place, so its claims and its place among equal priorities
    // survive.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return entry->delegate == delegate; });
    if (it != entries_.end()) {
        (*it)->priority = priority;
        (*it)->swallows = swallowsTouches;
    } else {
        auto entry = std::make_shared<Entry>();
        entry->delegate = delegate;
        entry->priority = priority;
        entry->swallows = swallowsTouches;
        entry->order = nextOrder_++;
        entries_.push_back(std::move(entry));
    }
    // Lower numbers come first: a menu at -128 is offered a touch before a layer at 0.
    std::sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
        if (entry->delegate != delegate)
            return false;
        // A hand-out in progress may still hold this entry in its copy, and the flag makes it skip
        // the delegate.
        entry->removed = true;
        return true;
    });
}

void TouchDispatcher::removeAllDelegates()
{
    for (auto& entry : entries_)
        entry->removed = true;
    entries_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& entry) { return entry->delegate == delegate; });
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority)
{
    // The delegate is already listed, so the call only updates and sorts; the list does not grow
    // while it is walked.
    for (auto& entry : entries_)
        if (entry->delegate == delegate)
            addTargetedDelegate(delegate, priority, entry->swallows);
}

std::size_t TouchDispatcher::delegateCount() const { return entries_.size(); }

// Drops touches without calling cancel handlers, unlike cancelAllTouches.
void TouchDispatcher::reset()
{
    removeAllDelegates();
    touches_.clear();
}

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    // A finger that lands again without having lifted lost its lift somewhere: end the old touch first.
    if (touches_.count(id))
        touchCancelled(id);
    Ptr<Touch> touch = create<Touch>(id, location);
    // A finger that lands during a transition is still recorded, so its later moves and lift stay
    // unheard even when the transition ends first.
    bool heldBack = inTransition();
    touches_[id] = Finger{touch, heldBack};
    if (heldBack)
        return;
    // The copy keeps the walk valid when handlers change the list, and leaves newly added
    // delegates out of this touch.
    auto offered = entries_;
    for (auto& entry : offered) {
        if (entry->removed)
            continue;
        Ptr<Object> keep = lend(entry->delegate);
        bool claimed = entry->delegate->onTouchBegan(touch);
        auto it = touches_.find(id);
        // The id alone is not enough: a handler may have ended this touch and begun another with
        // the same id.
        if (it == touches_.end() || it->second.touch != touch)
            return; // a handler ended this touch already
        // A delegate that removed itself in its handler gets no claim, yet a swallowing one still
        // stops the touch below.
        if (claimed && !entry->removed)
            entry->claims.push_back(id);
        if (claimed && entry->swallows)
            return;
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { follow(id, location, Phase::Moved); }
void TouchDispatcher::touchEnded(int id, Vec2 location) { follow(id, location, Phase::Ended); }

// A cancellation carries no location of its own, so the touch stays where it was last reported.
void TouchDispatcher::touchCancelled(int id)
{
    auto it = touches_.find(id);
    if (it != touches_.end())
        follow(id, it->second.touch->getLocation(), Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches()
{
    // Ids are collected first because each cancellation erases from the map.
    std::vector<int> ids;
    for (auto& [id, finger] : touches_)
        ids.push_back(id);
    for (int id : ids)
        touchCancelled(id);
}

void TouchDispatcher::follow(int id, Vec2 location, Phase phase)
{
    auto it = touches_.find(id);
    if (it == touches_.end())
        return;
    Ptr<Touch> touch = it->second.touch;
    if (phase != Phase::Cancelled)
        touch->moveTo(location);
    // The first event during a transition, even a lift, reaches the claimants as a cancellation.
    // The mark is set before delivery, since handlers may change the map and leave the iterator
    // invalid.
    if (!it->second.heldBack && inTransition()) {
        it->second.heldBack = true;
        deliver(touch, Phase::Cancelled);
    } else if (!it->second.heldBack) {
        deliver(touch, phase);
    }
    if (phase == Phase::Moved)
        return;
    // Looks the finger up again after the handlers and erases it only if it is still the same
    // touch, so a new one under the same id survives.
    it = touches_.find(id);
    if (it != touches_.end() && it->second.touch == touch)
        touches_.erase(it);
}

std::vector<std::shared_ptr<TouchDispatcher::Entry>> TouchDispatcher::claimants(int id) const
{
    std::vector<std::shared_ptr<Entry>> found;
    for (auto& entry : entries_)
        if (entry->follows(id))
            found.push_back(entry);
    return found;
}

void TouchDispatcher::deliver(Touch* touch, Phase phase)
{
    int id = touch->getId();
    auto following = claimants(id);
    // Claims are dropped before any handler runs. If a handler then cancels the same finger, no
    // claimants are found, and each delegate hears a single ending.
    if (phase != Phase::Moved)
        for (auto& entry : following)
            std::erase(entry->claims, id);
    for (auto& entry : following) {
        if (entry->removed)
            continue;
        // A move reaches a delegate only while it still follows the finger.
        if (phase == Phase::Moved && !entry->follows(id))
            continue;
        call(*entry, touch, phase);
    }
}

void TouchDispatcher::call(Entry& entry, Touch* touch, Phase phase)
{
    // Held until the handler returns, so the delegate's object outlives its own call.
    Ptr<Object> keep = lend(entry.delegate);
    switch (phase) {
    case Phase::Moved:
        entry.delegate->onTouchMoved(touch);
        break;
    case Phase::Ended:
        entry.delegate->onTouchEnded(touch);
        break;
    case Phase::Cancelled:
        entry.delegate->onTouchCancelled(touch);
        break;
    }
}

} // namespace engine
