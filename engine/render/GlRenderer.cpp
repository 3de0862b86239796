#include "render/GlRenderer.h"

#include "core/Log.h"
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

// Textures hold premultiplied colour, so the vertex colour (premultiplied too) multiplies it as it is. Each vertex
// says which of the draw call's pages it reads.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_page;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump float v_page;
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_page = a_page;
}
)";

// The fragment shader for a draw call that reads `pages` pages. GLSL ES 1.00 cannot pick a sampler by a varying, so
// the page is chosen by comparisons (the page number is whole, and the same over a triangle). With an alpha test,
// for shaping a stencil: pixels no more opaque than the threshold leave the stencil alone.
std::string fragmentShader(std::size_t pages, bool alphaTest)
{
    std::string source = "varying lowp vec4 v_color;\n"
                         "varying mediump vec2 v_texCoord;\n"
                         "varying mediump float v_page;\n"
                         "uniform lowp float u_alphaThreshold;\n";
    for (std::size_t i = 0; i < pages; ++i)
        source += "uniform sampler2D u_page" + std::to_string(i) + ";\n";
    source += "void main()\n{\n    lowp vec4 texel;\n";
    for (std::size_t i = 0; i < pages; ++i) {
        const std::string sample = "texel = texture2D(u_page" + std::to_string(i) + ", v_texCoord);\n";
        if (i + 1 == pages)
            source += pages == 1 ? "    " + sample : "    else\n        " + sample;
        else
            source += std::string(i == 0 ? "    if" : "    else if") + " (v_page < " + std::to_string(i) +
                      ".5)\n        " + sample;
    }
    source += "    lowp vec4 color = texel * v_color;\n";
    if (alphaTest)
        source += "    if (color.a <= u_alphaThreshold)\n        discard;\n";
    source += "    gl_FragColor = color;\n}\n";
    return source;
}

constexpr GLuint kPositionSlot = 0;
constexpr GLuint kColorSlot = 1;
constexpr GLuint kTexCoordSlot = 2;
constexpr GLuint kPageSlot = 3;
// Twice the area, in square points, below which a triangle covers nothing.
constexpr float kNoArea = 1e-6f;
// One bit of the 8-bit stencil a clipping level.
constexpr std::size_t kMaxClipDepth = 8;
// Batches kept open at once; one more sends them all.
constexpr std::size_t kMaxOpenBatches = 64;
// Pages that one draw call may read, each bound to a texture unit of its own (fewer when the GL has fewer units;
// GL ES 2 promises 8 to fragment shaders).
constexpr std::size_t kMaxBatchPages = 8;
// What one draw call saved is worth: reading one page more over this share of the target. A draw call of n pages
// chooses among them at each pixel, which a software GL pays for as n reads; so a draw joins a batch of other pages
// only while the reads that it adds, its own and those of the batch's pixels, stay under this.
constexpr float kCallWorth = 1.0f / 6;
// Room kept around each draw's bounds, in points, when telling whether two draws could touch the same pixel: more
// than the rasteriser's rounding, on targets of any scale.
constexpr float kOverlapMargin = 0.5f;

struct GlVertex
{
    float x, y;
    std::uint8_t color[4];
    float u, v;
    // Which of its draw call's pages the vertex reads.
    float page;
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
    GLint alphaThreshold = -1;
    // The target whose projection the program holds, and the threshold it holds (for an alpha test).
    unsigned targetSerial = 0;
    float threshold = -1;

