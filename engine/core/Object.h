#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Shared record behind weak links: it outlives its object and reads null once the object is gone.
struct WeakCell
{
    class Object* target = nullptr;
    int links = 0;
};

// The base of everything the engine owns by reference count. A new object starts with one reference, which
// `autorelease` hands to the frame's release pool; parents and `Ptr` add their own. The engine counts its live
// objects so that a test can tell a leak.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++refs_; }
    void release();
    // Gives one reference to the release pool, which drops it at the end of the frame.
    Object* autorelease();
    int referenceCount() const { return refs_; }

    // A number that no other object alive or dead in this process has had.
    unsigned objectId() const { return id_; }

    WeakCell* weakCell();

    static std::size_t liveCount();

private:
    int refs_ = 1;
    unsigned id_;
    WeakCell* weak_ = nullptr;
};

// The one way to make an engine object: allocate, run `init` with the arguments, hand it to the release pool.
// Returns null (and frees the object) when `init` fails.
template<class T, class... Args> T* create(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Makes an object whose constructor does all the work, autoreleased.
template<class T, class... Args> T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
