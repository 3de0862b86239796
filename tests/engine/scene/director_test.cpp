/*
 * Checks how the director changes scenes, paces its steps and decides whether to draw. HookScene
 * counts its enter, settle, exit and cleanup hooks and notes the simulated time of its timer runs,
 * and the tests compare those counts around replace, push and pop. A scene change is asked for
 * first and takes effect in a later step, so the tests step a frame before they look. The last
 * three tests go through mainLoop(), which turns real elapsed time into fixed logic steps, instead
 * of stepping the logic directly.
 */
#include "Stage.h"

#include "action/Motion.h"
#include "core/Scheduler.h"
#include "scene/Transition.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that counts its hooks.
class HookScene : public Scene
{
public:
    void onEnter() override
    {
        Scene::onEnter();
        ++entered;
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        ++settled;
    }
    void onExit() override
    {
        Scene::onExit();
        ++exited;
    }
    void cleanup() override
    {
        Scene::cleanup();
        ++cleaned;
    }
    void tick(float) { firedAt.push_back(clock::nowMs()); }

    // Entered and exited match once a scene is off the screen. A scene covered by a push is exited
    // but not cleaned; one that is replaced or popped is cleaned once.
    int entered = 0, settled = 0, exited = 0, cleaned = 0;
    std::vector<std::int64_t> firedAt;
};

class DirectorTest : public StageTest
{
protected:
    // Does not call the base SetUp, so the inherited stage stays null and first is the root scene.
    void SetUp() override
    {
        clock::useSimulated(0);
        director().reset();
        first = create<HookScene>();
        director().runWithScene(first);
        director().stepLogic();
    }
    void TearDown() override
    {
        first = nullptr;
        director().reset();
    }

    Ptr<HookScene> first;
};

TEST_F(DirectorTest, AFadeEntersTheNewSceneAtItsStartAndLetsTheOldOneGoAtItsEnd)
{
    Ptr<HookScene> next = create<HookScene>();
    // Scheduled before the scene is shown: its time counts from the start of the fade.
    next->scheduleOnce(&HookScene::tick, 0.5f);
    director().replaceScene(create<TransitionFade>(1.0f, next));
    // From here the director alone holds the old scene, so the weak link shows when it lets go.
    Weak<HookScene> old = first.get();
    first = nullptr;
    frames(1);
    // Read after the frame in which the change took effect, so that the times below count from the
    // start of the fade.
    std::int64_t fadeStart = clock::nowMs();

    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(next->entered, 1);
    EXPECT_EQ(next->settled, 0);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->isRunning());
    auto* fade = dynamic_cast<TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);

    std::vector<float> cover;
    for (int frame = 1; frame <= 45; ++frame) {
        frames(1);
        // Samples at 0.25, 0.5 and 0.75 seconds of a one-second fade. The cover rises to 1 at the
        // middle and falls again, which gives 0.5, 1 and 0.5.
        if (frame % 15 == 0)
            cover.push_back(fade->getCover());
        EXPECT_TRUE(director().isInTransition()) << frame;
    }
    ASSERT_EQ(next->firedAt.size(), 1u);
    EXPECT_NEAR((next->firedAt[0] - fadeStart) / 1000.0, 0.5, kFrame);
    EXPECT_NEAR(cover[0], 0.5f, 0.05f);
    EXPECT_NEAR(cover[1], 1.0f, 0.05f);
    EXPECT_NEAR(cover[2], 0.5f, 0.05f);

    // The 45 frames above and these 15 make up the whole second.
    seconds(0.25f);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(next->settled, 1);
    EXPECT_FALSE(old); // exited, cleaned up and let go at the end of the fade
}

TEST_F(DirectorTest, PushAndPopBalanceTheHooksAndKeepTheCoveredScenesTimers)
{
    first->schedule(&HookScene::tick, 0.1f);
    Ptr<HookScene> second = create<HookScene>();
    Ptr<HookScene> third = create<HookScene>();
    director().pushScene(second);
    // This frame lets the second scene enter, so that the third one's push has a running scene to
    // exit.
    frames(1);
    director().pushScene(third);
    frames(1);
    EXPECT_EQ(first->exited, 1);
    EXPECT_EQ(second->exited, 1);
    // Counted once the scene is covered, so any later tick would be one that ran under the cover.
    std::size_t ticks = first->firedAt.size();
    seconds(1);
    EXPECT_EQ(first->firedAt.size(), ticks);

    director().popToRootScene();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), first.get());
    EXPECT_EQ(director().getSceneCount(), 1u);
    // One of these was showing and the other was covered when the pop came; both must end balanced
    // and cleaned once.
    for (HookScene* scene : {second.get(), third.get()}) {
        EXPECT_EQ(scene->entered, scene->exited);
        EXPECT_EQ(scene->cleaned, 1);
    }
    // Entered once at the start and again on the way back.
    EXPECT_EQ(first->entered, 2);
    EXPECT_EQ(first->cleaned, 0);
    seconds(1);
    // A second holds ten intervals of 0.1; nine leaves room for one that falls on the edge.
    EXPECT_GE(first->firedAt.size(), ticks + 9); // the covered scene's timer went on
}

