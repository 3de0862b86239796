/*
 * Opens an SDL window with a GLES 2 context and reads pixels back from it. Opening takes the video
 * subsystem, requests the context attributes, then makes the window and the context; the
 * destructor undoes these steps in reverse. Reading goes through readFramebuffer, which turns GL's
 * bottom-up rows into the top-first order that Snapshot indexes.
 */
#include "render/GlSurface.h"

#include "core/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

namespace engine {

// Gives transparent black outside the image, so an empty snapshot answers for any point. With a
// width of 10, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color4B Snapshot::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    std::size_t i = (std::size_t(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Snapshot readFramebuffer(int x, int y, int width, int height)
{
    Snapshot shot;
    if (width <= 0 || height <= 0)
        return shot;
    shot.width = width;
    shot.height = height;
    std::vector<std::uint8_t> bottomUp(std::size_t(width) * height * 4);
    // Packs rows without padding, whatever alignment was set before, to match the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    shot.rgba.resize(bottomUp.size());
    std::size_t row = std::size_t(width) * 4;
    // Row r from the bottom lands at height - 1 - r: of three rows, 0 goes to 2, 1 stays and 2
    // goes to 0.
    for (int r = 0; r < height; ++r)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(r * row), row,
                    shot.rgba.begin() + std::ptrdiff_t((height - 1 - r) * row));
    return shot;
}

std::unique_ptr<GlSurface> GlSurface::open(const Options& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("no display: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GlSurface> surface(new GlSurface());
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        log("cannot open a window: %s", SDL_GetError());
        // window_ is still null here, so the destructor will not release the video subsystem; this
        // call does.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on the destructor releases the window and the subsystem, so the return below needs
    // no cleanup.
    surface->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log("cannot make an OpenGL ES 2 context: %s", SDL_GetError());
        return nullptr;
    }
    surface->context_ = context;
    SDL_GL_MakeCurrent(window, context);
    // The interval applies to the current context, hence after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    // The requested size is not guaranteed. Too few bits are only logged, and the surface is still
    // returned.
    if (stencil < 8)
        log("the context has %d stencil bits; clipping needs 8", stencil);
    return surface;
}

GlSurface::~GlSurface()
{
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int GlSurface::drawableWidth() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}

int GlSurface::drawableHeight() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}

void GlSurface::makeCurrent()
{
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

void GlSurface::swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

Snapshot GlSurface::readPixels() const
{
    // Selects the window's own framebuffer, which stays bound afterwards. The context must be
    // current.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readFramebuffer(0, 0, drawableWidth(), drawableHeight());
}

} // namespace engine
