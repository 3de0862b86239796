#include "render/Texture.h"

#include "render/TextureSource.h"

#include "core/Clock.h"
#include "core/Log.h"

#include <GLES2/gl2.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

namespace engine {

namespace {

// The GL back end counts contexts; names made under an earlier one are stale.
bool gGpuPresent = false;
unsigned gGeneration = 0;
std::size_t gResidentBytes = 0;

// How pages give their storage back: looked over at most this often, while drawing.
constexpr double kLookEverySeconds = 0.5;
// A page no texture cache holds any more (its screen has gone, but something still keeps a sprite of it) after
// this long without being drawn.
constexpr double kReleasedIdleSeconds = 1;
// Any other page that can be filled again, after this long without being drawn, while more than kKeepBytes are
// on the GPU. Long enough that a battle's own pages (a fighter waiting to come back, a rare effect) stay.
constexpr double kIdleSeconds = 20;
constexpr std::size_t kKeepBytes = std::size_t(192) << 20;
// Pages whose pictures were decoded ahead are filled at most this many bytes at a look, so that the first draw of
// a sheet (an effect at the first blow, a fighter coming in) finds it on the GPU and waits for nothing.
constexpr std::size_t kFillBytesPerLook = std::size_t(48) << 20;
// Rows sent to the GPU at a time when a picture is expanded or padded on the way, so that no whole copy is made.
constexpr std::size_t kRowChunkBytes = std::size_t(1) << 20;
// Blocks of memory this large or larger come straight from the system and go back to it when freed: page
// storage and decoded pictures come and go by megabytes, and would otherwise stay with the process.
constexpr int kBigBlockBytes = 2 << 20;

double gLastLook = 0;

// Never destroyed: pages held by other objects that live to the end of the program go after it.
std::vector<TexturePage*>& allPages()
{
    static auto* pages = new std::vector<TexturePage*>;
    return *pages;
}

// Idleness is counted on the engine's clock: a simulated run (the battle runner, the bench) sees as much of it
// pass as a real one would, however fast its frames go.
double secondsNow() { return double(clock::nowMs()) / 1000; }

void letBigBlocksGoBack()
{
#if defined(__GLIBC__)
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, kBigBlockBytes) == 1; }();
    (void)once;
#endif
}

} // namespace

void TexturePage::setGpuPresent(bool present)
{
    gGpuPresent = present;
    if (present)
        ++gGeneration;
    // Storage of an earlier context is gone with it.
    for (TexturePage* page : allPages())
        page->residentBytes_ = 0;
    gResidentBytes = 0;
}

bool TexturePage::isGpuPresent() { return gGpuPresent; }

std::size_t TexturePage::residentBytes() { return gResidentBytes; }

TexturePage::~TexturePage()
{
    releaseGpu();
    std::erase(allPages(), this);
}

bool TexturePage::init(int width, int height, TextureFilter filter)
{
    if (width <= 0 || height <= 0)
        return false;
    letBigBlocksGoBack();
    width_ = width;
    height_ = height;
    filter_ = filter;
    free_.push_back({0, 0, width, height});
    allPages().push_back(this);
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
    gResidentBytes -= residentBytes_;
    residentBytes_ = 0;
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
    if (!gGpuPresent)
        return;
    pending_.push_back({x, y, image, nullptr, 0, nullptr});
    hasOwnPixels_ = true;
}

void TexturePage::write(int x, int y, PixelImage&& image)
{
    if (!gGpuPresent)
        return;
    pending_.push_back({x, y, std::move(image), nullptr, 0, nullptr});
    hasOwnPixels_ = true;
}

void TexturePage::write(int x, int y, std::shared_ptr<TextureSource> source, int padding, const Texture* owner)
{
    if (!gGpuPresent || !source)
        return;
    occupants_.push_back({owner, x, y, source, padding});
    pending_.push_back({x, y, {}, std::move(source), padding, owner});
}

void TexturePage::writeDecoded(int x, int y, PixelImage&& image, std::shared_ptr<TextureSource> source, int padding,
                               const Texture* owner)
{
    if (!gGpuPresent)
        return;
    occupants_.push_back({owner, x, y, source, padding});
    pending_.push_back({x, y, std::move(image), std::move(source), padding, owner});
}

