#pragma once

#include <vector>

namespace engine {

class Object;

// Holds the references that `autorelease` gave up and drops them at the end of the frame. Objects released
// while the pool drains go to the next drain, so a destructor may autorelease safely.
class ReleasePool
{
public:
    static ReleasePool& shared();

    void add(Object* object) { pending_.push_back(object); }
    // Drops every pending reference; repeats until nothing more is pending.
    void drain();
    bool contains(const Object* object) const;
    std::size_t size() const { return pending_.size(); }

private:
    std::vector<Object*> pending_;
};

} // namespace engine
