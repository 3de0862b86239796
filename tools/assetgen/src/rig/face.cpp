/*
 * Paints a unit's head from its look table and the name of an expression. head is the entry: it
 * hands over to the look's own head function or goes on to baseHead, which paints face, ears, hat
 * and brows in that order, later parts covering earlier ones. Face, eyes and brows can each be
 * replaced by a Lua function in the look, while facepaint, hat and over are extra hooks called
 * along the way. The expression name is passed down to choose eyes, mouth and brow tilt.
 */
#include "rig/face.h"

#include "draw/pen.h"
#include "rig/look.h"

namespace assetgen::rig {

using namespace draw;

namespace {

const char* kFace = "-17,-6 -12,-17 2,-20 15,-15 19,-4 19,6 14.5,14 7,17.5 -4,16.5 -14,10";

Shape pts(const char* s) { return Shape::points(parsePoints(s)); }
Shape pts(Pts p) { return Shape::points(std::move(p)); }
const Rgb kWhite{1, 1, 1};

// On true the function stays on the stack for the caller's lua_call to consume; on false the stack
// is unchanged. Callers push the look again after it, so look must be an absolute index.
bool pushHook(lua_State* L, int look, const char* name)
{
    lua_getfield(L, look, name);
    if (lua_isfunction(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

} // namespace

void baseEye(lua_State* L, int look, double x, double w, double m, const std::string& ex)
{
    const Look k = readLook(L, look);
    const Rgb inkc = hex(ink::Ink);
    with(x, 4.2, 0, m, 1, [&] {
        // hurt and ko replace the whole eye with a few strokes and return before any iris is
        // drawn.
        if (ex == "hurt") {
            line(pts(polygon({{-w, -3.5}, {w * 0.8, 0.6}, {-w, 3}})), solid(inkc), 1.9);
            return;
        }
        if (ex == "ko") {
            line(pts(polygon({{-w * 0.75, -3}, {w * 0.75, 3.5}})), solid(inkc), 1.8);
            line(pts(polygon({{-w * 0.75, 3.5}, {w * 0.75, -3}})), solid(inkc), 1.8);
            return;
        }
        // t is the height of the upper lid, negative being up: with h = 5.2, a lid of 0 gives -5.2
        // and a lid of 0.25 gives -3.9. A larger g flattens the end at +w, so the lid slants down
        // towards the other eye.
        const double h = 5.2 * k.eh, g = ex == "shout" ? 0.85 : k.glare, t = -h * (1 - k.lid);
        const Pts top = {
            {-w * 1.05, t * 0.55, true, 0}, {-w * 0.3, t * (1 - g * 0.15)}, {w, t * (0.7 - g * 0.75), true, 0}};
        Pts e = top;
        e.insert(e.end(), {{w * 0.75, h * 0.72}, {0, h * 0.92}, {-w * 0.85, h * 0.55}});
        fill(pts(e), solid(kWhite));
        cairo_t* cr = pen().cr;
        // The clip keeps iris, lid shadow and catch-lights inside the eye. It is lifted before the
        // lid line, which has to straddle the edge.
        cairo_save(cr);
        tracePath(cr, pts(e), true);
        cairo_clip(cr);
        // The factor m changes the sign of the offset for the mirrored eye: 1.1 for w = 5 and m =
        // 1, -0.792 for w = 3.6 and m = -1. Shock halves the iris radius.
        const double ix = m * w * 0.22, r = ex == "shock" ? 0.36 : 0.72;
        Paint iris =
            linear(0, -h * 0.7, 0, h,
                   {{0, mix(k.iris, inkc, 0.75), 1}, {0.5, k.iris, 1}, {1, mix(k.iris, hex("ffffd0"), 0.55), 1}});
        fill(Shape::ellipse(ix, 0.3, w * r, h * r * 1.3), iris);
        // The gradient is released only after the fill that uses it.
        release(iris);
        fill(Shape::ellipse(ix, 0, w * r * 0.46, h * r * 0.66), solid(inkc));
        line(pts(top), solid("40306a", 0.25), 4.4);
        fill(Shape::ellipse(ix - m * w * 0.3, t * 0.18, 1.35, 1.35), solid(kWhite));
        fill(Shape::ellipse(ix + m * w * 0.3, h * 0.5, 0.65, 0.65), solid(kWhite));
        cairo_restore(cr);
        line(pts(top), solid(inkc), 1.8);
        line(pts(Pts{top[0], {-w * 0.9, h * 0.35}}), solid(inkc), 0.9);
        if (k.lash)
            fill(pts(Pts{{-w * 0.5, t * 0.95, true, 10}, {-w * 1.6, t, true, -15}, {-w * 0.95, t * 0.1, true, 0}}),
                 solid(inkc));
    });
}

// A look's own eye function receives the look, x, w, m and the expression, in that order, and its
// results are dropped.
void eye(lua_State* L, int look, double x, double w, double m, const std::string& ex)
{
    if (!pushHook(L, look, "eye"))
        return baseEye(L, look, x, w, m, ex);
    lua_pushvalue(L, look);
    lua_pushnumber(L, x);
    lua_pushnumber(L, w);
    lua_pushnumber(L, m);
    lua_pushstring(L, ex.c_str());
    lua_call(L, 5, 0);
}

void baseFace(lua_State* L, int look, const std::string& ex)
{
    const Look k = readLook(L, look);
    part(pts(kFace), k.skin, {.shade = 2.8, .lit = 0.6, .shadeTint = kSkinShade},
         [&] { callHook(L, look, "facepaint"); });
    // The ink pass needs only the silhouette, and the features below lie within the face outline.
    if (pen().inkPass)
        return;
    fill(Shape::ellipse(-4, 11, 4, 2), solid("ff5a64", 0.26));
    fill(Shape::ellipse(15, 10.6, 2.2, 1.7), solid("ff5a64", 0.26));
    // Both eyes go through the dispatcher, so a look's own eye is used here too. The second is
    // narrower and mirrored.
    eye(L, look, -1, 5, 1, ex);
    eye(L, look, 13, 3.6, -1, ex);
    line(pts("8,8 8.7,9 7.8,9.5"), solid(mix(k.skin, hex("701830"), 0.55)), 0.8);
    // These four expressions override the look's usual mouth; otherwise an unrecognised mouth name
    // falls through to the plain curve.
    const bool strong = ex == "shout" || ex == "hurt" || ex == "ko" || ex == "shock";
    const std::string m = strong ? ex : k.mouth;
    if (strong || m == "grin") {
        const Shape q = m == "grin" ? pts("1,11,-8 11,11,0 9,14.4 5,14.8")
                        : m == "ko" ? Shape::ellipse(6, 13.4, 2.2, 1.8)
                                    : pts("2,11.2,6 10.5,11,0 9,15.6 4,16");
        part(q, hex("7a1c34"), {.shade = 0, .lit = 0, .line = 0.45, .cast = 0}, [&] {
            fill(Shape::ellipse(5.5, 16.6, 3.4, 2.4), solid("ff7d8a"));
            fill(Shape::box(0, 10, 12, m == "grin" ? 3.4 : 2.3, 1), solid(kWhite));
        });
    } else {
        line(pts(m == "flat" ? "3.5,13.2 6.5,12.6 9.5,13" : "3,12 6,13.2 9.6,12.4"), solid("6a2034"), 1.05);
    }
}

void baseBrows(lua_State* L, int look, const std::string& ex)
{
    const Look k = readLook(L, look);
    // g tilts the brows. At 1 the inner ends drop to -2 and the outer rise to -5.8, a frown; at
    // -0.7 they stand at -6.42 and -3.08, a worried look.
    const double g = ex == "shout" ? 1 : ex == "hurt" ? -0.5 : ex == "ko" ? -0.6 : ex == "shock" ? -0.7 : k.glare;
    const Rgb c = k.brow ? *k.brow : mix(k.hair, hex(ink::Ink), 0.62);
    const double w = k.lash ? 0.8 : 1.3;
    fill(pts(Pts{{-7, -4.2 - g * 1.6, true, 8}, {4, -4.6 + g * 2.6 - w, true, 0}, {4.2, -4.6 + g * 2.6 + w, true, -8}}),
         solid(c));
    fill(pts(Pts{
             {17.5, -4.2 - g * 1.6, true, -8}, {9.6, -4.6 + g * 2.6 - w, true, 0}, {9.4, -4.6 + g * 2.6 + w, true, 8}}),
         solid(c));
}

void baseHead(lua_State* L, int look, const std::string& ex)
{
    const Look k = readLook(L, look);
    if (pushHook(L, look, "face")) {
        lua_pushvalue(L, look);
        lua_pushstring(L, ex.c_str());
        lua_call(L, 2, 0);
    } else {
        baseFace(L, look, ex);
    }
    const Rgb earLine = mix(k.skin, hex("701830"), 0.5);
    // This ear is painted before the hat, which can cover it; the other kind comes after the hat
    // and lies over it.
    if (k.ear == 1) {
        part(Shape::ellipse(-15.5, 5.5, 3.4, 4.2), k.skin, {.shade = 1.2, .shadeTint = kSkinShade, .cast = 0});
        line(pts("-14.6,4 -16.4,5 -15.2,7.4"), solid(earLine), 0.7);
    }
    callHook(L, look, "hat");
    if (k.ear == 2)
        part(pts("-12,3,40 -13,10,16 -31,-4,4"), k.skin, {.shade = 1.6, .shadeTint = kSkinShade},
             [] { fill(pts(leaf(-25, -0.5, -14, 6.5, 13, 0)), solid("d0605c", 0.55)); });
    if (pushHook(L, look, "brows")) {
        lua_pushvalue(L, look);
        lua_pushstring(L, ex.c_str());
        lua_call(L, 2, 0);
    } else {
        baseBrows(L, look, ex);
    }
    callHook(L, look, "over");
}

// A look's own head function replaces all of baseHead, so the hat, brows and over hooks aren't
// called from here.
void head(lua_State* L, int look, const std::string& ex)
{
    if (!pushHook(L, look, "head"))
        return baseHead(L, look, ex);
    lua_pushvalue(L, look);
    lua_pushstring(L, ex.c_str());
    lua_call(L, 2, 0);
}

} // namespace assetgen::rig
