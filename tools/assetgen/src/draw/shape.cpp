/*
 * Makes shapes from ellipses, boxes and point lists and traces them as cairo paths. Point lists
 * come from text or from the generators, and tracePath joins their points with one Bézier curve an
 * edge: smooth points share a tangent with their neighbours' chord, while corners may bow the edge
 * that leaves them. The generators return plain points, so their results can be passed on to flow
 * or polygon before tracing.
 */
#include "draw/shape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace assetgen::draw {

Shape Shape::ellipse(double x, double y, double rx, double ry)
{
    Shape s;
    s.kind = Kind::Ellipse;
    s.x = x, s.y = y, s.rx = rx, s.ry = ry;
    return s;
}

Shape Shape::box(double x, double y, double w, double h, double r)
{
    Shape s;
    s.kind = Kind::Box;
    s.x = x, s.y = y, s.w = w, s.h = h, s.r = r;
    return s;
}

static double number(std::string_view t)
{
    double v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole token must be a number, so "5x" and the empty middle of "1,,2" both throw.
    if (ec != std::errc() || p != t.data() + t.size())
        throw std::invalid_argument("expected a number in a point list, got \"" + std::string(t) + "\"");
    return v;
}

// "0,0 10,5,20" gives a smooth point and a corner with bow 20. A third number makes a corner even
// when it is 0. Only spaces separate points; empty text gives an empty list.
Pts parsePoints(std::string_view text)
{
    Pts out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i >= text.size())
            break;
        size_t j = text.find(' ', i);
        if (j == std::string_view::npos)
            j = text.size();
        std::string_view tok = text.substr(i, j - i);
        double v[3];
        int n = 0;
        size_t s = 0;
        for (;;) {
            const size_t c = tok.find(',', s);
            // Tested before the store, so a fourth number never lands outside v.
            if (n == 3)
                throw std::invalid_argument("a point has at most three numbers: \"" + std::string(tok) + "\"");
            v[n++] = number(tok.substr(s, c == std::string_view::npos ? std::string_view::npos : c - s));
            if (c == std::string_view::npos)
                break;
            s = c + 1;
        }
        if (n < 2)
            throw std::invalid_argument("a point needs x and y: \"" + std::string(tok) + "\"");
        out.push_back({v[0], v[1], n == 3, n == 3 ? v[2] : 0});
        i = j;
    }
    return out;
}

void tracePath(cairo_t* cr, const Shape& s, bool close)
{
    cairo_new_path(cr);
    if (s.kind == Shape::Kind::Ellipse) {
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_scale(cr, s.rx, s.ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        // Restoring before the caller strokes keeps the line width free of the ellipse's scale;
        // the path itself stays.
        cairo_restore(cr);
        return;
    }
    if (s.kind == Shape::Kind::Box) {
        // The radius is held to half the shorter side: a 20 by 10 box with r = 8 gets 5. Cairo
        // joins the four corner arcs with straight lines.
        const double q = std::min({s.r, s.w / 2, s.h / 2});
        const double cx[4] = {s.x + s.w - q, s.x + s.w - q, s.x + q, s.x + q};
        const double cy[4] = {s.y + q, s.y + s.h - q, s.y + s.h - q, s.y + q};
        for (int i = 0; i < 4; ++i)
            cairo_arc(cr, cx[i], cy[i], q, (i - 1) * M_PI / 2, i * M_PI / 2);
        cairo_close_path(cr);
        return;
    }
    const Pts& p = s.pts;
    const int n = static_cast<int>(p.size());
    if (n == 0)
        return;
    cairo_move_to(cr, p[0].x, p[0].y);
    // Tangent at point i for an edge of length len; zero at corners and open ends.
    auto tangent = [&](int i, double len, double& tx, double& ty) {
        // Wraps the index, since the last edge of a closed shape asks for point n, which is point
        // 0.
        const int k = ((i % n) + n) % n;
        tx = ty = 0;
        if (p[k].corner || (!close && (k == 0 || k == n - 1)))
            return;
        const Pt& a = p[(k - 1 + n) % n];
        const Pt& b = p[(k + 1) % n];
        const double x = b.x - a.x, y = b.y - a.y;
        const double h = std::hypot(x, y) > 0 ? std::hypot(x, y) : 1;
        // The direction follows the chord between the two neighbours and is the same for both
        // edges at the point, which makes the join smooth; only the length depends on the edge.
        tx = x / h * len * 0.36;
        ty = y / h * len * 0.36;
    };
    for (int i = 0; i < (close ? n : n - 1); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % n];
        const double x = b.x - a.x, y = b.y - a.y;
        if (a.corner && a.bow != 0) {
            // The bow is a percentage of the edge's length, as a cubic reaches three quarters of
            // its control offset. From (0, 0) to (10, 0) a bow of 15 gives k = 0.2, controls at y
            // = -2 and a midpoint at y = -1.5.
            const double k = a.bow / 75;
            cairo_curve_to(cr, a.x + x / 3 + y * k, a.y + y / 3 - x * k, b.x - x / 3 + y * k, b.y - y / 3 - x * k, b.x,
                           b.y);
        } else {
            const double len = std::hypot(x, y);
            double ux, uy, vx, vy;
            tangent(i, len, ux, uy);
            tangent(i + 1, len, vx, vy);
            cairo_curve_to(cr, a.x + ux, a.y + uy, b.x - vx, b.y - vy, b.x, b.y);
        }
    }
    if (close)
        cairo_close_path(cr);
}

