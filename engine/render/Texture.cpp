/*
 * Gives each texture a region on a page, shared with other pictures or its own, and caches
 * textures by resolved file path. A picture comes either as pixels or as a source that its page
 * can decode later; both routes take room through findRoom and then hand the content to the page.
 * The list of shared pages holds weak references, so it keeps no page alive by itself.
 * TextureCache::addImage picks the route by the picture's size and by whether there is a GPU.
 */
#include "render/Texture.h"

#include "render/PixelImagePng.h"
#include "render/TextureSource.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Copied into a texture when it gets its page, so a later change leaves existing textures at their
// scale.
float gDefaultContentScale = 1;
PixelFormat gDefaultPixelFormat = PixelFormat::Automatic;
std::array<std::uint32_t, 4> gPackedKey{};

} // namespace

// ---- Shared pages

namespace {

// Side of a shared page, and the most an image may measure with its padding to go on one.
// kSmallImage counts only for SharedWhenSmall; an image placed as Shared may be larger.
constexpr int kPageSize = 2048;
// Loose images up to this many pixels a side share pages; larger ones (backgrounds) keep their own.
constexpr int kSmallImage = 1024;
// Clear pixels put around a sheet on a page, so that smooth filtering never reads a neighbour.
constexpr int kPagePadding = 2;
// PNG files of fewer pixels are decoded as they load (their border is looked at then); larger ones when their
// page is first filled.
constexpr long kDecodeLaterPixels = 256 * 256;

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
    // Copies row by row, since the two pictures differ in width. A 10 x 10 image with padding 2
    // becomes 14 x 14, and its first pixel lands at pixel (0 + 2) * 14 + 2 = 30, byte 120.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(image.rgba.begin() + std::ptrdiff_t(row) * image.width * 4, std::size_t(image.width) * 4,
                    out.rgba.begin() + (std::ptrdiff_t(row + padding) * out.width + padding) * 4);
    return out;
}

