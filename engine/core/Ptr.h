/*
 * Two smart pointers over the count and the weak cell that Object carries itself. Ptr keeps its
 * object alive through retain and release. Weak registers as a link in the object's cell and asks
 * the cell, not the object, whether the object still exists; whichever leaves last, the object or
 * its last Weak, deletes the cell.
 */
#pragma once

#include "core/Object.h"

#include <cstddef>
#include <functional>

namespace engine {

// A retaining pointer: holds one reference for as long as it points at the object.
template<class T> class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Adds a reference of its own and does not take over the one a new object starts with, which
    // autorelease or release must still give up.
    Ptr(T* object) : object_(object) { grab(); }
    Ptr(const Ptr& other) : object_(other.object_) { grab(); }
    // Takes over the other's reference, so the count does not change.
    Ptr(Ptr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template<class U> Ptr(const Ptr<U>& other) : object_(other.get()) { grab(); }
    ~Ptr() { drop(); }

    Ptr& operator=(const Ptr& other)
    {
        reset(other.object_);
        return *this;
    }
    Ptr& operator=(Ptr&& other) noexcept
    {
        if (this != &other) {
            // The old object is released last: its destructor may run at once and must find this
            // pointer already updated.
            T* old = object_;
            object_ = other.object_;
            other.object_ = nullptr;
            if (old)
                old->release();
        }
        return *this;
    }
    Ptr& operator=(T* object)
    {
        reset(object);
        return *this;
    }

    // Takes the new object before letting go of the old, so that resetting to the same object is safe.
    void reset(T* object = nullptr)
    {
        if (object)
            object->retain();
        T* old = object_;
        object_ = object;
        if (old)
            old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    void grab()
    {
        if (object_)
            object_->retain();
    }
    void drop()
    {
        if (object_)
            object_->release();
        object_ = nullptr;
    }

    T* object_ = nullptr;
};

// A link that does not own its object and reads null once the object has been destroyed.
template<class T> class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { assign(object); }
    Weak(const Weak& other) { assign(other.get()); }
    template<class U> Weak(const Weak<U>& other) { assign(other.get()); }
    ~Weak() { unlink(); }

    Weak& operator=(const Weak& other)
    {
        if (this != &other)
            assign(other.get());
        return *this;
    }
    Weak& operator=(T* object)
    {
        assign(object);
        return *this;
    }

    // The cell tells whether the object exists; object_ keeps its type, so no cast from Object is
    // needed.
    T* get() const { return cell_ && cell_->target ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() { assign(nullptr); }

private:
    void assign(T* object)
    {
        // The new link is counted before the old one goes, so assigning the same object again
        // takes the count from 1 to 2 and back, never to 0.
        WeakCell* cell = object ? object->weakCell() : nullptr;
        if (cell)
            ++cell->links;
        unlink();
        cell_ = cell;
        object_ = object;
    }
    void unlink()
    {
        // While the object lives, a cell without links is left to it for later use, and its
        // destructor deletes it.
        if (cell_ && --cell_->links == 0 && !cell_->target)
            delete cell_;
        cell_ = nullptr;
        object_ = nullptr;
    }

    WeakCell* cell_ = nullptr;
    T* object_ = nullptr;
};

} // namespace engine

template<class T> struct std::hash<engine::Ptr<T>>
{
    std::size_t operator()(const engine::Ptr<T>& p) const { return std::hash<T*>()(p.get()); }
};
