/*
 * Draws a character from a look table and a pose, as a whole figure or as a bust, and offers both
 * to Lua scripts. A look with its own body or portrait function takes over the drawing. Otherwise
 * the joints are worked out from the angles and the parts painted from back to front, with the
 * look's hooks called in frames set up by nested with calls. Wind, phase and dim travel through
 * the shared pen state, not as arguments, so they must be set before the parts they are meant for.
 */
#include "rig/puppet.h"

#include "draw/pen.h"
#include "lua/state.h"
#include "rig/face.h"
#include "rig/look.h"

#include <cmath>
#include <utility>

namespace assetgen::rig {

using namespace draw;

namespace {

const char* kTorso = "-9.6,2,0 -9,-9 -11.6,-21 -8,-27 6,-27 11.6,-20 10,-9 9.8,2,14";
const char* kBoot = "-4.4,-3,0 3.6,-3,-14 8,.6 10.4,5,0 -5,5,8";
const char* kBracer = "-4.9,2.4,-10 4.9,2.4,0 3.8,9.6,10 -3.8,9.6,0";
const char* kHand = "-3.8,-3 3,-3.6 4.8,0 3.6,4 -3,4.2 -4.6,1";

double rad(double d) { return d * M_PI / 180; }
struct V
{
    double x, y;
};
// Walks l from p at angle a, where 0 is down (y grows downward) and positive is toward +x: from
// the origin, 90 and 10 give {10, 0}.
V step(V p, double a, double l) { return {p.x + l * std::sin(rad(a)), p.y + l * std::cos(rad(a))}; }
Shape pts(const char* s) { return Shape::points(parsePoints(s)); }

// One tapered limb: shoulder (or hip) p, elbow e, hand (or ankle) h.
struct Limb
{
    Shape outline;
    V e, h;
};
// Joins two segments into one seven-point outline. The elbow points lie across the mean angle c,
// and w1 grows with the bend so that the joint does not pinch: for 60 degrees between the segments
// it is divided by cos 30, about 1.15 times wider. The floor of 0.75 stops the growth at a third
// and keeps a fully folded limb from dividing by zero.
Limb limb(V p, double a, double b, double l, double m, double w0, double w1, double w2)
{
    const V e = step(p, a, l), h = step(e, b, m);
    const double c = (a + b) / 2;
    w1 /= std::max(0.75, std::cos(rad(a - b) / 2));
    auto P = [](V v, bool corner = false) { return Pt{v.x, v.y, corner, 0}; };
    Pts q = {P(step(p, a, -w0 * 0.9)),     P(step(p, a + 90, w0)), P(step(e, c + 90, w1)), P(step(h, b + 90, w2), true),
             P(step(h, b - 90, w2), true), P(step(e, c - 90, w1)), P(step(p, a - 90, w0))};
    return {Shape::points(std::move(q)), e, h};
}

class Figure
{
public:
    // The pose is held by reference and must outlive the Figure; the look is parsed once here,
    // while hooks are still called from the table at index look.
    Figure(lua_State* L, int look, const Pose& p) : L(L), look(look), p(p), k(readLook(L, look)) {}

