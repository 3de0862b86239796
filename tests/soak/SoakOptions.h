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
    // A line on standard error at each step a kill test times itself by: "mark launch" (the game's start-up, which
    // makes the save, begins), "mark title", "mark result" (the result screen shows; it writes the save next) and
    // "mark closed" (its close button is about to be pressed).
    bool marks = false;
    // Loads every texture into a hidden GL window's context, as the game does, in place of keeping sizes only, and
    // draws three frames a second of game time: the resident memory then counts the sheets and texture pages.
    bool gl = false;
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
