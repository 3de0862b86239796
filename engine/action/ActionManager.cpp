#include "action/ActionManager.h"

#include "action/Action.h"
#include "scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::shared()
{
    static ActionManager manager;
    return manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    // Running an action that is already running restarts it: the old run ends first.
    for (auto& run : runs_)
        if (!run->dead && run->action.get() == action)
            finish(*run);
    auto run = std::make_shared<Run>();
    run->action = action;
    run->target = target;
    runs_.push_back(run);
    if (paused)
        pauseTarget(target);
    action->startWithTarget(target);
}

void ActionManager::finish(Run& run)
{
    if (run.dead)
        return;
    run.dead = true;
    Ptr<Action> keep = run.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action)
{
    for (auto& run : runs_)
        if (!run->dead && run->action.get() == action)
            finish(*run);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto runs = runs_;
    for (auto& run : runs)
        if (!run->dead && run->target == target)
            finish(*run);
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (auto& run : runs_) {
        if (!run->dead && run->target == target && run->action->getTag() == tag) {
            finish(*run);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (auto& run : runs_)
        if (!run->dead && run->target == target && run->action->getTag() == tag)
            return run->action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return std::count_if(runs_.begin(), runs_.end(), [&](auto& r) { return !r->dead && r->target == target; });
}

void ActionManager::pauseTarget(const Node* target)
{
    if (!isTargetPaused(target))
        paused_.push_back(target);
}

void ActionManager::resumeTarget(const Node* target)
{
    paused_.erase(std::remove(paused_.begin(), paused_.end(), target), paused_.end());
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    return std::find(paused_.begin(), paused_.end(), target) != paused_.end();
}

void ActionManager::update(float dt)
{
    auto runs = runs_;
    for (auto& run : runs) {
        if (run->dead || isTargetPaused(run->target))
            continue;
        Ptr<Action> action = run->action;
        action->step(dt);
        if (!run->dead && action->isDone())
            finish(*run);
    }
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](auto& r) { return r->dead; }), runs_.end());
}

} // namespace engine
