/*
 * Wraps a function object as an action step.
 */
#include "foundation/CallFunc.h"

CallFunc* CallFunc::create(std::function<void()> function) { return engine::create<CallFunc>(std::move(function)); }

bool CallFunc::initWithTarget(std::function<void()> function)
{
    function_ = std::move(function);
    // The base gets an empty callback because execute() calls function_ itself.
    return engine::CallbackAction::init(std::function<void()>());
}

void CallFunc::execute()
{
    if (function_)
        function_();
}

CallFunc* CallFunc::copy() const { return create(function_); }