Pts polygon(const Pts& p)
{
    Pts out = p;
    for (auto& q : out)
        q.corner = true, q.bow = 0;
    return out;
}

Pts leaf(double x, double y, double X, double Y, double w, double b)
{
    // The second edge runs back, so its bow bulges to the other side; b adds to one side and takes
    // from the other, bending the leaf. It needs a closed trace.
    return {{x, y, true, w + b}, {X, Y, true, w - b}};
}

Pts star(double x, double y, double r, double q, int n, double a, double k)
{
    Pts out;
    for (int i = 0; i < 2 * n; ++i) {
        // Even points are tips at r, odd ones notches at q. The first tip points up when a, in
        // radians, is 0.
        const double d = (i % 2) ? q : r;
        out.push_back({x + d * std::sin(a + i * M_PI / n), y - d * std::cos(a + i * M_PI / n), true, k});
    }
    return out;
}

Pts puff(double x, double y, double r, double ry, int n, double k, unsigned seed)
{
    // A fixed generator keeps the lumps the same on every run and machine.
    std::mt19937 g(seed);
    auto uni = [&](double lo, double hi) { return lo + (hi - lo) * (g() / 4294967296.0); };
    Pts out;
    for (int i = 0; i < n; ++i) {
        // The jitter is under a quarter of a step, so the points stay in order round the puff.
        // Each takes two draws, angle then radius; changing that order changes the shape of every
        // seed.
        const double a = (i + uni(-0.22, 0.22)) * 2 * M_PI / n;
        const double m = uni(0.92, 1.06);
        out.push_back({x + r * m * std::sin(a), y - ry * m * std::cos(a), true, k});
    }
    return out;
}

Pts flow(const Pts& p, double ax, double ay, double k, double wind, double phase)
{
    Pts out;
    for (const Pt& q : p) {
        const double x = q.x - ax, y = q.y - ay, d = std::hypot(x, y);
        // The turn grows with distance from the anchor, which itself stays put: wind has full
        // effect from 40 units and the sway from 25. With k = 1, wind = 10 and d = 20, wind gives
        // 5 degrees.
        const double deg = k * (wind * std::min(1.0, d / 40) + 5 * std::sin(phase - d * 0.09) * std::min(1.0, d / 25));
        const double a = deg * M_PI / 180;
        Pt r = q;
        r.x = ax + x * std::cos(a) - y * std::sin(a);
        r.y = ay + x * std::sin(a) + y * std::cos(a);
        out.push_back(r);
    }
    return out;
}

} // namespace assetgen::draw
