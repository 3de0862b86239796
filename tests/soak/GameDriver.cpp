#include "GameDriver.h"
#include "ScreenWait.h"

#include "battle/BattleScreens.h"
#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "foundation/GameGlobals.h"
#include "foundation/StartUp.h"
#include "hud/GearLayer.h"
#include "screens/GameModeLayer.h"
#include "screens/GameOver.h"
#include "screens/PauseLayer.h"
#include "screens/SelectLayer.h"
#include "screens/StartMenu.h"

#include "audio/AudioEngine.h"
#include "core/Application.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Object.h"
#include "core/ReleasePool.h"
#include "core/UserDefaults.h"
#include "input/BackKey.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "render/Texture.h"
#include "scene/Animation.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"
#include "script/ScriptEngine.h"
#include "text/BitmapFont.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

namespace soak {

namespace {

// Each battle starts the simulated clock at a time of day of its seed's own, since the game seeds its draws from
// the time of day: one seed always gives one battle, and the next seed another.
constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;
constexpr std::int64_t kSecondsPerSeed = 3'607;

void startClock(unsigned seed)
{
    engine::clock::useSimulated(kStartTimeOfDay + static_cast<std::int64_t>(seed) * kSecondsPerSeed);
    engine::srand(seed);
}

// How often the back key is pressed on the way home, spread over kScreenSeconds.
constexpr int kBackKeyTries = 5;

const char* problemKind(engine::Problem kind)
{
    switch (kind) {
    case engine::Problem::MessageBox:
        return "message box";
    case engine::Problem::Assert:
        return "assert";
    case engine::Problem::Script:
        return "script error";
    case engine::Problem::MissingAsset:
        return "missing asset";
    }
    return "problem";
}

// VmRSS of /proc/self/status in MiB, when the system has it.
std::optional<double> residentMb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return std::nullopt;
    std::optional<double> mb;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) {
            mb = kb / 1024.0;
            break;
        }
    std::fclose(status);
    return mb;
}

} // namespace

GameDriver::GameDriver(const Options& options) : options_(options) {}

GameDriver::~GameDriver()
{
    engine::Director::shared().reset();
    engine::TouchDispatcher::shared().reset();
    engine::BackKeyDispatcher::shared().reset();
    engine::ReleasePool::shared().drain();
    engine::setProblemSink(nullptr);
    engine::setMessageBoxHandler(nullptr);
    engine::setLogSink(nullptr);
    if (ownDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void GameDriver::step()
{
    if (stepHook_)
        stepHook_();
    else
        engine::Director::shared().stepLogic();
    gameSeconds_ += engine::Director::kFrameSeconds;
}

void GameDriver::tap(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void GameDriver::tapAt(engine::Vec2 at)
{
    auto& touches = engine::TouchDispatcher::shared();
    touches.touchBegan(nextFinger_, at);
    touches.touchEnded(nextFinger_, at);
    ++nextFinger_;
}

void GameDriver::stopped(const std::string& screen, const std::string& why)
{
    if (problems_)
        problems_->push_back("stopped at the " + screen + ": " + why);
}

void GameDriver::mark(const char* what) const
{
    if (options_.marks) {
        std::fprintf(stderr, "mark %s\n", what);
        std::fflush(stderr);
    }
}

bool GameDriver::start(std::vector<std::string>& problems)
{
    problems_ = &problems;
    engine::setProblemSink([this](engine::Problem kind, const std::string& text) {
        if (problems_)
            problems_->push_back(std::string(problemKind(kind)) + ": " + text);
    });
    // A message box is already a problem; nobody is there to close it.
    engine::setMessageBoxHandler([](const std::string&, const std::string&) {});
    engine::setLogSink([](const std::string&) {});

    startClock(options_.seed);
    engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
    engine::Director::shared().setRenderer(drawingRenderer_ ? drawingRenderer_ : &renderer_);

    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tazmel-soak-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            problems.push_back("no temporary data folder could be made");
            return false;
        }
        dataDir_ = pattern;
        ownDataDir_ = true;
    }
    std::filesystem::create_directories(dataDir_);
    engine::FileUtils::shared().setWritablePath(dataDir_);
    engine::FileUtils::shared().setAssetRoot(options_.assets);
    engine::UserDefaults::shared().reload();

    mark("launch");
    startup::surfaceReady(0, 0);
    if (!stepUntil(kScreenSeconds, [] { return runningLayer<StartMenu>() != nullptr; })) {
        // What the start-up said of its script, which names the file that failed.
        const engine::Application* app = startup::application();
        const std::string error = app ? app->startupError() : std::string();
        stopped("start-up", error.empty() ? "the title never showed" : "the title never showed: " + error);
        return false;
    }
    mark("title");
    return true;
}

std::size_t GameDriver::liveBeyondCaches() const
{
    // What the script no longer reaches is not a leak, only not yet collected.
    engine::ScriptEngine::shared().collectGarbage();
    engine::ReleasePool::shared().drain();
    // A cached texture that stands alone has a page of its own, which belongs to the cache as much as the texture:
    // the last battle's backdrop stays cached in the menus (the result screen's purge runs while the battle still
    // shows it), and its page is no leak.
    const engine::TextureCache& textures = engine::TextureCache::shared();
    const std::size_t cached = engine::SpriteFrameCache::shared().count() + textures.count() +
                               textures.alonePageCount() + engine::TextureCache::sharedPageCount() +
                               engine::AnimationCache::shared().count() + engine::BitmapFontCache::shared().count();
    const std::size_t live = engine::Object::liveCount();
    return live > cached ? live - cached : 0;
}

bool GameDriver::toModeMenu()
{
    StartMenu* title = runningLayer<StartMenu>();
    if (!title) {
        stopped("title", "it is not showing");
        return false;
    }
    const MenuButtonType wanted = options_.customSelect ? MenuButtonType::Arcade : MenuButtonType::Training;
    MenuButton* button = nullptr;
    for (const auto& candidate : title->getButtons())
        if (candidate && candidate->getBtnType() == wanted)
            button = candidate.get();
    if (!button) {
        stopped("title", "its mode button is missing");
        return false;
    }
    tap(button);
    step();
    // The custom-select way asks the hard-core question first, unless it was answered once already.
    if (options_.customSelect && title->getHardCoreDialog()) {
        for (const auto& child : title->getHardCoreDialog()->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get()); menu && !menu->getChildren().empty()) {
                tap(menu->getChildren().front().get());
                break;
            }
    }
    if (!stepUntil(kScreenSeconds, [] { return runningLayer<GameModeLayer>() != nullptr; })) {
        stopped("title", "the mode menu never came");
        return false;
    }
    return true;
}

