/*
 * Turns points, sizes, rectangles, colours and variant values into Lua values, and reads the
 * colours and variants back. Geometry and colours leave through one helper as a table with named
 * fields. Colours are read part by part, by name or by position, and a part of the wrong type ends
 * the read with an ArgumentError.
 */
#include "script/ScriptValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void pushNumbers(lua_State* L, std::initializer_list<std::pair<const char*, lua_Number>> fields)
{
    lua_createtable(L, 0, static_cast<int>(fields.size()));
    for (const auto& [name, value] : fields) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
}

// A colour channel: 0 to 255, rounded.
std::uint8_t channel(lua_State* L, int table, const char* name, int position)
{
    // Clamping comes before the narrowing cast, which would otherwise wrap: 127.5 gives 128, 300
    // gives 255 and -4 gives 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(script_detail::field(L, table, name, position)), 0L, 255L));
}

// An optional alpha channel: opaque when left out.
std::uint8_t alpha(lua_State* L, int table)
{
    // Looks under both the name and slot 4 first, because field throws when it finds neither.
    // {255, 0, 0} is opaque, {255, 0, 0, 128} has alpha 128, and an alpha that is not a number
    // still throws.
    lua_getfield(L, table, "a");
    bool given = !lua_isnil(L, -1);
    lua_pop(L, 1);
    lua_rawgeti(L, table, 4);
    given = given || !lua_isnil(L, -1);
    lua_pop(L, 1);
    return given ? channel(L, table, "a", 4) : 255;
}

} // namespace

void ScriptValue<Vec2>::push(lua_State* L, Vec2 v) { pushNumbers(L, {{"x", v.x}, {"y", v.y}}); }

void ScriptValue<Size>::push(lua_State* L, Size v) { pushNumbers(L, {{"width", v.width}, {"height", v.height}}); }

void ScriptValue<Rect>::push(lua_State* L, const Rect& v)
{
    pushNumbers(L, {{"x", v.origin.x}, {"y", v.origin.y}, {"width", v.size.width}, {"height", v.size.height}});
}

Color3B ScriptValue<Color3B>::get(lua_State* L, int i)
{
    return {channel(L, i, "r", 1), channel(L, i, "g", 2), channel(L, i, "b", 3)};
}

void ScriptValue<Color3B>::push(lua_State* L, Color3B v) { pushNumbers(L, {{"r", v.r}, {"g", v.g}, {"b", v.b}}); }

Color4B ScriptValue<Color4B>::get(lua_State* L, int i)
{
    return {channel(L, i, "r", 1), channel(L, i, "g", 2), channel(L, i, "b", 3), alpha(L, i)};
}

void ScriptValue<Color4B>::push(lua_State* L, Color4B v)
{
    pushNumbers(L, {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
}

Value ScriptValue<Value>::get(lua_State* L, int i)
{
    switch (lua_type(L, i)) {
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return Value(lua_toboolean(L, i) != 0);
    case LUA_TNUMBER: {
        lua_Number n = lua_tonumber(L, i);
        // Lua has one number type, so 3.0 becomes the integer 3 and 2.5 stays a double. The bound
        // keeps infinity, which equals its own floor, away from the cast.
        if (std::floor(n) == n && std::abs(n) < 9.0e15)
            return Value(static_cast<long long>(n));
        return Value(n);
    }
    case LUA_TSTRING:
        return Value(ScriptValue<std::string>::get(L, i));
    default:
        script_detail::wrongType(L, i, "number, boolean or string");
    }
}

void ScriptValue<Value>::push(lua_State* L, const Value& v)
{
    if (v.isNull())
        lua_pushnil(L);
    else if (v.isString())
        ScriptValue<std::string>::push(L, v.asString());
    else
        lua_pushnumber(L, v.asDouble());
}

} // namespace engine
