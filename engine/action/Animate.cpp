#include "action/Animate.h"

#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) { return engine::create<Animate>(animation); }

bool Animate::init(Animation* animation)
{
    animation_ = animation ? animation : engine::create<Animation>();
    return initWithDuration(animation_->getDuration() * float(animation_->getLoops()));
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::stop()
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_->getRestoreOriginalFrame() && originalFrame_)
        sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

// Frame k of the whole run (loops laid end to end) shows from k delays on.
void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty())
        return;
    long units = long(frames.size()) * long(std::max(1u, animation_->getLoops()));
    long unit = std::min(long(std::floor(progress * float(units))), units - 1);
    if (unit == shown_)
        return;
    shown_ = unit;
    sprite->setSpriteFrame(frames[std::size_t(unit) % frames.size()].get());
}

FiniteTimeAction* Animate::reverse() const
{
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back(it->get());
    auto* backwards = engine::create<Animation>(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return engine::create<Animate>(backwards);
}

} // namespace engine
