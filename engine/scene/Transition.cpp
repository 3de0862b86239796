/*
 * Runs the change between two scenes as a scene of its own. The director supplies the outgoing
 * scene through setOutScene; onEnter then starts the incoming scene and the clock, update adds up
 * time, and finish asks the director for the replacement. Leaving the transition, early or on
 * time, ends the outgoing scene in onExit. The fade derives its picture from the same progress
 * value.
 */
#include "scene/Transition.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A fade covers the screen fully at half-way.
constexpr float kFadeTurn = 0.5f;
constexpr float kOpaque = 255;
} // namespace

bool TransitionScene::init(float seconds, Scene* incoming)
{
    ENGINE_ASSERT(incoming != nullptr, "transition to null");
    if (!incoming || !std::isfinite(seconds) || !Scene::init())
        return false;
    in_ = incoming;
    duration_ = std::max(0.0f, seconds);
    return true;
}

float TransitionScene::getProgress() const
{
    // A duration of practically zero counts as complete, which also avoids dividing by zero.
    return duration_ > Scheduler::kTimeSlack ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
}

void TransitionScene::setOutScene(Scene* outgoing, bool cleanupOutgoing)
{
    out_ = outgoing;
    cleanupOut_ = cleanupOutgoing;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    if (out_)
        out_->onExitTransitionDidStart();
    in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    if (out_) {
        // The local reference keeps the scene alive through onExit and cleanup, after the member
        // has let go of it.
        Ptr<Scene> outgoing = out_;
        out_ = nullptr;
        outgoing->onExit();
        if (cleanupOut_)
            outgoing->cleanup();
    }
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::update(float dt)
{
    elapsed_ += dt;
    if (elapsed_ >= duration_ - Scheduler::kTimeSlack)
        finish();
}

void TransitionScene::finish()
{
    if (finished_)
        return;
    // Set before the director is called, so a repeated call does nothing.
    finished_ = true;
    unscheduleUpdate();
    // A change that someone else asked for meanwhile wins; the director then cuts this one short.
    if (!Director::shared().isSceneChanging())
        Director::shared().replaceScene(in_);
}

bool TransitionFade::init(float seconds, Scene* incoming, Color3B color)
{
    color_ = color;
    return TransitionScene::init(seconds, incoming);
}

float TransitionFade::getCover() const
{
    float progress = getProgress();
    // Rises to 1 at half-way and falls again: progress 0.25 and 0.75 both give 0.5.
    return progress < kFadeTurn ? progress / kFadeTurn : (1 - progress) / (1 - kFadeTurn);
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentTransform)
{
    Scene* shown = getProgress() < kFadeTurn ? out_.get() : in_.get();
    if (shown)
        shown->visit(renderer, parentTransform);
    // The cover, premultiplied, over the whole window.
    float alpha = getCover();
    // Premultiplied colour scales with the cover: a channel of 200 at cover 0.5 becomes 100.
    auto channel = [alpha](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * alpha)); };
    Color4B fill{channel(color_.r), channel(color_.g), channel(color_.b),
                 static_cast<std::uint8_t>(std::lround(kOpaque * alpha))};
    Size size = getContentSize();
    auto corner = [&](float x, float y) { return Vertex{parentTransform.apply({x, y}), fill, 0, 0}; };
    Quad cover{corner(0, 0), corner(size.width, 0), corner(0, size.height), corner(size.width, size.height)};
    renderer.drawQuad(nullptr, cover, blend::kPremultiplied);
}

} // namespace engine
