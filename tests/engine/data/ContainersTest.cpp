/*
 * Checks the Array, Dictionary and String objects: order, lookups that miss, conversions, and what
 * the containers keep alive. Autoreleased objects stay until the pool drains, so the tests drain
 * before they count live objects or rely on a container's own hold.
 */
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/ReleasePool.h"
#include "core/String.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Drops the autoreleased objects of a test, so that live counts tell what the containers still hold.
void drainPool() { ReleasePool::shared().drain(); }
} // namespace

TEST(Containers, ArrayHoldsItsObjectsAndForgivesBadIndexes)
{
    // Compared at the end, after the inner scope has dropped its pointers and the pool is drained;
    // any object still held by an array would show as a difference.
    const std::size_t before = Object::liveCount();
    {
        Ptr<Array> list = create<Array>();
        Ptr<String> a = create<String>("a");
        list->add(a);
        list->add(create<String>("b"));
        list->insert(0, create<String>("first"));
        // An index past the end appends instead of failing, so this becomes entry 3.
        list->insert(99, create<String>("last"));
        drainPool();

        // The pool has let go by now, so the entries read below live through the array alone.
        ASSERT_EQ(list->count(), 4u);
        EXPECT_EQ(list->at<String>(0)->str(), "first");
        EXPECT_EQ(list->at<String>(3)->str(), "last");
        EXPECT_EQ(list->objectAt(4), nullptr);
        EXPECT_EQ(list->at<Array>(1), nullptr) << "an entry of another class reads null";
        EXPECT_EQ(list->indexOf(a), 1u);

        Ptr<Array> copy = list->copy();
        list->remove(a);
        // There is no entry 42, so nothing happens: the count goes from 4 to 3 through the removal
        // above only.
        list->removeAt(42);
        EXPECT_EQ(list->count(), 3u);
        EXPECT_FALSE(list->contains(a));
        EXPECT_TRUE(copy->contains(a)) << "a copy keeps its own list";
        EXPECT_EQ(list->indexOf(a), Array::kNotFound);
        drainPool();
    }
    drainPool();
    EXPECT_EQ(Object::liveCount(), before) << "the arrays released what they held";
}

TEST(Containers, DictionaryKeepsFirstInsertionOrder)
{
    Ptr<Dictionary> record = create<Dictionary>();
    record->setText("f", "Runner_Attack_01");
    record->setText("attackValue", "1200");
    record->setText("cd", "3");
    record->setText("attackValue", "900"); // replaced in place
    EXPECT_EQ(record->keys(), (std::vector<std::string>{"f", "attackValue", "cd"}));
    EXPECT_EQ(record->text("attackValue"), "900");
    EXPECT_EQ(record->get<String>("attackValue")->intValue(), 900);
    EXPECT_EQ(record->text("missing", "none"), "none");
    // Entries are numbered in insertion order; one past the last gives null.
    EXPECT_EQ(record->entryAt(2)->first, "cd");
    EXPECT_EQ(record->entryAt(3), nullptr);

    record->setObject("nested", create<Array>());
    // The key exists but holds an array, so the text lookup returns the fallback just as for a
    // missing key.
    EXPECT_EQ(record->text("nested", "not text"), "not text");
    // Setting null removes the key, and the others keep their order.
    record->setObject("f", nullptr);
    EXPECT_EQ(record->keys(), (std::vector<std::string>{"attackValue", "cd", "nested"}));
    drainPool();
}

TEST(Containers, StringReadsNumbers)
{
    // Integers are cut toward zero (-3.75 gives -3) and held at the largest int when the text is
    // too big. As a bool, only empty text, "0" and "false" are false here; "abc" is true although
    // it reads as the number 0.
    struct Case
    {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    } cases[] = {
        {"", 0, 0, false},   {"12", 12, 12, true},   {"-3.75", -3, -3.75, true},
        {"0", 0, 0, false},  {"false", 0, 0, false}, {"99999999999", 2147483647, 99999999999.0, true},
        {"abc", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ptr<String> s = create<String>(c.text);
        EXPECT_EQ(s->intValue(), c.asInt);
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.asDouble);
        EXPECT_EQ(s->boolValue(), c.asBool);
    }
    drainPool();
}
