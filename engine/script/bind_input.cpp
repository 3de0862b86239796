/*
 * Registers the touch object and the scriptable layer with Lua, mostly through plain member
 * pointers; getLocationInNode is the one entry whose script name differs from its C++ method.
 */
#include "input/Touch.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"
#include "script/ScriptLayer.h"

namespace engine::bindings {

void bindInput(lua_State* L)
{
    // Locations are in window points with y up.
    ScriptClass<Touch>(L, "Touch")
        .method("getId", &Touch::getId)
        .method("getLocation", &Touch::getLocation)
        .method("getPreviousLocation", &Touch::getPreviousLocation)
        .method("getStartLocation", &Touch::getStartLocation)
        .method("getDelta", &Touch::getDelta)
        .method("getLocationInNode", &Touch::locationInNode);

    // Unlike Touch, which gets no constructor here, this class can be created by scripts.
    ScriptClass<ScriptLayer, Layer>(L, "ScriptLayer")
        .constructor("create", [] { return create<ScriptLayer>(); })
        .method("setTouchHandler", &ScriptLayer::setTouchHandler)
        .method("setBackKeyHandler", &ScriptLayer::setBackKeyHandler);
}

} // namespace engine::bindings
