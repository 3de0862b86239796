/*
 * Turns the Lua table of a look into a typed Look and calls the drawing functions that table may
 * carry. readLook fills absent keys with defaults and stops with an error on a bad colour or
 * mouth. callHook does not use the parsed Look: it goes back to the table on the Lua stack, so
 * drawing code needs both.
 */
#include "rig/look.h"

#include "lua/state.h"

namespace assetgen::rig {

using draw::hex;
using draw::Rgb;

namespace {

Rgb colour(lua_State* L, int t, const char* key, const char* fallback)
{
    const std::string v = stringOr(L, t, key, fallback);
    try {
        return hex(v);
    } catch (const std::exception& e) {
        whereOf(L, t).fail(std::string("\"") + key + "\": " + e.what());
    }
}

std::optional<Rgb> optColour(lua_State* L, int t, const char* key)
{
    auto v = optString(L, t, key);
    if (!v)
        return std::nullopt;
    return colour(L, t, key, "000000");
}

} // namespace

Look readLook(lua_State* L, int t)
{
    Look k;
    k.skin = colour(L, t, "skin", "ffd2ad");
    k.hair = colour(L, t, "hair", "6b3f2a");
    k.iris = colour(L, t, "iris", "3aa0e8");
    k.top = colour(L, t, "top", "4466cc");
    k.pants = colour(L, t, "pants", "3b3555");
    k.boot = colour(L, t, "boot", "6b4130");
    k.sleeve = optColour(L, t, "sleeve");
    k.cuff = optColour(L, t, "cuff");
    k.glove = optColour(L, t, "glove");
    k.bracer = optColour(L, t, "bracer");
    k.brow = optColour(L, t, "brow");
    k.bw = numberOr(L, t, "bw", 1);
    k.aw = numberOr(L, t, "aw", 1);
    k.leg = numberOr(L, t, "leg", 1);
    k.tall = numberOr(L, t, "tall", 1);
    k.hs = numberOr(L, t, "hs", 1);
    k.fist = numberOr(L, t, "fist", 1);
    k.glare = numberOr(L, t, "glare", 0.35);
    k.eh = numberOr(L, t, "eh", 1);
    k.lid = numberOr(L, t, "lid", 0);
    k.baggy = numberOr(L, t, "baggy", 1);
    k.ear = static_cast<int>(numberOr(L, t, "ear", 1));
    k.lash = boolOr(L, t, "lash", false);
    k.front2 = boolOr(L, t, "front2", false);
    k.shield = boolOr(L, t, "shield", false);
    k.mouth = stringOr(L, t, "mouth", "smirk");
    if (k.mouth != "smirk" && k.mouth != "flat" && k.mouth != "grin")
        whereOf(L, t).fail("unknown mouth \"" + k.mouth + "\" (expected smirk, flat or grin)");
    // Compares the texts, not the parsed colours, so "FFD2AD" and "ffd2ad" differ.
    k.topIsSkin = stringOr(L, t, "top", "") == stringOr(L, t, "skin", "ffd2ad");
    return k;
}

bool callHook(lua_State* L, int look, const char* name, int nargs)
{
    lua_getfield(L, look, name);
    if (!lua_isfunction(L, -1)) {
        // Drops the arguments too, so the stack ends at the same height whether or not the hook
        // exists.
        lua_pop(L, 1 + nargs);
        return false;
    }
    // Stack: args..., fn  ->  fn, look, args...
    lua_insert(L, -(nargs + 1));
    // look has to be an absolute index, as the function pushed above would shift a negative one.
    // With one argument the stack goes from arg, fn to fn, look, arg.
    lua_pushvalue(L, look);
    lua_insert(L, -(nargs + 1));
    lua_call(L, nargs + 1, 0);
    return true;
}

} // namespace assetgen::rig
