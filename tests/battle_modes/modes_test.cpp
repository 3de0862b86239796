// Every mode chosen from the menu and asked for its teams: the cheat level and flags it sets, and the two sides
// it builds.
#include "ModesFixture.h"

#include <set>

namespace modes_test {
namespace {

// Menu indexes into s_ModeHandlers; the number in a mode's name need not match its index.
constexpr int kClone = 0;
constexpr int kFourVsFour = 4;
constexpr int kFiveVsFive = 6;

TEST_F(ModesTest, EachModeSetsItsFlagsAndBuildsItsSides)
{
    // Clone mode is left out because its sides are copies and its size depends on the cheat level;
    // it has a test of its own.
    const struct
    {
        int index;
        int cheatsAfter;
        bool gear, fourASide, fiveASide;
        std::size_t perSide;
    } cases[] = {
        {1, 2, true, false, false, 3},             // Random Deathmatch
        {2, 2, true, false, false, 1},             // 1 VS 1
        {3, 2, true, false, false, 3},             // 3 VS 3
        {4, kForcedCheats, true, true, false, 4},  // 4 VS 4
        {5, 2, true, false, false, 2},             // 2 VS 2
        {6, kForcedCheats, true, false, true, 5},  // 5 VS 5
        {7, kForcedCheats, false, true, false, 4}, // HardCore
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Cheats = 2;
        // Only the player's fighter is picked, so the handler has to fill every other place
        // itself.
        picks = {};
        picks.player = "Gromdle";
        const std::vector<HeroData> list = chooseAndBuild(c.index);
        const GameData& flags = *mode(c.index).getGameData();
        EXPECT_EQ(Cheats, c.cheatsAfter);
        EXPECT_EQ(flags.gearAllowed, c.gear);
        EXPECT_EQ(flags.fourASide, c.fourASide);
        EXPECT_EQ(flags.fiveASide, c.fiveASide);
        EXPECT_TRUE(flags.rewardVariant);

        // The player's side is read back from the flags, so the checks below hold whichever group
        // the mode put the player in.
        const Group own = flags.playerGroup;
        // The extra fighter of 4 VS 4 and 5 VS 5 may join either side after the two sides.
        const std::size_t extra = flags.extraFighter ? 1 : 0;
        ASSERT_EQ(list.size(), 2 * c.perSide + extra);
        EXPECT_EQ(list[0].name, "Gromdle");
        EXPECT_EQ(list[0].role, Role::Player);
        EXPECT_EQ(list[0].group, own);
        // Entry 0 is the player, checked above. With four a side, entries 1 to 3 must share the
        // player's group and 4 to 7 the other one; an extra fighter at index 8 lies outside this
        // loop.
        for (std::size_t i = 1; i < 2 * c.perSide; ++i) {
            EXPECT_EQ(list[i].role, Role::Com);
            EXPECT_EQ(list[i].group, i < c.perSide ? own : otherGroup(own)) << i;
        }
        // Ending the game also restores the level, so a forcing mode has to give back the 2 it
        // started from.
        mode(c.index).Internal_GameOver();
        EXPECT_EQ(Cheats, 2);
    }
}

TEST_F(ModesTest, CloneModeBuildsCopiesOfTwoFighters)
{
    // The level at the time of choosing decides the size: 0 gives three copies a side,
    // kForcedCheats gives four and sets fourASide.
    for (int level : {0, kForcedCheats}) {
        SCOPED_TRACE(level);
        Cheats = level;
        picks = {};
        const std::vector<HeroData> list = chooseAndBuild(kClone);
        const std::size_t perSide = level >= kForcedCheats ? 4 : 3;
        const GameData& flags = *mode(kClone).getGameData();
        EXPECT_EQ(flags.fourASide, level >= kForcedCheats);
        EXPECT_FALSE(flags.randomPlayer) << "not marked even when the player's fighter was drawn";

        // The simulated clock stands still, so reseeding with the same second repeats the
        // handler's first draw. That one number settles both the side and the fighter: a draw of
        // 10 is even, so the player joins Dunvorth with the roster entry at 10 modulo the roster
        // size.
        const int draw = drawAt(kStartTimeOfDay);
        const Group first = draw % 2 == 0 ? Group::Dunvorth : Group::Edrevan;
        const std::string player(kFullRoster[static_cast<std::size_t>(draw) % kFullRosterSize]);
        EXPECT_EQ(flags.playerGroup, first);
        EXPECT_EQ(mode(kClone).getPlayerGroup(), first) << "the battle layer reads the player's side here";
        ASSERT_EQ(list.size(), 2 * perSide);
        EXPECT_EQ(list[0].role, Role::Player);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool own = i < perSide;
            EXPECT_EQ(list[i].group, own ? first : otherGroup(first)) << i;
            // With three a side, entries 0 to 2 carry the player's name and 3 to 5 must match the
            // last entry. The check after the loop then makes sure the two names differ.
            EXPECT_EQ(list[i].name, own ? player : list.back().name) << i;
            if (i > 0) {
                EXPECT_EQ(list[i].role, Role::Com) << i;
            }
        }
        EXPECT_NE(list.back().name, player);
        mode(kClone).Internal_GameOver();
    }
}

// Over many seconds the extra draw brings each of its three fighters, on either side, and most often nobody.
TEST_F(ModesTest, TheExtraFighterOfFourAndFiveASide)
{
    const std::set<std::string> extras = {"TazmelNew", "MorlaskBaryon", "StelvornZelvane"};
    for (int index : {kFourVsFour, kFiveVsFive}) {
        SCOPED_TRACE(index);
        // The size without the extra fighter: two sides of four or of five.
        const std::size_t sides = index == kFourVsFour ? 8 : 10;
        std::set<std::string> seen;
        std::set<Group> sidesSeen;
        int nobody = 0;
        for (int second = 0; second < 400; ++second) {
            // Draws reseed from the time of day, so moving the clock on by a second gives each
            // round a new seed. The start is fixed, so the same 400 seeds come up on every run and
            // the counts below do not vary by chance.
            engine::clock::useSimulated(kStartTimeOfDay + second);
            picks = {};
            picks.player = "Gromdle";
            const std::vector<HeroData> list = chooseAndBuild(index);
            // The flag and the list have to agree: for 4 VS 4, nine entries with the flag set and
            // eight without it.
            if (mode(index).getGameData()->extraFighter) {
                ASSERT_EQ(list.size(), sides + 1);
                EXPECT_TRUE(extras.contains(list.back().name)) << list.back().name;
                EXPECT_EQ(list.back().role, Role::Com);
                seen.insert(list.back().name);
                sidesSeen.insert(list.back().group);
            } else {
                ASSERT_EQ(list.size(), sides);
                ++nobody;
            }
            mode(index).Internal_GameOver();
        }
        // Equality demands that all three extras turned up at least once, while the check inside
        // the loop reports any stranger by name.
        EXPECT_EQ(seen, extras);
        EXPECT_EQ(sidesSeen.size(), 2u);
        // Of the 400 rounds, fewer than 100 may bring an extra fighter.
        EXPECT_GT(nobody, 300);
    }
}

} // namespace
} // namespace modes_test
