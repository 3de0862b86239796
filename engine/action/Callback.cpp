#include "action/Callback.h"

namespace engine {

bool CallbackAction::init(std::function<void()> function)
{
    function_ = std::move(function);
    return true;
}

bool CallbackAction::init(std::function<void(Node*)> function)
{
    nodeFunction_ = std::move(function);
    return true;
}

void CallbackAction::update(float) { execute(); }

void CallbackAction::execute()
{
    if (function_)
        function_();
    else if (nodeFunction_)
        nodeFunction_(target_);
}

FiniteTimeAction* CallbackAction::reverse() const
{
    if (nodeFunction_)
        return create<CallbackAction>(nodeFunction_);
    return create<CallbackAction>(function_);
}

} // namespace engine
