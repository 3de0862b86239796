#pragma once

#include "core/Object.h"
#include "core/Ptr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Passes named messages between objects that do not know each other: a post with a name and an object calls every
// observer of that name at once, before the post returns.
//
// A post visits, in registration order, the observers that were registered when it began, leaving out those
// removed meanwhile; observers added during a post wait for the next one. Registering the same observer, name and
// call-back again changes nothing. The centre does not own its observers: it holds them weakly, so an observer
// that is destroyed is never called and its registrations fall away.
class NotificationCenter
{
public:
    using Callback = std::function<void(Object*)>;
    using Method = void (Object::*)(Object*);

    static NotificationCenter& shared();

    // Calls `method` on `observer` with the posted object whenever `name` is posted.
    template<class T> void addObserver(T* observer, void (T::*method)(Object*), const std::string& name)
    {
        addMethod(observer, static_cast<Method>(method), name);
    }
    // A function observer, known by its owner (which may be null: then only `removeAllObservers` or `purge`
    // removes it). An owner may hold several function observers of one name; each registration counts.
    void addObserver(Object* owner, const std::string& name, Callback callback);

    // Removes the registrations of the observer for that name (every call-back it gave for it).
    void removeObserver(const Object* observer, const std::string& name);
    // Removes every registration of the observer; returns how many there were.
    int removeAllObservers(const Object* observer);
    // Forgets every observer.
    void purge();

    void postNotification(const std::string& name, Object* object = nullptr);

    // Live registrations of the name; for tests and leak checks.
    std::size_t observerCount(const std::string& name) const;
    std::size_t observerCount() const;

private:
    struct Entry;

    void addMethod(Object* observer, Method method, const std::string& name);
    void add(std::shared_ptr<Entry> entry);
    // Drops the entries of destroyed observers, unless a post is walking the list.
    void sweep();

    std::vector<std::shared_ptr<Entry>> entries_;
    int posting_ = 0;
};

} // namespace engine
