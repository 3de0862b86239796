#include "ScreensFixture.h"

#include "screens/GameModeLayer.h"
#include "screens/MenuButton.h"
#include "screens/StartMenu.h"

#include "foundation/GameScene.h"
#include "foundation/KTools.h"

namespace screens_test {
namespace {

// The game's own start-up script, run from where it is written.
class StartUpScript : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        engine::ScriptEngine::shared().addSearchPath(TAZMEL_SCRIPT_DIR);
    }
    // Runs the script afresh, as a new start of the game does, and waits for its title.
    StartMenu* start()
    {
        engine::ScriptEngine::shared().reset();
        EXPECT_TRUE(runScriptFile("main.lua")) << firstError();
        stepSeconds(1.0f);
        return running<StartMenu>();
    }
    std::string firstError() const { return scriptErrors_.empty() ? "" : scriptErrors_.front(); }
    // The script's selection screen: the running screen when it is neither of the menus.
    engine::Layer* selectionScreen() const
    {
        engine::Layer* layer = running<engine::Layer>();
        return dynamic_cast<StartMenu*>(layer) || dynamic_cast<GameModeLayer*>(layer) ? nullptr : layer;
    }
};

TEST_F(StartUpScript, ShowsTheTitleAndSwitchesSoundOnAtTheFirstLaunchOnly)
{
    StartMenu* title = start();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::shared().getRunningScene()), nullptr);
    auto& defaults = engine::UserDefaults::shared();
    EXPECT_TRUE(defaults.getBoolForKey("isBGM"));
    EXPECT_TRUE(defaults.getBoolForKey("isVoice"));
    EXPECT_TRUE(KTools::findCoinInSQL().has_value()) << "the save tables are there";
    for (const char* name : {"enterSelectLayer", "backToStartMenu", "CreditsLayer_BackToStartMenu", "onGameOver"})
        EXPECT_TRUE(engine::ScriptEngine::shared().hasGlobalFunction(name)) << name;

    // Esc on the title asks whether to quit.
    backKey();
    EXPECT_EQ(events(), (std::vector<std::string>{"showDialog Exit Game / Do you really want to exit?"}));

    // The player switched both off; the next start leaves them so.
    defaults.setBoolForKey("isBGM", false);
    defaults.setBoolForKey("isVoice", false);
    ASSERT_NE(start(), nullptr);
    EXPECT_FALSE(defaults.getBoolForKey("isBGM"));
    EXPECT_FALSE(defaults.getBoolForKey("isVoice"));
    EXPECT_TRUE(scriptErrors_.empty()) << firstError();
}

// Title, mode menu, the script's selection screen and back, by touches and the back key; and the other two ways
// the game hands back to the script.
TEST_F(StartUpScript, LeadsFromTheTitleToTheSelectionAndBack)
{
    StartMenu* title = start();
    ASSERT_NE(title, nullptr);
    tap(title->getButtons().at(0).get());
    stepSeconds(1.25f);
    GameModeLayer* modes = running<GameModeLayer>();
    ASSERT_NE(modes, nullptr);

    tap(modes->getButton(GameMode::ThreeVsThree));
    EXPECT_EQ(events(), (std::vector<std::string>{"init 0"}));
    EXPECT_EQ(s_GameMode, 3);
    stepSeconds(1.0f);
    engine::Layer* selection = selectionScreen();
    ASSERT_NE(selection, nullptr);

    // Its back key, then its back button, each return to the title.
    backKey();
    backKey();
    stepSeconds(1.0f);
    ASSERT_NE(running<StartMenu>(), nullptr);
    ASSERT_TRUE(runScript("enterSelectLayer(7, true)"));
    stepSeconds(1.0f);
    selection = selectionScreen();
    ASSERT_NE(selection, nullptr);
    const auto back = menuItems(selection);
    ASSERT_EQ(back.size(), 1u);
    tap(back[0]);
    stepSeconds(1.0f);
    EXPECT_NE(running<StartMenu>(), nullptr);

    for (const char* call : {"CreditsLayer_BackToStartMenu()", "onGameOver()"}) {
        show(engine::create<engine::Layer>());
        ASSERT_TRUE(runScript(call)) << firstError();
        stepSeconds(1.0f);
        EXPECT_NE(running<StartMenu>(), nullptr) << call;
    }
    EXPECT_TRUE(scriptErrors_.empty()) << firstError();
}

} // namespace
} // namespace screens_test
