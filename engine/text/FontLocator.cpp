#include "text/FontLocator.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kFontExtensions[] = {".ttf", ".otf", ".ttc"};
// Where asset fonts may sit, besides the name as given.
constexpr const char* kAssetFolders[] = {"", "fonts/", "Fonts/"};
// The folders that fonts are installed in on a desktop system.
constexpr const char* kSystemFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
// Per-user folders, under the home directory.
constexpr const char* kUserFolders[] = {".local/share/fonts", ".fonts"};
// Fallbacks in order of preference when nothing matches the name: plain sans faces of wide coverage.
constexpr const char* kPreferredFallbacks[] = {"dejavusans", "liberationsans", "notosans", "freesans", "roboto"};
// The system's font matcher, asked for the file of the best match; it answers for unknown names too.
constexpr const char* kMatcher = "fc-match";
constexpr std::size_t kMatcherReplyLimit = 4096;
// What an empty font name asks for.
constexpr const char* kDefaultFamily = "sans";

// Lower-case letters and digits only, so that "Microsoft YaHei" and "microsoftyahei.ttf" meet.
std::string squash(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
        if (std::isalnum(c))
            out.push_back(char(std::tolower(c)));
    return out;
}

// The extension is compared in lower case, so "Title.TTF" counts as a font file too.
bool hasFontExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(std::begin(kFontExtensions), std::end(kFontExtensions),
                       [&](const char* known) { return ext == known; });
}

// The folder and extension are dropped before squashing: "/usr/share/fonts/DejaVuSans.ttf" gives
// "dejavusans", while "DejaVuSans-Bold.ttf" gives "dejavusansbold" and so does not pass for the
// regular face.
std::string stemOf(const std::string& path) { return squash(std::filesystem::path(path).stem().string()); }

// What the matcher answers: the file of the best match and the family names of that file, comma separated.
struct Match
{
    std::string file;
    std::string families;
};

// Runs the matcher without a shell (the name goes as one argument).
Match runMatcher(const std::string& name)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its answer into the pipe as its standard output, while its error output is
    // discarded so that it does not mix with the game's own.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Puts the file on the first line and the families after it; the split at the end of this
    // function relies on that order.
    std::string format = "%{file}\n%{family}";
    std::array<char*, 5> argv = {const_cast<char*>(kMatcher), const_cast<char*>("-f"), format.data(),
                                 const_cast<char*>(name.c_str()), nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, kMatcher, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to be closed before reading, or read() would never
    // report the end of the data once the child exits.
    close(fds[1]);

    std::string reply;
    if (spawned == 0) {
        char buffer[512];
        ssize_t got = 0;
        while ((got = read(fds[0], buffer, sizeof buffer)) > 0 && reply.size() < kMatcherReplyLimit)
            reply.append(buffer, std::size_t(got));
        int status = 0;
        // Waiting collects the child, so that no zombie process is left, and gives the exit
        // status; after a failed exit whatever was printed is dropped and the result is an empty
        // match.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            reply.clear();
    }
    close(fds[0]);
    std::size_t split = reply.find('\n');
    // A reply without a newline, the empty one included, is taken whole as the file, with no
    // families.
    if (split == std::string::npos)
        return {reply, {}};
    return {reply.substr(0, split), reply.substr(split + 1)};
}

// Whether one of the families is the name asked for, so that the match is the font itself and no stand-in.
bool namesFamily(const std::string& families, const std::string& name)
{
    std::string wanted = squash(name);
    for (std::size_t at = 0; at <= families.size();) {
        // The last name has no comma after it, so the end is capped at the string's size. For
        // "Noto Sans,Noto Sans Medium" the pieces start at 0 and 10, and the next start lies past
        // the size, which ends the loop.
        std::size_t end = std::min(families.find(',', at), families.size());
        if (squash(families.substr(at, end - at)) == wanted)
            return true;
        at = end + 1;
    }
    return false;
}

void scanFolder(const std::filesystem::path& folder, std::vector<std::string>& out)
{
    std::error_code error;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // Written out by hand so that each step reports through an error code instead of throwing. A
    // folder that does not exist yields nothing, and an error midway ends the scan but keeps the
    // files found so far.
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        if (it->is_regular_file(kindError) && hasFontExtension(it->path().string()))
            out.push_back(it->path().string());
    }
}

} // namespace

