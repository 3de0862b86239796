// The battle runner: plays whole games with no window and prints one JSON line a battle.
#include "GameDriver.h"
#include "SoakOptions.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The assets the asset tool made for this build: the folder `assets` beside the build folder of the program.
std::string defaultAssets(const char* argv0)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        program = fs::absolute(argv0);
    return (program.parent_path().parent_path() / "assets").string();
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<soak::Options> options = soak::parseOptions(argc, argv);
    if (!options)
        return 2;
    if (options->assets.empty())
        options->assets = defaultAssets(argv[0]);
    // The script host reads files by their full path: a folder given from here is made whole first.
    options->assets = std::filesystem::absolute(options->assets).lexically_normal().string();

    soak::GameDriver driver(*options);
    std::vector<std::string> startProblems;
    if (!driver.start(startProblems)) {
        soak::BattleReport report;
        report.seed = options->seed;
        report.mode = options->mode;
        report.problems = startProblems;
        std::printf("%s\n", report.toJson().c_str());
        return 1;
    }
    bool failed = !startProblems.empty();
    for (int i = 0; i < options->battles; ++i) {
        soak::BattleReport report = driver.play(options->seed + static_cast<unsigned>(i));
        // Whatever the start-up reported belongs to the first battle's line.
        if (i == 0)
            report.problems.insert(report.problems.begin(), startProblems.begin(), startProblems.end());
        failed = failed || report.failed();
        std::printf("%s\n", report.toJson().c_str());
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
