#include "render/Texture.h"

#include "core/Log.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// The GL back end counts contexts; names made under an earlier one are stale.
bool gGpuPresent = false;
unsigned gGeneration = 0;

} // namespace

void TexturePage::setGpuPresent(bool present)
{
    gGpuPresent = present;
    if (present)
        ++gGeneration;
}

bool TexturePage::isGpuPresent() { return gGpuPresent; }

TexturePage::~TexturePage() { releaseGpu(); }

bool TexturePage::init(int width, int height, TextureFilter filter)
{
    if (width <= 0 || height <= 0)
        return false;
    width_ = width;
    height_ = height;
    filter_ = filter;
    free_.push_back({0, 0, width, height});
    return true;
}

void TexturePage::releaseGpu()
{
    if (gGpuPresent && generation_ == gGeneration) {
        if (framebuffer_)
            glDeleteFramebuffers(1, &framebuffer_);
        if (stencil_)
            glDeleteRenderbuffers(1, &stencil_);
        if (name_)
            glDeleteTextures(1, &name_);
    }
    name_ = framebuffer_ = stencil_ = 0;
}

void TexturePage::setFilter(TextureFilter filter)
{
    if (filter != filter_)
        filterDirty_ = true;
    filter_ = filter;
}

void TexturePage::write(int x, int y, const PixelImage& image)
{
    if (gGpuPresent)
        pending_.push_back({x, y, image});
}

void TexturePage::write(int x, int y, PixelImage&& image)
{
    if (gGpuPresent)
        pending_.push_back({x, y, std::move(image)});
}

bool TexturePage::isReady() const
{
    return !gGpuPresent || (name_ && generation_ == gGeneration && pending_.empty() && !filterDirty_);
}

unsigned TexturePage::prepare()
{
    if (!gGpuPresent)
        return 0;
    if (isReady())
        return name_;
    if (generation_ != gGeneration)
        name_ = framebuffer_ = stencil_ = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!name_) {
        generation_ = gGeneration;
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        // A page that nothing fills at once (a drawing target) starts transparent.
        std::vector<std::uint8_t> blank;
        if (pending_.empty())
            blank.resize(std::size_t(width_) * height_ * 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     blank.empty() ? nullptr : blank.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        filterDirty_ = true;
    } else {
        glBindTexture(GL_TEXTURE_2D, name_);
    }
    if (filterDirty_) {
        GLint mode = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
        filterDirty_ = false;
    }
    for (const Pending& part : pending_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.image.width, part.image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, part.image.rgba.data());
    pending_.clear();
    return name_;
}

std::optional<PixelImage> TexturePage::read(const PixelRect& rect)
{
    unsigned texture = prepare();
    if (!texture || rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    PixelImage image{rect.width, rect.height, std::vector<std::uint8_t>(std::size_t(rect.width) * rect.height * 4)};
    // The page's first row is the image's top one, so the rows come back in image order.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(outer));
    glDeleteFramebuffers(1, &reader);
    return image;
}

unsigned TexturePage::framebuffer()
{
    unsigned texture = prepare();
    if (!texture)
        return 0;
    if (framebuffer_)
        return framebuffer_;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Some drivers take a stencil only packed with depth.
        constexpr GLenum kDepth24Stencil8 = 0x88F0;
        glRenderbufferStorage(GL_RENDERBUFFER, kDepth24Stencil8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log("render target of %d x %d pixels is incomplete; it draws without clipping", width_, height_);
    }
    return framebuffer_;
}

// Best fit among the free holes, then the rest of the hole split in two, the larger part taking the full width.
std::optional<PixelRect> TexturePage::allocate(int width, int height)
{
    auto best = free_.end();
    for (auto hole = free_.begin(); hole != free_.end(); ++hole) {
        if (hole->width < width || hole->height < height)
            continue;
        if (best == free_.end() || hole->width * hole->height < best->width * best->height)
            best = hole;
    }
    if (best == free_.end())
        return std::nullopt;
    PixelRect hole = *best;
    free_.erase(best);
    PixelRect taken{hole.x, hole.y, width, height};
    int restWide = hole.width - width, restHigh = hole.height - height;
    PixelRect right, below;
    if (restWide > restHigh) {
        right = {hole.x + width, hole.y, restWide, hole.height};
        below = {hole.x, hole.y + height, width, restHigh};
    } else {
        right = {hole.x + width, hole.y, restWide, height};
        below = {hole.x, hole.y + height, hole.width, restHigh};
    }
    for (const PixelRect& rest : {right, below})
        if (rest.width > 0 && rest.height > 0)
            free_.push_back(rest);
    ++used_;
    return taken;
}

// Holes that share a whole edge join again, so that the room of an unloaded sheet serves a larger one.
void TexturePage::giveBack(const PixelRect& rect)
{
    --used_;
    if (used_ <= 0) {
        used_ = 0;
        free_ = {{0, 0, width_, height_}};
        return;
    }
    free_.push_back(rect);
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < free_.size() && !merged; ++i)
            for (std::size_t j = 0; j < free_.size() && !merged; ++j) {
                PixelRect& a = free_[i];
                const PixelRect& b = free_[j];
                if (i == j)
                    continue;
                if (a.y == b.y && a.height == b.height && a.x + a.width == b.x)
                    a.width += b.width, merged = true;
                else if (a.x == b.x && a.width == b.width && a.y + a.height == b.y)
                    a.height += b.height, merged = true;
                if (merged)
                    free_.erase(free_.begin() + std::ptrdiff_t(j));
            }
    }
}

} // namespace engine