FontLocator& FontLocator::shared()
{
    static FontLocator locator;
    return locator;
}

// An empty result is cached as well, so a failed search is not repeated until clear(). The
// returned reference survives later lookups, since an unordered_map does not move its elements
// when it grows, but clear() ends its life.
const std::string& FontLocator::pathFor(const std::string& name)
{
    auto found = paths_.find(name);
    if (found == paths_.end())
        found = paths_.emplace(name, locate(name)).first;
    return found->second;
}

// References handed out earlier by pathFor() end here, and the list from installedFonts() is
// emptied under whoever still holds it.
void FontLocator::clear()
{
    paths_.clear();
    installed_.clear();
    scanned_ = false;
}

const std::vector<std::string>& FontLocator::installedFonts()
{
    if (!scanned_) {
        // A flag of its own rather than a test for an empty list, so that a system without fonts
        // is not scanned again on each call.
        scanned_ = true;
        for (const char* folder : kSystemFolders)
            scanFolder(folder, installed_);
        if (const char* home = std::getenv("HOME"); home && *home)
            for (const char* folder : kUserFolders)
                scanFolder(std::filesystem::path(home) / folder, installed_);
        std::sort(installed_.begin(), installed_.end());
    }
    return installed_;
}

std::string FontLocator::locate(const std::string& name)
{
    std::string path = fromAssets(name);
    if (path.empty())
        path = fromSystemMatcher(name);
    if (path.empty())
        path = fromFolders(name);
    if (path.empty())
        log("no font installed to stand in for '%s'", name.c_str());
    return path;
}

std::string FontLocator::fromAssets(const std::string& name) const
{
    if (name.empty())
        return {};
    FileUtils& files = FileUtils::shared();
    for (const char* folder : kAssetFolders) {
        // The folder is the outer loop, so "Title" tries Title.ttf, Title.otf and Title.ttc as
        // given before fonts/Title.ttf. A name that already has a font extension is tried once per
        // folder, with nothing appended.
        std::string base = folder + name;
        if (hasFontExtension(base)) {
            if (std::string path = files.fullPathForFilename(base); !path.empty())
                return path;
            continue;
        }
        for (const char* ext : kFontExtensions)
            if (std::string path = files.fullPathForFilename(base + ext); !path.empty())
                return path;
    }
    return {};
}

std::string FontLocator::fromSystemMatcher(const std::string& name) const
{
    Match match = runMatcher(name.empty() ? std::string(kDefaultFamily) : name);
    std::error_code error;
    // The matcher's answer counts only if the file exists; otherwise the empty result sends
    // locate() on to the folder scan.
    if (match.file.empty() || !std::filesystem::is_regular_file(match.file, error))
        return {};
    // A match under another family name is still used; the difference is only logged. An empty
    // name asked for the default family, so nothing is reported for it.
    if (!name.empty() && !namesFamily(match.families, name))
        log("font '%s' is not installed; %s stands in", name.c_str(), match.file.c_str());
    return match.file;
}

std::string FontLocator::fromFolders(const std::string& name)
{
    const std::vector<std::string>& fonts = installedFonts();
    std::string wanted = squash(name);
    if (!wanted.empty())
        for (const std::string& font : fonts)
            if (stemOf(font) == wanted)
                return font;
    // The first font of the sorted list is the last resort. The preferences are the outer loop, so
    // an earlier preference wins wherever its file sorts, and the search ends at the first one
    // installed.
    std::string standIn = fonts.empty() ? std::string() : fonts.front();
    for (const char* preferred : kPreferredFallbacks) {
        auto found =
            std::find_if(fonts.begin(), fonts.end(), [&](const std::string& f) { return stemOf(f) == preferred; });
        if (found != fonts.end()) {
            standIn = *found;
            break;
        }
    }
    if (!standIn.empty() && !name.empty())
        log("font '%s' is not installed; %s stands in", name.c_str(), standIn.c_str());
    return standIn;
}

} // namespace engine
