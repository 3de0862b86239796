/*
 * Reads property-list sheets into named frames and hands these out by name. A sheet passes through
 * stages: its layout number picks a reader, the frames are read in pixels, the textures are loaded
 * with the area that the frames cover, and the frames are then checked against their texture and
 * turned into points. The maps change after the last check has passed, so a failed sheet leaves
 * the frames as they were. The frame map owns the frames, while a second map remembers which names
 * each sheet brought, for skipping repeated loads and for removal.
 */
#include "scene/SpriteFrameCache.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Plist.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// A frame as a sheet gives it, in the sheet's pixels.
struct FrameGeometry
{
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// Clears ok on a missing or unsuitable value but does not set it, so a caller can pass one flag
// through several reads and test it once at the end.
double numberAt(const plist::Node& frame, const char* key, bool& ok)
{
    const plist::Node* value = frame.find(key);
    if (!value || !(value->isInteger() || value->isReal() || value->isString()))
        ok = false;
    return value ? value->number() : 0;
}

template<class T>
T braceAt(const plist::Node& frame, const char* key, std::optional<T> (*parse)(std::string_view), bool& ok)
{
    const plist::Node* value = frame.find(key);
    // A missing key, a value that is not a string and a string that does not parse end alike: ok
    // is cleared and a default T comes back.
    std::optional<T> parsed = value && value->isString() ? parse(value->string()) : std::nullopt;
    if (!parsed)
        ok = false;
    return parsed.value_or(T{});
}

bool flagAt(const plist::Node& frame, const char* key)
{
    const plist::Node* value = frame.find(key);
    return value && value->boolean();
}

// The oldest layout: plain numbers.
std::optional<FrameGeometry> readFormat0(const plist::Node& frame)
{
    bool ok = true;
    FrameGeometry g;
    g.rect = Rect(float(numberAt(frame, "x", ok)), float(numberAt(frame, "y", ok)), float(numberAt(frame, "width", ok)),
                  float(numberAt(frame, "height", ok)));
    // Offset and original size are optional, so they have flags of their own and cannot fail the
    // frame. Each pair stands or falls together: with offsetX but no offsetY, the offset becomes
    // zero.
    bool hasOffset = true, hasOriginal = true;
    g.offset = {float(numberAt(frame, "offsetX", hasOffset)), float(numberAt(frame, "offsetY", hasOffset))};
    // The sign is dropped, so an original width of -64 is taken as 64.
    g.original = {std::fabs(float(numberAt(frame, "originalWidth", hasOriginal))),
                  std::fabs(float(numberAt(frame, "originalHeight", hasOriginal)))};
    if (!hasOriginal)
        g.original = g.rect.size;
    if (!hasOffset)
        g.offset = {};
    return ok ? std::optional(g) : std::nullopt;
}

// Brace strings: "frame", "offset", "sourceSize", and "rotated" from the second layout on.
std::optional<FrameGeometry> readFormat2(const plist::Node& frame)
{
    bool ok = true, hasOptional = true;
    FrameGeometry g;
    g.rect = braceAt(frame, "frame", plist::parseRect, ok);
    g.offset = braceAt(frame, "offset", plist::parseVec2, hasOptional);
    // A missing offset already came back as zero and needs no repair. The flag is reset so that
    // the test below speaks of sourceSize alone.
    hasOptional = true;
    g.original = braceAt(frame, "sourceSize", plist::parseSize, hasOptional);
    if (!hasOptional)
        g.original = g.rect.size;
    g.rotated = flagAt(frame, "rotated");
    return ok ? std::optional(g) : std::nullopt;
}

// The newest layout names the same things differently.
std::optional<FrameGeometry> readFormat3(const plist::Node& frame)
{
    bool ok = true;
    FrameGeometry g;
    g.rect = braceAt(frame, "textureRect", plist::parseRect, ok);
    Size size = braceAt(frame, "spriteSize", plist::parseSize, ok);
    // Just the origin of textureRect is kept, yet the whole string must parse. The size comes from
    // spriteSize.
    g.rect.size = size;
    g.offset = braceAt(frame, "spriteOffset", plist::parseVec2, ok);
    g.original = braceAt(frame, "spriteSourceSize", plist::parseSize, ok);
    g.rotated = flagAt(frame, "textureRotated");
    return ok ? std::optional(g) : std::nullopt;
}

using FrameReader = std::optional<FrameGeometry> (*)(const plist::Node&);
// Indexed by the sheet's format number. Formats 1 and 2 share a reader, since a sheet without
// "rotated" reads as not turned. addSheet takes its upper limit from the length of this array.
constexpr FrameReader kReaders[] = {readFormat0, readFormat2, readFormat2, readFormat3};

std::string folderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/hero.plist" gives "ui/",
    // and a bare name gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path)
{
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/hero" becomes
    // "v1.2/hero.png", while "ui/hero.plist" becomes "ui/hero.png".
    std::string stem =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
    return stem + ".png";
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return addSheet(plist, &textureFile);
}

// A null textureFile means that the sheet chooses its texture. With a given file the early return
// is skipped and the sheet is read again, because the frames already loaded may show a different
// texture.
bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile)
{
    std::string full = FileUtils::shared().fullPathForFilename(plist);
    if (full.empty()) {
        reportAssetFault(plist, "sprite sheet not found");
        return false;
    }
    // Screens load their sheets each time they open; a sheet whose frames are all still here is not read again.
    if (auto sheet = sheets_.find(full);
        !textureFile && sheet != sheets_.end() &&
        std::all_of(sheet->second.begin(), sheet->second.end(),
                    [this](const std::string& name) { return frames_.contains(name); }))
        return true;
    auto root = plist::readFile(full);
    if (!root)
        return false;
    const plist::Node* frames = root->find("frames");
    if (!frames || !frames->dict()) {
        reportAssetFault(plist, "sprite sheet has no frames dictionary");
        return false;
    }
    const plist::Node* metadata = root->find("metadata");
    // A sheet without metadata or without a format entry is read as format 0, the plain-number
    // layout.
    long format = 0;
    if (const plist::Node* f = metadata ? metadata->find("format") : nullptr)
        format = long(f->integer());
    if (format < 0 || format >= long(std::size(kReaders))) {
        reportAssetFault(plist, "sprite sheet format " + std::to_string(format) + " is unknown");
        return false;
    }

    // The textures that the sheet names lie next to it; failing that, anywhere the file utilities look. A sheet
    // on several textures lists them all ("pages"), and a frame on another than the first names its page.
    auto nextToSheet = [&full](const std::string& file) {
        std::string path = folderOf(full) + file;
        return FileUtils::shared().isFileExist(path) ? path : file;
    };
    std::vector<std::string> textureNames;
    const plist::Node* pages = metadata ? metadata->find("pages") : nullptr;
    if (pages && pages->array())
        for (const plist::Node& page : *pages->array())
            textureNames.push_back(nextToSheet(page.string()));
    // A given file takes the place of the first page and leaves the other pages as listed. Without
    // one, the order of choice is the page list, then textureFileName, then the sheet's own name
    // with a png extension.
    if (textureFile) {
        if (textureNames.empty())
            textureNames.push_back(*textureFile);
        else
            textureNames.front() = *textureFile;
    } else if (const plist::Node* name = metadata ? metadata->find("textureFileName") : nullptr;
               textureNames.empty() && name && !name->string().empty()) {
        textureNames.push_back(nextToSheet(name->string()));
    } else if (textureNames.empty()) {
        textureNames.push_back(withPngExtension(full));
    }

    struct Placed
    {
        // Points at the key inside the parsed sheet, so these entries are valid while root lives.
        const std::string* name;
        FrameGeometry g;
        std::size_t page;
    };
    std::vector<Placed> geometry;
    geometry.reserve(frames->dict()->size());
    for (const auto& [name, entry] : *frames->dict()) {
        // One bad frame rejects the whole sheet. A frame without a page number lies on page 0, and
        // the index must fall within textureNames because it selects the texture later.
        std::optional<FrameGeometry> g = entry.dict() ? kReaders[format](entry) : std::nullopt;
        const plist::Node* page = g ? entry.find("page") : nullptr;
        const long index = page ? long(page->integer()) : 0;
        if (!g || index < 0 || std::size_t(index) >= textureNames.size()) {
            reportAssetFault(plist, "frame '" + name + "' is malformed");
            return false;
        }
        geometry.push_back({&name, *g, std::size_t(index)});
    }
    // Each page that frames lie on, with the part of it they cover: a texture whose frames keep off its edges
    // needs no padding. Small textures share pages of the GPU; a large one has its own, so that it comes and goes
    // with nothing else on it.
    std::vector<Texture*> textures(textureNames.size(), nullptr);
    for (std::size_t page = 0; page < textureNames.size(); ++page) {
        bool any = false;
        float left = 0, top = 0, right = 0, bottom = 0;
        for (const Placed& frame : geometry) {
            if (frame.page != page)
                continue;
            const Rect& r = frame.g.rect;
            // The rectangle gives the size as seen, but a turned frame is stored on its side: a
            // picture 30 wide and 50 high covers 50 by 30 pixels of the sheet.
            const float wide = frame.g.rotated ? r.size.height : r.size.width;
            const float high = frame.g.rotated ? r.size.width : r.size.height;
            left = any ? std::min(left, r.minX()) : r.minX();
            top = any ? std::min(top, r.minY()) : r.minY();
            right = any ? std::max(right, r.minX() + wide) : r.minX() + wide;
            bottom = any ? std::max(bottom, r.minY() + high) : r.minY() + high;
            any = true;
        }
        // Page 0 is loaded even when no frame lies on it, so the sheet's main texture is still
        // checked. Other pages without frames stay null, which is harmless below because no frame
        // refers to them.
        if (!any && page > 0)
            continue;
        std::optional<PixelRect> drawn;
        // The size is measured from the rounded-down corner so that partly covered pixels count.
        // With left 10.4 and right 20.2, x is 10 and the width is ceil(10.2) = 11, reaching to 21.
        if (any)
            drawn = PixelRect{int(std::floor(left)), int(std::floor(top)), int(std::ceil(right - std::floor(left))),
                              int(std::ceil(bottom - std::floor(top)))};
        textures[page] = TextureCache::shared().addImage(textureNames[page], TexturePlacement::SharedWhenSmall, drawn);
        if (!textures[page])
            return false;
    }

    // Frames are gathered here first, because a later frame may still fail the bounds check and
    // the maps must not have changed by then.
    std::vector<std::pair<std::string, Ptr<SpriteFrame>>> made;
    made.reserve(geometry.size());
    for (const auto& [name, g, page] : geometry) {
        Texture* texture = textures[page];
        const float scale = texture->getContentScale();
        const Size pixels = texture->getContentSizeInPixels();
        float wide = g.rotated ? g.rect.size.height : g.rect.size.width;
        float high = g.rotated ? g.rect.size.width : g.rect.size.height;
        // The check runs in pixels, with the sides swapped for turned frames, before the scale is
        // applied. Touching the right or bottom edge is allowed.
        if (g.rect.minX() < 0 || g.rect.minY() < 0 || g.rect.minX() + wide > pixels.width ||
            g.rect.minY() + high > pixels.height) {
            reportAssetFault(plist, "frame '" + *name + "' lies outside its texture");
            return false;
        }
        // Pixels become points: at content scale 2, a frame of 100 by 60 pixels becomes 50 by 30
        // points. Offset and original size are divided in the same way.
        Rect rect(g.rect.origin / scale, g.rect.size * (1 / scale));
        made.emplace_back(
            *name, engine::create<SpriteFrame>(texture, rect, g.rotated, g.offset / scale, g.original * (1 / scale)));
    }
    std::vector<std::string>& names = sheets_[full];
    // A sheet read again replaces its list of names instead of adding to it.
    names.clear();
    for (auto& [name, frame] : made) {
        frames_[name] = frame;
        names.push_back(name);
        // Forgetting an earlier complaint lets the name be reported again if it goes missing
        // later.
        reportedMissing_.erase(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame)
        return;
    frames_[name] = frame;
    reportedMissing_.erase(name);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name)
{
    if (SpriteFrame* frame = findSpriteFrame(name))
        return frame;
    // The insertion succeeds the first time a name is missed, so a lookup repeated each frame
    // reports one fault.
    if (reportedMissing_.insert(name).second)
        reportAssetFault(name, "no sprite frame of that name is loaded");
    return nullptr;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    auto found = frames_.find(name);
    // The pointer is borrowed from the cache. A caller that keeps it past a removal needs its own
    // reference.
    return found == frames_.end() ? nullptr : found->second.get();
}

// The sheet's texture leaves the texture cache too, so that its page room comes back once no sprite shows it.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    std::string full = FileUtils::shared().fullPathForFilename(plist);
    // If the file can no longer be resolved, the given text is tried as the key itself, which
    // works when it is the full path.
    auto sheet = sheets_.find(full.empty() ? plist : full);
    if (sheet == sheets_.end())
        return;
    std::vector<Ptr<Texture>> textures;
    for (const std::string& name : sheet->second) {
        auto found = frames_.find(name);
        if (found == frames_.end())
            continue;
        // The texture is held before its frame is erased, since the frame may own it and the
        // pointer is still needed in the last loop.
        textures.push_back(found->second->getTexture());
        frames_.erase(found);
    }
    sheets_.erase(sheet);
    for (const Ptr<Texture>& texture : textures)
        TextureCache::shared().removeTexture(texture.get());
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 is the map's own reference. The sheet lists keep the names, so the next load of
    // such a sheet finds frames missing and reads the file again.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames()
{
    // The textures stay in the texture cache here, unlike in removeSpriteFramesFromFile.
    frames_.clear();
    sheets_.clear();
    reportedMissing_.clear();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const
{
    std::string full = FileUtils::shared().fullPathForFilename(plist);
    // Tells whether the sheet is on record, which stays true after its frames were taken out by
    // name or as unused.
    return sheets_.contains(full.empty() ? plist : full);
}

} // namespace engine
