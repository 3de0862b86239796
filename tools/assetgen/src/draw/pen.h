#pragma once
// The pen: one cel shader for every part of a figure, and the two-pass inking
// that gives each figure a fat dark outline round its whole silhouette.
//
// A figure is drawn by a function that is run twice by inked(): first in the
// ink pass, where every part only adds its outline, widened, to one plum
// silhouette; then in the paint pass, where each part gets a contact shadow on
// what lies below, a thin line tinted from its own colour, a lit gradient, a
// warm lit edge and a violet shade crescent. Afterwards one cool rim light runs
// down the figure's back, and the glows that parts asked for are added on top.
#include "draw/colour.h"
#include "draw/shape.h"

#include <cairo.h>
#include <functional>
#include <vector>

namespace assetgen::draw {

using Fn = std::function<void()>;

// A paint: a colour with alpha, or a gradient pattern (owned, may be null).
struct Paint
{
    Rgb rgb;
    double alpha = 1;
    cairo_pattern_t* pattern = nullptr;
};

struct PartStyle
{
    double shade = 2.6;              // depth of the shade crescent
    double lit = 0.9;                // width of the lit edge
    double line = 0.8;               // width of the tinted line (half, as drawn)
    Rgb shadeTint{0.68, 0.62, 0.82}; // multiplied in the crescent: violet, rose on skin
    double cast = 1;                 // strength of the contact shadow it throws below
};
inline constexpr Rgb kSkinShade{0.9, 0.73, 0.74};
inline constexpr Rgb kClothShade{0.68, 0.62, 0.82};

// Per-thread drawing state; each worker thread draws on its own context.
struct PenState
{
    cairo_t* cr = nullptr;
    bool inkPass = false;
    bool casting = false;
    double outline = 2.1;       // half-width of the silhouette line, in root units
    double wind = 0, phase = 0; // bend of capes and hair
    double dim = 0;             // far limbs are drawn a little darker
    double lightX = 0.6, lightY = -0.8;
    cairo_matrix_t root{};
    struct Later
    {
        cairo_matrix_t m;
        Fn fn;
    };
    std::vector<Later> later;
};
PenState& pen();

void setSource(const Paint& p);
Paint solid(std::string_view hexColour, double alpha = 1);
Paint solid(Rgb c, double alpha = 1);
struct Stop
{
    double at;
    Rgb c;
    double alpha;
};
Paint linear(double x, double y, double X, double Y, const std::vector<Stop>& stops);
Paint radial(double x, double y, double r, const std::vector<Stop>& stops);
void release(Paint& p);

// Primitives. In the ink pass fill and line draw nothing (they are decoration);
// part and rod add to the silhouette.
void fill(const Shape& s, const Paint& p);
void line(const Shape& s, const Paint& p, double width, bool close = false);
void rod(const Shape& s, Rgb c, double width, bool close = false);
void part(const Shape& s, Rgb c, const PartStyle& style = {}, const Fn& sub = {});
void gem(double x, double y, double r, Rgb c);
void glow(double x, double y, double r, Rgb c, double alpha = 0.7);
void later(Fn fn); // runs after the figure, in the current transform

// Runs fig twice (silhouette, paint), then rim light, flash and the later list.
struct InkOptions
{
    double box[4] = {-120, -170, 240, 260};
    double outline = 2.3;
    bool rim = true;
    Rgb rimColour = {0.75, 0.94, 1.0};
    double flash = 0;
};
void inked(const Fn& fig, const InkOptions& o = {});

// Transform helper: runs body with translate/rotate(degrees)/scale applied.
void with(double x, double y, double degrees, double sx, double sy, const Fn& body);

} // namespace assetgen::draw
