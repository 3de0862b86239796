/*
 * Pins down when objects die: at the pool's drain if nobody retains them, or with their last
 * strong pointer. Weak links are the probe, since they read null once the object is gone.
 */
#include "core/Object.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Lifetime, AutoreleasedObjectLivesToTheEndOfTheFrame)
{
    std::size_t before = Object::liveCount();
    Weak<Node> weak = create<Node>();
    EXPECT_NE(weak.get(), nullptr);
    ReleasePool::shared().drain();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Lifetime, RetainingPointerKeepsAndWeakLinkReadsNullAfter)
{
    Ptr<Node> strong = create<Node>();
    Weak<Node> weak = strong.get();
    ReleasePool::shared().drain();
    ASSERT_EQ(weak.get(), strong.get());
    // With the pool already drained this was the last owner, so the node dies here, without
    // another drain.
    strong = nullptr;
    EXPECT_EQ(weak.get(), nullptr);
    Weak<Node> copy = weak;
    EXPECT_FALSE(copy);
}

TEST(Lifetime, RemovedChildStaysValidUntilTheFrameEnds)
{
    Ptr<Node> parent = create<Node>();
    Node* child = create<Node>();
    parent->addChild(child);
    // Drops the pool's hold from creation, leaving the parent as sole owner. Removal must then
    // itself keep the child until the next drain.
    ReleasePool::shared().drain();
    Weak<Node> weak = child;
    child->removeFromParent();
    EXPECT_EQ(weak.get(), child);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    ReleasePool::shared().drain();
    EXPECT_EQ(weak.get(), nullptr);
}
