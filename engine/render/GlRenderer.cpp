#include "render/GlRenderer.h"

#include "core/Log.h"
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Textures hold premultiplied colour, so the vertex colour (premultiplied too) multiplies it as it is.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// For shaping a stencil: pixels no more opaque than the threshold leave the stencil alone.
constexpr const char* kAlphaTestShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform lowp float u_alphaThreshold;
void main()
{
    lowp vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold)
        discard;
    gl_FragColor = color;
}
)";

constexpr GLuint kPositionSlot = 0;
constexpr GLuint kColorSlot = 1;
constexpr GLuint kTexCoordSlot = 2;
// Twice the area, in square points, below which a triangle covers nothing.
constexpr float kNoArea = 1e-6f;
// One bit of the 8-bit stencil a clipping level.
constexpr std::size_t kMaxClipDepth = 8;
// Batches kept open at once; one more sends them all.
constexpr std::size_t kMaxOpenBatches = 64;
// Room kept around each draw's bounds, in points, when telling whether two draws could touch the same pixel: more
// than the rasteriser's rounding, on targets of any scale.
constexpr float kOverlapMargin = 0.5f;

struct GlVertex
{
    float x, y;
    std::uint8_t color[4];
    float u, v;
};

GLuint compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> text{};
        glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
        log("shader does not compile: %s", text.data());
    }
    return shader;
}

struct Program
{
    GLuint id = 0;
    GLint projection = -1;
    GLint texture = -1;
    GLint alphaThreshold = -1;

    void build(const char* fragment)
    {
        id = glCreateProgram();
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
        GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glBindAttribLocation(id, kPositionSlot, "a_position");
        glBindAttribLocation(id, kColorSlot, "a_color");
        glBindAttribLocation(id, kTexCoordSlot, "a_texCoord");
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        projection = glGetUniformLocation(id, "u_projection");
        texture = glGetUniformLocation(id, "u_texture");
        alphaThreshold = glGetUniformLocation(id, "u_alphaThreshold");
    }
};

// The bounds of one draw in world points, widened by kOverlapMargin.
struct Box
{
    float left, bottom, right, top;

    bool overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    void add(const Box& other)
    {
        left = std::min(left, other.left), bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right), top = std::max(top, other.top);
    }
};

// Draws that share a page and a blend, to go out as one draw call, with the bounds of each.
struct Batch
{
    GLuint page = 0;
    BlendFunc blend;
    std::vector<GlVertex> vertices;
    std::vector<Box> boxes;
    Box bounds{};

    bool overlaps(const Box& box) const
    {
        if (!bounds.overlaps(box))
            return false;
        return std::any_of(boxes.begin(), boxes.end(), [&box](const Box& drawn) { return drawn.overlaps(box); });
    }
};

struct Clip
{
    unsigned bit;
    bool inverted;
};

// Where draws land: the framebuffer, the viewport in its pixels, the world size in points mapped onto it, and
// the clips open on it.
struct Target
{
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Size world;
    std::vector<Clip> clips;
    bool shaping = false;
    float threshold = 0;
};

} // namespace

struct GlRenderer::Impl
{
    Program plain;
    Program alphaTest;
    Ptr<Texture> white;
    // The batches gathered since the last send, in the order they go out. A draw joins the earliest batch of its
    // page and blend that it can reach, or starts a batch of its own as early as it can go: a draw can move ahead
    // of the draws it covers no pixel of, and never ahead of one that it may overlap, so the picture is the same as
    // drawing everything in order.
    std::vector<Batch> batches;
    // Emptied batches, kept for their room.
    std::vector<Batch> spare;
    std::vector<GlVertex> staged;
    // The page bound and the blend set in GL now.
    GLuint page = 0;
    BlendFunc blend;
    const Program* program = nullptr;

    Size design{570, 320};
    int framebufferWidth = 0, framebufferHeight = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    Target target;
    std::vector<Target> outer;

    void useProgram(const Program& next, float threshold)
    {
        glUseProgram(next.id);
        glUniform1i(next.texture, 0);
        if (next.alphaThreshold >= 0)
            glUniform1f(next.alphaThreshold, threshold);
        applyProjection(next);
        program = &next;
    }

    void applyProjection(const Program& p) const
    {
        float sx = target.world.width > 0 ? 2 / target.world.width : 1;
        float sy = target.world.height > 0 ? 2 / target.world.height : 1;
        glUniform4f(p.projection, sx, sy, -1, -1);
    }