TEST_F(DirectorTest, AChangeAskedForDuringAFadeCutsItShort)
{
    Ptr<HookScene> faded = create<HookScene>();
    Ptr<HookScene> last = create<HookScene>();
    director().replaceScene(create<TransitionFade>(1.25f, faded));
    // Still before the middle of the fade, which is at 0.625 seconds, so the old scene has not yet
    // been fully covered.
    seconds(0.5f);
    director().replaceScene(last);
    frames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), last.get());
    EXPECT_EQ(director().getSceneCount(), 1u);
    // The incoming scene entered when the fade began, so cutting the fade must exit and clean it
    // just like the outgoing one.
    for (HookScene* scene : {first.get(), faded.get()}) {
        EXPECT_EQ(scene->entered, 1);
        EXPECT_EQ(scene->exited, 1);
        EXPECT_EQ(scene->cleaned, 1);
    }
    EXPECT_EQ(last->entered, 1);
    // Longer than the 0.75 seconds the fade had left.
    seconds(2);
    EXPECT_EQ(director().getRunningScene(), last.get()); // the cut fade does not come back
}

TEST_F(DirectorTest, TheLoopSteps60TimesASecondWhateverTheDisplayRate)
{
    for (double hz : {30.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        SCOPED_TRACE(hz);
        int steps = 0;
        // Two seconds of display frames should give 120 steps: at 30 Hz each frame takes two, at
        // 240 Hz every fourth takes one. At 59.94 Hz the count is cut to 119 frames, or 1.985
        // seconds, hence the tolerance of one.
        for (int frame = 0; frame < static_cast<int>(hz * 2); ++frame)
            steps += director().mainLoop(1.0 / hz);
        EXPECT_NEAR(steps, 120, 1);
    }
}

TEST_F(DirectorTest, TheLoopDoesNotLeapAfterAStallOrATimeInTheBackground)
{
    director().mainLoop(kFrame);
    // Five seconds would be 300 steps. The loop makes up for four at most and drops the rest, so
    // the next ordinary frame does not go on catching up.
    int afterStall = director().mainLoop(5.0);
    EXPECT_GE(afterStall, 1);
    EXPECT_LE(afterStall, 4);
    EXPECT_LE(director().mainLoop(kFrame), 1);

    director().stopAnimation();
    EXPECT_EQ(director().mainLoop(1.0), 0);
    director().startAnimation();
    // However long the time away, the first frame after the restart makes exactly one step.
    EXPECT_EQ(director().mainLoop(30.0), 1);
}

// An idle scene is drawn once and then left on screen until game time, a scene change or the host moves
// something; the frame in which the last action ends is still drawn.
TEST_F(DirectorTest, AnUnchangedFrameIsNotDrawnAgain)
{
    auto drawn = [] {
        director().mainLoop(kFrame);
        return director().drewLastFrame();
    };
    // SetUp stepped the logic without the main loop, so the scene has not been drawn yet.
    EXPECT_TRUE(drawn()) << "the first frame of a scene";
    EXPECT_FALSE(drawn()) << "nothing runs";

    Ptr<Node> mover = create<Node>();
    first->addChild(mover);
    mover->runAction(create<MoveBy>(2 * kFrame, Vec2{10, 0}));
    // Updated just on drawn frames. The move goes 5, then 10, so skipping the draw of its last
    // step would leave 5 here.
    float lastDrawnX = -1;
    for (int frame = 0; frame < 4; ++frame)
        if (drawn())
            lastDrawnX = mover->getPositionX();
    EXPECT_FLOAT_EQ(lastDrawnX, 10) << "the step in which the move ended was drawn";
    EXPECT_FALSE(drawn());

    director().setNeedsRedraw();
    EXPECT_TRUE(drawn()) << "the host saw input";
    // Three frames long, so that it is still pending when the scene is covered: one frame of game
    // time passes before the push, and none during the pause.
    mover->scheduleOnce(&Node::update, 3 * kFrame);
    EXPECT_TRUE(drawn()) << "a timer is waiting";
    director().pause();
    EXPECT_FALSE(drawn()) << "game time stands still";
    director().resume();
    director().pushScene(create<Scene>());
    EXPECT_TRUE(drawn()) << "a new scene";
    EXPECT_FALSE(drawn()) << "the covered scene's timer waits";
}

} // namespace
