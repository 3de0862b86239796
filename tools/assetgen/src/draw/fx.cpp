#include "draw/fx.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen::draw {

namespace {

double rad(double deg) { return deg * M_PI / 180; }

// A sweep this wide or wider keeps its layers' full offsets; one narrower
// than kStreakSmear is a streak.
constexpr double kWideSmear = 90, kStreakSmear = 30;

Shape crescent(double r, double w, double a0, double a1)
{
    const int n = 28;
    auto thick = [&](double t) { return (t > 0 && t < 1) ? w * std::pow(std::sin(M_PI * std::pow(t, 2.6)), 0.8) : 0; };
    Pts p;
    for (int i = 0; i <= n; ++i) {
        const double a = rad(a0 + (a1 - a0) * i / n);
        p.push_back({r * std::sin(a), -r * std::cos(a), true, 0});
    }
    for (int i = n; i >= 0; --i) {
        const double a = rad(a0 + (a1 - a0) * i / n), q = r - thick(double(i) / n);
        p.push_back({q * std::sin(a), -q * std::cos(a), true, 0});
    }
    return Shape::points(std::move(p));
}

} // namespace

void smear(double x, double y, double r, double a0, double a1, double w0, Rgb k, double squash)
{
    const Rgb white{1, 1, 1};
    const double span = std::abs(a1 - a0);
    if (span == 0)
        return;
    // Never thicker than a quarter of its length, so that a short sweep is a
    // streak rather than a wedge.
    const double w = std::min(w0, r * rad(span) / 4);
    // The glow and the highlights start a little into the sweep, and the
    // outer highlight stops short of the blade: so many degrees on a wide
    // arc, a like share of a narrower one, always in the sweep's direction.
    const double share = (a1 > a0 ? 1 : -1) * std::min(1.0, span / kWideSmear);
    auto from = [&](double deg) { return a0 + deg * share; };
    auto to = [&](double deg) { return a1 - deg * share; };
    // A short sweep reads as a straight streak: it is placed by its middle.
    double cx = x, cy = y;
    if (span < kStreakSmear) {
        const double m = rad((a0 + a1) / 2);
        cx -= r * std::sin(m), cy += r * std::cos(m) * squash;
    }
    with(cx, cy, 0, 1, squash, [&] {
        for (double q : {12.0, 7.0, 3.0})
            line(crescent(r, w * 0.7, from(25), a1), solid(k, 0.11), q, true);
        fill(crescent(r, w * 1.3, from(6), a1), solid(k, 0.4));
        fill(crescent(r, w, a0, a1), solid(k, 0.95));
        fill(crescent(r - 0.8, w * 0.68, from(8), a1), solid(mix(k, white, 0.55)));
        fill(crescent(r - 1.2, w * 0.4, from(12), a1), solid(white));
        fill(crescent(r + 5, 1.8, from(30), to(22)), solid(white, 0.9));
        fill(crescent(r - w * 1.3, 1.6, from(35), to(14)), solid(white, 0.8));
    });
}

void spark(double x, double y, double r, Rgb k, unsigned seed)
{
    std::mt19937 g(seed);
    auto uni = [&](double lo, double hi) { return lo + (hi - lo) * (g() / 4294967296.0); };
    glow(x, y, r * 1.7, k, 0.85);
    Pts p;
    for (int i = 0; i < 18; ++i) {
        const double q = r * ((i % 2) ? 0.27 : uni(0.6, 1.15)), a = i * M_PI / 9 + 0.2;
        p.push_back({q * std::sin(a), q * std::cos(a), true, 0});
    }
    const Shape s = Shape::points(p);
    with(x, y, 0, 1, 1, [&] {
        line(s, solid("e8481c"), r * 0.08, true);
        fill(s, solid(k));
        with(0, 0, 0, 0.76, 0.76, [&] { fill(s, solid("fff29a")); });
        with(0, 0, 0, 0.52, 0.52, [&] { fill(s, solid("ffffff")); });
        for (int i = 0; i < 9; ++i) {
            const double a = i * 40 + uni(-14, 14), q = uni(1, 1.4) * r;
            with(0, 0, a, 1, 1, [&] { fill(Shape::points(leaf(0, q, 0, q + r * 0.4, 9, 0)), solid("fff6b8")); });
        }
    });
}

void twinkle(double x, double y, double r, Rgb c) { fill(Shape::points(star(x, y, r, r * 0.24, 4, 0, 0)), solid(c)); }

void groundShadow(double x, double y, double r, double a)
{
    fill(Shape::ellipse(x, y, r * 1.12, r * 0.32), solid("1e1440", a * 0.4));
    fill(Shape::ellipse(x, y, r * 0.9, r * 0.24), solid("1e1440", a * 0.8));
}

void dust(double x, double y, double s, Rgb k, double a)
{
    cairo_t* cr = pen().cr;
    cairo_push_group(cr);
    with(x, y, 0, s, s, [&] {
        const double puffs[3][3] = {{-19, -2, 2.4}, {-11, -4, 4.6}, {0, -6, 7}};
        for (int i = 0; i < 3; ++i) {
            const double r = puffs[i][2];
            part(Shape::points(puff(puffs[i][0], puffs[i][1], r * 1.15, r * 0.85, 6, 32, i)), k,
                 {.shade = r * 0.4, .lit = 0, .line = 0, .shadeTint = {0.85, 0.8, 0.85}});
        }
    });
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

} // namespace assetgen::draw
