/*
 * Implements the renderer interface with empty bodies, so it needs no GL context, keeps no state
 * and sets no order on the calls made to it.
 */
#pragma once

#include "render/Renderer.h"

namespace engine {

// The renderer of headless runs: takes every call and draws nothing.
class NullRenderer : public Renderer
{
public:
    // Lets a caller tell this renderer from one that draws.
    bool isNull() const override { return true; }
    void beginFrame(Color4F) override {}
    void endFrame() override {}
    void setDesignSize(Size) override {}
    void setViewport(int, int, int, int) override {}
    void setFramebufferSize(int, int) override {}
    void drawQuad(const Texture*, const Quad&, BlendFunc) override {}
    void drawTriangles(const Texture*, std::span<const Vertex>, BlendFunc) override {}
    void beginClip(float, bool) override {}
    void useClip() override {}
    void endClip() override {}
    // The target texture is left untouched, even when a clear colour is given.
    void beginTarget(Texture*, std::optional<Color4F>) override {}
    void endTarget() override {}
    void flush() override {}
    RenderStats lastFrameStats() const override { return {}; }
    RenderStats currentStats() const override { return {}; }
};

} // namespace engine