    void draw()
    {
        const double l = 14.5 * k.leg;
        double hy = 0;
        // Lifts the hips so that the leg reaching lower touches y = 0; the 5 is the depth of the
        // boot below the ankle. Straight legs with k.leg 1 give -5 - 29 = -34. In the air the hips
        // start at 0 and lift alone sets their height.
        if (!p.air) {
            const double a = l * (std::cos(rad(p.nl[0])) + std::cos(rad(p.nl[1])));
            const double b = l * (std::cos(rad(p.fl[0])) + std::cos(rad(p.fl[1])));
            hy = -5 - std::max(a, b);
        }
        with(p.dx, hy - p.lift, p.rot, 1, 1, [&] {
            body([&] { callHook(L, look, "back"); });
            headFrame([&] { callHook(L, look, "hairback"); });
            // Bits of the last argument: 1 paints the limb, 2 the weapon and hand. With front2 and
            // no twist the far arm is split, and its hand comes later, over the head.
            arm(8.5, p.fa, "w2", p.w2, k.front2 && p.tw == 0 ? 1 : 3);
            pen().dim = 0.12;
            leg(4.5, p.fl, p.ff);
            pen().dim = 0;
            leg(-4.5, p.nl, p.nf);
            body([&] {
                part(pts(kTorso), k.top, {.shade = 3.4, .shadeTint = k.topIsSkin ? kSkinShade : kClothShade},
                     [&] { callHook(L, look, "trim"); });
                callHook(L, look, "outfit");
            });
            if (p.behind)
                arm(-9.5, p.na, "w1", p.w1, 3);
            body([&] { callHook(L, look, "collar"); });
            headFrame([&] { head(L, look, p.ex); });
            if (k.front2 && p.tw == 0)
                arm(8.5, p.fa, "w2", p.w2, 2);
            if (!p.behind)
                arm(-9.5, p.na, "w1", p.w1, 3);
        });
    }

private:
    // Gives the place of a torso point in the figure's frame, scaling before leaning just as body
    // does. Arms use the point alone, so their thickness is not stretched by bw. With no scaling,
    // a lean of 90 takes {0, -27} to {27, 0}.
    V tp(double x, double y) const
    {
        x *= k.bw, y *= k.tall;
        const double c = std::cos(rad(p.lean)), s = std::sin(rad(p.lean));
        return {x * c - y * s, x * s + y * c};
    }
    void body(const Fn& f) { with(0, 0, p.lean, k.bw, k.tall, f); }
    void headFrame(const Fn& f)
    {
        const V n = tp(0, -27);
        with(n.x, n.y, p.lean + p.head, k.hs, k.hs, [&] { with(1, -15.5, 0, 1, 1, f); });
    }

    void leg(double x, const double ang[2], double foot)
    {
        // Legs take half of the arm's change in thickness: aw 1.4 gives w 1.2. Baggy cloth widens
        // the knee fully, the hip by its square root and the ankle not at all.
        const double l = 14.5 * k.leg, w = (1 + k.aw) / 2;
        const Limb q =
            limb({x * k.bw, 0}, ang[0], ang[1], l, l, 5.8 * w * std::sqrt(k.baggy), 4.5 * w * k.baggy, 3.4 * w);
        part(q.outline, k.pants, {.shade = 2.6});
        const Rgb sole = mix(k.boot, hex(ink::Ink), 0.55);
        // Turned by foot alone, not by the shin, so a foot of 0 stays level whatever the knee
        // does.
        with(q.h.x, q.h.y, foot, w, 1, [&] {
            part(pts(kBoot), k.boot, {.shade = 1.6}, [&] { fill(Shape::box(-6, 3.5, 18, 3, 1), solid(sole)); });
        });
        // Turning by minus the lower angle makes y run down the shin from the knee, so the shaft
        // follows the leg.
        with(q.e.x, q.e.y, -ang[1], w, k.leg, [&] {
            const double y = k.baggy == 1 ? 3 : 8;
            part(Shape::points({{-4.8, y, true, 0}, {4.8, y, true, 0}, {3.9, 14, true, 22}, {-4, 14, true, 0}}), k.boot,
                 {.shade = 2.2, .line = 0.6, .cast = 0});
            part(Shape::points({{-5.8, y - 1.6, true, -8},
                                {5.9, y - 2.4, true, 0},
                                {5.2, y + 2.6, true, 10},
                                {-5.2, y + 2.8, true, 0}}),
                 k.cuff ? *k.cuff : mix(k.boot, hex("ffe0b0"), 0.25), {.shade = 1.4, .cast = 0.5});
        });
    }

