// A fighter's pictures for the HUD and the cut-in, drawn into its own sheet:
//   <name>_avator.png   the portrait in the HUD's status ring (44 points across, in a 108-point square)
//   <name>_skill1.png ... <name>_skill5.png   the skill buttons (40 x 40 points;
//                       the ultimates' 44 x 44): the fighter caught in the
//                       move's strike, with its effects, on a bevelled disc
//   <name>_ulti         the ultimate cut-in art (240 x 150 points)
//   <name>_select.png   the kill report's portrait (32 x 32 points)
#include "build/portraits.h"

#include "build/fighters.h"
#include "draw/pen.h"
#include "rig/puppet.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace draw;

Rgb lookBg(lua_State* L, int look)
{
    const std::string bg = stringOr(L, look, "bg", "4466cc");
    try {
        return hex(bg);
    } catch (const std::exception& e) {
        whereOf(L, look).fail(std::string("\"bg\": ") + e.what());
    }
}

// The bevelled disc every button shares: dark edge, gold bevel, radial fill, gloss.
void disc(double cx, double cy, double r, Rgb fill)
{
    const Rgb edge = hex(ink::Ink);
    draw::fill(Shape::ellipse(cx, cy, r, r), solid(edge));
    Paint bevel = linear(0, cy - r, 0, cy + r, {{0, hex("fff0b0"), 1}, {1, hex("d08a28"), 1}});
    draw::fill(Shape::ellipse(cx, cy, r - 1.1, r - 1.1), bevel);
    release(bevel);
    Paint body = radial(cx - r * 0.3, cy - r * 0.35, r * 1.7,
                        {{0, mix(fill, Rgb{1, 1, 1}, 0.4), 1}, {0.5, fill, 1}, {1, mix(fill, edge, 0.5), 1}});
    draw::fill(Shape::ellipse(cx, cy, r - 2.5, r - 2.5), body);
    release(body);
}

void gloss(double cx, double cy, double r)
{
    draw::fill(Shape::ellipse(cx, cy - r * 0.45, r * 0.72, r * 0.36), solid(Rgb{1, 1, 1}, 0.22));
}

struct Canvas
{
    Image img;
    double w, h;
};

Canvas canvas(double w, double h)
{
    Canvas c{Image(static_cast<int>(w * kPixelsPerPoint), static_cast<int>(h * kPixelsPerPoint)), w, h};
    pen().cr = c.img.cr();
    cairo_scale(c.img.cr(), kPixelsPerPoint, kPixelsPerPoint);
    return c;
}

TrimmedFrame finish(Canvas&& c, const std::string& name)
{
    pen().cr = nullptr;
    const Rect box{0, 0, c.img.width(), c.img.height()};
    return trimFrame({name, std::move(c.img), box});
}

void callRef(lua_State* L, int ref)
{
    if (ref == LUA_NOREF)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_call(L, 0, 0);
}

// The beat of an attack that shows it best: the first one that lands a hit, fires, buffs or summons.
// (A move made of frames drawn for another shows that one's strike.)
const Beat& strikeBeat(const Kit& kit, const Anim& a)
{
    for (const Beat& b : a.beats)
        for (const Event& e : b.events)
            if (b.reuse.empty() && (e.key == "setAttackBox" || e.key == "setBullet" || e.key == "setBuff" ||
                                    e.key == "setTrap" || e.key == "setMon" || e.key == "setClone"))
                return b;
    for (const Beat& b : a.beats)
        if (b.reuse.empty())
            return b;
    for (const Anim& other : kit.anims)
        if (other.key == "attack" && &other != &a)
            return strikeBeat(kit, other);
    return a.beats.front();
}

} // namespace

std::vector<TrimmedFrame> drawPortraits(LuaState& lua, const Kit& kit)
{
    std::vector<TrimmedFrame> out;
    lua_State* L = lua.L();
    // Stack indices do not cross protect(): each body pushes the look itself.
    int look = 0;
    auto pushLook = [&] {
        lua_rawgeti(L, LUA_REGISTRYINDEX, kit.look);
        look = lua_gettop(L);
    };
    pushLook();
    const Rgb bg = lookBg(L, look);
    lua_pop(L, 1);

    {
        // The portrait is 44 points across, in the middle of a 108-point square: the HUD puts the square's
        // corner at the window's, so the portrait lands in the status ring, whose centre is 54 points in and down.
        Canvas c = canvas(108, 108);
        lua.protect([&] {
            pushLook();
            disc(54, 54, 21.5, bg);
            cairo_save(c.img.cr());
            tracePath(c.img.cr(), Shape::ellipse(54, 54, 19, 19), true);
            cairo_clip(c.img.cr());
            with(54, 58, 0, 0.78, 0.78, [&] { rig::drawBust(L, look); });
            cairo_restore(c.img.cr());
            gloss(54, 54, 19);
        });
        out.push_back(finish(std::move(c), kit.name + "_avator.png"));
    }
    {
        // The kill report's portrait: a square bust.
        Canvas c = canvas(32, 32);
        lua.protect([&] {
            pushLook();
            draw::fill(Shape::box(0, 0, 32, 32, 5), solid(hex(ink::Ink)));
            Paint g = linear(0, 0, 0, 32, {{0, mix(bg, Rgb{1, 1, 1}, 0.45), 1}, {1, bg, 1}});
            draw::fill(Shape::box(1.5, 1.5, 29, 29, 4), g);
            release(g);
            cairo_save(c.img.cr());
            tracePath(c.img.cr(), Shape::box(1.5, 1.5, 29, 29, 4), true);
            cairo_clip(c.img.cr());
            with(16, 19, 0, 0.6, 0.6, [&] { rig::drawBust(L, look); });
            cairo_restore(c.img.cr());
        });
        out.push_back(finish(std::move(c), kit.name + "_select.png"));
    }
    for (const Anim& a : kit.anims) {
        if (!a.key.starts_with("skill"))
            continue;
        const bool ultimate = a.key == "skill4" || a.key == "skill5";
        const double size = ultimate ? 44 : 40, r = size / 2 - 0.5;
        Canvas c = canvas(size, size);
        const Beat& b = strikeBeat(kit, a);
        lua.protect([&] {
            pushLook();
            disc(size / 2, size / 2, r, ultimate ? mix(bg, hex("ffc23d"), 0.45) : bg);
            cairo_save(c.img.cr());
            tracePath(c.img.cr(), Shape::ellipse(size / 2, size / 2, r - 2.6, r - 2.6), true);
            cairo_clip(c.img.cr());
            // The figure stands on a point below the centre, small enough for its weapon to show.
            with(size / 2 - 2, size * 0.86, 0, size / 150, size / 150, [&] {
                callRef(L, b.pre);
                rig::drawFigure(L, look, b.pose);
                callRef(L, b.post);
            });
            cairo_restore(c.img.cr());
            gloss(size / 2, size / 2, r - 2.6);
        });
        out.push_back(finish(std::move(c), kit.name + "_" + a.key + ".png"));
    }
    {
        Canvas c = canvas(240, 150);
        lua.protect([&] {
            pushLook();
            Paint g = radial(150, 80, 150, {{0, mix(bg, Rgb{1, 1, 1}, 0.3), 0.9}, {0.6, bg, 0.5}, {1, bg, 0}});
            draw::fill(Shape::box(0, 0, 240, 150, 0), g);
            release(g);
            with(150, 88, -4, 2.1, 2.1, [&] { rig::drawBust(L, look, "shout"); });
        });
        out.push_back(finish(std::move(c), kit.name + "_ulti"));
    }
    return out;
}

} // namespace assetgen
