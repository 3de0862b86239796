#pragma once

#include "action/Action.h"
#include "core/Ptr.h"

namespace engine {

// Runs an action on a bent clock: the wrapped action sees progress f(t) instead of t, over the same duration.
class ActionEase : public ActionInterval
{
public:
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    virtual float ease(float progress) const { return progress; }

    Ptr<FiniteTimeAction> inner_;
};

// Starts slowly and speeds up: progress t^rate. A rate above 1 bends harder.
class EaseIn : public ActionEase
{
public:
    bool init(FiniteTimeAction* action, float rate);
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float progress) const override;

    float rate_ = 1;
};

// Starts fast and slows down: progress t^(1/rate).
class EaseOut : public EaseIn
{
public:
    bool init(FiniteTimeAction* action, float rate) { return EaseIn::init(action, rate); }
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float progress) const override;
};

} // namespace engine
