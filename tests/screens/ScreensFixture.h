#pragma once

#include "battle/IGameModeHandler.h"
#include "foundation/GameBindings.h"
#include "foundation/GameGlobals.h"
#include "foundation/HostBridge.h"
#include "screens/ScreenBindings.h"

#include "audio/AudioEngine.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/UserDefaults.h"
#include "input/BackKey.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Transition.h"
#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace screens_test {

// What the screens did, in order: the script's globals, the modes' start-ups and the host's dialogs.
inline std::vector<std::string>& events()
{
    static std::vector<std::string> list;
    return list;
}

// A game mode that notes its start-up and the cheat level it found, then forces its own level as some modes do.
class ProbeMode : public IGameModeHandler
{
public:
    explicit ProbeMode(int forcedCheats = -1) : forced_(forcedCheats) {}
    void init() override
    {
        events().push_back("init " + std::to_string(Cheats));
        if (forced_ >= 0)
            Cheats = forced_;
    }
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

private:
    int forced_;
};

// The host's side: the questions and pages asked for.
class ProbeHost : public HostBridge
{
public:
    void showAd() override { events().push_back("showAd"); }
    void openWeb() override { events().push_back("openWeb"); }
    void showDialog(const std::string& title, const std::string& message) override
    {
        events().push_back("showDialog " + title + " / " + message);
    }
};

// Lets a script note events: `Probe.note("text")`.
inline void bindProbe()
{
    static const bool bound = (engine::ScriptEngine::addBindings([](lua_State* L) {
                                   engine::ScriptModule(L, "Probe").function("note", [](const std::string& text) {
                                       events().push_back(text);
                                   });
                               }),
                               true);
    (void)bound;
}

// A fresh game for each test: the screens' test pictures, a scratch writable folder, no sound, the probing host
// and modes, the probing script's globals and an empty running scene. Everything is put back afterwards.
class ScreensTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        events().clear();
        writable_ = fs::temp_directory_path() / ("tazmel_screens_" + std::to_string(::getpid()));
        fs::remove_all(writable_);
        fs::create_directories(writable_);
        engine::FileUtils::shared().setWritablePath(writable_.string());
        engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/screens/assets");
        engine::UserDefaults::shared().reload();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        engine::setProblemSink([this](engine::Problem kind, const std::string& text) {
            if (kind == engine::Problem::Script)
                scriptErrors_.push_back(text);
        });
        HostBridge::install(std::make_unique<ProbeHost>());
        std::copy(std::begin(s_ModeHandlers), std::end(s_ModeHandlers), savedHandlers_.begin());
        for (int i = 0; i < kGameModeCount; ++i)
            s_ModeHandlers[i] = &modes_[static_cast<std::size_t>(i)];
        Cheats = 0;
        enableCustomSelect = false;
        s_GameMode = kDefaultGameMode;

        bindGameClasses();
        bindScreenClasses();
        bindProbe();
        engine::ScriptEngine::shared().addSearchPath(TAZMEL_TEST_DATA "/screens/lua");
        engine::Director::shared().runWithScene(engine::create<engine::Scene>());
        step();
    }

    void TearDown() override
    {
        engine::Director::shared().reset();
        engine::ScriptEngine::shared().reset();
        engine::TouchDispatcher::shared().reset();
        engine::BackKeyDispatcher::shared().reset();
        engine::ReleasePool::shared().drain();
        engine::Director::shared().setWinSize({570, 320});
        for (int i = 0; i < kGameModeCount; ++i) {
            modes_[static_cast<std::size_t>(i)].resetCheats();
            s_ModeHandlers[i] = savedHandlers_[static_cast<std::size_t>(i)];
        }
        Cheats = 0;
        enableCustomSelect = false;
        s_GameMode = kDefaultGameMode;
        HostBridge::install(nullptr);
        engine::setProblemSink(nullptr);
        engine::setLogSink(nullptr);
        engine::FileUtils::shared().setAssetRoot("");
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(writable_);
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds / kFrame) + 2); }

    bool runScript(const std::string& code) { return engine::ScriptEngine::shared().runString(code, "probe.lua"); }
    bool runScriptFile(const std::string& name) { return engine::ScriptEngine::shared().runScriptFile(name); }

    // Shows `layer` as the running screen, at once.
    template<class T> T* show(T* layer)
    {
        engine::Scene* scene = engine::create<engine::Scene>();
        scene->addChild(layer);
        engine::Director::shared().replaceScene(scene);
        step();
        return layer;
    }

    // The screen layer of the running scene (once any fade is over), as T; null when it is of another kind.
    template<class T> T* running() const
    {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene || scene->isTransition() || scene->getChildrenCount() == 0)
            return nullptr;
        for (const auto& child : scene->getChildren())
            if (T* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }

    // A finger lands on the middle of a node and lifts there.
    void tap(const engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void tapAt(engine::Vec2 at)
    {
        auto& touches = engine::TouchDispatcher::shared();
        touches.touchBegan(nextFinger_, at);
        touches.touchEnded(nextFinger_, at);
        ++nextFinger_;
    }
    void backKey() { engine::BackKeyDispatcher::shared().dispatchBackKey(); }

    // The items of the menus among a node's children, in drawing order.
    static std::vector<engine::MenuItem*> menuItems(const engine::Node* parent)
    {
        std::vector<engine::MenuItem*> items;
        for (const auto& child : parent->getChildren())
            if (dynamic_cast<const engine::Menu*>(child.get()))
                for (const auto& item : child->getChildren())
                    if (auto* found = dynamic_cast<engine::MenuItem*>(item.get()))
                        items.push_back(found);
        return items;
    }

    bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

    // Modes 4 and 6 force a cheat level of 7 as 4 VS 4 and 5 VS 5 do; the others leave it.
    std::array<ProbeMode, kGameModeCount> modes_{ProbeMode(),  ProbeMode(), ProbeMode(),  ProbeMode(),
                                                 ProbeMode(7), ProbeMode(), ProbeMode(7), ProbeMode(7)};
    std::array<IGameModeHandler*, kGameModeCount> savedHandlers_{};
    std::filesystem::path writable_;
    std::vector<std::string> log_;
    std::vector<std::string> scriptErrors_;
    int nextFinger_ = 1;
};

} // namespace screens_test
