#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the font file for a font name as the game gives it ("Arial", "Microsoft YaHei", or a file of the
// assets). A name that is neither an asset nor installed falls back to a font that is installed, so that a
// system-font label always has something to draw with. Lookups are cached by name.
class FontLocator
{
public:
    static FontLocator& shared();

    // The file to open for the name, or empty when no font at all is installed.
    const std::string& pathFor(const std::string& name);
    // An installed font found by scanning the font folders, for when the matched file cannot be opened.
    std::string folderFallback(const std::string& name) { return fromFolders(name); }
    // Forgets the cache, so that new search paths or newly installed fonts are seen.
    void clear();

    // Font files under the standard font folders, sorted; read once.
    const std::vector<std::string>& installedFonts();

private:
    std::string locate(const std::string& name);
    std::string fromAssets(const std::string& name) const;
    std::string fromSystemMatcher(const std::string& name) const;
    std::string fromFolders(const std::string& name);

    std::unordered_map<std::string, std::string> paths_;
    std::vector<std::string> installed_;
    bool scanned_ = false;
};

} // namespace engine
