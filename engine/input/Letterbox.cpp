/*
 * Fits a design area into a framebuffer as a centred viewport, and maps pointer locations through
 * that viewport back to design points.
 */
#include "input/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size design, int framebufferWidth, int framebufferHeight)
{
    Letterbox box;
    box.design = design;
    box.framebufferWidth = std::max(framebufferWidth, 0);
    box.framebufferHeight = std::max(framebufferHeight, 0);
    // A design without area returns here, before its sizes are used as divisors.
    if (design.width <= 0 || design.height <= 0)
        return box;
    // The tighter side sets the scale: 480x320 in 1136x640 gives min(2.37, 2) = 2, a 960x640
    // viewport, x = 88 and y = 0.
    box.scale = std::min(box.framebufferWidth / design.width, box.framebufferHeight / design.height);
    // The min keeps the viewport inside the framebuffer whatever the rounding does.
    box.width = std::min(box.framebufferWidth, static_cast<int>(std::lround(design.width * box.scale)));
    box.height = std::min(box.framebufferHeight, static_cast<int>(std::lround(design.height * box.scale)));
    box.x = (box.framebufferWidth - box.width) / 2;
    box.y = (box.framebufferHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::windowToPoints(Vec2 window, Size windowSize) const
{
    if (width <= 0 || height <= 0 || windowSize.width <= 0 || windowSize.height <= 0)
        return {};
    // Window units to framebuffer pixels, then y turned upward.
    float px = window.x * framebufferWidth / windowSize.width;
    float py = framebufferHeight - window.y * framebufferHeight / windowSize.height;
    return {(px - x) * design.width / width, (py - y) * design.height / height};
}

} // namespace engine
