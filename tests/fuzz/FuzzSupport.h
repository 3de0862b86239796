#pragma once

#include "core/Log.h"
#include "core/ReleasePool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// What every fuzz target shares: a quiet engine (faults are expected by the thousand and are not the point) and
// a scratch folder of this process, gone at exit.
namespace fuzz {

inline void quiet()
{
    engine::setLogSink([](const std::string&) {});
    engine::setMessageBoxHandler([](const std::string&, const std::string&) {});
}

inline const std::filesystem::path& scratch()
{
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/tazmel_fuzz_XXXXXX";
        std::filesystem::path made = mkdtemp(pattern);
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return made;
    }();
    return folder;
}

// Writes the bytes to a file of the scratch folder (folders on the way are made) and gives its full path.
inline std::string write(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path path = scratch() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path.string();
}

inline std::string write(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    return write(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

// Copies a file of the test data into the scratch folder under the same name.
inline void copyTestData(const std::string& relative, const std::string& as)
{
    const std::filesystem::path to = scratch() / as;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(std::filesystem::path(TAZMEL_TEST_DATA) / relative, to,
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace fuzz
