#pragma once

#include <string>
#include <vector>

namespace desktop {

// Where the host's files are: the writable data directory and the read-only assets, both found without regard
// to the working directory.

// $XDG_DATA_HOME/tazmel when that is set to an absolute path, else $HOME/.local/share/tazmel; empty when neither
// is known.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

// Makes the directory when it is missing and proves that a file can be written in it. Empty on success, else the
// reason in a few words.
std::string prepareDataDir(const std::string& dir);

// The places the assets may be, relative to the program's own directory, in the order they are tried: beside
// the program, one level up (a build tree), and the installed share directory.
std::vector<std::string> assetCandidates(const std::string& programDir);

// The first of the candidates that is a directory with something in it; empty when none is.
std::string findAssets(const std::vector<std::string>& candidates);

// The directory that holds the running program, ending in '/'; empty when it cannot be told.
std::string programDir();

} // namespace desktop
