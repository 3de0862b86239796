/*
 * Runs Lua through the engine's script layer and checks the outcome from C++. A test loads a chunk
 * or a script file, the script leaves its results in Lua globals, and eval() reads them back as
 * text to compare. Failures come back as a false return, with the reason recorded in problems and
 * further detail in logLines, so a test checks both the return and the records. Scenes, actions
 * and timers advance when the test calls stepFrames(), so the frame counts are part of what is
 * tested. The director, audio engine and dispatchers are shared objects.
 */
#include "ScriptFixture.h"

#include "action/Action.h"
#include "audio/AudioEngine.h"
#include "script/ScriptBinding.h"

#include "input/BackKey.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

using namespace engine;

namespace {

// Matches on a fragment, so the wording around it may change, but the kind must agree too: the
// same text under another Problem does not count.
bool mentions(const std::vector<std::pair<Problem, std::string>>& problems, Problem kind, const std::string& text)
{
    for (const auto& [k, t] : problems) {
        if (k == kind && t.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

TEST_F(ScriptTest, CallsAGlobalFunctionByNameWithArguments)
{
    ASSERT_TRUE(script().runString(R"(
        function enterSelectLayer(mode, custom, name, scene, ratio)
            got = string.format("%d %s %s %s %.2f", mode, tostring(custom), name, tostring(scene:getTag()), ratio)
        end
        function onGameOver() error("no result screen") end
    )",
                                   "globals.lua"));
    Ptr<Scene> scene = create<Scene>();
    scene->setTag(12);

    EXPECT_TRUE(script().hasGlobalFunction("enterSelectLayer"));
    EXPECT_TRUE(script().callGlobalFunction("enterSelectLayer", 3, true, "Suiji", scene.get(), 0.5f));
    EXPECT_EQ(eval("got"), "3 true Suiji 12 0.50");

    EXPECT_FALSE(script().hasGlobalFunction("backToStartMenu"));
    // Calling an absent function is a reported failure, while asking hasGlobalFunction about it is
    // the quiet way to find out.
    EXPECT_FALSE(script().callGlobalFunction("backToStartMenu"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "backToStartMenu"));

    EXPECT_FALSE(script().callGlobalFunction("onGameOver"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "globals.lua:5: no result screen"));
}

TEST_F(ScriptTest, ScriptBuildsASceneWhoseCallBackRunsOnTheSimulatedClock)
{
    ASSERT_TRUE(script().runScriptFile("title.lua"));
    stepFrames(1);
    Scene* scene = Director::shared().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    Node* layer = scene->getChildren()[0];
    Node* banner = layer->getChildByTag(7);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_EQ(banner->getZOrder(), 2);
    EXPECT_FLOAT_EQ(banner->getPositionX(), -100);

    // 0.5 s of delay and 1 s of move: the call-back fires once, at the end of the move, with the node.
    stepFrames(88);
    // The counts fit 60 frames a second: 1.5 s is 90 frames, and 1 + 88 = 89 have run here. The
    // next four pass the end with a little room for rounding.
    EXPECT_EQ(eval("#arrivals"), "0");
    stepFrames(4);
    EXPECT_FLOAT_EQ(banner->getPositionX(), 285);
    ASSERT_TRUE(script().runString("n = #arrivals; a = arrivals[1]; x, caption = a.x, a.caption"));
    EXPECT_EQ(eval("n"), "1");
    EXPECT_EQ(eval("x"), "285");
    EXPECT_EQ(eval("caption"), "Tazmel");
    // Brings the total to 153 frames, about 2.55 s: long enough to show that the call-back does
    // not repeat, and for ten ticks of 0.25 s but not an eleventh.
    stepFrames(60);
    EXPECT_EQ(eval("#arrivals"), "1");
    // A Lua timer of 0.25 s over 2.5 s on stage.
    EXPECT_EQ(eval("ticks"), "10");

    // The handler registered on the scene, called from C++ by the node's handler id.
    EXPECT_TRUE(script().executeNodeHandler(scene, "enter", 2));
    EXPECT_EQ(eval("lastEvent"), "enter:2");
    // A missing handler gives false without a report, as the empty problems list below confirms.
    EXPECT_FALSE(script().executeNodeHandler(banner)) << "a node without a handler";
    EXPECT_TRUE(problems.empty());
}

TEST_F(ScriptTest, ScriptFilesReportFileAndLineAndFindModules)
{
    EXPECT_FALSE(script().runScriptFile("broken.lua"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "broken.lua:3: bad argument #1 to 'Node:setTag'"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "script error:"));

    // Cleared before each new failure, so that a match can only come from the script just run.
    problems.clear();
    EXPECT_FALSE(script().runScriptFile("missing.lua"));
    EXPECT_TRUE(mentions(problems, Problem::MissingAsset, "missing.lua"));

    problems.clear();
    EXPECT_FALSE(script().runString("local x = = 1", "syntax.lua"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "syntax.lua:1:"));

    problems.clear();
    EXPECT_FALSE(script().runString("require 'nowhere'", "needs.lua"));
    EXPECT_TRUE(mentions(problems, Problem::Script, "needs.lua:1: module 'nowhere' not found"));
    // One failed require leaves two records: the script error at the caller's line, and the
    // missing asset under the module's file name.
    EXPECT_TRUE(mentions(problems, Problem::MissingAsset, "nowhere.lua")) << "the module's file is not named";
    EXPECT_NE(
        std::find_if(logLines.begin(), logLines.end(),
                     [](const std::string& line) { return line.find("no file 'nowhere.lua'") != std::string::npos; }),
        logLines.end())
        << "the search paths tried are in the log below the error";
    EXPECT_TRUE(script().runString("local layout = require 'layout'; tag = layout.kBannerTag"));
    EXPECT_EQ(eval("tag"), "7");
    // The list still holds the reports about 'nowhere', so this looks for the one name and not for
    // an empty list.
    EXPECT_FALSE(mentions(problems, Problem::MissingAsset, "layout.lua"));

    // A module that gives no value is named: the error it causes in the caller names only the caller.
    problems.clear();
    // In Lua, require yields true for a module that returns nothing, so indexing cut raises the
    // error here, in the caller.
    EXPECT_FALSE(script().runString("local cut = require 'cut'; tag = cut.kTag", "needs.lua"));
    EXPECT_TRUE(mentions(problems, Problem::MissingAsset, "cut.lua"));
}

TEST_F(ScriptTest, HeldFunctionsGoQuietWhenTheStateCloses)
{
    ASSERT_TRUE(script().runString("calls = 0; function bump() calls = calls + 1 end"));
    lua_getglobal(L(), "bump");
    // The constructor leaves the value on the stack, hence the pop after it. The calls below work
    // after that pop, so bump does not depend on the stack slot.
    ScriptFunction bump(L(), -1);
    lua_pop(L(), 1);
    int id = script().registerHandler(bump);
    EXPECT_NE(id, 0);
    EXPECT_TRUE(bump());
    EXPECT_TRUE(script().executeHandler(id));
    // One call came through bump itself and one through its handler id.
    EXPECT_EQ(eval("calls"), "2");

    // A node's call-back action can outlive the state that made it.
    ASSERT_TRUE(script().runString("action = CallFunc.create(function() calls = calls + 1 end)"));
    lua_getglobal(L(), "action");
    // The Ptr keeps the action alive past the reset, which takes away the Lua function it would
    // call.
    Ptr<Action> action = ScriptValue<Action*>::get(L(), -1);
    lua_pop(L(), 1);

    script().reset();
    EXPECT_FALSE(bump);
    EXPECT_FALSE(bump());
    EXPECT_FALSE(script().executeHandler(id));
    Ptr<Node> node = create<Node>();
    node->runAction(action);
    // The node belongs to no scene, so the test enters and leaves it by hand. The frames between
    // give the action its chance to run, and it must do so without a report.
    node->onEnter();
    stepFrames(2);
    node->onExit();
    EXPECT_TRUE(problems.empty());
}

TEST_F(ScriptTest, ScriptDrivesAudioAndPrintsToTheLog)
{
    AudioEngine::shared().setOutput(AudioOutput::Silent);
    FileUtils::shared().setSearchPaths({TAZMEL_TEST_DATA "/audio"});
    // The effect is asked for after shutDown, so a positive id shows that the engine starts again
    // on demand.
    ASSERT_TRUE(script().runString(R"(
        Audio.playBackgroundMusic("blip.ogg", true)
        playing = Audio.isBackgroundMusicPlaying()
        Audio.shutDown()
        effect = Audio.playEffect("blip.mp3")
        print("effect", effect > 0)
    )"));
    EXPECT_EQ(eval("playing"), "true");
    // Lua's print puts a tab between its arguments, and the whole log line has to match.
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "effect\ttrue"), logLines.end());
    AudioEngine::shared().end();
    AudioEngine::shared().setOutput(AudioOutput::Device);
}

TEST_F(ScriptTest, MenuCallBacksRunAndTheScreenGoesWhenReplaced)
{
    std::size_t before = Object::liveCount();
    ASSERT_TRUE(script().runScriptFile("select.lua"));
    stepFrames(1);
    // Weak, so that the test does not itself keep the screen alive and the checks at the end can
    // see it go.
    Weak<Scene> menuScene = Director::shared().getRunningScene();
    ASSERT_TRUE(menuScene);
    Node* menu = menuScene->getChildren()[0]->getChildByTag(1);
    ASSERT_NE(dynamic_cast<Menu*>(menu), nullptr);
    auto* arcade = dynamic_cast<MenuItem*>(menu->getChildByTag(1));
    Weak<MenuItem> training = dynamic_cast<MenuItem*>(menu->getChildByTag(2));
    ASSERT_TRUE(arcade && training);
    EXPECT_GT(arcade->getPositionY(), training->getPositionY()) << "aligned top to bottom";

    // Touches far from the menu reach the script's layer, which claims those left of x = 100.
    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.touchBegan(1, {50, 300});
    touches.touchMoved(1, {60, 300});
    touches.touchEnded(1, {70, 300});
    // This touch starts at x = 500 and is not claimed, so the layer hears its beginning but not
    // its end.
    touches.touchBegan(2, {500, 300});
    touches.touchEnded(2, {500, 300});
    EXPECT_EQ(eval("table.concat(swipes, '; ')"), "began 50,300; moved 60,300; ended 70,300; began 500,300");
    EXPECT_TRUE(BackKeyDispatcher::shared().dispatchBackKey());
    EXPECT_EQ(eval("backPressed"), "1");

    arcade->activate();
    training->activate();
    EXPECT_EQ(eval("table.concat(picked, ' ')"), "Arcade:1 Training:2");
    stepFrames(1);
    EXPECT_NE(dynamic_cast<TransitionFade*>(Director::shared().getRunningScene()), nullptr);

    // The old screen goes with its call-backs, though each reaches its own item: nothing is left to collect.
    stepFrames(80);
    EXPECT_FALSE(menuScene);
    EXPECT_FALSE(training);
    EXPECT_EQ(Director::shared().getRunningScene()->getChildrenCount(), 0u);
    // The replacement scene is still running and would count as live, so it has to go before the
    // count is compared.
    Director::shared().reset();
    EXPECT_EQ(Object::liveCount(), before);
    EXPECT_TRUE(problems.empty());
}
