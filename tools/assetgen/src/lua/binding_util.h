#pragma once
// Helpers shared by the binding files: an exception at a binding becomes a
// Lua error at the caller's line, and optional numbers.
#include <lua.hpp>
#include <string>

namespace assetgen::binding {

// Turns a C++ exception inside a binding into a Lua error at the caller's line.
template<int (*F)(lua_State*)> int guarded(lua_State* L)
{
    std::string msg;
    try {
        return F(L);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    return luaL_error(L, "%s", msg.c_str());
}

inline double num(lua_State* L, int i, double fallback)
{
    return lua_isnoneornil(L, i) ? fallback : luaL_checknumber(L, i);
}

} // namespace assetgen::binding
