/*
 * Loads a bitmap font in two stages, first parsing its description and then loading the page
 * textures it names, and caches the outcome by file name. BitmapFontCache::font is the way in: on
 * the first request it creates the font, which runs init, and later requests return the stored
 * pointer.
 */
#include "text/BitmapFont.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/Texture.h"

#include <filesystem>

namespace engine {

bool BitmapFont::init(const std::string& file)
{
    file_ = file;
    FileUtils& files = FileUtils::shared();
    std::string path = files.fullPathForFilename(file);
    // An unresolved name skips the read and ends in the same fault as an unreadable file.
    std::optional<std::string> text = path.empty() ? std::nullopt : files.readFile(path);
    if (!text) {
        reportAssetFault(file, "font file not found");
        return false;
    }
    BitmapFontParse parse = parseBitmapFont(*text);
    if (!parse.font) {
        reportAssetFault(file, parse.fault);
        return false;
    }
    data_ = std::move(*parse.font);

    // Taken from the resolved path, not the given name, so pages are looked for beside the file
    // that was actually read.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const std::string& name : data_.pages) {
        // The page reports its own fault when it is missing or cannot be decoded.
        Texture* texture = TextureCache::shared().addImage((folder / name).string());
        if (!texture)
            return false;
        pages_.emplace_back(texture);
    }
    // front() is valid here: the parser accepts no font with fewer than one page, and the loop has
    // loaded each of them. The first page's scale stands for the whole font.
    scale_ = pages_.front()->getContentScale();
    return true;
}

Texture* BitmapFont::page(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && std::size_t(index) < pages_.size() ? pages_[std::size_t(index)].get() : nullptr;
}

BitmapFontCache& BitmapFontCache::shared()
{
    static BitmapFontCache cache;
    return cache;
}

BitmapFont* BitmapFontCache::font(const std::string& file)
{
    auto found = fonts_.find(file);
    // A null from create is stored like a font, so the next find hits it and no load is tried
    // until remove or purge drops the entry.
    if (found == fonts_.end())
        found = fonts_.emplace(file, create<BitmapFont>(file)).first;
    // The cache keeps its own reference; the caller gets a plain pointer.
    return found->second.get();
}

void BitmapFontCache::remove(const std::string& file) { fonts_.erase(file); }

void BitmapFontCache::purge() { fonts_.clear(); }

} // namespace engine
