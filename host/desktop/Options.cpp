/*
 * Turns the program's arguments into a ParsedOptions and builds the help and version texts.
 * parseOptions walks the arguments once from left to right: plain flags are compared in the loop,
 * while options with a value are looked up in kValueOptions, whose rows check the value and store
 * it in Options. The first request for help or version, or the first mistake, ends the walk, so
 * later arguments go unread. Nothing is printed here; the caller acts on the returned action.
 */
#include "desktop/Options.h"

#include <charconv>
#include <functional>

namespace desktop {

namespace {

// Window sizes outside this range are typing mistakes, not windows.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

bool parseSize(const std::string& text, int& width, int& height)
{
    auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    // The whole text must be one number that fits an int. from_chars stops at the first stray
    // character, so for "1140x640x2" the second part "640x2" ends early and is refused. A minus
    // sign does parse, and the range test below turns it away.
    auto number = [](std::string_view digits, int& out) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    std::string_view all(text);
    int w = 0, h = 0;
    if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h))
        return false;
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
        return false;
    // Written only once both sides have passed, so a refused size leaves the caller's width and
    // height as they were.
    width = w;
    height = h;
    return true;
}

bool setPath(std::string& field, const std::string& value)
{
    if (value.empty())
        return false;
    field = value;
    return true;
}

struct ValueOption
{
    const char* name;
    // False when the value is unusable; the message then says what was wanted.
    std::function<bool(Options&, const std::string&)> apply;
    const char* wanted;
};

// A row here is enough for parseOptions to take another option with a value; usageText is kept by
// hand.
const ValueOption kValueOptions[] = {
    {"--data-dir", [](Options& o, const std::string& v) { return setPath(o.dataDir, v); }, "a directory"},
    {"--assets", [](Options& o, const std::string& v) { return setPath(o.assetsDir, v); }, "a directory"},
    {"--window", [](Options& o, const std::string& v) { return parseSize(v, o.windowWidth, o.windowHeight); },
     "a size such as 1140x640"},
};

ParsedOptions failure(std::string message)
{
    // Starts from a fresh result, so options read before the mistake are dropped.
    ParsedOptions parsed;
    parsed.action = ParsedOptions::Action::Error;
    parsed.message = std::move(message);
    return parsed;
}

} // namespace

ParsedOptions parseOptions(std::span<const char* const> arguments)
{
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i] ? arguments[i] : "";
        if (argument == "--help" || argument == "-h") {
            parsed.action = ParsedOptions::Action::Help;
            return parsed;
        }
        if (argument == "--version") {
            parsed.action = ParsedOptions::Action::Version;
            return parsed;
        }
        if (argument == "--fullscreen") {
            parsed.options.fullscreen = true;
            continue;
        }
        if (argument == "--trace") {
            parsed.options.trace = true;
            continue;
        }
        // Cut at the first '=', so "--data-dir=a=b" gives the value "a=b"; without one the name is
        // the whole argument. A flag given a value, such as "--fullscreen=yes", gets this far and
        // is refused as unknown.
        std::string name = argument.substr(0, argument.find('='));
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions)
            if (name == candidate.name)
                option = &candidate;
        if (!option)
            return failure("unknown option '" + argument + "' (try --help)");
        std::string value;
        if (name.size() < argument.size()) {
            value = argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size() && arguments[i + 1]) {
            // The next argument is taken whatever it looks like, and stepping i keeps the loop
            // from reading it again as an option.
            value = arguments[++i];
        } else {
            return failure(name + " needs " + option->wanted);
        }
        if (!option->apply(parsed.options, value))
            return failure(name + " needs " + option->wanted + ", not '" + value + "'");
    }
    return parsed;
}

std::string usageText(const std::string& program)
{
    // The defaults in this text are copies of those in Options and defaultDataDir, so they have to
    // change together.
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "  --data-dir DIR   where saved games and settings go\n"
           "                   (default: $XDG_DATA_HOME/tazmel, or ~/.local/share/tazmel)\n"
           "  --assets DIR     the game's assets (default: found beside the program)\n"
           "  --window WxH     the window's first size in pixels (default: 1140x640)\n"
           "  --fullscreen     fill the screen\n"
           "  --trace          name each screen as it shows, and what the battle controls make of the keys,\n"
           "                   on standard error\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "\n"
           "Esc is the back key; the mouse and a touch screen act as fingers.\n"
           "In a battle keys stand in for fingers on the controls, by their place on the keyboard:\n"
           "  W A S D or the arrows  walk        J  attack         K L ;  skills 1 to 3\n"
           "  U I  ultimates 1 and 2             H  potion         1 2 3  gear items\n"
           "  B  shop                            P  pause\n";
}

std::string versionText() { return std::string("tazmel ") + TAZMEL_VERSION; }

} // namespace desktop
