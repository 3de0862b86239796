/*
 * Drives the mode menu by touches and reads the outcome from the shared events() list, the globals
 * s_GameMode and Cheats, and the running scene. A tap on a mode button goes through the touch
 * dispatcher to the script's enterSelectLayer and then to the ProbeMode installed for that mode,
 * which notes "init" with the cheat level it found. The order of the entries in events() is
 * therefore the order of the hand-over. Other tests cover the layout, the lock pictures, the way
 * back to the title and a menu whose pictures are absent.
 */
#include "ScreensFixture.h"

#include "screens/GameModeLayer.h"
#include "screens/ModeMenuButton.h"
#include "screens/StartMenu.h"

namespace screens_test {
namespace {

class ModeMenu : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        ASSERT_TRUE(runScriptFile("probe.lua")) << (scriptErrors_.empty() ? "" : scriptErrors_.front());
    }
    // The layer belongs to the scene that show() makes, so the pointer is good only while that
    // scene lives; the next show() replaces it.
    GameModeLayer* modeMenu() { return show(GameModeLayer::create()); }
};

// Two buttons in the first column, three in each of the others; the return button in the lower-right corner.
TEST_F(ModeMenu, LaysOutEightModesAndTheReturnButton)
{
    engine::Director::shared().setWinSize({960, 640});
    GameModeLayer* layer = modeMenu();
    const struct
    {
        GameMode mode;
        engine::Vec2 at;
    } expected[] = {
        {GameMode::Clone, {280, 387.5f}},      {GameMode::RandomDeathmatch, {280, 250}},
        {GameMode::OneVsOne, {480, 412.5f}},   {GameMode::ThreeVsThree, {480, 320}},
        {GameMode::FourVsFour, {480, 227.5f}}, {GameMode::TwoVsTwo, {680, 412.5f}},
        {GameMode::FiveVsFive, {680, 320}},    {GameMode::HardCore, {680, 227.5f}},
    };
    for (const auto& e : expected) {
        ModeMenuButton* button = layer->getButton(e.mode);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getMode(), e.mode);
        EXPECT_EQ(button->getPosition(), e.at) << static_cast<int>(e.mode);
        EXPECT_EQ(button->getLockMask(), nullptr) << "no entry is locked";
    }
    const auto back = menuItems(layer);
    ASSERT_EQ(back.size(), 1u);
    // The menu carries the position, not the item in it, hence getParent().
    EXPECT_EQ(back[0]->getParent()->getPosition(), engine::Vec2(922, 65));
}

// The choice: the mode is stored, the script hears the mode and the flag, and only then is the cheat level saved
// and the mode started, which may raise it. Every completed touch chooses again.
TEST_F(ModeMenu, ChoosingAModeCallsTheScriptBeforeTheModeStarts)
{
    const struct
    {
        GameMode mode;
        bool customSelect;
        // ProbeMode forces level 7 for FourVsFour and HardCore, while OneVsOne keeps the 2 set
        // before the tap.
        int cheatsAfter;
    } cases[] = {
        {GameMode::FourVsFour, false, 7},
        {GameMode::OneVsOne, true, 2},
        {GameMode::HardCore, true, 7},
    };
    for (const auto& c : cases) {
        const int index = static_cast<int>(c.mode);
        SCOPED_TRACE(index);
        events().clear();
        log_.clear();
        Cheats = 2;
        enableCustomSelect = c.customSelect;
        GameModeLayer* layer = modeMenu();
        tap(layer->getButton(c.mode));
        const std::string call = "enterSelectLayer " + std::to_string(index) + (c.customSelect ? " true" : " false");
        // For FourVsFour this is "enterSelectLayer 4 false", then "init 2": the mode still finds
        // the old level 2 and raises it to 7 only afterwards.
        EXPECT_EQ(events(), (std::vector<std::string>{call, "init 2"}));
        EXPECT_EQ(s_GameMode, index);
        EXPECT_EQ(Cheats, c.cheatsAfter);
        // logged() compares whole lines, so the two spaces around the empty title matter.
        EXPECT_TRUE(logged("Selected  mode")) << "entries have no titles";
        // This also puts Cheats back to 2 before the second touch, which would otherwise start
        // from the forced 7.
        getGameModeHandler()->resetCheats();
        EXPECT_EQ(Cheats, 2) << "the level from before the mode started was saved";

        tap(layer->getButton(c.mode));
        EXPECT_EQ(events().size(), 4u) << "a second touch chooses again";
        getGameModeHandler()->resetCheats();
    }
}

