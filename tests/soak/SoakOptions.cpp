/*
 * Turns the command line into an Options through two tables, one of bare flags and one of options
 * that take a value. parseOptions looks each argument up in both, and the matching row writes its
 * field through a member pointer, so a new option needs a row here and a mention in the usage
 * text. The first unknown name or refused value ends the parse: a message and the usage go to
 * standard error and no Options comes back.
 */
#include "SoakOptions.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

namespace soak {

namespace {

// A whole number of the range, or nothing for any other text.
std::optional<long long> wholeNumber(std::string_view text, long long lowest, long long highest)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a leading plus or space, and trailing characters are all refused: "12x" parses
    // as 12 but leaves end at the x.
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// An option that takes a value stores it through `take`, which is false for a value out of its range.
struct ValueOption
{
    const char* name;
    std::function<bool(Options&, std::string_view)> take;
};

// Both bounds are inclusive and must fit Field, since the cast checks nothing: seed 4294967295 is
// stored, while 4294967296 is refused and leaves the field as it was.
template<class Field>
std::function<bool(Options&, std::string_view)> number(Field Options::*field, long long lowest, long long highest)
{
    return [=](Options& options, std::string_view text) {
        const std::optional<long long> value = wholeNumber(text, lowest, highest);
        if (value)
            options.*field = static_cast<Field>(*value);
        return value.has_value();
    };
}

std::function<bool(Options&, std::string_view)> text(std::string Options::*field)
{
    return [=](Options& options, std::string_view value) {
        // An empty value is stored too, but the false result makes parseOptions discard the whole
        // Options.
        options.*field = std::string(value);
        return !value.empty();
    };
}

constexpr long long kMostBattles = 1'000'000;
constexpr long long kMostLimitSeconds = 24 * 3600;
constexpr long long kMostSeed = 0xFFFF'FFFFLL;

const ValueOption kValueOptions[] = {
    {"--mode", number(&Options::mode, 0, Options::kModeCount - 1)},
    {"--seed", number(&Options::seed, 0, kMostSeed)},
    {"--battles", number(&Options::battles, 1, kMostBattles)},
    {"--player", text(&Options::player)},
    {"--limit", number(&Options::limitSeconds, 1, kMostLimitSeconds)},
    {"--data-dir", text(&Options::dataDir)},
    {"--assets", text(&Options::assets)},
};

struct FlagOption
{
    const char* name;
    bool Options::*field;
};

constexpr FlagOption kFlagOptions[] = {
    {"--custom-select", &Options::customSelect},
    {"--monkey", &Options::monkey},
    {"--marks", &Options::marks},
    {"--gl", &Options::gl},
};

} // namespace

const char* usage()
{
    return "usage: tazmel-soak [--mode 0..7] [--seed N] [--battles K] [--player NAME] [--custom-select]\n"
           "                   [--limit SECONDS] [--monkey] [--data-dir DIR] [--assets DIR] [--marks]\n"
           "                   [--gl]\n";
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool known = false;
        for (const FlagOption& flag : kFlagOptions)
            if (arg == flag.name) {
                options.*flag.field = true;
                known = true;
            }
        for (const ValueOption& option : kValueOptions) {
            if (arg != option.name)
                continue;
            known = true;
            if (i + 1 >= argc || !option.take(options, argv[i + 1])) {
                std::fprintf(stderr, "tazmel-soak: %s needs a valid value\n%s", option.name, usage());
                return std::nullopt;
            }
            // Steps over the value just taken. arg still views the option's name, so the remaining
            // rows are compared with that, not with the value.
            ++i;
        }
        if (!known) {
            std::fprintf(stderr, "tazmel-soak: unknown option %s\n%s", argv[i], usage());
            return std::nullopt;
        }
    }
    return options;
}

} // namespace soak
