#include "foundation/AppDelegate.h"
#include "foundation/CCTips.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameScene.h"
#include "foundation/HostBridge.h"
#include "foundation/StartUp.h"

#include "audio/AudioEngine.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A launch from one of the start-up folders, with a fresh writable folder, script state and scene stack.
class Launch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writable_ = fs::temp_directory_path() / ("tazmel_launch_" + std::to_string(::getpid()));
        fs::remove_all(writable_);
        engine::FileUtils::shared().setWritablePath(writable_.string());
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(nullptr);
        engine::Director::shared().reset();
        engine::ScriptEngine::shared().reset();
        engine::FileUtils::shared().setSearchPaths({});
        engine::FileUtils::shared().setAssetRoot("");
        engine::FileUtils::shared().setWritablePath("");
        fs::remove_all(writable_);
    }
    bool launch(const std::string& folder)
    {
        engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/foundation/startup/" + folder);
        const bool launched = app_.launch();
        engine::Director::shared().stepLogic();
        return launched;
    }
    bool logged(const std::string& part) const
    {
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    AppDelegate app_;
    fs::path writable_;
    std::vector<std::string> lines_;
};

TEST_F(Launch, StartScriptShowsTheTitleSceneWithAToast)
{
    engine::Director::shared().setDisplayStats(true);
    EXPECT_TRUE(launch("ok"));
    EXPECT_EQ(app_.startupError(), "");
    auto* scene = dynamic_cast<GameScene*>(engine::Director::shared().getRunningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CCTips*>(scene->getChildren().front().get()), nullptr);
    EXPECT_TRUE(logged("------ Android writable path -> " + writable_.string() + "/"));
    EXPECT_TRUE(logged("coins 30000 on mobile"));
    EXPECT_TRUE(fs::exists(writable_ / "tazmel.db"));
    EXPECT_FALSE(engine::Director::shared().isDisplayStats());
}

// The launch still answers true, but a start that shows nothing says why, for the host to show.
TEST_F(Launch, StartThatShowsNothingSaysWhy)
{
    const struct
    {
        std::string folder;
        std::string error;
    } cases[] = {
        {"missing", "no start-up script main.lua"},
        {"failing", "main.lua:2: the title menu is missing"},
        {"noscene", "main.lua ran but showed no scene"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(launch(c.folder));
        EXPECT_NE(app_.startupError().find(c.error), std::string::npos) << c.folder << ": " << app_.startupError();
        EXPECT_EQ(engine::Director::shared().getRunningScene(), nullptr);
        engine::ScriptEngine::shared().reset();
    }
}

// A script that fails after showing its scene has its error logged, and the game goes on with that scene.
TEST_F(Launch, FailureAfterTheFirstSceneIsNoFailedStart)
{
    EXPECT_TRUE(launch("lateerror"));
    EXPECT_EQ(app_.startupError(), "");
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::shared().getRunningScene()), nullptr);
    EXPECT_TRUE(logged("main.lua:3: the credits are missing"));
}

TEST_F(Launch, BackgroundStopsTheLoopAndSavesNothing)
{
    ASSERT_TRUE(launch("ok"));
    const auto before = fs::last_write_time(writable_ / "tazmel.db");
    const auto files = std::distance(fs::directory_iterator(writable_), fs::directory_iterator());
    app_.enterBackground();
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    app_.enterForeground();
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    EXPECT_EQ(fs::last_write_time(writable_ / "tazmel.db"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(writable_), fs::directory_iterator()), files);
}

// The application that the first surface starts is destroyed at exit; the audio engine it then shuts down must
// still stand. Run in a fresh process, so that nothing made the audio engine before the start-up did.
TEST(StartUpExit, AudioEngineOutlivesTheApplication)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path writable = fs::temp_directory_path() / ("tazmel_exit_" + std::to_string(::getpid()));
    EXPECT_EXIT(
        {
            engine::setLogSink([](const std::string&) {});
            engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/foundation/startup/ok");
            engine::FileUtils::shared().setWritablePath(writable.string());
            startup::surfaceReady(1140, 640);
            engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
            engine::AudioEngine::shared().preloadEffect("lua/main.lua");
            // Scenes and script go first, as a host's shutdown lets them go; the application stays for the exit.
            engine::Director::shared().reset();
            engine::ScriptEngine::shared().reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove_all(writable);
}

TEST(Globals, NoBattleLayerOutsideABattleAndThreeVersusThreeFirst)
{
    EXPECT_EQ(getGameLayer(), nullptr);
    EXPECT_EQ(s_GameMode, 3);
}

// A fresh scene has no handler; one registered before `init` runs once there and is then forgotten.
TEST(GameSceneClass, RunsAHandlerGivenBeforeInitOnce)
{
    EXPECT_EQ(GameScene::getPlatform(), "mobile");
    GameScene* plain = GameScene::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getScriptHandler(), 0);

    auto& script = engine::ScriptEngine::shared();
    ASSERT_TRUE(script.runString("calls = 0; function onInit() calls = calls + 1 end"));
    lua_State* L = script.state();
    lua_getglobal(L, "onInit");
    const int id = script.registerHandler(engine::ScriptFunction(L, -1));
    lua_pop(L, 1);
    GameScene* scene = engine::make<GameScene>();
    scene->setScriptHandler(id);
    EXPECT_TRUE(scene->init());
    EXPECT_EQ(scene->getScriptHandler(), 0);
    EXPECT_TRUE(scene->init());
    EXPECT_TRUE(script.runString("assert(calls == 1)"));
    script.reset();
    engine::Director::shared().reset();
}

// Until a host answers, the bridge's calls are logged and dropped.
TEST(HostBridgeDefault, LogsEachCall)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    HostBridge::shared().showAd();
    HostBridge::shared().openWeb();
    HostBridge::shared().showDialog("Exit Game", "Do you really want to exit?");
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("Do you really want to exit?"), std::string::npos);
}

} // namespace