    // Sets the stencil test that the open clips ask of what is drawn now.
    void applyClips() const
    {
        if (target.clips.empty()) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        unsigned mask = 0, ref = 0;
        for (const Clip& clip : target.clips) {
            mask |= clip.bit;
            if (!clip.inverted)
                ref |= clip.bit;
        }
        if (target.shaping) {
            unsigned bit = target.clips.back().bit;
            glStencilMask(bit);
            glStencilFunc(GL_ALWAYS, bit, bit);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        } else {
            glStencilMask(0);
            glStencilFunc(GL_EQUAL, GLint(ref), mask);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
    }

    void applyTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(target.x, target.y, target.width, target.height);
        glScissor(target.x, target.y, target.width, target.height);
        glEnable(GL_SCISSOR_TEST);
        applyClips();
        if (program)
            applyProjection(*program);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>())
{
    TexturePage::setGpuPresent(true);
    impl_->plain.build(kFragmentShader);
    impl_->alphaTest.build(kAlphaTestShader);
    PixelImage white{1, 1, {255, 255, 255, 255}};
    impl_->white = create<Texture>(white);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    setFramebufferSize(viewport[2], viewport[3]);
    setViewport(0, 0, viewport[2], viewport[3]);
}

GlRenderer::~GlRenderer()
{
    impl_->white = nullptr;
    glDeleteProgram(impl_->plain.id);
    glDeleteProgram(impl_->alphaTest.id);
    TexturePage::setGpuPresent(false);
}

void GlRenderer::setDesignSize(Size points) { impl_->design = points; }

void GlRenderer::setViewport(int x, int y, int width, int height)
{
    impl_->viewportX = x;
    impl_->viewportY = y;
    impl_->viewportWidth = width;
    impl_->viewportHeight = height;
}

void GlRenderer::setFramebufferSize(int width, int height)
{
    impl_->framebufferWidth = width;
    impl_->framebufferHeight = height;
}

void GlRenderer::fitViewport(int framebufferWidth, int framebufferHeight)
{
    setFramebufferSize(framebufferWidth, framebufferHeight);
    const Size& design = impl_->design;
    float scale = std::min(framebufferWidth / design.width, framebufferHeight / design.height);
    int width = int(design.width * scale + 0.5f), height = int(design.height * scale + 0.5f);
    setViewport((framebufferWidth - width) / 2, (framebufferHeight - height) / 2, width, height);
}

void GlRenderer::beginFrame(Color4F clear)
{
    Impl& m = *impl_;
    m.target = {};
    m.target.width = m.viewportWidth;
    m.target.height = m.viewportHeight;
    m.target.x = m.viewportX;
    m.target.y = m.viewportY;
    m.target.world = m.design;
    m.outer.clear();
    // Whatever else drew since the last frame may have left its own program in use: none of ours counts as set
    // until useProgram below.
    m.program = nullptr;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    // The bars around the viewport are black; a viewport that covers everything needs one clear only.
    bool bars = m.viewportX > 0 || m.viewportY > 0 || m.viewportWidth < m.framebufferWidth ||
                m.viewportHeight < m.framebufferHeight;
    if (bars) {
        glClearColor(0, 0, 0, 1);
        glViewport(0, 0, m.framebufferWidth, m.framebufferHeight);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m.applyTarget();
    // The stencil needs no clearing here: each clip wipes its own bit when it opens.
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);

    glEnable(GL_BLEND);
    glBlendFunc(m.blend.src, m.blend.dst);
    glActiveTexture(GL_TEXTURE0);
    m.useProgram(m.plain, 0);
    m.page = 0;
}

void GlRenderer::endFrame()
{
    flush();
    last_ = current_;
    current_ = {};
    // Between frames other GL work may change the program in use; a target drawn then sets its own up again.
    impl_->program = nullptr;
}

void GlRenderer::flush()
{
    Impl& m = *impl_;
    if (m.batches.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPositionSlot);
    glEnableVertexAttribArray(kColorSlot);
    glEnableVertexAttribArray(kTexCoordSlot);
    for (Batch& batch : m.batches) {
        if (batch.page != m.page)
            glBindTexture(GL_TEXTURE_2D, batch.page);
        if (batch.blend != m.blend)
            glBlendFunc(batch.blend.src, batch.blend.dst);
        m.page = batch.page;
        m.blend = batch.blend;
        const auto* base = reinterpret_cast<const std::uint8_t*>(batch.vertices.data());
        glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), base + offsetof(GlVertex, x));
        glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                              base + offsetof(GlVertex, color));
        glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), base + offsetof(GlVertex, u));
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size()));
        ++current_.drawCalls;
        current_.triangles += unsigned(batch.vertices.size() / 3);
        batch.vertices.clear();
        batch.boxes.clear();
        m.spare.push_back(std::move(batch));
    }
    m.batches.clear();
}

