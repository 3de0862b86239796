#pragma once

#include "core/Ptr.h"

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action of every node. An action may stop, replace or restart itself or any other from
// inside its own step; nothing of a stopped run fires afterwards.
class ActionManager
{
public:
    static ActionManager& shared();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Run
    {
        Ptr<Action> action;
        Node* target = nullptr;
        bool dead = false;
    };
    void finish(Run& run);

    std::vector<std::shared_ptr<Run>> runs_;
    std::vector<const Node*> paused_;
};

} // namespace engine
