/*
 * Passes a layer's touches and back key on to stored Lua functions, and turns each input on or off
 * as its handler is set or empty.
 */
#include "script/ScriptLayer.h"

#include "input/Touch.h"

namespace engine {

void ScriptLayer::setTouchHandler(ScriptFunction handler)
{
    touchHandler_ = std::move(handler);
    setTouchEnabled(static_cast<bool>(touchHandler_));
}

void ScriptLayer::setBackKeyHandler(ScriptFunction handler)
{
    backKeyHandler_ = std::move(handler);
    setBackKeyEnabled(static_cast<bool>(backKeyHandler_));
}

bool ScriptLayer::onTouchBegan(Touch* touch)
{
    // An empty handler, a failed call or a non-boolean result counts as false, and so does nil.
    return touchHandler_ && touchHandler_.callForResult<bool>("began", touch).value_or(false);
}

void ScriptLayer::onTouchMoved(Touch* touch) { touchHandler_("moved", touch); }
void ScriptLayer::onTouchEnded(Touch* touch) { touchHandler_("ended", touch); }
void ScriptLayer::onTouchCancelled(Touch* touch) { touchHandler_("cancelled", touch); }
void ScriptLayer::onBackKey() { backKeyHandler_(); }

} // namespace engine
