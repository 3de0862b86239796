/*
 * Moves a node's opacity in a straight line between two values settled when the run starts; the
 * fades in and out replace the starting value that FadeTo reads from the node.
 */
#include "action/Fade.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool FadeTo::init(float seconds, std::uint8_t opacity)
{
    to_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (!target_)
        return;
    // Clamped before the narrowing cast, in case progress lies outside 0 to 1. Half-way from 0 to
    // 255 is 127.5, which rounds to 128.
    float opacity = std::clamp(from_ + (to_ - from_) * progress, 0.0f, 255.0f);
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

void FadeIn::startWithTarget(Node* target)
{
    // Must come first: it sets from_ to the node's present opacity, which is then overridden.
    FadeTo::startWithTarget(target);
    from_ = 0;
}

FiniteTimeAction* FadeIn::reverse() const { return create<FadeOut>(duration_); }

void FadeOut::startWithTarget(Node* target)
{
    FadeTo::startWithTarget(target);
    from_ = FadeIn::kOpaque;
}

FiniteTimeAction* FadeOut::reverse() const { return create<FadeIn>(duration_); }

} // namespace engine