bool GameDriver::chooseMode()
{
    GameModeLayer* menu = runningLayer<GameModeLayer>();
    ModeMenuButton* button = menu->getButton(static_cast<GameMode>(options_.mode));
    if (!button) {
        stopped("mode menu", "the button of mode " + std::to_string(options_.mode) + " is missing");
        return false;
    }
    tap(button);
    if (!stepUntil(kScreenSeconds, [] {
            engine::Scene* scene = engine::Director::shared().getRunningScene();
            return scene && !scene->isTransition() && !engine::Director::shared().isSceneChanging() &&
                   !runningLayer<GameModeLayer>();
        })) {
        stopped("mode menu", "choosing mode " + std::to_string(options_.mode) + " led nowhere");
        return false;
    }
    return true;
}

bool GameDriver::selectAndStart()
{
    SelectLayer* selection = nullptr;
    if (!stepUntil(kScreenSeconds, [&selection] { return (selection = runningLayer<SelectLayer>()) != nullptr; })) {
        stopped("selection screen", "it is not built on the game's selection layer");
        return false;
    }
    // The hand-off the script's start makes: the player's pick (none lets the mode draw one) and the start.
    if (!options_.player.empty())
        selection->setSelectHero(options_.player.c_str());
    selection->onGameStart();
    if (!selection->isStarted()) {
        stopped("selection screen", "the start did not take");
        return false;
    }
    if (!stepUntil(kLoadingSeconds, [] { return getGameLayer() && getGameLayer()->isHUDInit(); })) {
        stopped("loading screen", "the battle was never built");
        return false;
    }
    return true;
}

bool GameDriver::leaveResult()
{
    GameOver* result = nullptr;
    if (!stepUntil(kResultSeconds, [&result] { return (result = runningLayer<GameOver>()) != nullptr; })) {
        stopped("result screen", "it never showed");
        return false;
    }
    mark("result");
    // The panel grows in and fills itself before its close button means anything.
    stepUntil(kScreenSeconds,
              [result] { return result->getPanel() && result->getPanel()->getNumberOfRunningActions() == 0; });
    mark("closed");
    result->onBackToMenu(nullptr);
    return true;
}

bool GameDriver::backToTitle()
{
    // From the selection stand-in, the back key leads home; from a battle, the result screen's close does.
    for (int i = 0; i < kBackKeyTries && !runningLayer<StartMenu>(); ++i) {
        if (!getGameLayer())
            engine::BackKeyDispatcher::shared().dispatchBackKey();
        stepUntil(kScreenSeconds / kBackKeyTries, [] { return runningLayer<StartMenu>() != nullptr; });
    }
    if (!stepUntil(kScreenSeconds, [] { return runningLayer<StartMenu>() != nullptr; })) {
        stopped("way back", "the title never came back");
        return false;
    }
    mark("title");
    return true;
}

BattleReport GameDriver::play(unsigned seed)
{
    BattleReport report;
    report.seed = seed;
    report.mode = options_.mode;
    if (!options_.player.empty())
        report.player = options_.player;
    report_ = &report;
    problems_ = &report.problems;
    startClock(seed);

    const std::size_t before = liveBeyondCaches();
    if (toModeMenu() && chooseMode() && selectAndStart()) {
        fightBattle();
        if (report.winner)
            leaveResult();
    }
    if (backToTitle()) {
        const std::size_t after = liveBeyondCaches();
        report.leaked = after > before ? static_cast<long long>(after - before) : 0;
    }
    report.rssMb = residentMb();
    const engine::TextureCache& textures = engine::TextureCache::shared();
    report.framesCached = engine::SpriteFrameCache::shared().count();
    report.pagesCached = textures.alonePageCount() + engine::TextureCache::sharedPageCount();
    report_ = nullptr;
    problems_ = nullptr;
    return report;
}

} // namespace soak
