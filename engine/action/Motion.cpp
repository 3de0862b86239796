/*
 * Moves, scales and turns a node by evaluating a path at the progress given to update(). What
 * depends on the node is read in startWithTarget(), so one action can run again from wherever the
 * node then stands. Moves and jumps share MoveBy's update and differ in offsetAt(), while scaling
 * and turning write start plus change times progress, overwriting what others set meanwhile.
 */
#include "action/Motion.h"

#include "scene/Node.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
} // namespace

bool MoveBy::init(float seconds, Vec2 delta)
{
    delta_ = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both are set alike, so that the first update sees no outside movement.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float progress)
{
    if (!target_)
        return;
    // Whatever moved the node since the last step (another move, the game) shifts the path along.
    start_ += target_->getPosition() - previous_;
    // For a move by (10, 0) from (0, 0), half-way sets (5, 0). If the game then pushes the node to
    // (5, 3), start_ becomes (0, 3) and the run ends at (10, 3).
    previous_ = start_ + offsetAt(progress);
    target_->setPosition(previous_);
}

FiniteTimeAction* MoveBy::reverse() const { return create<MoveBy>(duration_, -delta_); }

bool MoveTo::init(float seconds, Vec2 position)
{
    end_ = position;
    return MoveBy::init(seconds, {});
}

void MoveTo::startWithTarget(Node* target)
{
    // Sets start_, from which the offset is worked out; the delta given at init is just a
    // placeholder.
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

bool JumpBy::init(float seconds, Vec2 delta, float height, unsigned jumps)
{
    height_ = height;
    jumps_ = jumps;
    return MoveBy::init(seconds, delta);
}

Vec2 JumpBy::offsetAt(float progress) const
{
    // Each hop is a parabola over its share of the run, peaking at the height half-way.
    float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
    // The factor 4 makes hop * (1 - hop) peak at 1. With two jumps of height 40, progress 0.25
    // gives hop 0.5 and lift 40; at progress 1 hop wraps to 0, so the node lands exactly on its
    // offset.
    float lift = height_ * 4 * hop * (1 - hop);
    return {delta_.x * progress, delta_.y * progress + lift};
}

// The height keeps its sign, so the way back hops to the same side as the way out.
FiniteTimeAction* JumpBy::reverse() const { return create<JumpBy>(duration_, -delta_, height_, jumps_); }

bool JumpTo::init(float seconds, Vec2 position, float height, unsigned jumps)
{
    end_ = position;
    return JumpBy::init(seconds, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY)
{
    end_ = {scaleX, scaleY};
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
    change_ = end_ - start_;
}

void ScaleTo::update(float progress)
{
    if (!target_)
        return;
    target_->setScaleX(start_.x + change_.x * progress);
    target_->setScaleY(start_.y + change_.y * progress);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) { return ScaleTo::init(seconds, factorX, factorY); }

void ScaleBy::startWithTarget(Node* target)
{
    // Skips ScaleTo's start, because end_ holds factors here and not a scale. From scale 2 with
    // factor 3 the change is 4, so the inherited update ends at 6.
    ActionInterval::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
    change_ = {start_.x * end_.x - start_.x, start_.y * end_.y - start_.y};
}

FiniteTimeAction* ScaleBy::reverse() const
{
    // A factor of 0 has no inverse, so such a scaling cannot be undone.
    if (end_.x == 0 || end_.y == 0)
        return nullptr;
    return create<ScaleBy>(duration_, 1 / end_.x, 1 / end_.y);
}

bool RotateTo::init(float seconds, float degrees)
{
    end_ = degrees;
    return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // From 350 to 10 degrees the plain change is -340, which becomes 20; start_ is then moved to
    // -10, and the turn ends at 10 rather than 370.
    start_ = std::fmod(target->getRotation(), kFullTurn);
    change_ = end_ - start_;
    if (change_ > kHalfTurn)
        change_ -= kFullTurn;
    if (change_ < -kHalfTurn)
        change_ += kFullTurn;
    // Start at the angle equal to the present one from which the short way ends exactly at the one asked for.
    start_ = end_ - change_;
}

void RotateTo::update(float progress)
{
    if (target_)
        target_->setRotation(start_ + change_ * progress);
}

bool RotateBy::init(float seconds, float degrees)
{
    // Not reduced to the short way: 720 makes two full turns.
    change_ = degrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress)
{
    if (target_)
        target_->setRotation(start_ + change_ * progress);
}

FiniteTimeAction* RotateBy::reverse() const { return create<RotateBy>(duration_, -change_); }

} // namespace engine
