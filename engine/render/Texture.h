#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ptr.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;
class TextureSource;

enum class TextureFilter
{
    Linear,
    Nearest,
};

// The pixel format asked of new textures. It is kept for the game to set and read; every texture is held as
// 8-bit RGBA whatever is asked, which draws the same pictures.
enum class PixelFormat
{
    Automatic,
    RGBA8888,
    RGBA4444,
    RGB5A1,
    RGB565,
    RGB888,
    A8,
};

// Where a new texture goes: on its own, or onto a shared page with other sheets so that they draw together, or
// onto a shared page when it is small (loose images: icons, buttons, font pages).
enum class TexturePlacement
{
    Alone,
    Shared,
    SharedWhenSmall,
};

// A whole number rectangle in pixels, top row first.
struct PixelRect
{
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Decoded pixels in memory: 8-bit RGBA, top row first, premultiplied alpha.
struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Reads a PNG (or any format SDL_image knows) through the file utilities. A missing or broken file is reported
    // as an asset fault naming it and gives nothing.
    static std::optional<PixelImage> load(const std::string& name);
    // The same from the bytes of a file already read; `name` is what a fault names.
    static std::optional<PixelImage> decode(const std::string& name, const std::string& bytes);
    // The size alone of a PNG, without decoding it, for runs with no GPU where the pixels would go unused (other
    // formats are decoded whole). Faults are reported as by load.
    static std::optional<PixelImage> loadSize(const std::string& name);
    // Premultiplies straight-alpha pixels in place.
    void premultiply();
    // Writes the bytes as they are to a PNG file (which holds straight alpha). False when it cannot.
    bool savePng(const std::string& path) const;
};

// GPU storage that textures draw from: one image, or a shared page that holds many sheets side by side. The GL
// back end uploads it on first use; with no GPU present nothing is kept but the size. Everything drawn from one
// page can go out in one draw call.
//
// Pixels that come from a picture file are decoded only when the page is first filled, and nothing of them is
// kept in memory once they are on the GPU. A page whose pictures all come from files gives its GPU storage back
// when it has not been drawn for a while and memory is wanted (at once when no cache holds its textures any
// more), and is filled from the files again when it is next drawn.
class TexturePage : public Object
{
public:
    ~TexturePage() override;
    bool init(int width, int height, TextureFilter filter);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFilter filter() const { return filter_; }
    void setFilter(TextureFilter filter);

    // Places pixels at a spot of the page; they reach the GPU at the next bind.
    void write(int x, int y, const PixelImage& image);
    void write(int x, int y, PixelImage&& image);
    // Places a picture file's pixels at a spot, inside a clear ring `padding` pixels wide; they are decoded when
    // the page is next filled. The page keeps the source to fill itself again, until `owner` leaves it.
    void write(int x, int y, std::shared_ptr<TextureSource> source, int padding, const Texture* owner);
    // Reads pixels back from the GPU (nothing when there is none).
    std::optional<PixelImage> read(const PixelRect& rect);

    // For the GL back end: the texture name, made and filled first when needed (0 when there is no GPU). Binds
    // the page only when it had work to do, which isReady tells beforehand.
    unsigned prepare();
    bool isReady() const;
    // For the GL back end: a framebuffer that draws into this page, with a stencil (made on first use).
    unsigned framebuffer();

    // Room on a shared page. Gives a spot for a sheet of that size, or nothing when it does not fit.
    std::optional<PixelRect> allocate(int width, int height);
    void giveBack(const PixelRect& rect);
    bool isEmpty() const { return used_ == 0; }
    // A shared page not yet filled may end below its lowest sheet: it is cut there when it is first filled.
    void setCutToContent(bool cut) { cutToContent_ = cut; }
    // Whether the next fill decodes that picture file.
    bool awaits(const TextureSource* source) const;

