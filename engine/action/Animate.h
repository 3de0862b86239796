#pragma once

#include "action/Action.h"
#include "core/Ptr.h"
#include "scene/Animation.h"

namespace engine {

// Shows an animation's frames in turn on a sprite, each for the animation's delay, over all its loops. Frames
// that were missing were left out of the animation; an animation of no frames changes nothing. At the end the
// sprite keeps the last frame, or gets back the one it had when the animation asks for that.
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);

    bool init(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;

private:
    Ptr<Animation> animation_;
    Ptr<SpriteFrame> originalFrame_;
    long shown_ = -1;
};

} // namespace engine
