// The battle runner: plays whole games with no window and prints one JSON line a battle.
#include "GameDriver.h"
#include "SoakOptions.h"

#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "scene/Director.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// With --gl, one step in this many is drawn.
constexpr int kStepsADrawing = 20;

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

    // With --gl the textures go to a hidden window's context; it is made before anything loads and outlives the
    // driver.
    std::unique_ptr<engine::GlSurface> surface;
    struct Release
    {
        std::unique_ptr<engine::GlRenderer> renderer;
        // The director lets go of the renderer before it goes.
        ~Release()
        {
            if (renderer)
                engine::Director::shared().setRenderer(nullptr);
        }
    } gl;
    std::unique_ptr<engine::GlRenderer>& renderer = gl.renderer;
    if (options->gl) {
        engine::GlSurface::Options window;
        window.title = "tazmel-soak";
        window.hidden = true;
        window.vsync = false;
        surface = engine::GlSurface::open(window);
        if (!surface) {
            std::fprintf(stderr, "tazmel-soak: --gl: no GL window could be made\n");
            return 2;
        }
        renderer = std::make_unique<engine::GlRenderer>();
        renderer->setDesignSize(engine::Director::shared().getWinSize());
        renderer->fitViewport(surface->drawableWidth(), surface->drawableHeight());
    }
    soak::GameDriver driver(*options);
    if (renderer) {
        driver.useRenderer(renderer.get());
        // A page reaches the GPU, and lets go of its pixels, when it is first drawn: a few frames a second are
        // drawn, as quickly as the steps go.
        driver.setStepHook([&surface, step = 0]() mutable {
            engine::Director::shared().stepLogic();
            if (++step % kStepsADrawing == 0) {
                engine::Director::shared().drawScene();
                surface->swap();
            }
        });
    }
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
