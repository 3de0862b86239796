#pragma once

#include "action/Action.h"
#include "core/Geometry.h"

namespace engine {

// Moves its node by an offset over its duration. Several moves on one node add up, and so do moves made by
// hand meanwhile: each step applies the change since the last step, not a position taken at the start.
class MoveBy : public ActionInterval
{
public:
    bool init(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;

protected:
    // The offset at progress t; a jump adds its arcs.
    virtual Vec2 offsetAt(float progress) const { return delta_ * progress; }

    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves its node to a point: the offset is taken when the run starts, and then it adds up like a MoveBy.
class MoveTo : public MoveBy
{
public:
    bool init(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// Moves its node by an offset in a number of parabolic hops of the given height in points.
class JumpBy : public MoveBy
{
public:
    bool init(float seconds, Vec2 delta, float height, unsigned jumps);
    FiniteTimeAction* reverse() const override;

protected:
    Vec2 offsetAt(float progress) const override;

    float height_ = 0;
    unsigned jumps_ = 1;
};

// Hops to a point; the offset is taken when the run starts.
class JumpTo : public JumpBy
{
public:
    bool init(float seconds, Vec2 position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// Scales its node from the scale it has at the start to a given scale per axis.
class ScaleTo : public ActionInterval
{
public:
    bool init(float seconds, float scale) { return init(seconds, scale, scale); }
    bool init(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 end_;
    Vec2 start_;
    Vec2 change_;
};

// Multiplies its node's scale by a factor per axis.
class ScaleBy : public ScaleTo
{
public:
    bool init(float seconds, float factor) { return init(seconds, factor, factor); }
    bool init(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

// Turns its node to an angle in degrees, clockwise, the short way round.
class RotateTo : public ActionInterval
{
public:
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float end_ = 0;
    float start_ = 0;
    float change_ = 0;
};

// Turns its node by an angle in degrees, clockwise.
class RotateBy : public ActionInterval
{
public:
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;

private:
    float change_ = 0;
    float start_ = 0;
};

} // namespace engine
