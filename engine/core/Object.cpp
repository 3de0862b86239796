/*
 * Counts references and live objects, keeps the record behind weak links and drains the release
 * pool, whose pending references are ordinary ones given back through release.
 */
#include "core/Object.h"

#include "core/Log.h"
#include "core/ReleasePool.h"

#include <algorithm>

namespace engine {

namespace {
std::size_t g_live = 0;
unsigned g_nextId = 1;
} // namespace

Object::Object() : id_(g_nextId++) { ++g_live; }

Object::~Object()
{
    --g_live;
    // The cell goes with the object unless weak links remain; then the last of them deletes it.
    if (weak_) {
        weak_->target = nullptr;
        if (weak_->links == 0)
            delete weak_;
    }
}

void Object::release()
{
    ENGINE_ASSERT(refs_ > 0, "release of an object with no references");
    if (--refs_ == 0)
        delete this;
}

Object* Object::autorelease()
{
    ReleasePool::shared().add(this);
    return this;
}

WeakCell* Object::weakCell()
{
    if (!weak_) {
        weak_ = new WeakCell;
        weak_->target = this;
    }
    return weak_;
}

std::size_t Object::liveCount() { return g_live; }

ReleasePool& ReleasePool::shared()
{
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain()
{
    while (!pending_.empty()) {
        std::vector<Object*> batch;
        // Taken out first, since a destructor run below may add to pending_ while the batch is
        // walked.
        batch.swap(pending_);
        for (Object* object : batch)
            object->release();
    }
}

bool ReleasePool::contains(const Object* object) const
{
    return std::find(pending_.begin(), pending_.end(), object) != pending_.end();
}

} // namespace engine
