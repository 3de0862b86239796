#pragma once

#include <optional>
#include <string>

namespace soak {

// What one run of the battle runner was asked to do, as read from its command line.
struct Options
{
    static constexpr int kModeCount = 8;
    static constexpr int kDefaultLimitSeconds = 1800;

    int mode = 0;
    unsigned seed = 1;
    int battles = 1;
    std::string player;
    bool customSelect = false;
    // Seconds of battle after which the player's side surrenders.
    int limitSeconds = kDefaultLimitSeconds;
    bool monkey = false;
    // Empty: a fresh temporary folder, removed at the end.
    std::string dataDir;
    // Empty: the assets folder beside the build folder that holds the program.
    std::string assets;
};

// The options, or an empty result after a message on standard error naming the fault.
std::optional<Options> parseOptions(int argc, char** argv);

// One line a option, for --help and for a wrong command line.
const char* usage();

} // namespace soak
