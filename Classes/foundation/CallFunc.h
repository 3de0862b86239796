#pragma once

#include "action/Callback.h"

#include <functional>

// The game's call-back step: an instant action that calls a stored function object when a sequence reaches it.
// The last step of many of the game's sequences.
class CallFunc : public engine::CallbackAction
{
public:
    static CallFunc* create(std::function<void()> function);
    bool initWithTarget(std::function<void()> function);
    bool init(std::function<void()> function) { return initWithTarget(std::move(function)); }

    // An empty function makes a step that does nothing.
    void execute() override;
    // A new step calling the same function, autoreleased.
    CallFunc* copy() const;

private:
    std::function<void()> function_;
};
