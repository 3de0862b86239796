/*
 * Turns Lua arguments into shapes, paints and colours and passes them to the drawing code, behind
 * the globals that registerBindings installs. Shapes and gradients travel through Lua as plain
 * tables: O and B tag theirs with _shape, lin and rad with _grad, and shapeArg and paintArg read
 * the tags back. Point generators return tables that pointsArg accepts, so their results can be
 * drawn or fed to poly and flow. Function arguments are called from the binding's own stack, or,
 * for later, through a registry reference.
 */
#include "lua/bindings.h"

#include "lua/binding_util.h"

#include "draw/fx.h"
#include "draw/pen.h"
#include "draw/text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace assetgen {

using namespace draw;

using binding::guarded;
using binding::num;

namespace {

const Pts& cachedPoints(const std::string& text)
{
    // Entries are never erased, and an unordered_map keeps its elements in place when it grows, so
    // the returned reference stays valid for the thread's life. If parsePoints throws, nothing is
    // stored.
    thread_local std::unordered_map<std::string, Pts> cache;
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.emplace(text, parsePoints(text)).first;
    return it->second;
}

Pts pointsArg(lua_State* L, int i)
{
    if (lua_type(L, i) == LUA_TSTRING)
        return cachedPoints(lua_tostring(L, i));
    luaL_checktype(L, i, LUA_TTABLE);
    Pts out;
    const int n = static_cast<int>(lua_objlen(L, i));
    for (int k = 1; k <= n; ++k) {
        lua_rawgeti(L, i, k);
        if (!lua_istable(L, -1))
            luaL_error(L, "a point list holds {x, y} or {x, y, k} tables");
        Pt p;
        // Each push moves the point table one deeper, hence -1, -2, -3; the final pop takes the
        // three values and the table.
        lua_rawgeti(L, -1, 1);
        p.x = lua_tonumber(L, -1);
        lua_rawgeti(L, -2, 2);
        p.y = lua_tonumber(L, -1);
        lua_rawgeti(L, -3, 3);
        // The presence of a third value makes the corner, not its size: {5, 5, 0} is a corner with
        // bow 0.
        if (!lua_isnil(L, -1))
            p.corner = true, p.bow = lua_tonumber(L, -1);
        lua_pop(L, 4);
        out.push_back(p);
    }
    return out;
}

// A paint argument: a colour, or a gradient table made by lin or rad.
Paint paintArg(lua_State* L, int i, double alpha)
{
    if (lua_type(L, i) == LUA_TSTRING)
        return solid(hex(lua_tostring(L, i)), alpha);
    luaL_checktype(L, i, LUA_TTABLE);
    lua_getfield(L, i, "_grad");
    const std::string kind = luaL_checkstring(L, -1);
    lua_pop(L, 1);
    double g[4];
    // A radial gradient holds only three numbers; its fourth reads as 0 and goes unused.
    for (int k = 0; k < 4; ++k) {
        lua_rawgeti(L, i, k + 1);
        g[k] = lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    std::vector<Stop> stops;
    lua_getfield(L, i, "stops");
    const int n = static_cast<int>(lua_objlen(L, -1));
    for (int k = 1; k <= n; ++k) {
        lua_rawgeti(L, -1, k);
        if (lua_type(L, -1) == LUA_TSTRING) {
            // Bare colours are spread evenly: three land at 0, 0.5 and 1. A single one sits at 0,
            // which avoids dividing by zero.
            stops.push_back({n > 1 ? double(k - 1) / (n - 1) : 0, hex(lua_tostring(L, -1)), 1});
        } else {
            lua_rawgeti(L, -1, 1);
            lua_rawgeti(L, -2, 2);
            lua_rawgeti(L, -3, 3);
            stops.push_back(
                {lua_tonumber(L, -3), hex(luaL_checkstring(L, -2)), lua_isnil(L, -1) ? 1 : lua_tonumber(L, -1)});
            lua_pop(L, 3);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // The call's alpha scales each stop's own: 0.5 on a stop of 0.5 gives 0.25.
    for (auto& s : stops)
        s.alpha *= alpha;
    return kind == "lin" ? linear(g[0], g[1], g[2], g[3], stops) : radial(g[0], g[1], g[2], stops);
}

// Calls the Lua function at index i with no arguments (errors propagate).
Fn callback(lua_State* L, int i)
{
    if (lua_isnoneornil(L, i))
        return {};
    luaL_checktype(L, i, LUA_TFUNCTION);
    // The closure holds a stack index, not the function, so it works only while the binding that
    // made it is still running, and the index must count from the bottom of the stack.
    return [L, i] {
        lua_pushvalue(L, i);
        lua_call(L, 0, 0);
    };
}

int l_O(lua_State* L)
{
    const double r = luaL_checknumber(L, 3);
    // Without a fourth argument the radius serves both ways: O(10, 20, 5) stores 10, 20, 5, 5.
    const double v[4] = {luaL_checknumber(L, 1), luaL_checknumber(L, 2), r, num(L, 4, r)};
    lua_createtable(L, 4, 0);
    for (int k = 0; k < 4; ++k) {
        lua_pushnumber(L, v[k]);
        lua_rawseti(L, -2, k + 1);
    }
    lua_pushstring(L, "O");
    lua_setfield(L, -2, "_shape");
    return 1;
}

int l_B(lua_State* L)
{
    const double v[5] = {luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
                         num(L, 5, 1)};
    lua_createtable(L, 5, 0);
    for (int k = 0; k < 5; ++k) {
        lua_pushnumber(L, v[k]);
        lua_rawseti(L, -2, k + 1);
    }
    lua_pushstring(L, "B");
    lua_setfield(L, -2, "_shape");
    return 1;
}

int l_F(lua_State* L)
{
    const Shape s = shapeArg(L, 1);
    Paint p = paintArg(L, 2, num(L, 3, 1));
    fill(s, p);
    release(p);
    return 0;
}

int l_L(lua_State* L)
{
    const Shape s = shapeArg(L, 1);
    Paint p = lua_isnoneornil(L, 2) ? solid(ink::Ink) : paintArg(L, 2, num(L, 4, 1));
    line(s, p, num(L, 3, 1), lua_toboolean(L, 5));
    release(p);
    return 0;
}

int l_rod(lua_State* L)
{
    rod(shapeArg(L, 1), colourArg(L, 2), luaL_checknumber(L, 3), lua_toboolean(L, 4));
    return 0;
}

int l_P(lua_State* L)
{
    const Shape s = shapeArg(L, 1);
    PartStyle st;
    st.shade = num(L, 3, 2.6);
    if (lua_istable(L, 5)) {
        st.lit = numberField(L, 5, "lit", st.lit);
        st.line = numberField(L, 5, "line", st.line);
        st.cast = numberField(L, 5, "cast", st.cast);
        lua_getfield(L, 5, "skin");
        if (lua_toboolean(L, -1))
            st.shadeTint = kSkinShade;
        lua_pop(L, 1);
        // Read after skin, so a tint wins when both are given.
        lua_getfield(L, 5, "tint");
        if (lua_isstring(L, -1))
            st.shadeTint = hex(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    part(s, colourArg(L, 2), st, callback(L, 4));
    return 0;
}

int l_gem(lua_State* L)
{
    gem(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), colourArg(L, 4));
    return 0;
}

int l_glow(lua_State* L)
{
    glow(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), colourArg(L, 4), num(L, 5, 0.7));
    return 0;
}

int l_later(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
    // The body may run after this call's stack is gone, so the registry keeps the function alive
    // until then. luaL_ref pops the copy pushed above.
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    later([L, ref] {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        // The slot is freed before the call, so an error in the body can't leave it occupied; the
        // function stays alive on the stack. The closure therefore serves a single run.
        luaL_unref(L, LUA_REGISTRYINDEX, ref);
        lua_call(L, 0, 0);
    });
    return 0;
}

int l_shine(lua_State* L)
{
    const double x = luaL_checknumber(L, 1), y = luaL_checknumber(L, 2), r = luaL_checknumber(L, 3);
    const Rgb c = colourArg(L, 4);
    const double a = num(L, 5, 0.7);
    // The arguments are captured by value, since their stack slots may be gone when the glow is
    // drawn.
    later([=] { glow(x, y, r, c, a); });
    return 0;
}

// T(x, y, degrees, s, sy, fn): any leading numbers, then the body.
int l_T(lua_State* L)
{
    const int top = lua_gettop(L);
    luaL_checktype(L, top, LUA_TFUNCTION);
    double v[5] = {0, 0, 0, 1, 1};
    bool sy = false;
    // The body is the last argument, and missing numbers keep their defaults: T(10, 20, fn) passes
    // 10, 20, 0, 1, 1.
    for (int i = 1; i < top && i <= 5; ++i) {
        v[i - 1] = luaL_checknumber(L, i);
        sy = sy || i == 5;
    }
    // One scale serves both axes unless a fifth number is given: T(0, 0, 0, 2, fn) passes 2 and 2.
    if (!sy)
        v[4] = v[3];
    with(v[0], v[1], v[2], v[3], v[4], [L, top] {
        lua_pushvalue(L, top);
        lua_call(L, 0, 0);
    });
    return 0;
}

int l_mix(lua_State* L)
{
    const Rgb c = mix(colourArg(L, 1), colourArg(L, 2), luaL_checknumber(L, 3));
    char buf[8];
    // Clamping keeps a channel within two hex digits, so six digits and the terminator fit buf. A
    // channel of 0.5 becomes 127.5 + 0.5 = 128, written as 80.
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    lua_pushstring(L, buf);
    return 1;
}

int gradient(lua_State* L, const char* kind, int coords)
{
    // Taken before the new table is pushed, which would otherwise count as one more stop.
    const int top = lua_gettop(L);
    lua_createtable(L, coords, 2);
    for (int k = 1; k <= coords; ++k) {
        lua_pushnumber(L, luaL_checknumber(L, k));
        lua_rawseti(L, -2, k);
    }
    lua_pushstring(L, kind);
    lua_setfield(L, -2, "_grad");
    lua_createtable(L, top - coords, 0);
    // In lin(0, 0, 0, 9, a, b) top is 6, so arguments 5 and 6 become stops 1 and 2. Their form is
    // not looked at until paintArg reads them.
    for (int k = coords + 1; k <= top; ++k) {
        lua_pushvalue(L, k);
        lua_rawseti(L, -2, k - coords);
    }
    lua_setfield(L, -2, "stops");
    return 1;
}
int l_lin(lua_State* L) { return gradient(L, "lin", 4); }
int l_rad(lua_State* L) { return gradient(L, "rad", 3); }

int l_poly(lua_State* L)
{
    pushPoints(L, polygon(pointsArg(L, 1)));
    return 1;
}
int l_leaf(lua_State* L)
{
    pushPoints(L, leaf(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
                       num(L, 5, 22), num(L, 6, 0)));
    return 1;
}
int l_star(lua_State* L)
{
    pushPoints(L, star(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
                       static_cast<int>(num(L, 5, 4)), num(L, 6, 0), num(L, 7, 0)));
    return 1;
}
int l_puff(lua_State* L)
{
    // Going through long long lets a negative seventh argument wrap, where a direct conversion
    // from double to unsigned would be undefined: -1 becomes the largest unsigned value.
    pushPoints(L, puff(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
                       static_cast<int>(num(L, 5, 9)), num(L, 6, 30),
                       static_cast<unsigned>(static_cast<long long>(num(L, 7, 0)))));
    return 1;
}
int l_flow(lua_State* L)
{
    // The result depends on the pen's wind and phase at the moment of the call, so the same
    // arguments can give other points later.
    pushPoints(L, flow(pointsArg(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), num(L, 4, 1), pen().wind,
                       pen().phase));
    return 1;
}
int l_inking(lua_State* L)
{
    lua_pushboolean(L, pen().inkPass);
    return 1;
}

} // namespace

double numberField(lua_State* L, int t, const char* key, double fallback)
{
    lua_getfield(L, t, key);
    // A value of the wrong type counts as missing and gives the fallback without an error; a
    // numeric string is accepted.
    const double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
    lua_pop(L, 1);
    return v;
}

Shape shapeArg(lua_State* L, int i)
{
    if (lua_istable(L, i)) {
        lua_getfield(L, i, "_shape");
        // The tag tells an O or B table from a plain point list, which falls through to pointsArg
        // as point strings do.
        if (lua_isstring(L, -1)) {
            const std::string kind = lua_tostring(L, -1);
            lua_pop(L, 1);
            double v[5] = {0, 0, 0, 0, 1};
            for (int k = 0; k < 5; ++k) {
                lua_rawgeti(L, i, k + 1);
                if (lua_isnumber(L, -1))
                    v[k] = lua_tonumber(L, -1);
                lua_pop(L, 1);
            }
            return kind == "O" ? Shape::ellipse(v[0], v[1], v[2], v[3]) : Shape::box(v[0], v[1], v[2], v[3], v[4]);
        }
        lua_pop(L, 1);
    }
    return Shape::points(pointsArg(L, i));
}

Rgb colourArg(lua_State* L, int i) { return hex(luaL_checkstring(L, i)); }

void pushPoints(lua_State* L, const Pts& p)
{
    lua_createtable(L, static_cast<int>(p.size()), 0);
    for (size_t k = 0; k < p.size(); ++k) {
        lua_createtable(L, 3, 0);
        lua_pushnumber(L, p[k].x);
        lua_rawseti(L, -2, 1);
        lua_pushnumber(L, p[k].y);
        lua_rawseti(L, -2, 2);
        // Only corners get a third value, because pointsArg takes its mere presence as the mark of
        // a corner.
        if (p[k].corner) {
            lua_pushnumber(L, p[k].bow);
            lua_rawseti(L, -2, 3);
        }
        lua_rawseti(L, -2, static_cast<int>(k + 1));
    }
}

void registerBindings(lua_State* L)
{
    // Each entry is wrapped in guarded, so that a C++ exception from the drawing code becomes a
    // Lua error and doesn't unwind through the interpreter.
    const luaL_Reg fns[] = {
        {"O", guarded<l_O>},         {"B", guarded<l_B>},           {"F", guarded<l_F>},
        {"L", guarded<l_L>},         {"P", guarded<l_P>},           {"rod", guarded<l_rod>},
        {"gem", guarded<l_gem>},     {"glow", guarded<l_glow>},     {"shine", guarded<l_shine>},
        {"later", guarded<l_later>}, {"T", guarded<l_T>},           {"mix", guarded<l_mix>},
        {"lin", guarded<l_lin>},     {"rad", guarded<l_rad>},       {"poly", guarded<l_poly>},
        {"leaf", guarded<l_leaf>},   {"star", guarded<l_star>},     {"puff", guarded<l_puff>},
        {"flow", guarded<l_flow>},   {"inking", guarded<l_inking>},

    };
    for (const auto& f : fns) {
        lua_pushcfunction(L, f.func);
        lua_setglobal(L, f.name);
    }
    registerEffectBindings(L);
    for (auto [name, value] : {std::pair{"INK", ink::Ink},
                               {"GOLD", ink::Gold},
                               {"STEEL", ink::Steel},
                               {"WOOD", ink::Wood},
                               {"WHITE", ink::Cream}}) {
        lua_pushlstring(L, value.data(), value.size());
        lua_setglobal(L, name);
    }
}

} // namespace assetgen
