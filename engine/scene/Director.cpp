#include "scene/Director.h"

#include "action/ActionManager.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/Scheduler.h"
#include "render/Renderer.h"
#include "scene/Transition.h"

#include <algorithm>

namespace engine {

namespace {
// After a stall at most this many frames are caught up (enough for a display of 15 Hz); the rest of the lost
// time is dropped.
constexpr int kMaxCatchUpSteps = 4;
// Wall time this close to a whole frame counts as one, so that a display at exactly 60 Hz steps once a frame.
constexpr double kFrameSlack = 1e-4;
} // namespace

Director& Director::shared()
{
    static Director director;
    return director;
}

void Director::runWithScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "runWithScene of null");
    ENGINE_ASSERT(!running_, "a scene is already running");
    if (!scene)
        return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    sendCleanup_ = true;
    stack_.back() = scene;
    next_ = scene;
}

void Director::pushScene(Scene* scene)
{
    if (!scene)
        return;
    sendCleanup_ = false;
    stack_.emplace_back(scene);
    next_ = scene;
}

void Director::popScene()
{
    if (stack_.empty())
        return;
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanup_ = true;
    next_ = stack_.back();
}

void Director::popToRootScene()
{
    if (stack_.size() <= 1) {
        popScene();
        return;
    }
    while (stack_.size() > 1) {
        Ptr<Scene> top = stack_.back();
        stack_.pop_back();
        // Covered scenes exited when they were covered; the running one exits in the change.
        if (top != running_)
            top->cleanup();
    }
    sendCleanup_ = true;
    next_ = stack_.back();
}

bool Director::isInTransition() const
{
    return (running_ && running_->isTransition()) || (next_ && next_->isTransition());
}

void Director::startAnimation()
{
    if (!animating_) {
        resync_ = true;
        needsRedraw_ = true;
    }
    animating_ = true;
}

void Director::settleTransition()
{
    auto* transition = dynamic_cast<TransitionScene*>(running_.get());
    if (!transition)
        return;
    Ptr<Scene> keep = running_;
    Ptr<Scene> incoming = transition->getInScene();
    std::replace(stack_.begin(), stack_.end(), keep, incoming);
    transition->onExitTransitionDidStart();
    transition->onExit();
    transition->cleanup();
    running_ = incoming;
}

void Director::setNextScene()
{
    Ptr<Scene> next = next_;
    next_ = nullptr;
    if (next == running_)
        return;
    // A transition that is not ending into `next` is cut short first.
    auto* ending = dynamic_cast<TransitionScene*>(running_.get());
    if (ending && ending->getInScene() != next.get()) {
        settleTransition();
        ending = nullptr;
        if (next == running_)
            return;
    }
    if (auto* starting = dynamic_cast<TransitionScene*>(next.get())) {
        // The transition exits the scene being left at its end, not now.
        starting->setOutScene(running_, sendCleanup_);
    } else if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (sendCleanup_)
            running_->cleanup();
    }
    running_ = next;
    needsRedraw_ = true;
    // The scene that a transition ends into has entered already, when the transition began.
    if (!ending) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::stepLogic(float dt)
{
    if (!paused_) {
        clock::advance(dt);
        ActionManager::shared().update(dt);
        Scheduler::shared().tick(dt);
    }
    // A scene change asked for during this frame (or before the first) takes effect here.
    while (next_)
        setNextScene();
    ++frames_;
    seconds_ += dt;
    finishFrame();
}

void Director::finishFrame()
{
    // Letting go of one thing may destroy others, which end more runs and timers: repeat until nothing is left.
    bool more = true;
    while (more) {
        more = ActionManager::shared().collect();
        more = Scheduler::shared().collect() || more;
        more = ReleasePool::shared().size() > 0 || more;
        ReleasePool::shared().drain();
    }
}

void Director::drawScene()
{
    if (!renderer_ || renderer_->isNull())
        return;
    renderer_->beginFrame(clearColor_);
    if (running_)
        running_->visit(*renderer_, Affine{});
    renderer_->endFrame();
    ReleasePool::shared().drain();
}

int Director::mainLoop(double elapsedSeconds)
{
    if (!animating_)
        return 0;
    // The first frame after the loop restarts counts as one frame, whatever time went by in the background.
    if (resync_) {
        resync_ = false;
        accumulator_ = 0;
        elapsedSeconds = kFrameSeconds;
    }
    accumulator_ += std::max(0.0, elapsedSeconds);
    // Asked before the steps as well as after, so that the frame in which the last action ends is drawn.
    bool changing = isPictureChanging();
    int steps = 0;
    while (accumulator_ + kFrameSlack >= kFrameSeconds && steps < kMaxCatchUpSteps) {
        stepLogic(kFrameSeconds);
        accumulator_ = std::max(0.0, accumulator_ - kFrameSeconds);
        ++steps;
    }
    if (accumulator_ >= kFrameSeconds)
        accumulator_ = 0;
    while (next_)
        setNextScene();
    drewLastFrame_ = changing || needsRedraw_ || isPictureChanging();
    if (drewLastFrame_) {
        needsRedraw_ = false;
        drawScene();
    }
    return steps;
}

bool Director::isPictureChanging() const
{
    if (displayStats_ || isInTransition())
        return true;
    return !paused_ && (ActionManager::shared().hasActiveActions() || Scheduler::shared().hasActiveWork());
}

void Director::reset()
{
    next_ = nullptr;
    settleTransition();
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    for (auto& scene : stack_)
        if (scene != running_)
            scene->cleanup();
    running_ = nullptr;
    stack_.clear();
    finishFrame();
    ending_ = false;
    paused_ = false;
    animating_ = true;
    resync_ = false;
    accumulator_ = 0;
    needsRedraw_ = true;
    drewLastFrame_ = false;
}

} // namespace engine
