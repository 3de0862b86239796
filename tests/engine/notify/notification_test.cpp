/*
 * These tests drive the shared notification centre with small listener nodes and check who is
 * called, in which order and how often. Each call appends a label to one record, so a test
 * compares that record with the sequence it expects. A listener can also run a step in the middle
 * of a post, which is how removal, registration and destruction during delivery are reached.
 * Registrations live in the shared centre, so they are purged after each test.
 */
#include "core/NotificationCenter.h"
#include "core/ReleasePool.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// An observer that writes its name into a shared record and may run a step of the test from inside its call.
class Listener : public Node
{
public:
    bool init(std::string label, std::vector<std::string>* record)
    {
        label_ = std::move(label);
        record_ = record;
        return true;
    }
    void onPing(Object* sent)
    {
        // The label goes in before the step runs, so a listener that removes or destroys others is
        // already on record when their turn comes.
        record_->push_back(label_);
        lastSent = sent;
        if (during)
            during();
    }
    void onOther(Object*) { record_->push_back(label_ + "-other"); }

    // Left empty, the listener only records.
    std::function<void()> during;
    Object* lastSent = nullptr;

private:
    // Borrowed from the fixture, which must outlive any call to this listener.
    std::string label_;
    std::vector<std::string>* record_ = nullptr;
};

class NotificationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The centre outlives the fixture, so a registration left here would still count in the
        // next test.
        centre.purge();
        ReleasePool::shared().drain();
    }
    Ptr<Listener> listener(const std::string& label)
    {
        Ptr<Listener> made = create<Listener>(label, &record);
        return made;
    }
    void observe(Listener* who, const std::string& name = "ping") { centre.addObserver(who, &Listener::onPing, name); }

    NotificationCenter& centre = NotificationCenter::shared();
    std::vector<std::string> record;
};

using Record = std::vector<std::string>;

TEST_F(NotificationTest, PostVisitsInRegistrationOrderWithTheObject)
{
    auto a = listener("a"), b = listener("b"), c = listener("c");
    observe(b);
    observe(a);
    observe(c, "other name");
    Ptr<Node> sent = create<Node>();
    centre.postNotification("ping", sent);
    // b registered first and so comes first; c listens to another name and stays out.
    EXPECT_EQ(record, (Record{"b", "a"}));
    EXPECT_EQ(a->lastSent, sent.get());
}

// The observers visited are those registered when the post began, minus those removed meanwhile.
TEST_F(NotificationTest, ChangesDuringAPostFollowTheSnapshot)
{
    auto a = listener("a"), b = listener("b"), c = listener("c"), late = listener("late");
    observe(a);
    observe(b);
    observe(c);
    a->during = [&] {
        centre.removeObserver(c, "ping");
        observe(late);
        a->during = nullptr;
    };
    centre.postNotification("ping");
    // c was removed before its turn and late joined after the post began, so neither is called.
    EXPECT_EQ(record, (Record{"a", "b"}));

    record.clear();
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"a", "b", "late"}));
}

TEST_F(NotificationTest, ObserverMayRemoveItselfAndOthersFromItsCall)
{
    auto a = listener("a"), b = listener("b"), c = listener("c");
    observe(a);
    observe(b);
    observe(c);
    b->during = [&] {
        centre.removeAllObservers(b);
        centre.removeAllObservers(a);
    };
    centre.postNotification("ping");
    // a had its call before b removed it, and b removing itself does not stop the post from
    // reaching c.
    EXPECT_EQ(record, (Record{"a", "b", "c"}));
    record.clear();
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"c"}));
}

TEST_F(NotificationTest, RegisteringTwiceCountsOnceAndReRegisteringGoesLast)
{
    auto a = listener("a"), b = listener("b");
    observe(a);
    observe(a);
    observe(b);
    centre.addObserver(a.get(), &Listener::onOther, "ping"); // another call-back is another registration
    // The second identical registration of a adds nothing: onPing of a, onPing of b and onOther of
    // a make three.
    EXPECT_EQ(centre.observerCount("ping"), 3u);
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"a", "b", "a-other"}));

    // Like a fighter that is reborn: it leaves and registers again, and comes after those already there.
    record.clear();
    centre.removeObserver(a, "ping");
    observe(a);
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"b", "a"}));
}

TEST_F(NotificationTest, RemovalScopesAndPurge)
{
    auto a = listener("a"), b = listener("b");
    observe(a, "ping");
    observe(a, "pong");
    observe(b, "ping");
    centre.addObserver(a.get(), "ping", [&](Object*) { record.push_back("a-fn"); });

    centre.removeObserver(a, "pong");
    EXPECT_EQ(centre.observerCount("pong"), 0u);
    EXPECT_EQ(centre.observerCount("ping"), 3u);
    // Only the two "ping" registrations of a are left to count, its method and its function, since
    // "pong" went above.
    EXPECT_EQ(centre.removeAllObservers(a), 2);
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"b"}));

    // With no observer object, this registration has no owner to remove it by; purge must still
    // take it.
    centre.addObserver(nullptr, "ping", [&](Object*) { record.push_back("free"); });
    centre.purge();
    EXPECT_EQ(centre.observerCount(), 0u);
    centre.postNotification("ping");
    // The record was not cleared, so "b" is from the earlier post, and a surviving function would
    // add "free" after it.
    EXPECT_EQ(record, (Record{"b"}));
}

TEST_F(NotificationTest, DestroyedObserverIsNeverCalled)
{
    auto a = listener("a");
    Weak<Listener> gone;
    {
        Ptr<Listener> b = listener("b");
        observe(b);
        centre.addObserver(b.get(), "ping", [&](Object*) { record.push_back("b-fn"); });
        gone = b.get();
        // Drops what the pool holds, so that b going out of scope destroys the listener.
        ReleasePool::shared().drain();
    }
    observe(a);
    ASSERT_FALSE(gone);
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"a"}));
    // Both registrations of the destroyed listener are gone from the count, leaving that of a.
    EXPECT_EQ(centre.observerCount("ping"), 1u);
}

// An observer that drops the last reference to another one mid-post: the other is skipped, not called dead.
TEST_F(NotificationTest, ObserverDestroyedDuringAPostIsSkipped)
{
    auto a = listener("a");
    Ptr<Listener> b = listener("b");
    // Without this the pool could still hold b, and clearing the pointer during the post would not
    // destroy it.
    ReleasePool::shared().drain();
    observe(a);
    observe(b);
    a->during = [&] { b = nullptr; };
    centre.postNotification("ping");
    EXPECT_EQ(record, (Record{"a"}));
}

} // namespace
