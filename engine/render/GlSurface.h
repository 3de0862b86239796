#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels read back from a framebuffer: 8-bit RGBA, top row first.
struct Snapshot
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the top.
    Color4B at(int x, int y) const;
};

// A window with an OpenGL ES 2 context and an 8-bit stencil: the game's window on a desktop, or an offscreen one
// for tests (SDL's offscreen video driver needs no display). It owns the SDL video subsystem while it lives and
// knows nothing of events; the host runs its own loop.
class GlSurface
{
public:
    struct Options
    {
        std::string title = "Tazmel";
        int width = 1140; // pixels
        int height = 640; // pixels
        bool resizable = true;
        bool highDpi = true;
        bool fullscreen = false;
        bool hidden = false;
        bool vsync = true;
    };

    // Nothing, after one log line saying why, when no window or context can be made.
    static std::unique_ptr<GlSurface> open(const Options& options);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    // The drawable size in pixels (larger than the window's size on HiDPI screens).
    int drawableWidth() const;
    int drawableHeight() const;
    void makeCurrent();
    void swap();
    // Reads the whole framebuffer as it stands (before swap).
    Snapshot readPixels() const;
    // The SDL_Window, for the host.
    void* window() const { return window_; }

private:
    GlSurface() = default;

    void* window_ = nullptr;
    void* context_ = nullptr;
};

// Reads the framebuffer now bound: a region in pixels, given from the bottom as GL counts.
Snapshot readFramebuffer(int x, int y, int width, int height);

} // namespace engine
