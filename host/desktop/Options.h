#pragma once

#include <span>
#include <string>

namespace desktop {

// What the command line asks of the desktop host. Empty paths mean "find the default".
struct Options
{
    std::string dataDir;
    std::string assetsDir;
    // The window's first size, in pixels.
    int windowWidth = 1140;
    int windowHeight = 640;
    bool fullscreen = false;
    // Names each screen as it shows, and what the battle HUD makes of the keys, on standard error.
    bool trace = false;
};

// The outcome of reading the command line: run with the options, print the help or the version, or stop on a
// mistake that `message` describes in one line.
struct ParsedOptions
{
    enum class Action
    {
        Run,
        Help,
        Version,
        Error,
    };
    Action action = Action::Run;
    Options options;
    std::string message;
};

// Reads the arguments after the program's name. Takes "--opt value" and "--opt=value".
ParsedOptions parseOptions(std::span<const char* const> arguments);

std::string usageText(const std::string& program);
std::string versionText();

} // namespace desktop
