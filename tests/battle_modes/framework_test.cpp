// The cheat level's save and restore around the modes that force it, and the game-over reset.
#include "ModesFixture.h"

namespace modes_test {
namespace {

// These are places in s_ModeHandlers, not team sizes: 5 VS 5 sits at index 6, because index 5 is 2
// VS 2.
constexpr int kFourVsFour = 4;
constexpr int kFiveVsFive = 6;
constexpr int kThreeVsThree = 3;
constexpr int kHardCore = 7;

// Choosing modes one after the other with no battle in between, then the selection closing: the player's own
// level comes back, never a level a mode forced.
TEST_F(ModesTest, ChoosingModesAgainRestoresThePlayersOwnLevel)
{
    // Each case lists the modes in the order they are chosen, the level set beforehand, and the
    // level the last mode must play at. In the third case the level starts at 3, HardCore forces
    // it up, and choosing 3 VS 3 must bring the 3 back before any battle, not only when the
    // selection closes.
    const struct
    {
        const char* what;
        std::vector<int> chosen;
        int levelBefore;
        int inForce; // for the battle of the last mode chosen
    } cases[] = {
        {"a forcing mode twice", {kFourVsFour, kFourVsFour}, 2, kForcedCheats},
        {"two forcing modes", {kFourVsFour, kFiveVsFive}, 0, kForcedCheats},
        {"forcing, then plain", {kHardCore, kThreeVsThree}, 3, 3},
        {"plain, then forcing", {kThreeVsThree, kFiveVsFive}, 5, kForcedCheats},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cheats = c.levelBefore;
        for (int index : c.chosen) {
            s_GameMode = index;
            // The level is handed over before init, since init of a forcing mode overwrites
            // Cheats. On the second pass of a forcing pair this passes the forced level, which
            // must not replace the player's own as the one to restore.
            mode(index).setOldCheats(Cheats);
            mode(index).init();
        }
        EXPECT_EQ(Cheats, c.inForce);
        getGameModeHandler()->resetCheats();
        EXPECT_EQ(Cheats, c.levelBefore);
        // A handler still holding a forced level would move Cheats away from levelBefore here.
        for (IGameModeHandler* handler : s_ModeHandlers) {
            handler->resetCheats();
            EXPECT_EQ(Cheats, c.levelBefore) << "no other handler kept a level to restore";
        }
    }
}

TEST_F(ModesTest, ResetCheatsRestoresOnceAndAPlainSevenIsKept)
{
    IGameModeHandler& plain = mode(kThreeVsThree);
    Cheats = 4;
    plain.resetCheats();
    EXPECT_EQ(Cheats, 4) << "nothing saved";

    // Saving 1 and then moving Cheats to 9 tells a real restore apart from a level that was never
    // touched.
    plain.setOldCheats(1);
    Cheats = 9;
    plain.resetCheats();
    EXPECT_EQ(Cheats, 1);
    Cheats = 9;
    plain.resetCheats();
    EXPECT_EQ(Cheats, 9) << "the saved level is put back once";

    // The player's own level of 7 saved by a plain mode stays the level to restore.
    Cheats = kForcedCheats;
    plain.setOldCheats(Cheats);
    // The second handler is given the same 7 that the plain mode saved, and the reset then goes
    // through that second handler. Cheats drops to 0 in between, so only a restore can bring the 7
    // back.
    mode(kFourVsFour).setOldCheats(Cheats);
    Cheats = 0;
    mode(kFourVsFour).resetCheats();
    EXPECT_EQ(Cheats, kForcedCheats);
}

TEST_F(ModesTest, GameOverResetsFlagsListsAndCheats)
{
    Cheats = 2;
    // With picks left empty, the player's fighter has to be drawn, which sets randomPlayer.
    // HardCore fields four a side, hence eight entries.
    const std::vector<HeroData> list = chooseAndBuild(kHardCore);
    ASSERT_EQ(list.size(), 8u);
    IGameModeHandler& handler = mode(kHardCore);
    EXPECT_EQ(Cheats, kForcedCheats);
    EXPECT_FALSE(handler.getGameData()->gearAllowed);
    EXPECT_TRUE(handler.getGameData()->randomPlayer) << "no player pick: drawn";

    handler.Internal_GameOver();
    // Gear and the reward variant rest at true, so a reset that merely cleared every flag would
    // fail here.
    const GameData& flags = *handler.getGameData();
    EXPECT_TRUE(flags.gearAllowed);
    EXPECT_TRUE(flags.rewardVariant);
    EXPECT_FALSE(flags.randomPlayer || flags.fourASide || flags.fiveASide || flags.extraFighter);
    EXPECT_EQ(flags.playerGroup, Group::Edrevan);
    EXPECT_TRUE(handler.getHerosArray().empty());
    EXPECT_TRUE(handler.getNamesInPlay().empty());
    EXPECT_EQ(Cheats, 2);
}

TEST_F(ModesTest, TheTableHoldsTheEightModesInMenuOrder)
{
    const char* const lines[] = {"Enter Clone mode.",  "Enter Random Deathmatch mode.",
                                 "Enter 1 VS 1 mode.", "Enter 3 VS 3 mode.",
                                 "Enter 4 VS 4 mode.", "Enter 2 VS 2 mode.",
                                 "Enter 5 VS 5 mode.", "Enter HardCore mode."};
    // SetUp has already installed the modes, so this snapshot lets the second install be compared
    // pointer by pointer.
    IGameModeHandler* before[kGameModeCount];
    std::copy(std::begin(s_ModeHandlers), std::end(s_ModeHandlers), before);
    installGameModes();
    for (int i = 0; i < kGameModeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s_ModeHandlers[i], before[i]) << "installing again changes nothing";
        logLines.clear();
        mode(i).setOldCheats(Cheats);
        mode(i).init();
        EXPECT_EQ(logLines, std::vector<std::string>{lines[i]});
        EXPECT_TRUE(mode(i).getGameData()->rewardVariant);
        // Puts back the level that the forcing modes at 4, 6 and 7 raised, so the next mode does
        // not save a forced one.
        mode(i).resetCheats();
    }
}

} // namespace
} // namespace modes_test