// A sheet whose outer ring of pixels is clear already keeps its frames off its neighbours on a page.
bool hasClearBorder(const PixelImage& image)
{
    // A picture that is a size alone has no pixels to look at and gets no padding.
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

Texture::~Texture() { leavePage(); }

// Leaves page_ and shared_ set, so a caller that lives on must replace them. Only shared room is
// given back; a page of its own goes with the texture.
void Texture::leavePage()
{
    if (!page_)
        return;
    page_->forget(this);
    if (shared_)
        page_->giveBack(allocation_);
}

bool Texture::init(const PixelImage& image, TexturePlacement placement, bool premultiplied)
{
    if (!premultiplied) {
        // The caller keeps its image, so a copy is converted, and passing the copy as `owned` lets
        // place move it on instead of copying again.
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

bool Texture::init(PixelImage&& image, TexturePlacement placement, std::shared_ptr<TextureSource> file)
{
    // Must be set before place, which looks at source_ to decide how the page is written.
    source_ = std::move(file);
    return place(image, &image, placement);
}

bool Texture::init(std::shared_ptr<TextureSource> source, TexturePlacement placement, bool clearBorder)
{
    if (!source || source->width() <= 0 || source->height() <= 0)
        return false;
    source_ = std::move(source);
    findRoom(source_->width(), source_->height(), clearBorder ? 0 : kPagePadding, placement);
    // Worked out from the result, because findRoom drops the padding when the picture ends up on
    // its own page.
    const int padding = shared_ ? region_.x - allocation_.x : 0;
    page_->write(shared_ ? allocation_.x : 0, shared_ ? allocation_.y : 0, source_, padding, this);
    return true;
}

bool Texture::findRoom(int width, int height, int padding, TexturePlacement placement)
{
    scale_ = gDefaultContentScale;
    if (placement == TexturePlacement::SharedWhenSmall)
        placement = width <= kSmallImage && height <= kSmallImage ? TexturePlacement::Shared : TexturePlacement::Alone;
    // The padding counts towards the limit: a Shared picture 2046 wide with padding 2 needs 2050
    // and gets its own page, while without padding it fits.
    int wide = width + 2 * padding, high = height + 2 * padding;
    if (placement == TexturePlacement::Shared && wide <= kPageSize && high <= kPageSize) {
        auto& pages = sharedPages();
        // Dead pages must go first, as the loop below calls through each entry. The first page
        // with room wins, and a new one is made only when none has any.
        std::erase_if(pages, [](const Weak<TexturePage>& page) { return !page; });
        for (auto& page : pages)
            if (auto spot = page->allocate(wide, high)) {
                page_ = page.get();
                allocation_ = *spot;
                break;
            }
        if (!page_) {
            page_ = create<TexturePage>(TexturePage::sideFor(kPageSize), TexturePage::sideFor(kPageSize),
                                        TextureFilter::Linear);
            page_->setCutToContent(true);
            pages.push_back(page_.get());
            allocation_ = *page_->allocate(wide, high);
        }
        shared_ = true;
        // The allocation is what leavePage gives back, the region what holds the picture. A 64 x
        // 32 image with padding 2 at (100, 40) takes 68 x 36 there, and its region starts at (102,
        // 42).
        region_ = {allocation_.x + padding, allocation_.y + padding, width, height};
        return true;
    }
    page_ = create<TexturePage>(TexturePage::sideFor(width), TexturePage::sideFor(height), TextureFilter::Linear);
    region_ = {0, 0, width, height};
    return page_ != nullptr;
}

// `owned` is null or points to the same picture as `image`, and says that its pixels may be moved
// away. After such a move `image` has lost them too, so everything needed from it is read before.
bool Texture::place(const PixelImage& image, PixelImage* owned, TexturePlacement placement)
{
    // With no GPU a size is all that a texture keeps, so it may come without pixels.
    bool sizeOnly = image.rgba.empty() && !TexturePage::isGpuPresent();
    // Tested before findRoom, so a refused picture takes no room. hasClearBorder also relies on
    // the pixels being there in full.
    if (image.width <= 0 || image.height <= 0 ||
        (!sizeOnly && image.rgba.size() < std::size_t(image.width) * image.height * 4))
        return false;
    const int padding = hasClearBorder(image) ? 0 : kPagePadding;
    findRoom(image.width, image.height, padding, placement);
    // A picture from a file lets the page fill itself again from the file.
    auto write = [this](int x, int y, auto&& pixels, int pad) {
        // The pad goes along with the source because the pixels written here already include the
        // clear ring, while the source has the picture's bare size.
        if (source_)
            page_->writeDecoded(x, y, PixelImage(std::forward<decltype(pixels)>(pixels)), source_, pad, this);
        else
            page_->write(x, y, std::forward<decltype(pixels)>(pixels));
    };
    if (shared_) {
        // With no GPU the room is still taken, so region and sharing come out the same, but no
        // pixels are written.
        if (TexturePage::isGpuPresent()) {
            if (padding > 0)
                write(allocation_.x, allocation_.y, padded(image, padding), padding);
            else if (owned)
                write(allocation_.x, allocation_.y, std::move(*owned), 0);
            else
                write(allocation_.x, allocation_.y, image, 0);
        }
        return true;
    }
    if (owned)
        write(0, 0, std::move(*owned), 0);
    else
        write(0, 0, image, 0);
    return true;
}

void Texture::decodeAhead() const
{
    // Worth doing only while the page still waits for this very source; otherwise the call does
    // nothing.
    if (source_ && page_ && page_->awaits(source_.get()))
        source_->decodeAhead();
}

bool Texture::init(int pixelsWide, int pixelsHigh)
{
    scale_ = gDefaultContentScale;
    page_ =
        create<TexturePage>(TexturePage::sideFor(pixelsWide), TexturePage::sideFor(pixelsHigh), TextureFilter::Linear);
    if (!page_)
        return false;
    region_ = {0, 0, pixelsWide, pixelsHigh};
    return true;
}

// The filter belongs to the page, so changing it on a shared page would change the neighbours too.
// A shared texture that wants another filter therefore moves to a page of its own.
void Texture::setFilter(TextureFilter filter)
{
    if (!shared_ || filter == page_->filter()) {
        page_->setFilter(filter);
        return;
    }
    Ptr<TexturePage> own =
        create<TexturePage>(TexturePage::sideFor(region_.width), TexturePage::sideFor(region_.height), filter);
    // The new page is filled before leavePage, because pixels without a source are read back from
    // room that is then given up. No padding is needed on a page without neighbours.
    if (source_)
        own->write(0, 0, source_, 0, this);
    else if (auto pixels = page_->read(region_))
        own->write(0, 0, *pixels);
    leavePage();
    page_ = own;
    region_ = {0, 0, region_.width, region_.height};
    // From now on leavePage must not give back the old allocation, which means nothing to the new
    // page.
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

// Different names that resolve to one file share an entry. A name that resolves to nothing is its
// own key, which lets addTexture use keys that are not files.
std::string TextureCache::keyFor(const std::string& name) const
{
    std::string full = FileUtils::shared().fullPathForFilename(name);
    return full.empty() ? name : full;
}

Texture* TextureCache::addImage(const std::string& name, TexturePlacement placement, std::optional<PixelRect> drawn)
{
    std::string key = keyFor(name);
    // A hit returns the texture as it was first made: `placement` and `drawn` have no say then.
    if (auto found = textures_.find(key); found != textures_.end())
        return found->second.get();
    Texture* texture = nullptr;
    if (!TexturePage::isGpuPresent()) {
        auto image = PixelImage::loadSize(name);
        if (!image)
            return nullptr;
        texture = create<Texture>(std::move(*image), placement);
    } else {
        auto bytes = FileUtils::shared().readFile(name);
        if (!bytes) {
            reportAssetFault(name, "image file not found");
            return nullptr;
        }
        // Comes before any decoding, so a decoder is not handed a cut or damaged PNG. Other
        // formats give an empty fault and go on.
        if (std::string fault = png::fault(*bytes); !fault.empty()) {
            reportAssetFault(name, fault);
            return nullptr;
        }
        const auto size = png::size(*bytes);
        // The limit itself counts as large: 256 x 256 is decoded later, 300 x 200 (60000 pixels)
        // now. Files that are no PNG have no size here and are decoded at once.
        if (size && size->first > 0 && size->second > 0 && long(size->first) * size->second >= kDecodeLaterPixels) {
            const auto [wide, high] = *size;
            // The pixels are not known yet, so the border counts as clear only if the drawn part
            // stays one pixel inside each side: for 512 x 512, at most 510 x 510 from (1, 1).
            // Without `drawn` the sheet gets padding.
            const bool clearBorder = drawn && drawn->x >= 1 && drawn->y >= 1 && drawn->x + drawn->width <= wide - 1 &&
                                     drawn->y + drawn->height <= high - 1;
            texture = create<Texture>(std::make_shared<TextureSource>(key, wide, high), placement, clearBorder);
        } else {
            auto image = PixelImage::decode(name, *bytes);
            if (!image)
                return nullptr;
            std::shared_ptr<TextureSource> file;
            // Only a PNG gets a source; for other formats `file` stays null and the page is given
            // the pixels alone.
            if (size)
                file = std::make_shared<TextureSource>(key, image->width, image->height);
            texture = create<Texture>(std::move(*image), placement, file);
        }
    }
    if (!texture) {
        reportAssetFault(name, "image has no pixels");
        return nullptr;
    }
    texture->setPath(key);
    put(key, texture);
    return texture;
}

void TextureCache::put(const std::string& key, Texture* texture)
{
    Ptr<Texture>& slot = textures_[key];
    // Putting a texture under the key it already has must not count it twice, as cacheEntries_ is
    // the number of keys that hold it.
    if (slot.get() == texture)
        return;
    // Counted down before the slot changes, since the assignment may drop the last reference to
    // the old texture.
    if (slot)
        --slot->cacheEntries_;
    slot = texture;
    ++texture->cacheEntries_;
}

template<class Predicate> void TextureCache::eraseIf(Predicate predicate)
{
    for (auto entry = textures_.begin(); entry != textures_.end();)
        if (predicate(*entry)) {
            // Same order as in put: the count goes down while the entry still holds the texture.
            // Removals go through here so that the counts stay right.
            --entry->second->cacheEntries_;
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
}

void TextureCache::addTexture(const std::string& key, Texture* texture)
{
    if (texture)
        put(keyFor(key), texture);
}

Texture* TextureCache::textureForKey(const std::string& name) const
{
    auto found = textures_.find(keyFor(name));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture)
{
    // Goes through the whole map, since one texture may stand under several keys. The pointer is
    // only compared, as an erase on the way may drop the last reference.
    eraseIf([texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    const std::string key = keyFor(name);
    eraseIf([&key](const auto& entry) { return entry.first == key; });
}

void TextureCache::removeUnusedTextures()
{
    // A single reference is the cache's own entry, so nothing else holds the texture.
    eraseIf([](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures()
{
    eraseIf([](const auto&) { return true; });
}

std::size_t TextureCache::alonePageCount() const
{
    // Goes by cache entries, so textures outside the cache are not counted.
    return std::size_t(
        std::count_if(textures_.begin(), textures_.end(), [](const auto& entry) { return !entry.second->isShared(); }));
}

std::size_t TextureCache::sharedPageCount()
{
    auto& pages = sharedPages();
    // Without this sweep the size would include pages that are already gone.
    std::erase_if(pages, [](const Weak<TexturePage>& page) { return !page; });
    return pages.size();
}

} // namespace engine
