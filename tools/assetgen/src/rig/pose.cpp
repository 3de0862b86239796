/*
 * Reads poses from Lua tables and mixes two of them into one in between. poseFrom takes the
 * starting pose by value and writes over it just the fields the table gives, so calls can be
 * chained to layer one table on another. blend works on finished poses and needs no Lua state.
 */
#include "rig/pose.h"

#include "lua/state.h"

namespace assetgen::rig {

namespace {

// Leaves out untouched when the key is nil, which is how a base angle survives. The stack is
// levelled before each fail, since control does not come back from it.
void pair(lua_State* L, int t, const char* key, double out[2], const Where& w)
{
    lua_getfield(L, t, key);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 1);
        lua_rawgeti(L, -2, 2);
        if (!lua_isnumber(L, -2) || !lua_isnumber(L, -1)) {
            lua_pop(L, 3);
            w.fail(std::string("expected {upper, lower} angles for \"") + key + "\"");
        }
        out[0] = lua_tonumber(L, -2);
        out[1] = lua_tonumber(L, -1);
        lua_pop(L, 2);
    } else if (!lua_isnil(L, -1)) {
        lua_pop(L, 1);
        w.fail(std::string("expected {upper, lower} angles for \"") + key + "\"");
    }
    lua_pop(L, 1);
}

// t is not clamped, and angles take no shorter way round: 350 to 10 at 0.5 gives 180.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

Pose poseFrom(lua_State* L, int t, Pose p, const Where& fallback)
{
    // Makes the index absolute, because pair pushes values: with five slots in use, -1 becomes 5.
    if (t < 0)
        t = lua_gettop(L) + t + 1;
    Where w = whereOf(L, t);
    if (w.file.empty())
        w = fallback;
    p.lean = numberOr(L, t, "lean", p.lean);
    p.head = numberOr(L, t, "head", p.head);
    pair(L, t, "na", p.na, w);
    pair(L, t, "fa", p.fa, w);
    pair(L, t, "nl", p.nl, w);
    pair(L, t, "fl", p.fl, w);
    p.w1 = numberOr(L, t, "w1", p.w1);
    p.w2 = numberOr(L, t, "w2", p.w2);
    p.nf = numberOr(L, t, "nf", p.nf);
    p.ff = numberOr(L, t, "ff", p.ff);
    p.wind = numberOr(L, t, "wind", p.wind);
    p.phase = numberOr(L, t, "ph", p.phase);
    p.rot = numberOr(L, t, "rot", p.rot);
    p.tw = numberOr(L, t, "tw", p.tw);
    p.flash = numberOr(L, t, "flash", p.flash);
    p.lift = numberOr(L, t, "lift", p.lift);
    p.dx = numberOr(L, t, "dx", p.dx);
    p.air = boolOr(L, t, "air", p.air);
    p.behind = boolOr(L, t, "behind", p.behind);
    p.ex = stringOr(L, t, "ex", p.ex);
    // The empty string is accepted as well, so a pose without ex passes.
    static const char* faces[] = {"", "shout", "hurt", "ko", "shock"};
    bool known = false;
    for (const char* f : faces)
        known = known || p.ex == f;
    if (!known)
        w.fail("unknown face \"" + p.ex + "\" (expected shout, hurt, ko or shock)");
    return p;
}

Pose blend(const Pose& a, const Pose& b, double t)
{
    // The copy settles air, behind and ex, which cannot be mixed; at exactly 0.5 they come from b.
    // The lines below replace the numbers.
    Pose p = t < 0.5 ? a : b;
    p.lean = lerp(a.lean, b.lean, t);
    p.head = lerp(a.head, b.head, t);
    for (int i = 0; i < 2; ++i) {
        p.na[i] = lerp(a.na[i], b.na[i], t);
        p.fa[i] = lerp(a.fa[i], b.fa[i], t);
        p.nl[i] = lerp(a.nl[i], b.nl[i], t);
        p.fl[i] = lerp(a.fl[i], b.fl[i], t);
    }
    p.w1 = lerp(a.w1, b.w1, t);
    p.w2 = lerp(a.w2, b.w2, t);
    p.nf = lerp(a.nf, b.nf, t);
    p.ff = lerp(a.ff, b.ff, t);
    p.wind = lerp(a.wind, b.wind, t);
    p.phase = lerp(a.phase, b.phase, t);
    p.rot = lerp(a.rot, b.rot, t);
    p.tw = lerp(a.tw, b.tw, t);
    p.flash = lerp(a.flash, b.flash, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.dx = lerp(a.dx, b.dx, t);
    return p;
}

} // namespace assetgen::rig
