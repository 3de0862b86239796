/*
 * Runs the real selection script against the C++ side, using touches at fixed points as a player
 * would. The set-up binds the game classes, adds the script folder and writes a portrait sheet for
 * each roster name, after which show() starts the screen in a given mode. Taps go through the
 * touch dispatcher to the script's buttons, and the picks are read back from the SelectLayer and
 * the probing mode.
 */
#include "BattleScreensFixture.h"

#include "screens/LoadLayer.h"
#include "screens/SelectLayer.h"

#include "battle/Rosters.h"

#include "foundation/GameBindings.h"
#include "foundation/KTools.h"

namespace screens_battle_test {
namespace {

// The start-up script's selection screen, run from where it is written, driven by touches.
class SelectionScript : public BattleScreensTest
{
protected:
    // Where the screen's buttons stand, in points.
    static constexpr engine::Vec2 kStart{496, 66};
    // Each tap adds the portrait chosen last to the next free teammate place.
    static constexpr engine::Vec2 kAddTeammate{501, 130};
    static constexpr engine::Vec2 kNextPage{276, 65};
    // The first portrait of a page.
    static constexpr engine::Vec2 kFirstPortrait{46, 244};

    void SetUp() override
    {
        // First of all, since the steps below need the scratch folder and the fresh script set-up
        // it provides.
        BattleScreensTest::SetUp();
        bindGameClasses();
        KTools::initTableInDB();
        // Lets require('selection') in show() find the script in its source folder.
        engine::ScriptEngine::shared().addSearchPath(TAZMEL_SCRIPT_DIR);
        // One frame a fighter is enough, as the screen shows portraits and no walk.
        for (std::string_view name : kFullRoster)
            writeSheet("Unit/Ninja/" + std::string(name) + "/" + std::string(name) + ".plist",
                       {std::string(name) + "_select.png"});
    }
    void show(int modeNumber, bool customSelect)
    {
        // Runs a line such as require('selection').show(3, true). A failed assertion here ends
        // only this helper and not the test, so callers check selectLayer() for null afterwards.
        ASSERT_TRUE(engine::ScriptEngine::shared().runString("require('selection').show(" + std::to_string(modeNumber) +
                                                                 ", " + (customSelect ? "true" : "false") + ")",
                                                             "probe.lua"))
            << (problems.empty() ? "" : problems.back());
        stepSeconds(1.1f);
    }
    // Null while the fade runs or when the script has shown no such layer.
    SelectLayer* selectLayer() const
    {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene || scene->isTransition())
            return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<SelectLayer*>(child.get()))
                return found;
        return nullptr;
    }
    void tapAt(engine::Vec2 at)
    {
        auto& touches = engine::TouchDispatcher::shared();
        // Began and ended at one point make a tap. Every tap uses a new finger number, so none can
        // be taken for the continuation of an earlier touch.
        touches.touchBegan(finger_, at);
        touches.touchEnded(finger_, at);
        ++finger_;
        step();
    }

private:
    int finger_ = 1;
};

TEST_F(SelectionScript, HandsTheChosenFighterAndTeammatesToTheMode)
{
    mode.list({"Dummy", "Dummy"});
    show(3, true);
    SelectLayer* layer = selectLayer();
    ASSERT_NE(layer, nullptr);

    // The first fighter of the second page, picked as teammate twice over, then as the player's own.
    tapAt(kNextPage);
    tapAt(kFirstPortrait);
    tapAt(kAddTeammate);
    tapAt(kAddTeammate);
    tapAt(kStart);
    // The second tap on start must not build the teams again.
    tapAt(kStart);
    EXPECT_EQ(mode.teamBuilds, 1);
    // A page holds fifteen portraits, indices 0 to 14, so the first one on the second page is
    // index 15.
    const std::string second(kFullRoster[15]);
    EXPECT_EQ(layer->getSelectHero(), std::optional<std::string>(second));
    EXPECT_EQ(layer->getComSelect(0), std::optional<std::string>(second));
    EXPECT_EQ(layer->getComSelect(1), std::optional<std::string>(second));
    // Two taps fill places 0 and 1, and the third stays without a pick.
    EXPECT_EQ(layer->getComSelect(2), std::nullopt);
    ASSERT_NE(layer->getSelectList(), nullptr);
    EXPECT_EQ(layer->getSelectList()->count(), kFullRoster.size());
    // The portraits' sheets are let go of before the loading screen loads the battle's own.
    EXPECT_FALSE(loaded("Unit/Ninja/" + std::string(kFullRoster[0]) + "/" + std::string(kFullRoster[0]) + ".plist"));
    // Only problems raised by the script count here; others, such as those about assets, are let
    // through.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& text) { return text.starts_with("script: "); }),
              0);
}

TEST_F(SelectionScript, NoTeammatesWithoutTheCustomSelectFlagAndTheBackKeyLeaves)
{
    mode.list({"Dummy", "Dummy"});
    show(3, false);
    SelectLayer* layer = selectLayer();
    ASSERT_NE(layer, nullptr);
    // With the flag off this tap must have no effect, which the empty first teammate place shows
    // below.
    tapAt(kAddTeammate);
    engine::BackKeyDispatcher::shared().dispatchBackKey();
    EXPECT_EQ(scriptCalls(), std::vector<std::string>{"back"});
    EXPECT_EQ(layer->getComSelect(0), std::nullopt);
    EXPECT_EQ(mode.teamBuilds, 0);
}

} // namespace
} // namespace screens_battle_test
