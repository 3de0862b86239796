#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"

namespace engine {

// A scene that stands in for the change from one scene to the next over a duration in seconds. The incoming
// scene enters when the transition starts, so its timers and actions run from the first frame of it; the
// outgoing scene runs on until the end, when it exits and is let go. The director holds touches back
// meanwhile (`Director::isInTransition`).
class TransitionScene : public Scene
{
public:
    bool init(float seconds, Scene* incoming);

    bool isTransition() const override { return true; }
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Time through the transition, 0 to 1.
    float getProgress() const;

    // The director hands over the scene being left, and whether it ends for good (a replace, not a push).
    void setOutScene(Scene* outgoing, bool cleanupOutgoing);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    // Asks the director to put the incoming scene in the transition's place.
    void finish();

    Ptr<Scene> in_;
    Ptr<Scene> out_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool cleanupOut_ = true;
    bool finished_ = false;
};

// Fades the outgoing scene into a colour over the first half, then the incoming scene out of it.
class TransitionFade : public TransitionScene
{
public:
    bool init(float seconds, Scene* incoming, Color3B color = {0, 0, 0});

    // The colour's cover, 0 (none) to 1 (all), at the present progress.
    float getCover() const;
    Color3B getFadeColor() const { return color_; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    Color3B color_;
};

} // namespace engine
