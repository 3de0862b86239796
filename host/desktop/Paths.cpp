/*
 * Finds the data and asset directories and tests them on disk. defaultDataDir and assetCandidates
 * only put paths together, while prepareDataDir and findAssets touch the file system and take its
 * failures as error codes. An empty result means success from prepareDataDir, but "nothing found"
 * from the functions that return a path.
 */
#include "desktop/Paths.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "tazmel";
constexpr const char* kProbeFile = ".tazmel-write-test";
} // namespace

std::string defaultDataDir(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return (fs::path(xdgDataHome) / kAppFolder).string();
    if (home && *home)
        return (fs::path(home) / ".local" / "share" / kAppFolder).string();
    return {};
}

std::string prepareDataDir(const std::string& dir)
{
    if (dir.empty())
        return "no directory given and no home directory known";
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        return error.message();
    if (!fs::is_directory(dir, error))
        return "not a directory";
    fs::path probe = fs::path(dir) / kProbeFile;
    {
        // The block closes the stream before the file is removed, and the flush pushes the
        // buffered bytes out so that a failed write shows here.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!(out << "ok") || !out.flush())
            return "not writable";
    }
    fs::remove(probe, error);
    return {};
}

std::vector<std::string> assetCandidates(const std::string& programDir)
{
    fs::path base(programDir);
    // For "/opt/t/bin/" these are "/opt/t/bin/assets", "/opt/t/assets" and
    // "/opt/t/share/tazmel/assets".
    return {
        (base / "assets").lexically_normal().string(),
        (base / ".." / "assets").lexically_normal().string(),
        (base / ".." / "share" / kAppFolder / "assets").lexically_normal().string(),
    };
}

std::string findAssets(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        std::error_code error;
        // is_empty answers false when it fails, so the error test has to come after it.
        if (fs::is_directory(candidate, error) && !fs::is_empty(candidate, error) && !error)
            return candidate;
    }
    return {};
}

std::string programDir()
{
    char* base = SDL_GetBasePath();
    if (!base)
        return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}

} // namespace desktop
