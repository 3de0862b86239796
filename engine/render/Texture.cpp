#include "render/Texture.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>

namespace engine {

namespace {

float gDefaultContentScale = 1;
PixelFormat gDefaultPixelFormat = PixelFormat::Automatic;
std::array<std::uint32_t, 4> gPackedKey{};

} // namespace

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
    if (!premultiplied) {
        PixelImage converted = image;
        converted.premultiply();
        return place(converted, &converted, placement);
    }
    return place(image, nullptr, placement);
}

bool Texture::init(PixelImage&& image, TexturePlacement placement, bool premultiplied)
{
    if (!premultiplied)
        image.premultiply();
    return place(image, &image, placement);
}

bool Texture::place(const PixelImage& image, PixelImage* owned, TexturePlacement placement)
{
    // With no GPU a size is all that a texture keeps, so it may come without pixels.
    bool sizeOnly = image.rgba.empty() && !TexturePage::isGpuPresent();
    if (image.width <= 0 || image.height <= 0 ||
        (!sizeOnly && image.rgba.size() < std::size_t(image.width) * image.height * 4))
        return false;
    scale_ = gDefaultContentScale;
    if (placement == TexturePlacement::SharedWhenSmall)
        placement = image.width <= kSmallImage && image.height <= kSmallImage ? TexturePlacement::Shared
                                                                              : TexturePlacement::Alone;
    int padding = hasClearBorder(image) ? 0 : kPagePadding;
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
        if (TexturePage::isGpuPresent()) {
            if (padding > 0)
                page_->write(allocation_.x, allocation_.y, padded(image, padding));
            else if (owned)
                page_->write(allocation_.x, allocation_.y, std::move(*owned));
            else
                page_->write(allocation_.x, allocation_.y, image);
        }
        return true;
    }
    page_ = create<TexturePage>(image.width, image.height, TextureFilter::Linear);
    region_ = {0, 0, image.width, image.height};
    if (owned)
        page_->write(0, 0, std::move(*owned));
    else
        page_->write(0, 0, image);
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
    Texture* texture = create<Texture>(std::move(*image), placement);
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

std::size_t TextureCache::alonePageCount() const
{
    return std::size_t(
        std::count_if(textures_.begin(), textures_.end(), [](const auto& entry) { return !entry.second->isShared(); }));
}

std::size_t TextureCache::sharedPageCount()
{
    auto& pages = sharedPages();
    std::erase_if(pages, [](const Weak<TexturePage>& page) { return !page; });
    return pages.size();
}

} // namespace engine
