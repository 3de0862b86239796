#pragma once

#include "action/Action.h"

#include <functional>

namespace engine {

// A step of a sequence that calls a function, once a run. The function may take the node the action runs on.
// Subclasses may override `execute` to do their own call.
class CallbackAction : public ActionInstant
{
public:
    bool init(std::function<void()> function);
    bool init(std::function<void(Node*)> function);

    void update(float progress) override;
    // Called once a run when the step is reached. An empty function does nothing.
    virtual void execute();
    FiniteTimeAction* reverse() const override;

private:
    std::function<void()> function_;
    std::function<void(Node*)> nodeFunction_;
};

} // namespace engine
