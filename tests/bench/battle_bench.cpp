// The battle bench: a seeded 5 VS 5 played through the real game, from the title into the battle, by the battle
// runner's driver, in a real GL window of 1140 x 640 pixels. The menus are drawn as they go, untimed, so that
// the loading screen finds the screen it leaves on the GPU as a player's would; the first seconds of the battle
// run as fast as they go without drawing; the loading screen and the timed stretch of the battle are drawn frame
// by frame. Each timed frame is one logic step, one drawing of the scene waited for with glFinish, and the swap
// that shows it; the bare draw of the sprite bench, with its own swap, takes its turn after each, so that both
// are measured under the same load.

#include "BareFrame.h"
#include "BenchOptions.h"

#include "GameDriver.h"
#include "SoakOptions.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "screens/GameModeData.h"
#include "screens/SelectLayer.h"

#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindowWidth = 1140, kWindowHeight = 640; // pixels
constexpr int kFramesPerSecond = soak::GameDriver::kFramesPerSecond;
// Drawn before the timed stretch and not counted: the sheets that first show in it reach the GPU here, as they
// would have in the seconds of play before it.
constexpr int kWarmUpSeconds = 5;
// With --shots, a picture every this many seconds of the timed stretch.
constexpr int kShotSeconds = 10;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

template<class T> T percentile(std::vector<T> values, double fraction)
{
    if (values.empty())
        return T{};
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
std::optional<double> statusMb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return std::nullopt;
    std::optional<double> mb;
    char line[256];
    const std::string prefix = std::string(field) + ":";
    while (std::fgets(line, sizeof line, status))
        if (std::string_view(line).starts_with(prefix)) {
            long kb = 0;
            if (std::sscanf(line + prefix.size(), "%ld", &kb) == 1)
                mb = static_cast<double>(kb) / 1024;
            break;
        }
    std::fclose(status);
    return mb;
}

// The layer of type T in the running scene, also while a change is under way.
template<class T> T* layerOfRunningScene()
{
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene)
        return nullptr;
    for (const auto& child : scene->getChildren())
        if (T* found = dynamic_cast<T*>(child.get()))
            return found;
    return nullptr;
}

// The assets the asset tool made for this build: the folder `assets` beside the build folder of the program.
std::string defaultAssets()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("assets") : (program.parent_path().parent_path() / "assets").string();
}

// What the step hook does with each step, by where the game is.
class BattleTimer
{
public:
    BattleTimer(engine::GlSurface& surface, engine::GlRenderer& renderer, BareFrame& bare, const BenchOptions& options)
        : surface_(surface), renderer_(renderer), bare_(bare), options_(options)
    {}

    void step()
    {
        engine::Director& director = engine::Director::shared();
        if (phase_ == Phase::Menus) {
            // The selection's start has been handed over since the last step: the loading begins with it.
            if (const SelectLayer* selection = layerOfRunningScene<SelectLayer>(); selection && selection->isStarted())
                phase_ = Phase::Loading;
        }
        switch (phase_) {
        case Phase::Menus:
            director.stepLogic();
            draw();
            break;
        case Phase::Loading: {
            // Timed from the end of the last step, so that the hand-off itself counts.
            director.stepLogic();
            draw();
            const Clock::time_point end = Clock::now();
            loadFrames_.push_back(millisecondsBetween(lastEnd_, end));
            const GameLayer* battle = getGameLayer();
            engine::Scene* scene = director.getRunningScene();
            if (battle && battle->isHUDInit() && scene && !scene->isTransition() && !director.isSceneChanging() &&
                layerOfRunningScene<GameLayer>())
                phase_ = Phase::Battle;
            break;
        }
        case Phase::Battle:
            battleStep();
            break;
        case Phase::Done:
            director.stepLogic();
            break;
        }
        lastEnd_ = Clock::now();
    }

    // Whether every frame from `from` to `to` was timed: a battle that ends sooner times a shorter stretch.
    bool timedWholeStretch() const
    {
        return frameTimes_.size() >= std::size_t(options_.to - options_.from) * kFramesPerSecond;
    }

