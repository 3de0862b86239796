/*
 * Lets random call-backs loose on a scene and checks that the count of live objects comes back to
 * where it began. Each unit gets a timer, a per-frame update and a random action, and these lead
 * into strike(), which makes one random move that may add more units, actions or scenes. The units
 * find the current Chaos through g_chaos, so that pointer must be set for as long as units are
 * stepped. Each round seeds the random numbers afresh and ends by resetting the director.
 */
#include "Stage.h"

#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "scene/Transition.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

// Nodes whose timers, updates and action call-backs do random harm to themselves and to each other: remove,
// stop, restart, reschedule, pause, and change scenes. Run under the sanitizers, it shows that no call-back can
// pull the engine's lists out from under it; at the end nothing is left alive.
class Chaos
{
public:
    // Gives 0 to n - 1; n must not be zero, since it is the divisor.
    int pick(int n) { return engine::rand() % n; }

    Node* anyNode()
    {
        // Entries of dead nodes stay in the list, so a pick can come up empty. After four such
        // picks the result is null, which strike() has to handle.
        Node* found = nullptr;
        for (int tries = 0; tries < 4 && !found && !nodes_.empty(); ++tries)
            found = nodes_[static_cast<std::size_t>(pick(static_cast<int>(nodes_.size())))].get();
        return found;
    }

    FiniteTimeAction* action(int depth);
    void strike(Node* self);
    Node* spawnUnit(Node* parent);

private:
    // Weak, so that the list itself keeps no unit alive.
    std::vector<Weak<Node>> nodes_;
    // One action object handed to node after node, even if it is still running on an earlier one.
    Ptr<Action> prepared_;
};

Chaos* g_chaos = nullptr;

class Unit : public Node
{
public:
    void update(float) override
    {
        if (g_chaos->pick(100) == 0)
            g_chaos->strike(this);
    }
    void strike(float) { g_chaos->strike(this); }
    void sometimes(float)
    {
        if (g_chaos->pick(3) == 0)
            g_chaos->strike(this);
    }
};

FiniteTimeAction* Chaos::action(int depth)
{
    // Sixtieths of a second from least to least + most - 1: frames(20, -5) gives -5/60 to 14/60,
    // so zero and negative lengths are tried too.
    auto frames = [this](int most, int least = 0) { return static_cast<float>(pick(most) + least) / 60; };
    // The table holds functions, so just the picked action is built; building them all here would
    // recurse without end.
    const std::function<FiniteTimeAction*()> makers[] = {
        [&] {
            return create<MoveBy>(frames(30), Vec2{1, 1});
        },
        [&] {
            return create<JumpBy>(frames(30), Vec2{3, 0}, 5, 2);
        },
        [&] { return create<FadeOut>(frames(10)); },
        [&] { return create<DelayTime>(frames(20, -5)); },
        [&] { return create<CallbackAction>([this](Node* node) { strike(node); }); },
        [&] {
            return Sequence::create({action(depth + 1), action(depth + 1), action(depth + 1)});
        },
        [&] {
            return Spawn::create({action(depth + 1), action(depth + 1)});
        },
        [&] { return create<Repeat>(action(depth + 1), pick(4)); },
        [&] { return create<EaseIn>(action(depth + 1), 2.0f); },
    };
    constexpr int kPlainMakers = 5; // the first ones nest nothing
    // Nesting is allowed at depths 0 to 2, so the actions at depth 3 are plain ones and the
    // recursion stops there.
    return makers[pick(depth > 2 ? kPlainMakers : static_cast<int>(std::size(makers)))]();
}

Node* Chaos::spawnUnit(Node* parent)
{
    auto* unit = create<Unit>();
    nodes_.emplace_back(unit);
    parent->addChild(unit);
    unit->schedule(&Unit::strike, static_cast<float>(pick(30)) / 60);
    unit->scheduleUpdate(pick(5) - 2);
    unit->runAction(action(0));
    return unit;
}

void Chaos::strike(Node* self)
{
    Node* other = anyNode();
    Director& director = Director::shared();
    const std::function<void()> moves[] = {
        [&] { other->removeFromParent(); },
        [&] { self->removeFromParent(); },
        [&] { other->stopAllActions(); },
        [&] { other->cleanup(); },
        [&] { self->runAction(action(0)); },
        [&] { other->runAction(create<RepeatForever>(action(1))); },
        [&] {
            if (!prepared_)
                prepared_ = action(0);
            self->runAction(prepared_);
        },
        [&] { spawnUnit(other->getParent() ? other : self); },
        [&] { other->unschedule(&Unit::strike); },
        [&] { self->schedule(&Unit::sometimes, pick(5) / 60.0f, pick(3), pick(10) / 60.0f); },
        [&] { other->pauseActions(); },
        [&] { other->resumeActions(); },
        [&] {
            // The unit is added before the scene is shown, so its timer and action are already
            // waiting when the scene enters.
            Scene* scene = create<Scene>();
            spawnUnit(scene);
            if (pick(2))
                director.replaceScene(create<TransitionFade>(pick(30) / 60.0f, scene));
            else
                director.pushScene(scene);
        },
        [&] {
            if (director.getSceneCount() > 1)
                director.popScene();
        },
    };
    // The bounds below follow the order of the table: 0 to 3 remove, stop or clean up, 12 and 13
    // change scenes. A move inserted in between shifts them.
    std::size_t move = static_cast<std::size_t>(pick(static_cast<int>(std::size(moves))));
    // The harshest moves are rarer, so that the crowd lives long enough to be interesting.
    bool harsh = move <= 3 || move >= 12;
    // Six of the 14 moves are harsh and go ahead one time in four, about 11% of strikes. The null
    // test must come before the call, as many moves use other unchecked.
    if ((harsh && pick(4) != 0) || !other)
        return;
    moves[move]();
}

using ChaosTest = StageTest;

TEST_F(ChaosTest, RandomHarmFromEveryKindOfCallBackLeavesNothingBehind)
{
    // SetUp's stage is counted here but let go in the first round, hence the one less.
    std::size_t before = Object::liveCount() - 1; // the stage
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::srand(seed);
        Chaos chaos;
        g_chaos = &chaos;
        // The first round uses SetUp's stage; later ones need a new one, because each round ends
        // by letting it go.
        if (!stage) {
            stage = create<Scene>();
            director().runWithScene(stage);
        }
        for (int i = 0; i < 60; ++i)
            chaos.spawnUnit(stage);
        for (int frame = 0; frame < 1200; ++frame) {
            director().stepLogic();
            if (Scene* running = director().getRunningScene(); running && running->getChildrenCount() < 5)
                chaos.spawnUnit(running);
        }
        // g_chaos is cleared after the reset, so that any call-back during the teardown still
        // finds it.
        stage = nullptr;
        director().reset();
        g_chaos = nullptr;
    }
    // Objects still waiting in the pool would count as live.
    ReleasePool::shared().drain();
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
