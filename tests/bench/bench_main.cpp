// tazmel-bench: measures how fast the engine draws, against plain GL doing the same work.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int runSpritesBench(int frames);

namespace {

struct Bench
{
    const char* name;
    const char* about;
    int (*run)(int frames);
};

constexpr Bench kBenches[] = {
    {"sprites", "a full-window picture and 150 sprites from 12 sheets, scene graph against one bare draw call",
     runSpritesBench},
};

constexpr int kDefaultFrames = 120;

void usage()
{
    std::printf("usage: tazmel-bench <bench> [--frames N]\n");
    for (const Bench& bench : kBenches)
        std::printf("  %-10s %s\n", bench.name, bench.about);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage();
        return 2;
    }
    int frames = kDefaultFrames;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else {
            usage();
            return 2;
        }
    }
    // Without a display the offscreen driver still gives a GL context.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const Bench& bench : kBenches)
        if (std::string(argv[1]) == bench.name)
            return bench.run(frames);
    usage();
    return 2;
}