void TexturePage::forget(const Texture* owner)
{
    std::erase_if(occupants_, [owner](const Occupant& occupant) { return occupant.owner == owner; });
    std::erase_if(pending_, [owner](const Pending& part) { return part.owner == owner; });
}

bool TexturePage::awaits(const TextureSource* source) const
{
    return std::any_of(pending_.begin(), pending_.end(), [source](const Pending& part) {
        return part.source.get() == source && part.image.rgba.empty();
    });
}

bool TexturePage::isResident() const { return name_ && generation_ == gGeneration && residentBytes_ > 0; }

bool TexturePage::isRestorable() const { return !hasOwnPixels_ && !occupants_.empty() && !framebuffer_; }

bool TexturePage::isReady() const
{
    return !gGpuPresent || (name_ && generation_ == gGeneration && pending_.empty() && !filterDirty_ && !emptied_);
}

void TexturePage::refill()
{
    pending_.clear();
    for (const Occupant& occupant : occupants_)
        pending_.push_back({occupant.x, occupant.y, {}, occupant.source, occupant.padding, occupant.owner});
}

void TexturePage::cutToContent()
{
    cutToContent_ = false;
    int bottom = 1;
    for (const Occupant& occupant : occupants_)
        bottom = std::max(bottom, occupant.y + occupant.source->height() + 2 * occupant.padding);
    for (const Pending& part : pending_)
        bottom =
            std::max(bottom, part.y + (part.source ? part.source->height() + 2 * part.padding : part.image.height));
    // Room taken by a sheet that has already gone counts as well.
    bottom = std::max(bottom, lowest_);
    bottom = sideFor(bottom);
    if (bottom >= height_)
        return;
    height_ = bottom;
    std::erase_if(free_, [this](const PixelRect& hole) { return hole.y >= height_; });
    for (PixelRect& hole : free_)
        hole.height = std::min(hole.height, height_ - hole.y);
}

void TexturePage::upload(Pending& part)
{
    if (!part.image.rgba.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.image.width, part.image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, part.image.rgba.data());
        part.image = {};
        return;
    }
    if (!part.source)
        return;
    const png::Decoded* decoded = part.source->pixels();
    const int pad = part.padding, wide = part.source->width(), high = part.source->height();
    if (decoded && !decoded->indexed && pad == 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, wide, high, GL_RGBA, GL_UNSIGNED_BYTE,
                        decoded->pixels.data());
    } else {
        // Expanded, padded (or cleared, when the file is broken) a band of rows at a time.
        const int outerWide = wide + 2 * pad, outerHigh = high + 2 * pad;
        const std::size_t rowBytes = std::size_t(outerWide) * 4;
        const int band = int(std::max<std::size_t>(1, kRowChunkBytes / rowBytes));
        std::vector<std::uint8_t> rows(rowBytes * std::size_t(std::min(band, outerHigh)));
        for (int top = 0; top < outerHigh; top += band) {
            const int count = std::min(band, outerHigh - top);
            std::fill(rows.begin(), rows.end(), std::uint8_t(0));
            for (int row = top; decoded && row < top + count; ++row)
                if (row >= pad && row < pad + high)
                    decoded->rows(row - pad, 1, rows.data() + std::size_t(row - top) * rowBytes + std::size_t(pad) * 4);
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y + top, outerWide, count, GL_RGBA, GL_UNSIGNED_BYTE,
                            rows.data());
        }
    }
    part.source->release();
}

