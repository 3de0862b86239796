/*
 * Checks the order, timing and stopping of composite actions by having their parts write into a
 * shared log. Probes record start, end and stop, call-back notes record their name, and the tests
 * compare the whole log after stepping frames or one long step. Many cases stop, restart or
 * replace an action from inside a call-back, while the manager is still stepping that very action.
 * The logs are locals captured by reference, so they must outlive each action that writes to them.
 */
#include "../scene/Stage.h"
#include "Probe.h"

#include "action/ActionManager.h"
#include "action/Composite.h"
#include "action/Motion.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class SequenceTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        node = create<Node>();
        stage->addChild(node);
    }

    // Steps until the node runs no action; the number of frames that took.
    int framesToFinish(int limit = 1000)
    {
        int count = 0;
        // The limit keeps a repeating action from hanging the test; the count then comes back as
        // the limit.
        while (node->getNumberOfRunningActions() > 0 && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }

    Node* node = nullptr;
};

TEST_F(SequenceTest, APreparedActionRunsAgainAndAgainEachRunAfresh)
{
    Log log;
    // The strong pointer keeps the sequence between runs, when no node holds it.
    Ptr<Sequence> prepared = Sequence::create({create<MoveBy>(0.25f, Vec2{10, 0}), note(log, "done")});
    for (int run = 1; run <= 3; ++run) {
        node->runAction(prepared);
        framesToFinish();
        // Each run moves 10 further from where the last one ended, and its call-back fires once:
        // 10, 20, 30.
        EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f * static_cast<float>(run));
        EXPECT_EQ(log.size(), static_cast<std::size_t>(run));
    }
    // Run again before it ends: the old run stops and the new one starts from the beginning.
    node->runAction(prepared);
    // A quarter second is 15 frames, so 6 frames cover 4 of the 10 units.
    frames(6); // 0.4 of the way
    node->runAction(prepared);
    framesToFinish();
    EXPECT_FLOAT_EQ(node->getPositionX(), 30 + 4 + 10);
    // Three whole runs and the last one; the interrupted run never reached its call-back.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, StoppingFromInsideItsOwnCallBackFiresNothingBehindTheStop)
{
    struct Case
    {
        const char* name;
        void (*stop)(Node*, Action*);
    };
    const Case cases[] = {
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(7); }},
        {"cleanup", [](Node* n, Action*) { n->cleanup(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        // Declared before the call-back that captures it by reference, and filled in below. The
        // call-back reads it only once the action runs.
        Ptr<Action> outer;
        // Nested: the stop comes from inside an inner sequence and must end both.
        auto* inner =
            Sequence::create({note(log, "a"), create<CallbackAction>([&] { c.stop(node, outer); }), note(log, "b")});
        outer = create<RepeatForever>(Sequence::create({inner, note(log, "c"), create<Probe>(1.0f, &log, "p")}));
        outer->setTag(7);
        node->runAction(outer);
        frames(3);
        // Neither the rest of the inner sequence, nor the outer steps behind it, nor another round
        // of the repeat may run: no "b", "c" or "p start".
        EXPECT_EQ(log, (Log{"a"}));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SequenceTest, RestartingOrReplacingFromInsideItsOwnCallBack)
{
    Log log;
    Ptr<Sequence> prepared;
    int restarts = 0;
    // The call-back refers to the variable by reference, not through a second strong pointer, so
    // the sequence does not keep itself alive.
    prepared = Sequence::create({note(log, "a"), create<CallbackAction>([&] {
                                     // Restarts on the first pass only; without the counter each
                                     // new run would start yet another.
                                     if (restarts++ == 0)
                                         node->runAction(prepared);
                                 }),
                                 note(log, "b")});
    node->runAction(prepared);
    framesToFinish();
    // The first run ends at its restart; the second runs whole.
    EXPECT_EQ(log, (Log{"a", "a", "b"}));

    log.clear();
    node->runAction(Sequence::create({create<CallbackAction>([&] {
                                          node->stopAllActions();
                                          // This action is added after the stop and from inside
                                          // the stopped sequence's step. It must survive and run,
                                          // while the sequence's own next step must not.
                                          node->runAction(note(log, "replacement"));
                                      }),
                                      note(log, "behind")}));
    framesToFinish();
    EXPECT_EQ(log, (Log{"replacement"}));
}

TEST_F(SequenceTest, StoppingCallsStopOnEveryRunningActionWithinOnce)
{
    Log log;
    auto* seq = Sequence::create({create<Probe>(1.0f, &log, "first"), create<Probe>(1.0f, &log, "second")});
    auto* spawn = Spawn::create({seq, create<Probe>(3.0f, &log, "beside")});
    node->runAction(spawn);
    // At this point the first probe is over, the second is half done and the three-second one is
    // still going. Stopping therefore logs a stop without an end for the last two, and no second
    // stop for the first.
    seconds(1.5f);
    node->stopAllActions();
    frames(2);
    // A sequence starts each part when it reaches it.
    EXPECT_EQ(log, (Log{"beside start", "first start", "first end", "first stop", "second start", "second stop",
                        "beside stop"}));
}

TEST_F(SequenceTest, ALongStepSkipsNoCallBack)
{
    Log log;
    node->runAction(Sequence::create({note(log, "1"), create<DelayTime>(0.5f), note(log, "2"),
                                      create<Repeat>(Sequence::create({create<DelayTime>(0.2f), note(log, "r")}), 3),
                                      note(log, "3")}));
    // The parts last 0.5 + 3 * 0.2 = 1.1 seconds, so one step of ten seconds has to pass through
    // all of them, firing each call-back in order.
    director().stepLogic(10.0f);
    EXPECT_EQ(log, (Log{"1", "2", "r", "r", "r", "3"}));

    log.clear();
    node->runAction(create<RepeatForever>(Sequence::create({create<DelayTime>(0.1f), note(log, "tick")})));
    // Half a frame extra absorbs rounding at the tenth tick and is far too short to reach an
    // eleventh.
    director().stepLogic(1.0f + kFrame / 2);
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(SequenceTest, NegativeDelaysShortenASequenceToTheSumOfItsDurations)
{
    // Frames played at 10 a second with four hundredths given back after each, as an attack is built.
    struct Case
    {
        const char* name;
        std::vector<float> parts; // durations; 0 is a call-back
        float lasts;
    };
    // The first case adds up to 2 * (0.1 - 0.04) = 0.12. In the third, 0.3 is taken back from a
    // part of only 0.2, so the time line goes below zero before the last part: 0.2 - 0.3 + 0.2 =
    // 0.1.
    const Case cases[] = {
        {"attack of two frames", {-0.04f, 0.1f, 0, -0.04f, 0.1f, 0}, 0.12f},
        {"delay before the first call-back", {-0.04f, 0, 0.2f, 0}, 0.16f},
        {"gives back more than a part", {0.2f, -0.3f, 0, 0.2f, 0}, 0.1f},
        {"sums below nothing: all in one step", {0, -0.5f, 0, 0.1f, 0}, -0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log, expected;
        std::vector<FiniteTimeAction*> parts;
        for (float d : c.parts) {
            // The name is the part's index, which ties each log entry to its place in the list.
            std::string name = std::to_string(parts.size());
            if (d == 0) {
                parts.push_back(note(log, name));
                expected.push_back(name);
            } else {
                parts.push_back(d < 0 ? static_cast<FiniteTimeAction*>(create<DelayTime>(d))
                                      : create<Probe>(d, &log, name));
                // Negative delays log nothing. Each probe is still expected to start, end and stop
                // exactly once and in list order, even where a delay reaches back over it.
                if (d > 0) {
                    expected.push_back(name + " start");
                    expected.push_back(name + " end");
                    expected.push_back(name + " stop");
                }
            }
        }
        auto* seq = create<Sequence>(parts);
        // The sum is reported as it is, below zero too.
        EXPECT_NEAR(seq->getDuration(), c.lasts, 1e-5);
        node->runAction(seq);
        int taken = framesToFinish();
        // 0.12 seconds is 7.2 frames and so takes 8. The small subtraction keeps 0.1 seconds at 6
        // frames when rounding lands just above it, and a total below zero still takes one frame.
        EXPECT_EQ(taken, std::max(1, static_cast<int>(std::ceil(c.lasts / kFrame - 1e-3))));
        EXPECT_EQ(log, expected);
    }
}

TEST_F(SequenceTest, ADelayOfZeroWaitsAFrameAndARepeatOfNothingRunsOnceAFrame)
{
    Log log;
    node->runAction(Sequence::create({create<DelayTime>(0.0f), note(log, "after")}));
    // Zero is raised to a tiny positive length, so the delay has a duration to divide by and still
    // ends in the first frame.
    EXPECT_GT(create<DelayTime>(0.0f)->getDuration(), 0);
    frames(1);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    // An inner action without length would never use up a step's time, so the repeat is held to
    // one round a frame instead of spinning.
    node->runAction(create<RepeatForever>(note(log, "loop")));
    frames(5);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SequenceTest, SpawnLastsAsLongAsItsLongestPart)
{
    node->runAction(Spawn::create({create<MoveBy>(0.5f, Vec2{10, 0}), create<MoveBy>(1.0f, Vec2{0, 20})}));
    // One second at 60 frames a second; the shorter move has long ended and keeps its full offset.
    EXPECT_EQ(framesToFinish(), 60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 20);
}

} // namespace
