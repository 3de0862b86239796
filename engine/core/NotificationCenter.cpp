/*
 * Keeps all registrations in one list and delivers a post to those that match its name. Removing a
 * registration only marks its entry; sweep later takes marked entries and those of destroyed
 * observers out of the list, and does nothing while a post is under way. A post walks its own copy
 * of the matching entries and checks each again just before its call, so call-backs may add,
 * remove or post in turn.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

namespace engine {

struct NotificationCenter::Entry
{
    std::string name;
    Weak<Object> observer;
    // False for a function observer without an owner: nothing can vanish under it.
    bool owned = false;
    Method method = nullptr;
    Callback callback;
    bool removed = false;

    bool live() const { return !removed && (!owned || observer.get() != nullptr); }
};

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter centre;
    return centre;
}

void NotificationCenter::addMethod(Object* observer, Method method, const std::string& name)
{
    if (!observer || !method)
        return;
    // Dead entries do not count as duplicates, so a method removed and registered again during a
    // post gets a new entry.
    for (auto& entry : entries_)
        if (entry->live() && entry->method == method && entry->observer.get() == observer && entry->name == name)
            return;
    auto entry = std::make_shared<Entry>();
    entry->name = name;
    entry->observer = observer;
    entry->owned = true;
    entry->method = method;
    add(std::move(entry));
}

void NotificationCenter::addObserver(Object* owner, const std::string& name, Callback callback)
{
    if (!callback)
        return;
    auto entry = std::make_shared<Entry>();
    entry->name = name;
    entry->observer = owner;
    entry->owned = owner != nullptr;
    entry->callback = std::move(callback);
    add(std::move(entry));
}

void NotificationCenter::add(std::shared_ptr<Entry> entry)
{
    sweep();
    entries_.push_back(std::move(entry));
}

void NotificationCenter::removeObserver(const Object* observer, const std::string& name)
{
    for (auto& entry : entries_)
        if (entry->owned && entry->observer.get() == observer && entry->name == name)
            entry->removed = true;
    sweep();
}

int NotificationCenter::removeAllObservers(const Object* observer)
{
    int count = 0;
    for (auto& entry : entries_) {
        // The live test skips entries already marked but not yet swept, so a second call during
        // the same post returns 0.
        if (entry->live() && entry->owned && entry->observer.get() == observer) {
            entry->removed = true;
            ++count;
        }
    }
    sweep();
    return count;
}

void NotificationCenter::purge()
{
    for (auto& entry : entries_)
        entry->removed = true;
    sweep();
}

void NotificationCenter::postNotification(const std::string& name, Object* object)
{
    // Shares the entries rather than walking entries_, whose storage may move when a call-back
    // registers an observer.
    std::vector<std::shared_ptr<Entry>> visit;
    for (auto& entry : entries_)
        if (entry->name == name && entry->live())
            visit.push_back(entry);
    // A counter, as posts nest: an inner post takes it from 1 to 2 and back, and its own sweep
    // still does nothing.
    ++posting_;
    for (auto& entry : visit) {
        if (!entry->live())
            continue;
        Object* observer = entry->observer.get();
        // An observer already in its destructor has no reference left to lend; it is not called.
        if (entry->owned && observer->referenceCount() <= 0)
            continue;
        // Holds the observer through the call, so one that gives up its last other reference there
        // is destroyed only afterwards. Null for an entry without an owner.
        Ptr<Object> keep = observer;
        if (entry->method)
            (observer->*entry->method)(object);
        else
            entry->callback(object);
    }
    --posting_;
    sweep();
}

void NotificationCenter::sweep()
{
    if (posting_ > 0)
        return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->live(); });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const std::shared_ptr<Entry>& entry) { return entry->name == name && entry->live(); });
}

std::size_t NotificationCenter::observerCount() const
{
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const std::shared_ptr<Entry>& entry) { return entry->live(); });
}

} // namespace engine
