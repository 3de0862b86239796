#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds and reads the game's files. Names are looked up through an ordered list of search paths (first match wins);
// relative search paths live under the asset root. The writable folder holds what the game saves between runs.
// Lookups never report anything themselves: callers know whether a missing file is a fault.
class FileUtils
{
public:
    static FileUtils& shared();

    // Appends a folder to the end of the search order; relative folders are under the asset root.
    void addSearchPath(const std::string& path);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The assets folder; also searched last, after every search path.
    void setAssetRoot(std::string root);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Full path of the first existing match, or empty. Absolute names pass through when they exist.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The whole file as bytes, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

    // Folder for saved state; always ends with '/'. Created on first use when missing.
    std::string getWritablePath() const;
    void setWritablePath(std::string path);

    // Replaces the file at path so that readers see either the old or the whole new content: writes a temporary
    // file beside it, flushes it to disk and renames it over. A relative path is under the writable folder.
    bool writeFileAtomically(const std::string& path, std::string_view data);

private:
    std::string resolveFolder(const std::string& folder) const;

    std::vector<std::string> searchPaths_;
    std::string assetRoot_;
    std::string writablePath_;
};

} // namespace engine
