/*
 * Checks when timers and actions run on nodes, and that call-backs may remove the nodes they run
 * on. Ticker notes the simulated time of each run, so the tests can compare it with the moment of
 * scheduling to within a frame or less. Time moves on just when a test steps the director, and a
 * node's timers and actions take part in it while the node is in the running scene. The removal
 * tests watch nodes through weak links, because the nodes are gone by the time the results are
 * checked.
 */
#include "Stage.h"

#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Motion.h"
#include "core/Scheduler.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Ticker : public Node
{
public:
    virtual void tick(float) { firedAt.push_back(clock::nowMs()); }
    int ticks() const { return static_cast<int>(firedAt.size()); }

    std::vector<std::int64_t> firedAt;
};

// Calls the base as well, so ticks() still counts each run while loud shows that the override was
// the one called.
class LoudTicker : public Ticker
{
public:
    void tick(float dt) override
    {
        Ticker::tick(dt);
        ++loud;
    }
    int loud = 0;
};

using TimersTest = StageTest;

TEST_F(TimersTest, TimersAndActionsWaitUntilTheNodeEnters)
{
    Ptr<Ticker> node = create<Ticker>();
    node->schedule(&Ticker::tick, 0.25f);
    node->runAction(create<MoveBy>(0.5f, Vec2{50, 0}));
    seconds(1);
    EXPECT_EQ(node->ticks(), 0);
    EXPECT_EQ(node->getPositionX(), 0);

    stage->addChild(node);
    // Half a second gives two runs of the 0.25 timer and the whole move. The second spent outside
    // the scene counts for neither.
    seconds(0.5f);
    EXPECT_EQ(node->ticks(), 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

TEST_F(TimersTest, TimersAndActionsWaitUnderAPushedSceneAndGoOnAfterThePop)
{
    Ptr<Ticker> node = create<Ticker>();
    stage->addChild(node);
    node->schedule(&Ticker::tick, 0.1f);
    node->runAction(create<MoveBy>(1.0f, Vec2{60, 0}));
    seconds(0.5f);

    director().pushScene(create<Scene>());
    frames(1);
    // Read after the frame that made the change, so that whatever still ran in that frame is not
    // taken for progress under the cover.
    int ticks = node->ticks();
    float x = node->getPositionX();
    EXPECT_FALSE(node->isRunning());
    seconds(3);
    EXPECT_EQ(node->ticks(), ticks);
    EXPECT_EQ(node->getPositionX(), x);

    director().popScene();
    frames(1);
    EXPECT_TRUE(node->isRunning());
    // More than the move has left, so it ends exactly on 60.
    seconds(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_GE(node->ticks(), ticks + 9);
}

TEST_F(TimersTest, AnOverriddenVirtualIsOneTimerWhicheverClassNamesIt)
{
    Ptr<LoudTicker> node = create<LoudTicker>();
    stage->addChild(node);
    // The check is on the difference, so timers that were there before do not matter.
    std::size_t before = Scheduler::shared().timerCount();

    node->schedule(&LoudTicker::tick, 0.1f);
    // Names the same virtual through the base class, so it must find the timer made above instead
    // of adding a second one.
    node->schedule(&Ticker::tick, 0.1f);
    EXPECT_EQ(Scheduler::shared().timerCount(), before + 1);
    EXPECT_TRUE(node->isScheduled(&Ticker::tick));

    seconds(0.1f);
    EXPECT_EQ(node->loud, 1); // the override runs, once

    // Taken off through the base's name although it was first scheduled through the derived one.
    node->unschedule(&Ticker::tick);
    EXPECT_FALSE(node->isScheduled(&LoudTicker::tick));
    seconds(1);
    EXPECT_EQ(node->loud, 1);
}

TEST_F(TimersTest, SchedulingAPendingTimerKeepsItsWaitAndTakesTheNewDelay)
{
    struct Case
    {
        // All in seconds; firesAt counts from the first ask. It is the new delay, or the frame
        // after the second ask if that delay has already run out. In the third case that means
        // 2.0, not 0.5 + 2.0.
        float firstDelay, waited, newDelay, firesAt;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 1.0f, 1.0f},   // asking again changes nothing: it still comes a second after the first ask
        {1.0f, 0.5f, 0.75f, 0.75f}, // a shorter delay counts from the first ask
        {1.0f, 0.5f, 2.0f, 2.0f},
        {1.0f, 0.5f, 0.25f, 0.5f + kFrame}, // already overdue: the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newDelay);
        Ptr<Ticker> node = create<Ticker>();
        stage->addChild(node);
        std::int64_t start = clock::nowMs();
        node->scheduleOnce(&Ticker::tick, c.firstDelay);
        seconds(c.waited);
        node->scheduleOnce(&Ticker::tick, c.newDelay);
        seconds(3);
        ASSERT_EQ(node->ticks(), 1);
        // Half a frame of tolerance pins the run to one particular frame.
        EXPECT_NEAR((node->firedAt[0] - start) / 1000.0, c.firesAt, kFrame / 2);
        node->removeFromParent();
    }
}

TEST_F(TimersTest, ATimerRunsItsDelayThenItsRepeatsAlsoWithinOneLongStep)
{
    Ptr<Ticker> stepped = create<Ticker>();
    Ptr<Ticker> leaped = create<Ticker>();
    stage->addChild(stepped);
    stage->addChild(leaped);
    std::int64_t start = clock::nowMs();
    // An interval of 0.1, two repeats and a first delay of 0.5: the repeats come on top of the
    // first run, so there are three runs in all.
    stepped->schedule(&Ticker::tick, 0.1f, 2, 0.5f);
    leaped->schedule(&Ticker::tick, 0.1f, 2, 0.5f);

    // One step of two seconds for both: it covers every run.
    director().stepLogic(2.0f);
    EXPECT_EQ(leaped->ticks(), 3);
    EXPECT_FALSE(leaped->isScheduled(&Ticker::tick));
    // This node ran in the long step too, so its record is cleared before the timer is scheduled
    // again.
    stepped->firedAt.clear();

    // Frame by frame: at 0.5, 0.6 and 0.7 seconds after scheduling.
    start = clock::nowMs();
    stepped->schedule(&Ticker::tick, 0.1f, 2, 0.5f);
    seconds(2);
    ASSERT_EQ(stepped->ticks(), 3);
    const double expected[] = {0.5, 0.6, 0.7};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((stepped->firedAt[i] - start) / 1000.0, expected[i], kFrame / 2);
}

TEST_F(TimersTest, PausedActionsLeaveTimersRunning)
{
    Ptr<Ticker> node = create<Ticker>();
    stage->addChild(node);
    node->schedule(&Ticker::tick, 0.1f);
    node->runAction(create<MoveBy>(1.0f, Vec2{60, 0}));
    node->pauseActions();
    // An action run while the actions are paused waits with them.
    node->runAction(create<MoveBy>(1.0f, Vec2{0, 30}));
    seconds(0.5f);
    // Five intervals of 0.1 fit into the half second, while the position has not moved at all.
    EXPECT_EQ(node->ticks(), 5);
    EXPECT_EQ(node->getPosition(), Vec2());

    node->resumeActions();
    seconds(1);
    // Both moves had their full second left and ran side by side, each adding its own part.
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_FLOAT_EQ(node->getPositionY(), 30);
}

// Removes a victim and then itself from its timer, and notes whether both stay valid for the rest of the frame.
class Remover : public Node
{
public:
    void strike(float)
    {
        // Taken before the removals. The last line of this method still reads a member after the
        // node has left its parent, so it relies on the node living to the end of the frame.
        Weak<Node> self = this;
        Weak<Node> other = victim;
        victim->removeFromParent();
        removeFromParent();
        *validAfterRemoval = self && other;
    }

    Node* victim = nullptr;
    // Points at a variable of the test, because the remover is destroyed before the result is
    // read.
    bool* validAfterRemoval = nullptr;
};

class CountingNode : public Node
{
public:
    void tick(float) { ++*count; }
    int* count = nullptr;
};

TEST_F(TimersTest, ACallBackMayRemoveItsOwnNodeAndAnotherWhichStayValidToTheFrameEnd)
{
    bool valid = false;
    int victimTicks = 0;
    // Plain pointers on purpose: a Ptr held by the test would keep the nodes alive and the links
    // below would not go null.
    auto* remover = create<Remover>();
    auto* victim = create<CountingNode>();
    stage->addChild(remover);
    stage->addChild(victim);
    remover->victim = victim;
    remover->validAfterRemoval = &valid;
    victim->count = &victimTicks;
    // Both due in the same tick, the remover's first: the victim's must not run once it is removed.
    remover->schedule(&Remover::strike, 0.5f);
    victim->schedule(&CountingNode::tick, 0.5f);
    Weak<Node> removerLink = remover;
    Weak<Node> victimLink = victim;

    seconds(0.5f);
    EXPECT_TRUE(valid);
    EXPECT_EQ(victimTicks, 0);
    EXPECT_FALSE(removerLink);
    EXPECT_FALSE(victimLink);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
}

TEST_F(TimersTest, AnActionCallBackMayRemoveItsNodeAndNothingAfterItFires)
{
    auto* node = create<Node>();
    stage->addChild(node);
    Weak<Node> link = node;
    bool validInside = false;
    int after = 0;
    // The second call-back follows straight after the first, so it shows whether the sequence goes
    // on once its node has been removed.
    node->runAction(Sequence::create({
        create<CallbackAction>([&](Node* self) {
            self->removeFromParent();
            // The node has left its parent here, but must still exist while its own call-back
            // runs.
            validInside = link.get() == self;
        }),
        create<CallbackAction>([&] { ++after; }),
    }));
    frames(2);
    EXPECT_TRUE(validInside);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(link);
}

TEST_F(TimersTest, LettingGoOfACallBackThatHoldsTheLastReferenceToANodeIsSafe)
{
    Ptr<Node> keeper = create<Node>();
    stage->addChild(keeper);
    Ptr<Ticker> held = create<Ticker>();
    stage->addChild(held);
    held->schedule(&Ticker::tick, 0.0f);
    Weak<Node> heldLink = held.get();
    // The function timer holds the node; the node's parent lets go of it first.
    Scheduler::shared().schedule(
        keeper, "hold", [hold = held](float) {}, 0, Node::kRepeatForever, 0, false);
    held->removeFromParent(false); // timers kept: its destructor must unschedule them
    // Now the function stored under "hold" owns the node, which is why it is still alive a frame
    // later.
    held = nullptr;
    frames(1);
    ASSERT_TRUE(heldLink);

    // Dropping the function destroys the node, whose own timer then has to go as well, so one
    // removal from the scheduler leads to another.
    Scheduler::shared().unschedule(keeper.get(), "hold");
    frames(2);
    EXPECT_FALSE(heldLink);
    EXPECT_FALSE(Scheduler::shared().isScheduled(keeper.get(), "hold"));
}

} // namespace

namespace {

// Asks for a one-shot timer from its per-frame update, as a unit healing in its base does.
class SelfTimingNode : public Ticker
{
public:
    void update(float) override
    {
        // The tick count keeps it to one shot; without it the next update would ask again as soon
        // as the timer had fired.
        if (!isScheduled(&Ticker::tick) && ticks() == 0)
            scheduleOnce(&Ticker::tick, 1.0f);
    }
};

} // namespace

TEST_F(TimersTest, ATimerAskedForFromAnUpdateFiresAfterItsDelay)
{
    auto* node = create<SelfTimingNode>();
    stage->addChild(node);
    node->scheduleUpdate();
    frames(50);
    EXPECT_EQ(node->ticks(), 0);
    // 50 frames are 0.83 seconds and 70 are 1.17, so the run must fall between the two checks.
    frames(20);
    ASSERT_EQ(node->ticks(), 1);
    // The clock began at 0 in SetUp, which took a step of its own before the node was added, hence
    // the two frames of tolerance.
    EXPECT_NEAR(static_cast<double>(node->firedAt[0]), 1000.0, 2 * 1000.0 / 60);
}
