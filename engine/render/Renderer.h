#pragma once

#include "core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Texture;

// How a drawn pixel mixes with what is already there: GL blend factors, source and destination. Textures hold
// premultiplied alpha, so the usual mix is {kOne, kOneMinusSrcAlpha}.
struct BlendFunc
{
    static constexpr std::uint32_t kZero = 0;
    static constexpr std::uint32_t kOne = 1;
    static constexpr std::uint32_t kSrcColor = 0x0300;
    static constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr std::uint32_t kSrcAlpha = 0x0302;
    static constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr std::uint32_t kDstAlpha = 0x0304;
    static constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;
    static constexpr std::uint32_t kDstColor = 0x0306;
    static constexpr std::uint32_t kOneMinusDstColor = 0x0307;

    std::uint32_t src = kOne;
    std::uint32_t dst = kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
constexpr BlendFunc kPremultiplied{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};
constexpr BlendFunc kStraightAlpha{BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha};
constexpr BlendFunc kAdditive{BlendFunc::kSrcAlpha, BlendFunc::kOne};
constexpr BlendFunc kOpaque{BlendFunc::kOne, BlendFunc::kZero};
} // namespace blend

// One corner of something drawn: a position in world points, a premultiplied colour and texture coordinates
// (0 to 1 across the texture's own image, top row at v = 0).
struct Vertex
{
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
};

// A textured rectangle, or any four-cornered shape, as two triangles.
struct Quad
{
    Vertex bl, br, tl, tr;
};

// What a frame cost: draw calls and the quads and triangles sent.
struct RenderStats
{
    unsigned drawCalls = 0;
    unsigned triangles = 0;
};

// Where nodes draw. The real back end draws with OpenGL ES 2 and gathers draws into few draw calls across nodes,
// keeping the picture that drawing them in order gives; the null back end, used with no window, draws nothing, and
// the director then skips visiting the scene at all.
//
// Positions are world points: the renderer maps the design size (570 x 320 points) onto its viewport.
class Renderer
{
public:
    virtual ~Renderer() = default;
    virtual bool isNull() const = 0;
    virtual void beginFrame(Color4F clear) = 0;
    virtual void endFrame() = 0;

    // The world in points that the viewport shows, and the viewport in framebuffer pixels (for bars around it).
    virtual void setDesignSize(Size points) = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    // The whole framebuffer in pixels; the parts outside the viewport are cleared to black.
    virtual void setFramebufferSize(int width, int height) = 0;

    // A texture of null draws the colour alone.
    virtual void drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend) = 0;
    // A list of whole triangles, three vertices each.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, BlendFunc blend) = 0;

    // Stencil clipping, nestable. Between beginClip and useClip the draws shape the stencil: only their pixels
    // with alpha above the threshold count, and nothing reaches the colour buffer. After useClip the draws show
    // only inside the shape (outside it when inverted) and inside every enclosing clip. endClip closes the clip.
    virtual void beginClip(float alphaThreshold, bool inverted) = 0;
    virtual void useClip() = 0;
    virtual void endClip() = 0;

    // Draws into a texture until endTarget: the world maps onto the texture's size in points, and the bottom
    // of the world is the first pixel row (so the image is upside down as a texture is read). Clears first when
    // a colour is given. Targets nest.
    virtual void beginTarget(Texture* target, std::optional<Color4F> clear) = 0;
    virtual void endTarget() = 0;

    // Sends what has been gathered so far.
    virtual void flush() = 0;
    // The counts of the last finished frame, and of the frame so far.
    virtual RenderStats lastFrameStats() const = 0;
    virtual RenderStats currentStats() const = 0;
};

} // namespace engine
