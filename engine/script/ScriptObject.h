#pragma once

#include "script/ScriptValue.h"

namespace engine::script_detail {

// The Lua side of engine objects, for the binding helper: each bound class has an instance metatable in the
// registry, and each object one userdata while the script reaches it.

bool isClassDefined(lua_State* L, const ClassInfo& info);
// Pushes the instance metatable of a defined class.
void pushClassMetatable(lua_State* L, const ClassInfo& info);
// Makes the instance metatable of a class whose table of functions is at stack slot `methods`.
void defineObjectClass(lua_State* L, ClassInfo& info, int methods);
// Makes the registry tables for objects and the global `isAlive(object)`.
void openObjects(lua_State* L);

} // namespace engine::script_detail
