#pragma once
// File helpers: whole-file reads and atomic writes (write to a temporary, then
// rename), so that an interrupted run never leaves half an asset behind.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
void writeFileAtomic(const fs::path& path, std::string_view bytes);
// Content files below root with the given extension, sorted by path.
std::vector<fs::path> listFiles(const fs::path& root, const std::string& extension);

} // namespace assetgen
