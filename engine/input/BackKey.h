#pragma once

#include "core/Ptr.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

// Something that answers the device's back key (Esc on the desktop). It leaves the dispatcher when destroyed.
class BackKeyDelegate
{
public:
    BackKeyDelegate() = default;
    BackKeyDelegate(const BackKeyDelegate&) = delete;
    BackKeyDelegate& operator=(const BackKeyDelegate&) = delete;
    virtual ~BackKeyDelegate();

    virtual void onBackKey() {}
};

// Hands the back key to the delegates switched on for it, in the order they were switched on. A delegate hears it
// only while its node is part of the running scene, and nobody hears it during a transition.
class BackKeyDispatcher
{
public:
    static BackKeyDispatcher& shared();

    // `node` is where the delegate lives in the scene graph.
    void addDelegate(BackKeyDelegate* delegate, Node* node);
    void removeDelegate(BackKeyDelegate* delegate);
    bool isRegistered(const BackKeyDelegate* delegate) const;

    // The key was pressed; returns whether any delegate heard it.
    bool dispatchBackKey();

    std::size_t delegateCount() const { return entries_.size(); }
    void reset();

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace engine