    // Whether the page's pixels are on the GPU now, and whether they can be put back from files.
    bool isResident() const;
    bool isRestorable() const;
    // Gives back the GPU storage of the pages that can be filled again and were last drawn `idleSeconds` ago or
    // more, least recently drawn first, until `keepBytes` at most stay on the GPU (0: all such pages). Those no
    // texture cache holds go after `releasedIdleSeconds` whatever the bytes. Returns the bytes given back.
    static std::size_t emptyIdlePages(double idleSeconds, std::size_t keepBytes, double releasedIdleSeconds);
    // Bytes of page storage on the GPU now.
    static std::size_t residentBytes();

    // The GL back end says when a context exists; textures made while none does keep no pixels. A new context
    // makes earlier GPU names stale; pages whose pictures come from files are filled again.
    static void setGpuPresent(bool present);
    static bool isGpuPresent();
    // A page side for pictures `side` pixels across: the same, or one more when it is a power of two. Software GL
    // builds a shader for each mix of power-of-two and other sides among the textures that a draw reads; pages
    // whose sides are never powers of two keep that mix the same, so that sheets first drawn together in the
    // middle of a battle build no shader then.
    static int sideFor(int side) { return side > 1 && (side & (side - 1)) == 0 ? side + 1 : side; }

private:
    // Pixels to send at the next fill: given ones, or a file's (decoded then), inside a clear ring.
    struct Pending
    {
        int x, y;
        PixelImage image;
        std::shared_ptr<TextureSource> source;
        int padding = 0;
        const Texture* owner = nullptr;
    };
    // A picture from a file on this page, to fill it again.
    struct Occupant
    {
        const Texture* owner;
        int x, y;
        std::shared_ptr<TextureSource> source;
        int padding;
    };

    // Pixels decoded from a file already, sent at the next fill; the file fills the page again later.
    void writeDecoded(int x, int y, PixelImage&& image, std::shared_ptr<TextureSource> source, int padding,
                      const Texture* owner);
    void releaseGpu();
    // Fills the pages, other than `drawing`, whose pictures have all been decoded ahead.
    static void fillDecoded(const TexturePage* drawing);
    void refill();
    void upload(Pending& part);
    void empty();
    void cutToContent();
    void forget(const Texture* owner);

    friend class Texture;

    int width_ = 0, height_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    bool filterDirty_ = false;
    bool cutToContent_ = false;
    // The storage was given back; the name stays, so that no binding the GL back end remembers goes stale.
    bool emptied_ = false;
    // Pixels were written that come from no file: the page cannot be filled again.
    bool hasOwnPixels_ = false;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    unsigned generation_ = 0;
    std::size_t residentBytes_ = 0;
    double lastUse_ = 0;
    std::vector<Pending> pending_;
    std::vector<Occupant> occupants_;
    std::vector<PixelRect> free_;
    int used_ = 0;
    // The bottom of the lowest room ever taken.
    int lowest_ = 0;
};

// An image that sprites draw: a region of a page, its size in pixels and in points (pixels / content scale; our
// assets have 2 pixels to a point), its filter and its blend-ready premultiplied alpha.
class Texture : public Object
{
public:
    ~Texture() override;
    // From pixels; say premultiplied = false for straight alpha, which is premultiplied first.
    bool init(const PixelImage& image, TexturePlacement placement = TexturePlacement::Alone, bool premultiplied = true);
    // The same, taking the pixels over instead of copying them.
    bool init(PixelImage&& image, TexturePlacement placement = TexturePlacement::Alone, bool premultiplied = true);
    // An empty texture of that many pixels, for drawing into.
    bool init(int pixelsWide, int pixelsHigh);
    // From premultiplied pixels decoded from a picture file, which the page may read again once it has given its
    // storage back.
    bool init(PixelImage&& image, TexturePlacement placement, std::shared_ptr<TextureSource> file);
    // From a picture file whose pixels are decoded when its page is first filled. `clearBorder` says that the
    // picture's outer ring of pixels is known to be clear, so that it needs no padding on a shared page.
    bool init(std::shared_ptr<TextureSource> source, TexturePlacement placement, bool clearBorder);

