// The bindings for effects, text, clipping and inking (see bindings.h).
#include "draw/fx.h"
#include "draw/pen.h"
#include "draw/text.h"
#include "lua/binding_util.h"
#include "lua/bindings.h"

namespace assetgen {

using namespace draw;
using binding::guarded;
using binding::num;

namespace {

// ink(fn[, outline]): draws fn as one inked figure: a fat dark silhouette,
// then the shaded parts and a rim light (see draw/pen.h).
int l_ink(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    // An omitted outline keeps the default that InkOptions was constructed with.
    InkOptions o;
    o.outline = num(L, 2, o.outline);
    o.box[0] = -2000, o.box[1] = -2000, o.box[2] = 4000, o.box[3] = 4000;
    inked(
        [L] {
            // inked may run this more than once, for the silhouette and then the shaded parts.
            // lua_call consumes the function it calls, so each run pushes a fresh copy of argument
            // 1.
            lua_pushvalue(L, 1);
            lua_call(L, 0, 0);
        },
        o);
    return 0;
}

// clip(shape, fn): runs fn drawing only inside the shape.
int l_clip(lua_State* L)
{
    // Both arguments are checked before cairo_save, so a wrong one raises its error while the
    // cairo state is still balanced.
    const Shape s = shapeArg(L, 1);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    cairo_t* cr = pen().cr;
    cairo_save(cr);
    tracePath(cr, s, true);
    // cairo_clip intersects with the clip already in force, so nested clips can only narrow the
    // area; cairo_restore brings the outer one back.
    cairo_clip(cr);
    lua_pushvalue(L, 2);
    lua_call(L, 0, 0);
    cairo_restore(cr);
    return 0;
}

int l_smear(lua_State* L)
{
    smear(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
          luaL_checknumber(L, 5), luaL_checknumber(L, 6), colourArg(L, 7), num(L, 8, 1));
    return 0;
}
int l_spark(lua_State* L)
{
    // The fifth argument goes through long long because converting a negative double straight to
    // unsigned is undefined; this way -1 wraps to the largest unsigned value.
    spark(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3),
          lua_isnoneornil(L, 4) ? hex("ffb52e") : colourArg(L, 4),
          static_cast<unsigned>(static_cast<long long>(num(L, 5, 2))));
    return 0;
}
int l_twinkle(lua_State* L)
{
    twinkle(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3),
            lua_isnoneornil(L, 4) ? Rgb{1, 1, 1} : colourArg(L, 4));
    return 0;
}
int l_dust(lua_State* L)
{
    dust(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3),
         lua_isnoneornil(L, 4) ? hex("f6e6c4") : colourArg(L, 4), num(L, 5, 0.9));
    return 0;
}
int l_shadow(lua_State* L)
{
    groundShadow(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), num(L, 4, 0.36));
    return 0;
}

// text(s, x, y, size [, colour, {align=, outline=, bottom=, ink=, thin=}])
int l_text(lua_State* L)
{
    TextStyle st;
    st.size = luaL_checknumber(L, 4);
    // A colour sets both ends, giving a flat fill; the bottom entry, read later, then changes the
    // lower end alone.
    if (!lua_isnoneornil(L, 5))
        st.top = st.bottom = colourArg(L, 5);
    if (lua_istable(L, 6)) {
        st.align = numberField(L, 6, "align", st.align);
        st.outline = numberField(L, 6, "outline", st.outline);
        // The three values fetched from here on stay on the stack until the single pop below.
        lua_getfield(L, 6, "bottom");
        if (lua_isstring(L, -1))
            st.bottom = hex(lua_tostring(L, -1));
        lua_getfield(L, 6, "ink");
        if (lua_isstring(L, -1))
            st.outlineColour = hex(lua_tostring(L, -1));
        lua_getfield(L, 6, "thin");
        // A table without thin yields nil here, so bold becomes true; with no table at all the
        // TextStyle default stands.
        st.bold = !lua_toboolean(L, -1);
        lua_pop(L, 3);
    }
    text(luaL_checkstring(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3), st);
    return 0;
}

int l_textWidth(lua_State* L)
{
    // The third argument has the same negative sense as thin in text(): leave it out to measure
    // bold text.
    lua_pushnumber(L, textWidth(luaL_checkstring(L, 1), luaL_checknumber(L, 2), !lua_toboolean(L, 3)));
    return 1;
}

} // namespace

void registerEffectBindings(lua_State* L)
{
    const luaL_Reg fns[] = {
        {"smear", guarded<l_smear>},
        {"spark", guarded<l_spark>},
        {"twinkle", guarded<l_twinkle>},
        {"dust", guarded<l_dust>},
        {"shadow", guarded<l_shadow>},
        {"text", guarded<l_text>},
        {"text_width", guarded<l_textWidth>},
        {"clip", guarded<l_clip>},
        {"ink", guarded<l_ink>},
    };
    for (const auto& f : fns) {
        lua_pushcfunction(L, f.func);
        lua_setglobal(L, f.name);
    }
}

} // namespace assetgen
