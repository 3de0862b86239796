#pragma once

#include "core/Ptr.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action of every node, once a frame. Nodes take their turn in the order in which they
// first ran an action, and a node's actions in the order they were run, so that the same game plays the same
// way twice. An action run during a frame takes its first step in the next one.
//
// An action may stop, replace or restart itself or any other from inside its own step; nothing of a stopped run
// fires afterwards. A node's actions can be paused apart from its timers.
class ActionManager
{
public:
    static ActionManager& shared();

    // Runs the action on the target; running an action that is already running restarts it. A paused target
    // stays paused; `paused` pauses it.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Stops the first running action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);
    // Lets go of the runs that ended since the last update (the update does this itself). True when there were
    // any: letting go may destroy objects, which can end more runs.
    bool collect();
    // All running actions on all targets.
    std::size_t runningActionCount() const;
    // True when an action would step in the next update: one on a target that is not paused.
    bool hasActiveActions() const;

private:
    struct Run
    {
        Ptr<Action> action;
        bool dead = false;
        bool fresh = false; // started during this frame's update: waits for the next
    };
    struct Target
    {
        const Node* node = nullptr;
        bool paused = false;
        std::vector<std::unique_ptr<Run>> runs;
    };

    Target* find(const Node* target) const;
    Target& entry(const Node* target);
    void finish(Run& run);
    // Drops ended runs and targets that hold nothing.
    bool sweep();

    // In the order of first use; entries leave only in `sweep`, never while actions are being stepped.
    std::vector<std::unique_ptr<Target>> targets_;
    std::unordered_map<const Node*, Target*> byNode_;
    // Which run each running action belongs to.
    std::unordered_map<const Action*, Run*> byAction_;
    std::vector<Run*> freshRuns_;
    bool updating_ = false;
    bool needsSweep_ = false;
};

} // namespace engine