    void arm(double x, const double ang[2], const char* weapon, double wa, int parts)
    {
        // Twist moves the shoulder across the body: at tw 1 the far one goes from 8.5 to -4.25 and
        // drops by 2.
        const V o = tp(x * (1 - 1.5 * p.tw), -21.5 + 2 * p.tw);
        const double la = 12 * k.tall;
        const Limb q = limb(o, ang[0], ang[1], la, la * 0.85, 4.6 * k.aw, 3.7 * k.aw, 3.1 * k.aw);
        const V g = step(q.h, ang[1], 2.6 * k.fist);
        if (parts & 1) {
            part(q.outline, k.sleeve ? *k.sleeve : k.skin,
                 {.shade = 2.2, .shadeTint = k.sleeve ? kClothShade : kSkinShade});
            with(q.e.x, q.e.y, -ang[1], k.aw, k.tall, [&] {
                if (k.bracer)
                    part(pts(kBracer), *k.bracer, {.shade = 1.8, .cast = 0.5});
                callHook(L, look, "forearm");
            });
            // Follows about half of the upper arm's swing; the far side gets a negative x scale,
            // so one hook serves both shoulders as mirror images.
            with(o.x, o.y, -ang[0] * 0.55, k.aw * (x < 0 ? 1 : -1), k.aw, [&] { callHook(L, look, "shoulder"); });
        }
        if (parts & 2) {
            // The weapon is painted before the hand so the fingers cover the grip, and its angle
            // is independent of the arm.
            with(g.x, g.y, wa, 1, 1, [&] { callHook(L, look, weapon); });
            if (x > 0 && k.shield)
                return;
            with(g.x, g.y, -ang[1], k.fist, k.fist, [&] {
                const Rgb c = k.glove ? *k.glove : k.skin, crease = mix(c, hex(ink::Ink), 0.6);
                part(pts(kHand), c, {.shade = 1.5, .shadeTint = k.glove ? kClothShade : kSkinShade, .cast = 0.4});
                for (double u : {-1.6, 0.9})
                    line(Shape::points({{u, 1.6}, {u, 4}}), solid(crease), 0.6);
                line(pts("4.2,1.2 2.2,.2 1.8,-1.4"), solid(crease), 0.6);
            });
        }
    }

    lua_State* L;
    int look;
    const Pose& p;
    Look k;
};

int absolute(lua_State* L, int i) { return i < 0 ? lua_gettop(L) + i + 1 : i; }

int l_base_face(lua_State* L)
{
    baseFace(L, 1, luaL_optstring(L, 2, ""));
    return 0;
}
int l_base_eye(lua_State* L)
{
    baseEye(L, 1, luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4), luaL_optstring(L, 5, ""));
    return 0;
}
int l_base_brows(lua_State* L)
{
    baseBrows(L, 1, luaL_optstring(L, 2, ""));
    return 0;
}
// figure(look, pose): the whole inked figure, feet on the origin.
int l_figure(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    // Three layers: the built-in pose, then the look's idle table, then the pose argument. A field
    // missing from one keeps the value of the layer before; a second argument that is not a table
    // is ignored.
    Pose p;
    if (pushTable(L, 1, "idle")) {
        p = poseFrom(L, lua_gettop(L), p, whereOf(L, 1));
        lua_pop(L, 1);
    }
    if (lua_istable(L, 2))
        p = poseFrom(L, 2, p, whereOf(L, 1));
    drawFigure(L, 1, p);
    return 0;
}

// bust(look[, face]): head and shoulders, the head's centre on the origin.
int l_bust(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    drawBust(L, 1, luaL_optstring(L, 2, ""));
    return 0;
}

// look_of(name): the look of a declared unit, or nil.
int l_look_of(lua_State* L)
{
    const std::string name = luaL_checkstring(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, "assetgen.state");
    auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    std::string error;
    try {
        state->pushLookOf(name);
        return 1;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return luaL_error(L, "%s", error.c_str());
}

// fighter_names(): every fighter of content/fighters, sorted.
int l_fighter_names(lua_State* L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, "assetgen.state");
    auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    std::string error;
    try {
        const auto names = state->fighterNames();
        lua_createtable(L, static_cast<int>(names.size()), 0);
        for (size_t i = 0; i < names.size(); ++i) {
            lua_pushstring(L, names[i].c_str());
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return 1;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return luaL_error(L, "%s", error.c_str());
}

int l_base_head(lua_State* L)
{
    baseHead(L, 1, luaL_optstring(L, 2, ""));
    return 0;
}

// A look with a body of its own (a creature) draws it in place of the figure: look.body(look, pose), feet on the
// origin, facing +x; the pose a table of what the figure would take besides its limbs (lean, head, w1, w2, wind, ph,
// rot, tw, flash, lift, dx, air, ex). False when the look has none.
bool drawOwnBody(lua_State* L, int look, const Pose& p)
{
    lua_getfield(L, look, "body");
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushvalue(L, look);
    lua_createtable(L, 0, 13);
    const std::pair<const char*, double> numbers[] = {
        {"lean", p.lean}, {"head", p.head}, {"w1", p.w1},       {"w2", p.w2},     {"wind", p.wind}, {"ph", p.phase},
        {"rot", p.rot},   {"tw", p.tw},     {"flash", p.flash}, {"lift", p.lift}, {"dx", p.dx},
    };
    for (const auto& [key, value] : numbers) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, key);
    }
    lua_pushboolean(L, p.air);
    lua_setfield(L, -2, "air");
    lua_pushstring(L, p.ex.c_str());
    lua_setfield(L, -2, "ex");
    lua_call(L, 2, 0);
    return true;
}

// Its portrait likewise: look.portrait(look, face), the head's centre on the origin. False when the look has none.
bool drawOwnPortrait(lua_State* L, int look, const std::string& face)
{
    lua_getfield(L, look, "portrait");
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushvalue(L, look);
    lua_pushstring(L, face.c_str());
    lua_call(L, 2, 0);
    return true;
}

} // namespace