    void build(std::size_t pages, bool alphaTest)
    {
        id = glCreateProgram();
        const std::string fragment = fragmentShader(pages, alphaTest);
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
        GLuint fs = compile(GL_FRAGMENT_SHADER, fragment.c_str());
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glBindAttribLocation(id, kPositionSlot, "a_position");
        glBindAttribLocation(id, kColorSlot, "a_color");
        glBindAttribLocation(id, kTexCoordSlot, "a_texCoord");
        glBindAttribLocation(id, kPageSlot, "a_page");
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        projection = glGetUniformLocation(id, "u_projection");
        alphaThreshold = glGetUniformLocation(id, "u_alphaThreshold");
        // Page i is read from texture unit i.
        glUseProgram(id);
        for (std::size_t i = 0; i < pages; ++i)
            glUniform1i(glGetUniformLocation(id, ("u_page" + std::to_string(i)).c_str()), GLint(i));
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

// Draws that share a blend and read from a few pages, to go out as one draw call, with the bounds of each.
struct Batch
{
    std::array<GLuint, kMaxBatchPages> pages{};
    std::size_t pageCount = 0;
    BlendFunc blend;
    // The square points of the target that its draws cover, counted once for each draw.
    float area = 0;
    std::vector<GlVertex> vertices;
    std::vector<Box> boxes;
    Box bounds{};

    bool overlaps(const Box& box) const
    {
        if (!bounds.overlaps(box))
            return false;
        return std::any_of(boxes.begin(), boxes.end(), [&box](const Box& drawn) { return drawn.overlaps(box); });
    }
    // The place of the page among the batch's pages; pageCount when it has none yet.
    std::size_t slotOf(GLuint page) const
    {
        return std::size_t(std::find(pages.begin(), pages.begin() + std::ptrdiff_t(pageCount), page) - pages.begin());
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
    // Programs by the number of pages they read (index pages - 1), plain and with an alpha test; each is built when
    // a draw call first needs it.
    std::array<Program, kMaxBatchPages> plain{};
    std::array<Program, kMaxBatchPages> alphaTest{};
    // The pages that one draw call may read on this GL.
    std::size_t maxPages = 1;
    Ptr<Texture> white;
    // The batches gathered since the last send, in the order they go out. A draw joins the batch of its blend that
    // it can reach and that costs least to join (one that reads its page already, or has room for it and covers
    // little), or starts a batch of its own at the end: a draw can move ahead of the draws it covers no pixel of,
    // and never ahead of one that it may overlap, so the picture is the same as drawing everything in order.
    std::vector<Batch> batches;
    // Emptied batches, kept for their room.
    std::vector<Batch> spare;
    std::vector<GlVertex> staged;
    // The page bound to each texture unit and the blend set in GL now, and the program in use (null when not known:
    // between frames, other GL work may have changed it).
    std::array<GLuint, kMaxBatchPages> bound{};
    BlendFunc blend;
    const Program* program = nullptr;
    // Counts the targets made current, so that each program learns the projection of the target it draws on.
    unsigned targetSerial = 1;

    Size design{570, 320};
    int framebufferWidth = 0, framebufferHeight = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    Target target;
    std::vector<Target> outer;

    // Makes the program for a batch of that many pages current, with the projection and threshold of the target.
    void useProgramFor(std::size_t pages)
    {
        const bool test = target.shaping && target.threshold < 1;
        Program& next = (test ? alphaTest : plain)[pages - 1];
        if (!next.id) {
            next.build(pages, test);
            program = &next;
        }
        if (program != &next) {
            glUseProgram(next.id);
            program = &next;
        }
        if (next.targetSerial != targetSerial) {
            float sx = target.world.width > 0 ? 2 / target.world.width : 1;
            float sy = target.world.height > 0 ? 2 / target.world.height : 1;
            glUniform4f(next.projection, sx, sy, -1, -1);
            next.targetSerial = targetSerial;
        }
        if (next.alphaThreshold >= 0 && next.threshold != target.threshold) {
            glUniform1f(next.alphaThreshold, target.threshold);
            next.threshold = target.threshold;
        }
    }

    // The square points of the target that a draw's bounds cover.
    float visibleArea(const Box& box) const
    {
        const float width = std::min(box.right, target.world.width) - std::max(box.left, 0.0f);
        const float height = std::min(box.top, target.world.height) - std::max(box.bottom, 0.0f);
        return width > 0 && height > 0 ? width * height : 0;
    }

    // Binds each of the batch's pages to its own unit, leaving unit 0 the active one.
    void bindPages(const Batch& batch)
    {
        std::size_t active = 0;
        for (std::size_t unit = 0; unit < batch.pageCount; ++unit) {
            if (bound[unit] == batch.pages[unit])
                continue;
            if (unit != active)
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            active = unit;
            glBindTexture(GL_TEXTURE_2D, batch.pages[unit]);
            bound[unit] = batch.pages[unit];
        }
        if (active != 0)
            glActiveTexture(GL_TEXTURE0);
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
        ++targetSerial;
    }

    // The GL state that drawing counts on, set up from nothing: after other GL work, nothing of ours counts as set.
    void setUpState()
    {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(blend.src, blend.dst);
        glActiveTexture(GL_TEXTURE0);
        bound.fill(kUnknownPage);
        program = nullptr;
    }

    // A texture name that no page has: what a unit holds is not known.
    static constexpr GLuint kUnknownPage = ~GLuint(0);
    bool stateSet = false;
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>())
{
    TexturePage::setGpuPresent(true);
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    impl_->maxPages = std::clamp<std::size_t>(std::size_t(std::max(units, 1)), 1, kMaxBatchPages);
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
    for (const Program& p : impl_->plain)
        if (p.id)
            glDeleteProgram(p.id);
    for (const Program& p : impl_->alphaTest)
        if (p.id)
            glDeleteProgram(p.id);
    TexturePage::setGpuPresent(false);
}

std::size_t GlRenderer::pagesPerDrawCall() const { return impl_->maxPages; }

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
    // Whatever else drew since the last frame may have left its own program, pages and blend.
    m.setUpState();
    m.stateSet = true;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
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
}

void GlRenderer::endFrame()
{
    flush();
    last_ = current_;
    current_ = {};
    // Between frames other GL work may change the state; a target drawn then sets it up again.
    impl_->stateSet = false;
}

void GlRenderer::flush()
{
    Impl& m = *impl_;
    if (m.batches.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (GLuint slot : {kPositionSlot, kColorSlot, kTexCoordSlot, kPageSlot})
        glEnableVertexAttribArray(slot);
    for (Batch& batch : m.batches) {
        m.useProgramFor(batch.pageCount);
        m.bindPages(batch);
        if (batch.blend != m.blend)
            glBlendFunc(batch.blend.src, batch.blend.dst);
        m.blend = batch.blend;
        const auto* base = reinterpret_cast<const std::uint8_t*>(batch.vertices.data());
        glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), base + offsetof(GlVertex, x));
        glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                              base + offsetof(GlVertex, color));
        glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), base + offsetof(GlVertex, u));
        glVertexAttribPointer(kPageSlot, 1, GL_FLOAT, GL_FALSE, sizeof(GlVertex), base + offsetof(GlVertex, page));
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size()));
        ++current_.drawCalls;
        current_.triangles += unsigned(batch.vertices.size() / 3);
        batch.vertices.clear();
        batch.boxes.clear();
        batch.pageCount = 0;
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
            uv.y,
            0};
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
        // Filling the page binds it (to unit 0, the active one), and may write over pixels that gathered draws
        // read: they go first.
        flush();
        m.bound[0] = sourcePage.prepare();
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

    // Back through the open batches for as long as this draw overlaps none of them, for the one it costs least to
    // join.
    const float area = m.visibleArea(box);
    const float worth = kCallWorth * m.target.world.width * m.target.world.height;
    std::size_t join = m.batches.size();
    float joinCost = worth;
    for (std::size_t i = m.batches.size(); i-- > 0;) {
        const Batch& batch = m.batches[i];
        if (batch.blend == blend) {
            const auto pages = float(batch.pageCount);
            float cost = std::numeric_limits<float>::infinity();
            if (batch.slotOf(page) < batch.pageCount)
                cost = area * (pages - 1);
            else if (batch.pageCount < m.maxPages)
                cost = batch.area + area * pages;
            if (cost <= joinCost)
                join = i, joinCost = cost;
        }
        if (batch.overlaps(box))
            break;
    }
    if (join == m.batches.size()) {
        if (m.batches.size() >= kMaxOpenBatches)
            flush();
        Batch fresh;
        if (!m.spare.empty()) {
            fresh = std::move(m.spare.back());
            m.spare.pop_back();
        }
        fresh.blend = blend;
        fresh.bounds = box;
        fresh.area = 0;
        m.batches.push_back(std::move(fresh));
        join = m.batches.size() - 1;
    }
    Batch& batch = m.batches[join];
    std::size_t slot = batch.slotOf(page);
    if (slot == batch.pageCount)
        batch.pages[batch.pageCount++] = page;
    for (GlVertex& vertex : m.staged)
        vertex.page = float(slot);
    batch.vertices.insert(batch.vertices.end(), m.staged.begin(), m.staged.end());
    batch.boxes.push_back(box);
    batch.bounds.add(box);
    batch.area += area;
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
}