    // The JSON line of the run.
    std::string report(const soak::BattleReport& battle) const
    {
        // What the loading frames took beyond an ordinary frame of the loading screen.
        const double ordinaryMs = percentile(loadFrames_, 0.5);
        double loadMs = 0, longestLoadMs = 0;
        for (double ms : loadFrames_) {
            loadMs += std::max(0.0, ms - ordinaryMs);
            longestLoadMs = std::max(longestLoadMs, ms);
        }
        const double bareMs = percentile(bareTimes_, 0.5);
        const double p50 = percentile(frameTimes_, 0.5);
        std::string line = "{\"bench\":\"battle\"";
        const auto field = [&line](const char* name, double value, int decimals) {
            char text[64];
            std::snprintf(text, sizeof text, ",\"%s\":%.*f", name, decimals, value);
            line += text;
        };
        field("frame_ms_p50", p50, 3);
        field("frame_ms_p99", percentile(frameTimes_, 0.99), 3);
        field("draw_calls_p99", percentile(drawCalls_, 0.99), 0);
        field("bare_ms", bareMs, 3);
        field("load_ms", loadMs, 1);
        field("rss_mb", peakMb_.value_or(statusMb("VmHWM").value_or(0)), 1);
        field("ratio", bareMs > 0 ? p50 / bareMs : 0, 3);
        field("frame_ms_max", percentile(frameTimes_, 1.0), 3);
        field("logic_ms_p50", percentile(logicTimes_, 0.5), 3);
        field("logic_ms_p99", percentile(logicTimes_, 0.99), 3);
        field("draw_ms_p50", percentile(drawTimes_, 0.5), 3);
        field("draw_ms_p99", percentile(drawTimes_, 0.99), 3);
        field("bare_ms_p99", percentile(bareTimes_, 0.99), 3);
        field("draw_calls_max", percentile(drawCalls_, 1.0), 0);
        field("load_frame_ms_max", longestLoadMs, 1);
        field("rss_mb_end", endMb_.value_or(statusMb("VmRSS").value_or(0)), 1);
        field("frames", static_cast<double>(frameTimes_.size()), 0);
        field("seed", options_.seed, 0);
        field("from", options_.from, 0);
        field("to", options_.to, 0);
        field("map", battle.map.value_or(-1), 0);
        line += ",\"ended\":\"" + battle.ended.value_or("none") + "\"";
        field("problems", static_cast<double>(battle.problems.size()), 0);
        field("leaked", static_cast<double>(battle.leaked), 0);
        return line + "}";
    }

private:
    enum class Phase
    {
        Menus,
        Loading,
        Battle,
        Done,
    };

    void battleStep()
    {
        engine::Director& director = engine::Director::shared();
        const int second = battleFrame_ / kFramesPerSecond;
        ++battleFrame_;
        if (second < options_.from - kWarmUpSeconds) {
            director.stepLogic();
            return;
        }
        // The stretch ends at `to`, or with the battle when it ends sooner.
        if (second >= options_.to || !layerOfRunningScene<GameLayer>() || getGameLayer()->isGameOverPending()) {
            phase_ = Phase::Done;
            peakMb_ = statusMb("VmHWM");
            endMb_ = statusMb("VmRSS");
            director.stepLogic();
            return;
        }
        const Clock::time_point start = Clock::now();
        director.stepLogic();
        const Clock::time_point stepped = Clock::now();
        draw();
        const Clock::time_point drawn = Clock::now();
        const unsigned calls = renderer_.lastFrameStats().drawCalls;
        // A picture is read from the frame before it is shown (its time is then left out).
        Clock::duration shooting{};
        if (!options_.shots.empty() && second >= options_.from &&
            battleFrame_ % (kShotSeconds * kFramesPerSecond) == 1) {
            const Clock::time_point shot = Clock::now();
            shoot(second);
            shooting = Clock::now() - shot;
        }
        // A frame is shown as the game shows it: the swap counts, for the game's frame and for the bare one.
        surface_.swap();
        const double frameMs = millisecondsBetween(start, Clock::now() - shooting);
        double bareMs = bare_.draw(battleFrame_);
        const Clock::time_point bareShown = Clock::now();
        surface_.swap();
        bareMs += millisecondsBetween(bareShown, Clock::now());
        if (second >= options_.from) {
            frameTimes_.push_back(frameMs);
            logicTimes_.push_back(millisecondsBetween(start, stepped));
            drawTimes_.push_back(millisecondsBetween(stepped, drawn));
            drawCalls_.push_back(calls);
            bareTimes_.push_back(bareMs);
        }
    }

