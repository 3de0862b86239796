#include "render/Texture.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

float gDefaultContentScale = 1;
PixelFormat gDefaultPixelFormat = PixelFormat::Automatic;
std::array<std::uint32_t, 4> gPackedKey{};

// The GL back end counts contexts; names made under an earlier one are stale.
bool gGpuPresent = false;
unsigned gGeneration = 0;

} // namespace

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Walks a PNG's chunks to its end, so that a cut or damaged file is told apart before the decoder sees it (the
// decoder would print lines of its own). Empty when the file looks whole or is no PNG.
std::string pngFault(const std::string& bytes)
{
    if (bytes.compare(0, kPngSignature.size(), kPngSignature) != 0)
        return {};
    constexpr std::size_t kChunkFrame = 12; // length, type and check
    for (std::size_t at = kPngSignature.size(); at + kChunkFrame <= bytes.size();) {
        std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame)
            return "PNG is cut short";
        auto type = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, type, length + 4) != bigEndian(bytes, at + 8 + length))
            return "PNG is damaged (chunk check fails)";
        if (bytes.compare(at + 4, 4, "IEND") == 0)
            return {};
        at += kChunkFrame + length;
    }
    return "PNG is cut short";
}

} // namespace

std::optional<PixelImage> PixelImage::load(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    if (!bytes) {
        reportAssetFault(name, "image file not found");
        return std::nullopt;
    }
    if (std::string fault = pngFault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        reportAssetFault(name, std::string("image cannot be decoded: ") + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        reportAssetFault(name, std::string("image cannot be converted: ") + SDL_GetError());
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(source + std::size_t(row) * rgba->pitch, std::size_t(image.width) * 4,
                    image.rgba.begin() + std::ptrdiff_t(row) * image.width * 4);
    SDL_FreeSurface(rgba);
    image.premultiply();
    return image;
}

std::optional<PixelImage> PixelImage::loadSize(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    if (!bytes || bytes->compare(0, kPngSignature.size(), kPngSignature) != 0)
        return load(name);
    if (std::string fault = pngFault(*bytes); !fault.empty()) {
        reportAssetFault(name, fault);
        return std::nullopt;
    }
    // The first chunk is the header: its first two numbers are the width and the height.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes->size() < kHeightAt + 4 || bytes->compare(12, 4, "IHDR") != 0) {
        reportAssetFault(name, "PNG has no header");
        return std::nullopt;
    }
    return PixelImage{int(bigEndian(*bytes, kWidthAt)), int(bigEndian(*bytes, kHeightAt)), {}};
}

void PixelImage::premultiply()
{
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

bool PixelImage::savePng(const std::string& path) const
{
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

// ---- Pages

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

// ---- Shared pages

namespace {

constexpr int kPageSize = 2048;
// Loose images up to this many pixels a side share pages; larger ones (backgrounds) keep their own.
constexpr int kSmallImage = 1024;
// Clear pixels put around a sheet on a page, so that smooth filtering never reads a neighbour.
constexpr int kPagePadding = 2;

std::vector<Weak<TexturePage>>& sharedPages()
{
    static std::vector<Weak<TexturePage>> pages;
    return pages;
}

PixelImage padded(const PixelImage& image, int padding)
{
    if (padding == 0)
        return image;
    PixelImage out;
    out.width = image.width + 2 * padding;
    out.height = image.height + 2 * padding;
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(image.rgba.begin() + std::ptrdiff_t(row) * image.width * 4, std::size_t(image.width) * 4,
                    out.rgba.begin() + (std::ptrdiff_t(row + padding) * out.width + padding) * 4);
    return out;
}

// A sheet whose outer ring of pixels is clear already keeps its frames off its neighbours on a page.
bool hasClearBorder(const PixelImage& image)
{
    if (image.rgba.empty())
        return true;
    auto clear = [&](int x, int y) { return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] == 0; };
    for (int x = 0; x < image.width; ++x)
        if (!clear(x, 0) || !clear(x, image.height - 1))
            return false;
    for (int y = 0; y < image.height; ++y)
        if (!clear(0, y) || !clear(image.width - 1, y))
            return false;
    return true;
}

} // namespace

// ---- Textures

Texture::~Texture()
{
    if (shared_ && page_)
        page_->giveBack(allocation_);
}

bool Texture::init(const PixelImage& image, TexturePlacement placement, bool premultiplied)
{
    // With no GPU a size is all that a texture keeps, so it may come without pixels.
    bool sizeOnly = image.rgba.empty() && !TexturePage::isGpuPresent();
    if (image.width <= 0 || image.height <= 0 ||
        (!sizeOnly && image.rgba.size() < std::size_t(image.width) * image.height * 4))
        return false;
    scale_ = gDefaultContentScale;
    const PixelImage* pixels = &image;
    PixelImage converted;
    if (!premultiplied) {
        converted = image;
        converted.premultiply();
        pixels = &converted;
    }
    if (placement == TexturePlacement::SharedWhenSmall)
        placement = image.width <= kSmallImage && image.height <= kSmallImage ? TexturePlacement::Shared
                                                                              : TexturePlacement::Alone;
    int padding = hasClearBorder(*pixels) ? 0 : kPagePadding;
    int wide = image.width + 2 * padding, high = image.height + 2 * padding;
    if (placement == TexturePlacement::Shared && wide <= kPageSize && high <= kPageSize) {
        auto& pages = sharedPages();
        std::erase_if(pages, [](const Weak<TexturePage>& page) { return !page; });
        for (auto& page : pages)
            if (auto spot = page->allocate(wide, high)) {
                page_ = page.get();
                allocation_ = *spot;
                break;
            }
        if (!page_) {
            page_ = create<TexturePage>(kPageSize, kPageSize, TextureFilter::Linear);
            pages.push_back(page_.get());
            allocation_ = *page_->allocate(wide, high);
        }
        shared_ = true;
        region_ = {allocation_.x + padding, allocation_.y + padding, image.width, image.height};
        if (TexturePage::isGpuPresent())
            page_->write(allocation_.x, allocation_.y, padded(*pixels, padding));
        return true;
    }
    page_ = create<TexturePage>(image.width, image.height, TextureFilter::Linear);
    region_ = {0, 0, image.width, image.height};
    page_->write(0, 0, *pixels);
    return true;
}

bool Texture::init(int pixelsWide, int pixelsHigh)
{
    scale_ = gDefaultContentScale;
    page_ = create<TexturePage>(pixelsWide, pixelsHigh, TextureFilter::Linear);
    if (!page_)
        return false;
    region_ = {0, 0, pixelsWide, pixelsHigh};
    return true;
}

void Texture::setFilter(TextureFilter filter)
{
    if (!shared_ || filter == page_->filter()) {
        page_->setFilter(filter);
        return;
    }
    Ptr<TexturePage> own = create<TexturePage>(region_.width, region_.height, filter);
    if (auto pixels = page_->read(region_))
        own->write(0, 0, *pixels);
    page_->giveBack(allocation_);
    page_ = own;
    region_ = {0, 0, region_.width, region_.height};
    shared_ = false;
}

void Texture::setDefaultContentScale(float scale) { gDefaultContentScale = scale > 0 ? scale : 1; }

float Texture::defaultContentScale() { return gDefaultContentScale; }

void Texture::setDefaultPixelFormat(PixelFormat format) { gDefaultPixelFormat = format; }

PixelFormat Texture::defaultPixelFormat() { return gDefaultPixelFormat; }

void PackedTextureKey::set(std::uint32_t part0, std::uint32_t part1, std::uint32_t part2, std::uint32_t part3)
{
    gPackedKey = {part0, part1, part2, part3};
}

void PackedTextureKey::setPart(int index, std::uint32_t part)
{
    if (index >= 0 && index < int(gPackedKey.size()))
        gPackedKey[std::size_t(index)] = part;
}

std::array<std::uint32_t, 4> PackedTextureKey::get() { return gPackedKey; }

// ---- Cache

TextureCache& TextureCache::shared()
{
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& name) const
{
    std::string full = FileUtils::shared().fullPathForFilename(name);
    return full.empty() ? name : full;
}

Texture* TextureCache::addImage(const std::string& name, TexturePlacement placement)
{
    std::string key = keyFor(name);
    if (auto found = textures_.find(key); found != textures_.end())
        return found->second.get();
    auto image = TexturePage::isGpuPresent() ? PixelImage::load(name) : PixelImage::loadSize(name);
    if (!image)
        return nullptr;
    Texture* texture = create<Texture>(*image, placement);
    if (!texture) {
        reportAssetFault(name, "image has no pixels");
        return nullptr;
    }
    texture->setPath(key);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture)
{
    if (texture)
        textures_[keyFor(key)] = texture;
}

Texture* TextureCache::textureForKey(const std::string& name) const
{
    auto found = textures_.find(keyFor(name));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(keyFor(name)); }

void TextureCache::removeUnusedTextures()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::size_t TextureCache::sharedPageCount()
{
    auto& pages = sharedPages();
    std::erase_if(pages, [](const Weak<TexturePage>& page) { return !page; });
    return pages.size();
}

} // namespace engine