unsigned TexturePage::prepare()
{
    if (!gGpuPresent)
        return 0;
    const double now = secondsNow();
    lastUse_ = now;
    // A clock set back (a test's simulated one) starts the looks afresh.
    if (now - gLastLook >= kLookEverySeconds || now < gLastLook) {
        gLastLook = now;
        emptyIdlePages(kIdleSeconds, kKeepBytes, kReleasedIdleSeconds);
        fillDecoded(this);
    }
    if (isReady())
        return name_;
    if (name_ && generation_ != gGeneration) {
        name_ = framebuffer_ = stencil_ = 0;
        residentBytes_ = 0;
        emptied_ = false;
        if (isRestorable())
            refill();
    }
    if (emptied_)
        refill();
    // Pictures still to decode go to the workers together, so that a page of many decodes them side by side.
    for (const Pending& part : pending_)
        if (part.source && part.image.rgba.empty())
            part.source->decodeAhead();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool fresh = !name_;
    if (fresh || emptied_) {
        if (cutToContent_)
            cutToContent();
        const std::size_t bytes = std::size_t(width_) * height_ * 4;
        // Storage that has waited long enough goes before more is taken.
        emptyIdlePages(kIdleSeconds, kKeepBytes > bytes ? kKeepBytes - bytes : 1, kReleasedIdleSeconds);
        if (fresh) {
            generation_ = gGeneration;
            glGenTextures(1, &name_);
        }
        glBindTexture(GL_TEXTURE_2D, name_);
        // A page that nothing fills at once (a drawing target) starts transparent.
        std::vector<std::uint8_t> blank;
        if (pending_.empty())
            blank.resize(bytes);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     blank.empty() ? nullptr : blank.data());
        // The last column and row may lie beyond every picture (a side made one longer than a power of two),
        // where smooth filtering at a picture's edge reads: they start clear.
        if (!pending_.empty()) {
            const std::vector<std::uint8_t> clear(std::size_t(std::max(width_, height_)) * 4, 0);
            glTexSubImage2D(GL_TEXTURE_2D, 0, width_ - 1, 0, 1, height_, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height_ - 1, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        }
        if (fresh) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        filterDirty_ = filterDirty_ || fresh;
        residentBytes_ = bytes;
        gResidentBytes += bytes;
        emptied_ = false;
    } else {
        glBindTexture(GL_TEXTURE_2D, name_);
    }
    if (filterDirty_) {
        GLint mode = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
        filterDirty_ = false;
    }
    for (Pending& part : pending_)
        upload(part);
    pending_.clear();
    return name_;
}

void TexturePage::empty()
{
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gResidentBytes -= residentBytes_;
    residentBytes_ = 0;
    emptied_ = true;
}

std::size_t TexturePage::emptyIdlePages(double idleSeconds, std::size_t keepBytes, double releasedIdleSeconds)
{
    if (!gGpuPresent)
        return 0;
    const double now = secondsNow();
    std::vector<TexturePage*> idle;
    for (TexturePage* page : allPages())
        if (page->isResident() && page->isRestorable() && page->pending_.empty() &&
            now - page->lastUse_ >= std::min(idleSeconds, releasedIdleSeconds))
            idle.push_back(page);
    if (idle.empty())
        return 0;
    // The page bound now stays bound, whatever goes.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const std::size_t before = gResidentBytes;
    std::sort(idle.begin(), idle.end(),
              [](const TexturePage* a, const TexturePage* b) { return a->lastUse_ < b->lastUse_; });
    for (TexturePage*& page : idle) {
        const bool released = std::none_of(page->occupants_.begin(), page->occupants_.end(),
                                           [](const Occupant& occupant) { return occupant.owner->isCached(); });
        if (released && now - page->lastUse_ >= releasedIdleSeconds) {
            page->empty();
            page = nullptr;
        }
    }
    for (TexturePage* page : idle)
        if (page && gResidentBytes > keepBytes && now - page->lastUse_ >= idleSeconds)
            page->empty();
    if (gResidentBytes != before)
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return before - gResidentBytes;
}

void TexturePage::fillDecoded(const TexturePage* drawing)
{
    std::size_t budget = kFillBytesPerLook;
    // Filling binds each page; the one bound before stays bound, as the GL back end counts on it.
    GLint bound = -1;
    for (TexturePage* page : allPages()) {
        if (page == drawing || page->pending_.empty())
            continue;
        bool decoded = false, waiting = false;
        for (const Pending& part : page->pending_) {
            if (!part.image.rgba.empty())
                continue;
            if (part.source && part.source->isDecoded())
                decoded = true;
            else
                waiting = true;
        }
        const std::size_t bytes = std::size_t(page->width_) * page->height_ * 4;
        if (!decoded || waiting || bytes > budget)
            continue;
        budget -= bytes;
        if (bound < 0)
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        page->prepare();
    }
    if (bound >= 0)
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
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
    lowest_ = std::max(lowest_, taken.y + taken.height);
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
