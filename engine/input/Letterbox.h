#pragma once

#include "core/Geometry.h"

namespace engine {

// How the game's design area sits in a window of any shape: scaled evenly to the largest size that fits, centred,
// with black bars on the two sides that it leaves. It also maps the window system's pointer coordinates back to
// design points, so that a touch lands on what is drawn under it.
struct Letterbox
{
    Size design;
    // The framebuffer, and the viewport inside it, in pixels; the viewport from the lower-left as GL counts.
    int framebufferWidth = 0, framebufferHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;
    // Framebuffer pixels to a design point.
    float scale = 1;

    static Letterbox fit(Size design, int framebufferWidth, int framebufferHeight);

    // A pointer location in window units (origin at the top left, y down; on HiDPI screens a window unit may be
    // several pixels) to design points with y up. Locations on the bars map outside the design area.
    Vec2 windowToPoints(Vec2 window, Size windowSize) const;
    bool inDesign(Vec2 points) const { return Rect(0, 0, design.width, design.height).contains(points); }
};

} // namespace engine
