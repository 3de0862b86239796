#pragma once

#include "render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class TexturePage;

// The OpenGL ES 2 back end. Draws are gathered into batches, each sent as one draw call, whichever nodes they come
// from: a batch shares a blend, a clip and a target, and reads from up to pagesPerDrawCall pages, each bound to a
// texture unit of its own. A draw may move ahead of earlier draws that it shares no pixel with, so as to join a
// batch, but a batch takes on another page only while the area that it covers is small: every pixel of a batch of
// several pages chooses its page. Needs a current GLES 2 context with a stencil buffer (a GlSurface gives one) for
// its whole life. Make one for the life of the context: pictures loaded under an earlier renderer come out blank
// under a new one.
class GlRenderer : public Renderer
{
public:
    GlRenderer();
    ~GlRenderer() override;

    bool isNull() const override { return false; }
    void beginFrame(Color4F clear) override;
    void endFrame() override;
    void setDesignSize(Size points) override;
    void setViewport(int x, int y, int width, int height) override;
    void setFramebufferSize(int width, int height) override;
    // Puts the design size in the middle of the framebuffer as large as it fits, with bars on two sides.
    void fitViewport(int framebufferWidth, int framebufferHeight);
    // The most pages that one draw call reads on this GL (8 at most).
    std::size_t pagesPerDrawCall() const;

    void drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, BlendFunc blend) override;
    void beginClip(float alphaThreshold, bool inverted) override;
    void useClip() override;
    void endClip() override;
    void beginTarget(Texture* target, std::optional<Color4F> clear) override;
    void endTarget() override;
    void flush() override;
    RenderStats lastFrameStats() const override { return last_; }
    RenderStats currentStats() const override { return current_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    RenderStats last_;
    RenderStats current_;
};

} // namespace engine