void drawFigure(lua_State* L, int look, const Pose& pose)
{
    // Later calls push onto the stack, which would make a negative index point elsewhere.
    look = absolute(L, look);
    PenState& st = pen();
    st.wind = pose.wind;
    st.phase = pose.phase;
    InkOptions o;
    o.flash = pose.flash;
    inked(
        [&] {
            if (!drawOwnBody(L, look, pose))
                Figure(L, look, pose).draw();
        },
        o);
}

void drawBust(lua_State* L, int look, const std::string& face)
{
    look = absolute(L, look);
    PenState& st = pen();
    // A figure drawn earlier leaves its wind and phase on the pen, so a portrait clears them.
    st.wind = st.phase = 0;
    const Look k = readLook(L, look);
    InkOptions o;
    o.outline = 1.8;
    inked(
        [&] {
            if (drawOwnPortrait(L, look, face))
                return;
            // Places the hips below a head that sits at the origin, close to the sum of the 27 to
            // the neck and the 15.5 above it in Figure. Height stays at 1, so tall has no effect
            // here.
            with(-1, 42, 0, k.bw, 1, [&] { callHook(L, look, "back"); });
            callHook(L, look, "hairback");
            with(-1, 42, 0, k.bw, 1, [&] {
                part(pts("-16,0,0 -16,-20 -8,-27 6,-27 15,-20 15,0,0"), k.top, {.shade = 3},
                     [&] { callHook(L, look, "trim"); });
                callHook(L, look, "collar");
            });
            head(L, look, face);
        },
        o);
}

void registerRig(lua_State* L)
{
    // look_of and fighter_names fetch their LuaState from the registry when called, so
    // assetgen.state has to be there by then, not yet here.
    lua_pushcfunction(L, l_base_face);
    lua_setglobal(L, "base_face");
    lua_pushcfunction(L, l_base_eye);
    lua_setglobal(L, "base_eye");
    lua_pushcfunction(L, l_base_brows);
    lua_setglobal(L, "base_brows");
    lua_pushcfunction(L, l_base_head);
    lua_setglobal(L, "base_head");
    lua_pushcfunction(L, l_figure);
    lua_setglobal(L, "figure");
    lua_pushcfunction(L, l_bust);
    lua_setglobal(L, "bust");
    lua_pushcfunction(L, l_look_of);
    lua_setglobal(L, "look_of");
    lua_pushcfunction(L, l_fighter_names);
    lua_setglobal(L, "fighter_names");
}

} // namespace assetgen::rig