namespace {

GlVertex toGl(const Vertex& vertex, const Texture& texture)
{
    Vec2 uv = texture.pageUV(vertex.u, vertex.v);
    return {vertex.position.x,
            vertex.position.y,
            {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
            uv.x,
            uv.y};
}

} // namespace

void GlRenderer::drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend)
{
    const Vertex corners[] = {quad.bl, quad.br, quad.tl, quad.tr, quad.tl, quad.br};
    drawTriangles(texture, corners, blend);
}

void GlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, BlendFunc blend)
{
    Impl& m = *impl_;
    const Texture& source = texture ? *texture : *m.white;
    TexturePage& sourcePage = *source.page();
    if (!sourcePage.isReady()) {
        // Filling the page binds it, and may write over pixels that gathered draws read: they go first.
        flush();
        m.page = sourcePage.prepare();
    }
    const GLuint page = sourcePage.prepare();
    // Triangles of no area are left out: besides drawing nothing, on some drivers they spoil the whole call.
    m.staged.clear();
    Box box{};
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < kNoArea)
            continue;
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vec2 p = vertices[k].position;
            if (m.staged.empty())
                box = {p.x, p.y, p.x, p.y};
            else
                box.add({p.x, p.y, p.x, p.y});
            m.staged.push_back(toGl(vertices[k], source));
        }
    }
    if (m.staged.empty())
        return;
    box = {box.left - kOverlapMargin, box.bottom - kOverlapMargin, box.right + kOverlapMargin,
           box.top + kOverlapMargin};

    // Back through the open batches for as long as this draw overlaps none of them.
    std::size_t join = m.batches.size(), start = m.batches.size();
    for (std::size_t i = m.batches.size(); i-- > 0;) {
        const Batch& batch = m.batches[i];
        if (batch.page == page && batch.blend == blend)
            join = i;
        if (batch.overlaps(box))
            break;
        start = i;
    }
    if (join == m.batches.size()) {
        if (m.batches.size() >= kMaxOpenBatches) {
            flush();
            start = 0;
        }
        Batch fresh;
        if (!m.spare.empty()) {
            fresh = std::move(m.spare.back());
            m.spare.pop_back();
        }
        fresh.page = page;
        fresh.blend = blend;
        fresh.bounds = box;
        m.batches.insert(m.batches.begin() + std::ptrdiff_t(start), std::move(fresh));
        join = start;
    }
    Batch& batch = m.batches[join];
    batch.vertices.insert(batch.vertices.end(), m.staged.begin(), m.staged.end());
    batch.boxes.push_back(box);
    batch.bounds.add(box);
}

void GlRenderer::beginClip(float alphaThreshold, bool inverted)
{
    Impl& m = *impl_;
    flush();
    if (m.target.clips.size() >= kMaxClipDepth) {
        log("clipping nested deeper than %zu levels; the inner ones do not clip", kMaxClipDepth);
        m.target.clips.push_back({0, inverted});
        m.target.shaping = true;
        return;
    }
    unsigned bit = 1u << m.target.clips.size();
    m.target.clips.push_back({bit, inverted});
    m.target.shaping = true;
    m.target.threshold = alphaThreshold;
    // Only this level's bit is wiped; the enclosing shapes stay.
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    m.applyClips();
    if (alphaThreshold < 1)
        m.useProgram(m.alphaTest, alphaThreshold);
}

void GlRenderer::useClip()
{
    Impl& m = *impl_;
    flush();
    m.target.shaping = false;
    m.applyClips();
    if (m.program != &m.plain)
        m.useProgram(m.plain, 0);
}

void GlRenderer::endClip()
{
    Impl& m = *impl_;
    flush();
    if (!m.target.clips.empty())
        m.target.clips.pop_back();
    m.target.shaping = false;
    m.applyClips();
    if (m.program != &m.plain)
        m.useProgram(m.plain, 0);
}

void GlRenderer::beginTarget(Texture* texture, std::optional<Color4F> clear)
{
    Impl& m = *impl_;
    if (!texture)
        return;
    flush();
    GLuint framebuffer = texture->page()->framebuffer();
    m.outer.push_back(m.target);
    const PixelRect& region = texture->pageRegion();
    m.target = {};
    m.target.framebuffer = framebuffer;
    m.target.x = region.x;
    m.target.y = region.y;
    m.target.width = region.width;
    m.target.height = region.height;
    m.target.world = texture->getContentSize();
    if (!m.program) {
        glEnable(GL_BLEND);
        glBlendFunc(m.blend.src, m.blend.dst);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        m.useProgram(m.plain, 0);
    }
    m.applyTarget();
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The page that is drawn into must not be read meanwhile.
    m.page = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::endTarget()
{
    Impl& m = *impl_;
    if (m.outer.empty())
        return;
    flush();
    m.target = m.outer.back();
    m.outer.pop_back();
    m.applyTarget();
    if (m.target.shaping && m.target.threshold < 1)
        m.useProgram(m.alphaTest, m.target.threshold);
}

} // namespace engine
