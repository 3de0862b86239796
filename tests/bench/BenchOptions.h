#pragma once

#include <string>

// What one run of tazmel-bench was asked to do.
struct BenchOptions
{
    // Frames of the sprite bench, after its warm-up.
    int frames = 120;
    // The battle bench: the seed of its 5 VS 5, the assets it plays with (empty: the folder `assets` beside the
    // build folder of the program) and the seconds of battle that it draws and times, from `from` up to `to`.
    // The seconds before `from` run as fast as they go, without drawing.
    unsigned seed = 5;
    std::string assets;
    int from = 120;
    int to = 300;
    // Where the battle bench puts a picture of the frame at every tenth second it times, for comparing the
    // pictures of two builds; empty for none.
    std::string shots;
};

int runSpritesBench(const BenchOptions& options);
int runBattleBench(const BenchOptions& options);
