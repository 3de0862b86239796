#pragma once
// Outlined display text, as every label of the interface is drawn: a dark
// outline (twice, the lower one offset for depth) under a vertical gradient.
#include "draw/colour.h"

#include <string>

namespace assetgen::draw {

inline constexpr const char* kDisplayFont = "League Spartan";

struct TextStyle
{
    double size = 12;
    Rgb top{1, 1, 1}, bottom{1, 1, 1};
    double align = 0.5;  // 0 left, 0.5 centre, 1 right of x
    double outline = -1; // width; negative: a quarter of the size
    Rgb outlineColour{0.106, 0.071, 0.149};
    bool bold = true;
};

// Draws s with its baseline at y.
void text(const std::string& s, double x, double y, const TextStyle& style);
// Advance width of s in the current transform's units.
double textWidth(const std::string& s, double size, bool bold = true);

} // namespace assetgen::draw
