#include "scene/Director.h"

#include "action/ActionManager.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/Scheduler.h"
#include "render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
// After a stall at most this many frames are caught up; the rest of the lost time is dropped.
constexpr int kMaxCatchUpSteps = 2;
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
        if (top != running_) {
            top->onExitTransitionDidStart();
            top->onExit();
            top->cleanup();
        }
    }
    sendCleanup_ = true;
    next_ = stack_.back();
}

bool Director::isInTransition() const
{
    return (running_ && running_->isTransition()) || (next_ && next_->isTransition());
}

void Director::setNextScene()
{
    Ptr<Scene> next = next_;
    next_ = nullptr;
    bool runningIsTransition = running_ && running_->isTransition();
    bool nextIsTransition = next->isTransition();
    if (!nextIsTransition && running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (sendCleanup_)
            running_->cleanup();
    }
    running_ = next;
    if (!runningIsTransition) {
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
    ReleasePool::shared().drain();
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
    accumulator_ += std::max(0.0, elapsedSeconds);
    int steps = 0;
    while (accumulator_ >= kFrameSeconds && steps < kMaxCatchUpSteps) {
        stepLogic(kFrameSeconds);
        accumulator_ -= kFrameSeconds;
        ++steps;
    }
    if (accumulator_ >= kFrameSeconds)
        accumulator_ = 0;
    if (next_)
        while (next_)
            setNextScene();
    drawScene();
    return steps;
}

void Director::reset()
{
    next_ = nullptr;
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    for (auto& scene : stack_) {
        if (scene != running_) {
            scene->cleanup();
        }
    }
    running_ = nullptr;
    stack_.clear();
    ReleasePool::shared().drain();
    ending_ = false;
    paused_ = false;
    animating_ = true;
    accumulator_ = 0;
}

} // namespace engine
