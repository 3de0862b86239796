#pragma once

#include "battle/IGameModeHandler.h"
#include "foundation/GameGlobals.h"
#include "screens/ScreenBindings.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/ReleasePool.h"
#include "core/UserDefaults.h"
#include "input/BackKey.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"
#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace screens_battle_test {

// What the script's probing globals were called for, in order.
inline std::vector<std::string>& scriptCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Lets a script note a call: `Probe.note("text")`.
inline void bindProbe()
{
    static const bool bound = (engine::ScriptEngine::addBindings([](lua_State* L) {
                                   engine::ScriptModule(L, "Probe").function("note", [](const std::string& text) {
                                       scriptCalls().push_back(text);
                                   });
                               }),
                               true);
    (void)bound;
}

// A game mode whose fighter list the test writes, whose team building it counts and whose cheat level it
// forces as the modes that raise it do.
class ProbeMode : public IGameModeHandler
{
public:
    void init() override
    {
        if (forced >= 0)
            Cheats = forced;
    }
    void onInitHeros() override
    {
        ++teamBuilds;
        if (buildSides)
            initHeros(1, 1);
    }
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

    GameData& flags() { return gameData_; }
    void list(std::initializer_list<const char*> names)
    {
        clearHeroArray();
        bool first = true;
        for (const char* name : names) {
            addHero(name, first ? Role::Player : Role::Com, first ? Group::Edrevan : Group::Dunvorth);
            first = false;
        }
    }

    int forced = -1;
    int teamBuilds = 0;
    // Build one a side through the selection's picks instead of keeping the list the test wrote.
    bool buildSides = false;
};

// The simulated clock's start: a fixed time of day, so that draws repeat.
constexpr std::int64_t kStartTimeOfDay = 1'800'000'000;

// A scratch asset folder that the test fills with sheets of one frame each (the frames it names), searched
// before the battle field's own test assets; a silent audio engine, the probing mode, and an empty running
// scene. Everything is put back afterwards.
class BattleScreensTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;
    // The sheets' texture is 64 x 32 pixels: room for 32 corners of 4 x 4.
    static constexpr int kCorner = 4;
    static constexpr int kCornersARow = 16;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        engine::clock::useSimulated(kStartTimeOfDay);
        root_ = fs::temp_directory_path() / ("tazmel_screens_battle_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        fs::create_directories(root_ / "save");
        engine::FileUtils::shared().setWritablePath((root_ / "save").string());
        engine::FileUtils::shared().setSearchPaths(
            {(root_ / "assets").string(), TAZMEL_TEST_DATA "/battle_field/assets"});
        engine::UserDefaults::shared().reload();
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::setProblemSink([this](engine::Problem kind, const std::string& text) {
            problems.push_back(kind == engine::Problem::Script ? "script: " + text : text);
        });
        engine::setMessageBoxHandler(
            [this](const std::string& text, const std::string&) { problems.push_back("box: " + text); });
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        Cheats = 0;
        enableCustomSelect = false;
        bindScreenClasses();
        scriptCalls().clear();
        bindProbe();
        engine::ScriptEngine::shared().runString("function onGameOver() Probe.note('onGameOver') end\n"
                                                 "function backToStartMenu() Probe.note('back') end",
                                                 "probe.lua");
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
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::NotificationCenter::shared().purge();
        mode.resetCheats();
        s_ModeHandlers[s_GameMode] = savedMode_;
        Cheats = 0;
        engine::setMessageBoxHandler(nullptr);
        engine::setProblemSink(nullptr);
        engine::setLogSink(nullptr);
        engine::FileUtils::shared().setSearchPaths({});
        engine::FileUtils::shared().setWritablePath("");
        std::filesystem::remove_all(root_);
    }

    // Writes a sheet at that asset path holding the named frames, each a corner of one small texture.
    void writeSheet(const std::string& path, std::initializer_list<std::string> frames)
    {
        namespace fs = std::filesystem;
        const fs::path file = root_ / "assets" / path;
        fs::create_directories(file.parent_path());
        fs::copy_file(TAZMEL_TEST_DATA "/screens_battle/sheet.png", file.parent_path() / "sheet.png",
                      fs::copy_options::overwrite_existing);
        std::ofstream out(file);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        // Each frame a corner of its own, so that frames tell apart.
        int corner = 0;
        for (const std::string& frame : frames) {
            out << "<key>" << frame << "</key><dict><key>frame</key><string>{{" << (corner % kCornersARow) * kCorner
                << "," << (corner / kCornersARow) * kCorner << "},{" << kCorner << "," << kCorner << "}}</string>"
                << "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                << "<key>sourceSize</key><string>{" << kCorner << "," << kCorner << "}</string></dict>\n";
            ++corner;
        }
        out << "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
            << "<key>textureFileName</key><string>sheet.png</string></dict>\n</dict>\n</plist>\n";
    }
    std::string scratchAssets() const { return (root_ / "assets").string(); }
    // Copies a file into the scratch assets under that path.
    void copyAsset(const std::string& from, const std::string& path)
    {
        const std::filesystem::path to = root_ / "assets" / path;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    // A fighter's own sheet with its six walk frames.
    void writeFighter(const std::string& name)
    {
        writeSheet("Unit/Ninja/" + name + "/" + name + ".plist",
                   {name + "_Walk_01", name + "_Walk_02", name + "_Walk_03", name + "_Walk_04", name + "_Walk_05",
                    name + "_Walk_06"});
    }
    static bool loaded(const std::string& sheet) { return engine::SpriteFrameCache::shared().isSheetLoaded(sheet); }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }
    static void stepSeconds(float seconds) { step(static_cast<int>(seconds / kFrame)); }

    bool logged(const std::string& line) const
    {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    ProbeMode mode;
    std::vector<std::string> logLines;
    std::vector<std::string> problems;

private:
    std::filesystem::path root_;
    IGameModeHandler* savedMode_ = nullptr;
};

} // namespace screens_battle_test