    void shoot(int second) const
    {
        engine::Snapshot shot = surface_.readPixels();
        const engine::PixelImage image{shot.width, shot.height, std::move(shot.rgba)};
        std::filesystem::create_directories(options_.shots);
        const std::string path = options_.shots + "/second-" + std::to_string(second) + ".png";
        if (!image.savePng(path))
            std::fprintf(stderr, "tazmel-bench: cannot write %s\n", path.c_str());
    }

    void draw()
    {
        engine::Director::shared().drawScene();
        glFinish();
    }

    engine::GlSurface& surface_;
    engine::GlRenderer& renderer_;
    BareFrame& bare_;
    const BenchOptions& options_;
    Phase phase_ = Phase::Menus;
    Clock::time_point lastEnd_ = Clock::now();
    int battleFrame_ = 0;
    std::vector<double> loadFrames_;
    std::vector<double> frameTimes_;
    std::vector<double> bareTimes_;
    // The two parts of each timed frame: the logic step, and the drawing until GL has finished it.
    std::vector<double> logicTimes_;
    std::vector<double> drawTimes_;
    std::vector<unsigned> drawCalls_;
    std::optional<double> peakMb_;
    std::optional<double> endMb_;
};

} // namespace

int runBattleBench(const BenchOptions& options)
{
    engine::GlSurface::Options window;
    window.title = "tazmel-bench";
    window.width = kWindowWidth;
    window.height = kWindowHeight;
    window.resizable = false;
    window.highDpi = false;
    window.vsync = false;
    auto surface = engine::GlSurface::open(window);
    if (!surface)
        return 1;

    soak::Options play;
    play.mode = static_cast<int>(GameMode::FiveVsFive);
    play.seed = options.seed;
    // The runner counts battle time from a little before the fade into the battle ends; a second more keeps its
    // surrender after the timed stretch.
    play.limitSeconds = options.to + 1;
    play.assets = options.assets.empty() ? defaultAssets() : options.assets;
    play.assets = std::filesystem::absolute(play.assets).lexically_normal().string();

    int status = 0;
    {
        // Made before anything loads: textures loaded while no renderer stands keep no pixels for the GPU.
        engine::GlRenderer renderer;
        renderer.setDesignSize(engine::Director::shared().getWinSize());
        renderer.fitViewport(surface->drawableWidth(), surface->drawableHeight());
        BareFrame bare;
        BattleTimer timer(*surface, renderer, bare, options);
        std::string line;
        {
            soak::GameDriver driver(play);
            driver.useRenderer(&renderer);
            driver.setStepHook([&timer] { timer.step(); });
            std::vector<std::string> problems;
            if (!driver.start(problems)) {
                for (const std::string& problem : problems)
                    std::fprintf(stderr, "tazmel-bench: %s\n", problem.c_str());
                return 1;
            }
            soak::BattleReport battle = driver.play(options.seed);
            battle.problems.insert(battle.problems.begin(), problems.begin(), problems.end());
            for (const std::string& problem : battle.problems)
                std::fprintf(stderr, "tazmel-bench: %s\n", problem.c_str());
            line = timer.report(battle);
            status = battle.failed() ? 1 : 0;
            if (!timer.timedWholeStretch()) {
                std::fprintf(stderr, "tazmel-bench: the battle ended before second %d: the stretch timed is short\n",
                             options.to);
                status = 1;
            }
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        engine::Director::shared().setRenderer(nullptr);
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            std::fprintf(stderr, "tazmel-bench: GL error 0x%x\n", error);
            status = 1;
        }
    }
    return status;
}
