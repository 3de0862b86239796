/*
 * Pairs each delegate with a weak reference to its node and hands a key press to those whose node
 * is running under the current scene. Dispatch walks a copy of the list, so a call-back may add or
 * remove delegates freely. The copy shares its entries with the list, which is how a removal made
 * halfway through still reaches it.
 */
#include "input/BackKey.h"

#include "scene/Director.h"

#include <algorithm>

namespace engine {

struct BackKeyDispatcher::Entry
{
    BackKeyDelegate* delegate = nullptr;
    Weak<Node> node;
    // Set when the entry leaves the list; a dispatch under way must check it before touching the
    // delegate, which may be destroyed by then.
    bool removed = false;
};

namespace {

// As with touches: at program exit the dispatcher may go before its last delegates.
bool g_dispatcherGone = false;

bool onRunningScene(Node* node)
{
    Scene* running = Director::shared().getRunningScene();
    return node && running && node->isRunning() && running->isAncestorOf(node);
}

} // namespace

BackKeyDispatcher& BackKeyDispatcher::shared()
{
    struct Holder
    {
        BackKeyDispatcher dispatcher;
        // A destructor body runs before the members are destroyed, so the flag is up before the
        // dispatcher goes.
        ~Holder() { g_dispatcherGone = true; }
    };
    static Holder holder;
    return holder.dispatcher;
}

BackKeyDelegate::~BackKeyDelegate()
{
    if (!g_dispatcherGone)
        BackKeyDispatcher::shared().removeDelegate(this);
}

void BackKeyDispatcher::addDelegate(BackKeyDelegate* delegate, Node* node)
{
    // Adding a delegate again keeps its first entry, with its place in the order and its node,
    // even if another node is given.
    if (!delegate || isRegistered(delegate))
        return;
    auto entry = std::make_shared<Entry>();
    entry->delegate = delegate;
    entry->node = node;
    entries_.push_back(std::move(entry));
}

void BackKeyDispatcher::removeDelegate(BackKeyDelegate* delegate)
{
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
        if (entry->delegate != delegate)
            return false;
        entry->removed = true;
        return true;
    });
}

bool BackKeyDispatcher::isRegistered(const BackKeyDelegate* delegate) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& entry) { return entry->delegate == delegate; });
}

bool BackKeyDispatcher::dispatchBackKey()
{
    if (Director::shared().isInTransition())
        return false;
    bool heard = false;
    // A delegate added by a call-back is not in this copy and first hears the next press.
    auto listening = entries_;
    for (auto& entry : listening) {
        Ptr<Node> node = entry->node.get();
        if (entry->removed || !onRunningScene(node))
            continue;
        entry->delegate->onBackKey();
        heard = true;
    }
    return heard;
}

void BackKeyDispatcher::reset()
{
    for (auto& entry : entries_)
        entry->removed = true;
    entries_.clear();
}

} // namespace engine
