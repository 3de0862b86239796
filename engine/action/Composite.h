#pragma once

#include "action/Action.h"
#include "core/Ptr.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Waits. A negative duration is kept: in a sequence it gives time back, so that the parts after it start that
// much into their run.
class DelayTime : public ActionInterval
{
public:
    bool init(float seconds) { return initWithDuration(seconds); }
    FiniteTimeAction* reverse() const override;
};

// Runs its parts one after another and lasts the sum of their durations. A part starts when the one before it
// ends, as far into its own run as the parts before it have run over (a negative delay gives time back).
// However long a step, every part is finished in order, so no call-back is skipped and each fires once a run.
// When the sum is 0 or less, the whole sequence plays in its first step.
class Sequence : public ActionInterval
{
public:
    // Null parts are left out.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);
    bool init(FiniteTimeAction* first, FiniteTimeAction* second) { return init({first, second}); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;

private:
    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<float> starts_; // each part's start in the sequence's time
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts together and lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);
    bool init(FiniteTimeAction* first, FiniteTimeAction* second) { return init({first, second}); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;

private:
    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
};

// Runs an action a number of times in a row. Every pass is finished in order, however long a step.
class Repeat : public ActionInterval
{
public:
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    FiniteTimeAction* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned pass_ = 0;
    bool passStarted_ = false;
};

// Runs an action over and over until stopped. A long step finishes each pass that it covers (up to a bound, so
// that a pass of next to no time cannot stall a frame); a pass of next to no time runs once a step.
class RepeatForever : public Action
{
public:
    bool init(FiniteTimeAction* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Ptr<FiniteTimeAction> inner_;
    float passTime_ = 0; // seconds into the current pass
};

} // namespace engine
