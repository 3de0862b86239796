#pragma once

#include "core/Object.h"

namespace engine {

class Node;

// Something a node does over time. A prepared action may be run again and again: each run starts it afresh
// from `startWithTarget`. Stopping an action, or the end of its run, calls its `stop`.
//
// Composite actions call their parts from inside their own step, and a part may stop or restart the whole
// (a call-back that stops its node's actions, say). Every run therefore has a number: a composite that sees the
// number change under it returns at once, so that nothing behind a stop fires.
class Action : public Object
{
public:
    static constexpr int kInvalidTag = -1;

    bool init() { return true; }

    virtual bool isDone() const { return true; }
    // Begins a run on the target; resets the action's own progress.
    virtual void startWithTarget(Node* target);
    // Ends the run; the action no longer touches its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) { (void)dt; }
    // Sets progress, 0 to 1.
    virtual void update(float progress) { (void)progress; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Changes whenever a run starts or stops.
    unsigned runNumber() const { return run_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
    unsigned run_ = 0;
};

// An action that ends: it has a duration in seconds, which is 0 for an instant and may be negative for a delay
// that gives time back to a sequence.
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // A new action that undoes this one, autoreleased; null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float duration_ = 0;
};

// An action spread over its duration: each step turns the elapsed time into progress from 0 to 1 and passes it
// to `update`. An action of no duration or less is done at its first step.
class ActionInterval : public FiniteTimeAction
{
public:
    // Fails for a duration that is not a finite number. A duration of exactly 0 becomes the smallest positive
    // one, so that progress never divides by 0; a negative duration is kept.
    bool initWithDuration(float seconds);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
    bool done_ = false;
};

// An action that does all it does at once, in the first step of its run.
class ActionInstant : public FiniteTimeAction
{
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool done_ = false;
};

} // namespace engine
