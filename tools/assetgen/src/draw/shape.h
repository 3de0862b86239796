#pragma once
// The shape language. A shape is a short list of points; each point is smooth
// (the curve passes through it with a tangent parallel to its neighbours) or a
// corner whose outgoing edge is bowed by k percent of its length. Ellipses and
// rounded boxes are shapes too. Units are the figure's: y down, a fighter about
// 100 tall.
#include <cairo.h>
#include <string_view>
#include <vector>

namespace assetgen::draw {

struct Pt
{
    double x = 0, y = 0;
    bool corner = false;
    double bow = 0; // for a corner: how far its outgoing edge bulges, in percent
};
using Pts = std::vector<Pt>;

struct Shape
{
    enum class Kind
    {
        Points,
        Ellipse,
        Box
    } kind = Kind::Points;
    Pts pts;
    double x = 0, y = 0, rx = 0, ry = 0; // ellipse centre and radii; box origin
    double w = 0, h = 0, r = 0;          // box size and corner radius

    static Shape points(Pts p)
    {
        Shape s;
        s.pts = std::move(p);
        return s;
    }
    static Shape ellipse(double x, double y, double rx, double ry);
    static Shape box(double x, double y, double w, double h, double r);
};

// "x,y x,y,k ..." : a pair is smooth, a triple is a corner bowed by k.
Pts parsePoints(std::string_view text);

// Lays the shape's path on the context (replacing any current path).
void tracePath(cairo_t* cr, const Shape& s, bool close);

// Helpers that build point lists.
Pts polygon(const Pts& p);                                            // every point a straight corner
Pts leaf(double x, double y, double X, double Y, double w, double b); // a two-point lens
Pts star(double x, double y, double r, double q, int n, double a, double k);
Pts puff(double x, double y, double r, double ry, int n, double k, unsigned seed);
// Cloth and hair: bend about an anchor, more with distance, by the wind and phase.
Pts flow(const Pts& p, double ax, double ay, double k, double wind, double phase);

} // namespace assetgen::draw
