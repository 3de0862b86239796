#include "action/ActionManager.h"

#include "action/Action.h"
#include "scene/Node.h"

#include <algorithm>
#include <iterator>

namespace engine {

ActionManager& ActionManager::shared()
{
    static ActionManager manager;
    return manager;
}

ActionManager::Target* ActionManager::find(const Node* target) const
{
    auto it = byNode_.find(target);
    return it == byNode_.end() ? nullptr : it->second;
}

ActionManager::Target& ActionManager::entry(const Node* target)
{
    if (Target* found = find(target))
        return *found;
    auto made = std::make_unique<Target>();
    made->node = target;
    Target* raw = made.get();
    targets_.push_back(std::move(made));
    byNode_.emplace(target, raw);
    return *raw;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    // Ending the old run may drop every other reference to the action.
    Ptr<Action> keep = action;
    if (auto it = byAction_.find(action); it != byAction_.end())
        finish(*it->second);
    Target& entered = entry(target);
    if (paused)
        entered.paused = true;
    auto run = std::make_unique<Run>();
    run->action = action;
    run->fresh = updating_;
    if (run->fresh)
        freshRuns_.push_back(run.get());
    byAction_[action] = run.get();
    entered.runs.push_back(std::move(run));
    action->startWithTarget(target);
}

void ActionManager::finish(Run& run)
{
    if (run.dead)
        return;
    run.dead = true;
    needsSweep_ = true;
    if (auto it = byAction_.find(run.action.get()); it != byAction_.end() && it->second == &run)
        byAction_.erase(it);
    Ptr<Action> keep = run.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action)
{
    if (auto it = byAction_.find(action); it != byAction_.end())
        finish(*it->second);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Target* found = find(target);
    if (!found)
        return;
    // By index: a stop may run new actions on the same target, which are left running.
    std::size_t count = found->runs.size();
    for (std::size_t i = 0; i < count; ++i)
        finish(*found->runs[i]);
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Target* found = find(target);
    if (!found)
        return;
    for (std::size_t i = 0; i < found->runs.size(); ++i) {
        Run& run = *found->runs[i];
        if (!run.dead && run.action->getTag() == tag) {
            finish(run);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Target* found = find(target))
        for (auto& run : found->runs)
            if (!run->dead && run->action->getTag() == tag)
                return run->action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    Target* found = find(target);
    if (!found)
        return 0;
    return std::count_if(found->runs.begin(), found->runs.end(), [](auto& run) { return !run->dead; });
}

std::size_t ActionManager::runningActionCount() const { return byAction_.size(); }

bool ActionManager::hasActiveActions() const
{
    return std::any_of(targets_.begin(), targets_.end(), [](const std::unique_ptr<Target>& target) {
        return !target->paused && std::any_of(target->runs.begin(), target->runs.end(),
                                              [](const std::unique_ptr<Run>& run) { return !run->dead; });
    });
}

void ActionManager::pauseTarget(const Node* target) { entry(target).paused = true; }

void ActionManager::resumeTarget(const Node* target)
{
    if (Target* found = find(target)) {
        found->paused = false;
        needsSweep_ = true;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Target* found = find(target);
    return found && found->paused;
}

void ActionManager::update(float dt)
{
    updating_ = true;
    // By index throughout: steps may add targets and runs; nothing is erased until the sweep.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = *targets_[i];
        for (std::size_t j = 0; j < target.runs.size() && !target.paused; ++j) {
            Run& run = *target.runs[j];
            if (run.dead || run.fresh)
                continue;
            Action* action = run.action.get();
            action->step(dt);
            if (!run.dead && action->isDone())
                finish(run);
        }
    }
    updating_ = false;
    for (Run* run : freshRuns_)
        run->fresh = false;
    freshRuns_.clear();
    sweep();
}

bool ActionManager::collect() { return !updating_ && sweep(); }

bool ActionManager::sweep()
{
    if (!needsSweep_)
        return false;
    needsSweep_ = false;
    // Ended runs are let go only once the lists are consistent again: dropping the last reference to an action
    // may destroy what it held, nodes included, and those call back in here.
    std::vector<std::unique_ptr<Run>> ended;
    for (auto& target : targets_) {
        auto& runs = target->runs;
        auto live = std::stable_partition(runs.begin(), runs.end(), [](auto& run) { return !run->dead; });
        std::move(live, runs.end(), std::back_inserter(ended));
        runs.erase(live, runs.end());
    }
    std::erase_if(targets_, [this](auto& target) {
        if (!target->runs.empty() || target->paused)
            return false;
        byNode_.erase(target->node);
        return true;
    });
    ended.clear();
    return true;
}

} // namespace engine
