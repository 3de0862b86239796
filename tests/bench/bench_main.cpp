// tazmel-bench: measures how fast the engine draws, against plain GL doing the same work, and how fast a battle
// runs in a real window.

#include "BenchOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// A row of the table below. main compares name with the first argument and returns what run gives
// back as the program's exit status.
struct Bench
{
    const char* name;
    const char* about;
    int (*run)(const BenchOptions& options);
};

// Both usage and the lookup in main walk this table, so a bench compiled out is neither listed nor
// runnable: asking for it prints the usage and exits with 2.
constexpr Bench kBenches[] = {
    {"sprites", "a full-window picture and 150 sprites from 12 sheets, scene graph against one bare draw call",
     runSpritesBench},
#ifdef TAZMEL_BENCH_BATTLE
    {"battle", "seconds 120 to 300 of a seeded 5 VS 5 drawn at 1140 x 640, with the bare draw, loading and memory",
     runBattleBench},
#endif
};

void usage()
{
    std::printf("usage: tazmel-bench <bench> [--frames N] [--seed N] [--assets DIR] [--from S] [--to S]\n"
                "                    [--shots DIR]\n");
    for (const Bench& bench : kBenches)
        std::printf("  %-10s %s\n", bench.name, bench.about);
    std::printf("--frames is the sprite bench's; the others are the battle bench's (--from and --to are seconds of\n"
                "battle: those before --from run without drawing; --shots saves a PNG of every tenth second timed)\n");
}

// A whole number from lowest up, or nothing.
bool readNumber(std::string_view text, long long lowest, long long& value)
{
    // Comparing end refuses trailing characters, so "12x" fails although from_chars reads 12 from
    // it. Empty text and a number too big for long long come back as errors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= lowest;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage();
        return 2;
    }
    BenchOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        // These two take their value as text. As the last argument they have none and fall through
        // to the number check below, which prints the usage.
        if (option == "--assets" && hasValue) {
            options.assets = argv[++i];
            continue;
        }
        if (option == "--shots" && hasValue) {
            options.shots = argv[++i];
            continue;
        }
        if (!hasValue || !readNumber(argv[i + 1], 0, number)) {
            usage();
            return 2;
        }
        ++i;
        // The clamp works on the long long before the cast, so the value fits an int: 0 becomes 1
        // frame and 5000000 becomes 1000000.
        if (option == "--frames")
            options.frames = std::max(1, static_cast<int>(std::min(number, 1'000'000LL)));
        else if (option == "--seed")
            options.seed = static_cast<unsigned>(number);
        else if (option == "--from")
            options.from = static_cast<int>(std::min(number, 24 * 3600LL));
        else if (option == "--to")
            options.to = static_cast<int>(std::min(number, 24 * 3600LL));
        else {
            usage();
            return 2;
        }
    }
    // Equal values are refused too, and for whichever bench was named, since the name is only
    // looked up afterwards.
    if (options.to <= options.from) {
        std::fprintf(stderr, "tazmel-bench: --to must come after --from\n");
        return 2;
    }
    // Without a display the offscreen driver still gives a GL context.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const Bench& bench : kBenches)
        if (std::string(argv[1]) == bench.name)
            return bench.run(options);
    usage();
    return 2;
}
