/*
 * Reads whole files into strings, replaces files by way of a temporary, lists files by extension
 * and gives a hash its hex form. A file that cannot be opened raises runtime_error with its path,
 * whereas listing a root that does not exist gives an empty list.
 */
#include "core/fsutil.h"

#include "core/hash.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace assetgen {

std::string Hasher::hex() const
{
    // Sixteen digits and the terminator; the zero padding keeps a fixed width, so 255 becomes
    // 00000000000000ff.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
    return buf;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFileAtomic(const fs::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The thread id keeps two threads off each other's temporary, which sits beside the target so
    // that the rename stays on one filesystem.
    std::ostringstream tid;
    tid << std::this_thread::get_id();
    fs::path tmp = path;
    tmp += ".tmp" + tid.str();
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + tmp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

std::vector<fs::path> listFiles(const fs::path& root, const std::string& extension)
{
    std::vector<fs::path> out;
    if (!fs::exists(root))
        return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == extension)
            out.push_back(e.path());
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace assetgen