    int getPixelsWide() const { return region_.width; }
    int getPixelsHigh() const { return region_.height; }
    // Pixels to a point.
    float getContentScale() const { return scale_; }
    void setContentScale(float scale) { scale_ = scale > 0 ? scale : 1; }
    Size getContentSize() const { return {region_.width / scale_, region_.height / scale_}; }
    Size getContentSizeInPixels() const { return {float(region_.width), float(region_.height)}; }

    // Nearest-neighbour for crisp pixels, linear for smooth scaling. A texture on a shared page that wants another
    // filter than the page's moves to a page of its own.
    void setFilter(TextureFilter filter);
    TextureFilter getFilter() const { return page_->filter(); }
    void setAliasTexParameters() { setFilter(TextureFilter::Nearest); }
    void setAntiAliasTexParameters() { setFilter(TextureFilter::Linear); }

    bool hasPremultipliedAlpha() const { return true; }
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    TexturePage* page() const { return page_.get(); }
    const PixelRect& pageRegion() const { return region_; }
    // Texture coordinates across this image (0 to 1, top row at v = 0) as coordinates across its page.
    Vec2 pageUV(float u, float v) const
    {
        return {(region_.x + u * region_.width) / page_->width(), (region_.y + v * region_.height) / page_->height()};
    }
    bool isShared() const { return shared_; }
    // The file the pixels come from, when they do.
    TextureSource* source() const { return source_.get(); }
    // Whether a texture cache holds this texture now.
    bool isCached() const { return cacheEntries_ > 0; }
    // Starts decoding the picture on a worker thread when its page is yet to be filled with it, so that pictures
    // about to be drawn for the first time decode side by side rather than one by one as they are drawn.
    void decodeAhead() const;

    // The content scale that new textures take (2 for our assets).
    static void setDefaultContentScale(float scale);
    static float defaultContentScale();
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat defaultPixelFormat();

private:
    friend class TextureCache;

    // `owned`, when given, is `image` itself, which may be taken over.
    bool place(const PixelImage& image, PixelImage* owned, TexturePlacement placement);
    // Finds room for a picture of that size with that padding around it; false when it is empty.
    bool findRoom(int width, int height, int padding, TexturePlacement placement);
    void leavePage();

    Ptr<TexturePage> page_;
    PixelRect region_;
    float scale_ = 1;
    bool shared_ = false;
    // The room taken on a shared page, padding included.
    PixelRect allocation_;
    std::string path_;
    std::shared_ptr<TextureSource> source_;
    int cacheEntries_ = 0;
};

// The key that a build gives for packed textures, four 32-bit parts. Stored for whoever asks; no packed format is
// read (textures are PNG only).
class PackedTextureKey
{
public:
    static void set(std::uint32_t part0, std::uint32_t part1, std::uint32_t part2, std::uint32_t part3);
    static void setPart(int index, std::uint32_t part);
    static std::array<std::uint32_t, 4> get();
};

// Textures by path, shared: loading a path twice gives the same texture. Unused textures (held by the cache alone)
// can be purged; a texture on a shared page gives its room back when it goes.
class TextureCache
{
public:
    static TextureCache& shared();

    // Loads through the file utilities; null (after one reported fault) when missing or broken. A large PNG is
    // checked and measured now and decoded when it is first drawn. `drawn`, when known, is the part of the
    // picture that sprites draw from (a sheet's frames): kept off the picture's edges, it needs no padding.
    Texture* addImage(const std::string& name, TexturePlacement placement = TexturePlacement::SharedWhenSmall,
                      std::optional<PixelRect> drawn = std::nullopt);
    void addTexture(const std::string& key, Texture* texture);
    Texture* textureForKey(const std::string& name) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t count() const { return textures_.size(); }
    // Cached textures that stand alone: each has a page of its own beside it.
    std::size_t alonePageCount() const;
    // Shared pages alive now, for telling how well sheets were gathered.
    static std::size_t sharedPageCount();

private:
    std::string keyFor(const std::string& name) const;
    void put(const std::string& key, Texture* texture);
    template<class Predicate> void eraseIf(Predicate predicate);

    std::map<std::string, Ptr<Texture>> textures_;
};

} // namespace engine
