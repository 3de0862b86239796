#pragma once
// The parameters of a look, read from its Lua table (see puppet.h).
#include "draw/colour.h"

#include <lua.hpp>
#include <optional>
#include <string>

namespace assetgen::rig {

struct Look
{
    draw::Rgb skin, hair, iris, top, pants, boot;
    std::optional<draw::Rgb> sleeve, cuff, glove, bracer, brow;
    double bw = 1, aw = 1, leg = 1, tall = 1, hs = 1, fist = 1;
    double glare = 0.35, eh = 1, lid = 0, baggy = 1;
    int ear = 1;
    bool lash = false, front2 = false, shield = false;
    std::string mouth = "smirk";
    bool topIsSkin = false;
};

Look readLook(lua_State* L, int t);

// Calls look[name](look, ...) when the look has that hook; returns whether it did.
bool callHook(lua_State* L, int look, const char* name, int nargs = 0);

} // namespace assetgen::rig
