#pragma once

#include "core/Object.h"

namespace engine {

class Node;

// Something a node does over time. A prepared action may be run again and again: each run starts it afresh.
// Stopping an action calls its `stop`.
class Action : public Object
{
public:
    static constexpr int kInvalidTag = -1;

    virtual bool isDone() const { return true; }
    // Begins a run on the target; resets the action's own progress.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Ends the run; the action no longer touches its target.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) { (void)dt; }
    // Sets progress, 0 to 1.
    virtual void update(float progress) { (void)progress; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

} // namespace engine