void GlRenderer::useClip()
{
    Impl& m = *impl_;
    flush();
    m.target.shaping = false;
    m.applyClips();
}

void GlRenderer::endClip()
{
    Impl& m = *impl_;
    flush();
    if (!m.target.clips.empty())
        m.target.clips.pop_back();
    m.target.shaping = false;
    m.applyClips();
}

void GlRenderer::beginTarget(Texture* texture, std::optional<Color4F> clear)
{
    Impl& m = *impl_;
    if (!texture)
        return;
    flush();
    // Making the framebuffer may fill the page first, which binds it to unit 0.
    GLuint framebuffer = texture->page()->framebuffer();
    m.bound[0] = Impl::kUnknownPage;
    m.outer.push_back(m.target);
    const PixelRect& region = texture->pageRegion();
    m.target = {};
    m.target.framebuffer = framebuffer;
    m.target.x = region.x;
    m.target.y = region.y;
    m.target.width = region.width;
    m.target.height = region.height;
    m.target.world = texture->getContentSize();
    if (!m.stateSet) {
        m.setUpState();
        m.stateSet = true;
    }
    m.applyTarget();
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The page that is drawn into must not be read meanwhile.
    const GLuint drawnInto = texture->page()->prepare();
    for (std::size_t unit = 0; unit < m.maxPages; ++unit)
        if (unit == 0 || m.bound[unit] == drawnInto) {
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, 0);
            m.bound[unit] = 0;
        }
    glActiveTexture(GL_TEXTURE0);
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
}

} // namespace engine