// Without the script's function the error is reported and the mode still starts.
TEST_F(ModeMenu, MissingScriptFunctionStillStartsTheMode)
{
    ASSERT_TRUE(runScript("enterSelectLayer = nil"));
    GameModeLayer* layer = modeMenu();
    tap(layer->getButton(GameMode::TwoVsTwo));
    EXPECT_EQ(events(), (std::vector<std::string>{"init 0"}));
    EXPECT_EQ(s_GameMode, static_cast<int>(GameMode::TwoVsTwo));
    ASSERT_EQ(scriptErrors_.size(), 1u);
    // Only the function's name is looked for, so the rest of the error's wording may change
    // freely.
    EXPECT_NE(scriptErrors_[0].find("enterSelectLayer"), std::string::npos);
}

TEST_F(ModeMenu, LockedEntryGetsItsChainOnce)
{
    GameModeLayer* layer = modeMenu();
    for (bool style : {true, false}) {
        // One entry of each lock style, so that both kinds of picture are made.
        const GameMode mode = style ? GameMode::Clone : GameMode::FiveVsFive;
        layer->getEntry(mode).locked = true;
        layer->getEntry(mode).lockStyle = style;
    }
    layer->applyLocks();
    // The second call must add nothing: two locked entries give two masks, not four.
    layer->applyLocks();
    std::size_t masks = 0;
    // Each comparison adds 0 or 1, which counts the children at z order 1000, where the masks lie.
    for (const auto& child : layer->getChildren())
        masks += child->getZOrder() == 1000;
    EXPECT_EQ(masks, 2u);
    engine::Sprite* chain = layer->getButton(GameMode::Clone)->getLockMask();
    ASSERT_NE(chain, nullptr);
    // The mask is the layer's child and not the button's, so it has to be given the button's
    // position itself.
    EXPECT_EQ(chain->getParent(), layer);
    EXPECT_EQ(chain->getPosition(), layer->getButton(GameMode::Clone)->getPosition());
    EXPECT_EQ(layer->getButton(GameMode::OneVsOne)->getLockMask(), nullptr);
    // A locked mode still reports.
    tap(layer->getButton(GameMode::Clone));
    EXPECT_EQ(events().back(), "init 0");
}

// The return button fades back to a new title menu in 1 s; taps during the fade do nothing more.
TEST_F(ModeMenu, ReturnButtonGoesBackToTheTitle)
{
    GameModeLayer* layer = modeMenu();
    engine::MenuItem* back = menuItems(layer).at(0);
    tap(back);
    // No frame runs between the two taps, so the second arrives before the fade has been stepped.
    tap(back);
    step();
    EXPECT_TRUE(engine::Director::shared().isInTransition());
    // The old layer is still needed here for the button's position, so this comes before the wait
    // that ends the fade.
    tapAt(layer->getButton(GameMode::Clone)->getPosition());
    stepSeconds(1.0f);
    // running() gives null during a transition, so this also shows that the fade has ended.
    EXPECT_NE(running<StartMenu>(), nullptr);
    EXPECT_TRUE(events().empty());
}

TEST_F(ModeMenu, MissingPictureLeavesTheModeOut)
{
    // Changed after SetUp() but before the layer is created, so that the menu looks for its
    // pictures in the wrong folder.
    engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/screens/none");
    GameModeLayer* layer = modeMenu();
    EXPECT_EQ(layer->getButton(GameMode::Clone), nullptr);
    // Has to get through although no button stands behind the Clone entry.
    layer->applyLocks();
    EXPECT_TRUE(events().empty());
}

} // namespace
} // namespace screens_test
