/*
 * Turns names into full paths and reads or replaces whole files. Reads go through
 * fullPathForFilename, which tries the search paths in order and then the asset root. Writes skip
 * that search: they go to an absolute path or into the writable folder. Folder strings get their
 * closing slash from withSlash, so a folder and a name can simply be joined.
 */
#include "core/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Writable folder when the host sets none: the working directory.
constexpr const char* kDefaultWritableFolder = "./";

std::string withSlash(std::string path)
{
    // An empty path stays empty: a slash would turn a path relative to the working directory into
    // one at the file system root.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const std::string& path)
{
    struct stat st
    {};
    // A folder that happens to bear the name does not count, so the search goes on to the next
    // path.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes all of data to fd, going on after short writes and interruptions.
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // Interrupted before any byte was written: data is unchanged, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // After a short write only the rest remains: with 4 of 10 bytes written, the next round
        // sends the last 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

FileUtils& FileUtils::shared()
{
    static FileUtils instance;
    return instance;
}

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(path); }

void FileUtils::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

void FileUtils::setAssetRoot(std::string root) { assetRoot_ = std::move(root); }

std::string FileUtils::resolveFolder(const std::string& folder) const
{
    if (!folder.empty() && folder.front() == '/')
        return withSlash(folder);
    // With the root "assets", the folder "img" gives "assets/img/", and an empty folder gives
    // "assets/".
    return withSlash(assetRoot_) + withSlash(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return {};
    if (name.front() == '/')
        return isRegularFile(name) ? name : std::string();
    for (const auto& folder : searchPaths_) {
        std::string candidate = resolveFolder(folder) + name;
        if (isRegularFile(candidate))
            return candidate;
    }
    std::string candidate = withSlash(assetRoot_) + name;
    if (isRegularFile(candidate))
        return candidate;
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::readFile(const std::string& name) const
{
    const std::string path = fullPathForFilename(name);
    if (path.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    // Copying an empty file sets the fail bit on out, not on in, so the result is an empty string
    // and not nullopt.
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}

std::string FileUtils::getWritablePath() const
{
    std::string path = withSlash(writablePath_.empty() ? std::string(kDefaultWritableFolder) : writablePath_);
    std::error_code ec;
    // With an error code this does not throw when the folder cannot be made; the path is returned
    // all the same, and the failure shows when a file there is opened.
    fs::create_directories(path, ec);
    return path;
}

void FileUtils::setWritablePath(std::string path) { writablePath_ = std::move(path); }

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view data)
{
    if (path.empty())
        return false;
    const std::string target = path.front() == '/' ? path : getWritablePath() + path;
    // rename cannot cross file systems, hence a temporary in the same folder. The process id keeps
    // two processes from writing to the same one.
    const std::string temp = target + ".tmp." + std::to_string(::getpid());

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name on missing or partial data.
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable: flush the folder entry too.
    const std::string folder = fs::path(target).parent_path().string();
    // The new content is already in place here, so failing to open the folder does not turn the
    // result into false.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace engine
