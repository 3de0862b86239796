/*
 * Runs short Lua snippets against the bound game classes to check arguments, results and errors as
 * a script meets them. SetUp prepares a writable folder and the test assets, binds the classes and
 * starts an empty scene. Snippets go through the shared script engine, which returns false on an
 * error, while the problem sink collects the error text in `errors_`. TearDown resets the script
 * engine and the director, so no Lua state or scene reaches the next test.
 */
#include "foundation/GameBindings.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The foundation's classes as the start-up script sees them.
class ScriptCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder,
        // and anything left under the same name is removed first.
        writable_ = fs::temp_directory_path() / ("tazmel_script_" + std::to_string(::getpid()));
        fs::remove_all(writable_);
        engine::FileUtils::shared().setWritablePath(writable_.string());
        engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/foundation/assets");
        engine::setProblemSink([this](engine::Problem kind, const std::string& text) {
            // Problems of other kinds are dropped, so `errors_` holds script errors only.
            if (kind == engine::Problem::Script)
                errors_.push_back(text);
        });
        engine::setLogSink([](const std::string&) {});
        bindGameClasses();
        engine::Director::shared().runWithScene(engine::create<engine::Scene>());
    }
    void TearDown() override
    {
        engine::setProblemSink(nullptr);
        engine::setLogSink(nullptr);
        engine::ScriptEngine::shared().reset();
        engine::Director::shared().reset();
        engine::FileUtils::shared().setAssetRoot("");
        engine::FileUtils::shared().setWritablePath("");
        fs::remove_all(writable_);
    }
    // The chunk name becomes part of Lua's error text, so an error on the second line of `code` is
    // reported at `probe.lua:2`.
    bool run(const std::string& code) { return engine::ScriptEngine::shared().runString(code, "probe.lua"); }

    fs::path writable_;
    std::vector<std::string> errors_;
};

TEST_F(ScriptCalls, SaveStoreDigestAndHooks)
{
    // A false `assert` raises a Lua error and ends the snippet, so the run returns true only if
    // every line held. The coin is saved with and without the last argument, which may be left
    // out.
    ASSERT_TRUE(run(R"(
        KTools.initTableInDB()
        assert(KTools.prepareTableInDB() == true)
        assert(KTools.readCoinFromSQL() == 30000)
        assert(KTools.saveToSQLite("GameRecord", "coin", "45000"))
        assert(KTools.saveToSQLite("GameRecord", "coin", "45000", false))
        assert(KTools.readFromSQLite() == "45000")
        KTools.saveSQLite("CharRecord", "name", "Tazmel", "win", "2", false)
        assert(KTools.readWinNumFromSQL("Tazmel") == 2)
        assert(KTools.readSQLite("CharRecord", "name", "Tazmel", "best") == "")
        assert(KTools.readSkill4FromSQL("Tazmel") == 1)
        -- A failed read is nil, a stored 0 is "0".
        assert(KTools.findSQLite("CharRecord", "name", "Nobody", "win") == nil)
        assert(KTools.findSQLite("CharRecord", "name", "Ezmo", "win") == "0")
        assert(KTools.findCoinInSQL() == 45000)
        assert(KTools.encodeData("abc") == "7999dc75e8da648c6727e137c5b77803")
        assert(KTools.encode("it's", 3) == "it's" and KTools.decode("") == "")
    )")) << (errors_.empty() ? "" : errors_.front());
}

TEST_F(ScriptCalls, SceneAndToast)
{
    // `getPlatform` must work called on the class and with a colon on a scene, where Lua passes
    // the scene as an extra first argument.
    ASSERT_TRUE(run(R"(
        assert(GameScene.getPlatform() == "mobile")
        local scene = GameScene.create()
        assert(scene:getPlatform() == "mobile")
        local tip = CCTips.create("ComingSoon")
        tip:setFlipX(true) -- a toast is a sprite
        scene:addChild(tip, 5000)
        scene:addChild(CCTips.createeeeeee("LoginFailed"))
        assert(scene:getChildrenCount() == 2)
        Director.runWithScene(scene)
    )")) << (errors_.empty() ? "" : errors_.front());
}

// A toast takes itself away; a script that kept it gets an error at the line that touches it, not a crash.
TEST_F(ScriptCalls, ToastThatWentIsAScriptError)
{
    engine::Director::shared().stepLogic();
    // `tip` is a global on purpose: a local would end with this snippet, and the later runs need
    // the same variable.
    ASSERT_TRUE(run("tip = CCTips.create('ComingSoon'); Director.getRunningScene():addChild(tip)"))
        << (errors_.empty() ? "" : errors_.front());
    // These 180 frames are three seconds at 60 frames a second, by which time the toast must have
    // removed itself.
    for (int frame = 0; frame < 3 * 60; ++frame)
        engine::Director::shared().stepLogic();
    EXPECT_TRUE(run("assert(not isAlive(tip))"));
    EXPECT_FALSE(run("\ntip:setFlipX(true)"));
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find("probe.lua:2"), std::string::npos) << errors_.back();
}

// Wrong arguments are script errors with the file and line of the call; nothing crashes.
TEST_F(ScriptCalls, WrongArgumentsAreScriptErrors)
{
    // In turn: a table where a name is expected, too few arguments, no argument at all, and a
    // class that is no node given as a child.
    const char* calls[] = {
        "KTools.readWinNumFromSQL({})",
        "KTools.saveSQLite('CharRecord', 'name')",
        "CCTips.create()",
        "GameScene.create():addChild(KTools)",
    };
    for (const char* call : calls) {
        // Cleared for each call so that `front()` below is the error of this call and not of an
        // earlier one.
        errors_.clear();
        EXPECT_FALSE(run(std::string("\n") + call)) << call;
        ASSERT_FALSE(errors_.empty()) << call;
        EXPECT_NE(errors_.front().find("probe.lua:2"), std::string::npos) << errors_.front();
    }
}

} // namespace
