// The side builder and the draws it is made of, on the simulated clock: the same second gives the same draws.
#include "ModesFixture.h"

#include <set>

namespace modes_test {
namespace {

// Checks the list of fighters that a mode's handler builds from the selection's picks, and the
// single draws behind it. The builder tests fill the shared picks, hand the selection layer to the
// handler, call initHeros and read the list back through getHerosArray. Expected draws are worked
// out separately with drawAt for the second at which the clock stands, so a test that moves the
// clock must not compare with the draw of kStartTimeOfDay.
constexpr int kThreeVsThree = 3;

class SideBuilder : public ModesTest
{
protected:
    IGameModeHandler& handler() { return mode(kThreeVsThree); }

    // The layer is set before initHeros, because the picks reach the builder through it. The list
    // is returned by value and so outlasts the next build on the same handler.
    std::vector<HeroData> build(unsigned allies, unsigned enemies)
    {
        handler().setSelectLayer(selection());
        handler().initHeros(allies, enemies);
        return handler().getHerosArray();
    }

    // An odd draw puts the player with Dunvorth, an even one with Edrevan. That is the second
    // group getRandomGroups gives for the same draw, not the first.
    static Group drawnPlayerSide() { return drawAt(kStartTimeOfDay) % 2 == 1 ? Group::Dunvorth : Group::Edrevan; }
};

TEST_F(SideBuilder, ThePlayerTheAlliesAndTheEnemiesComeOutInOrder)
{
    const struct
    {
        unsigned allies, enemies;
        std::array<std::optional<std::string>, 4> teammates;
        // The sizes expected after the builder's limit: asking for 7 and 7 gives 5 and 5.
        std::size_t ownSide, otherSide;
    } cases[] = {
        {3, 3, {}, 3, 3},
        {7, 7, {}, 5, 5},
        {1, 1, {}, 1, 1},
        {2, 4, {}, 2, 4},
        {4, 4, {"Tolm", "Ezmo", "Pelk", "Selvo"}, 4, 4},
        {2, 3, {"Tolm", std::nullopt, "Pelk"}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allies << " and " << c.enemies);
        picks = {};
        picks.player = "Gromdle";
        picks.teammates = c.teammates;
        const std::vector<HeroData> list = build(c.allies, c.enemies);
        const Group own = drawnPlayerSide();
        // Stops the test on a wrong size, since the checks below index the list up to its end.
        ASSERT_EQ(list.size(), c.ownSide + c.otherSide);
        EXPECT_EQ(handler().getGameData()->playerGroup, own);
        EXPECT_EQ(handler().getPlayerGroup(), own);
        EXPECT_FALSE(handler().getGameData()->randomPlayer);

        EXPECT_EQ(list[0].name, "Gromdle");
        EXPECT_EQ(list[0].role, Role::Player);
        std::set<std::string> names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The allied entries come first: with 2 and 4, entries 0 and 1 are the player's side
            // and 2 to 5 the enemies.
            const bool ally = i < c.ownSide;
            EXPECT_EQ(list[i].group, ally ? own : otherGroup(own)) << i;
            EXPECT_EQ(list[i].role, i == 0 ? Role::Player : Role::Com) << i;
            EXPECT_EQ(list[i].spawnPoint, engine::Vec2()) << i;
            EXPECT_FALSE(list[i].customSpawn) << i;
            names.insert(list[i].name);
            // The teammate picks take the allied places in pick order, as far as there are places; every pick
            // stays out of the draws.
            if (ally && i > 0 && c.teammates[i - 1]) {
                EXPECT_EQ(list[i].name, *c.teammates[i - 1]) << i;
            }
            // Covers picks that found no place too: with 2 allies, Tolm takes the only free one
            // and Pelk, left over, must still not turn up as an enemy.
            if (!ally) {
                for (const auto& pick : c.teammates)
                    EXPECT_NE(list[i].name, pick.value_or("")) << i;
            }
        }
        EXPECT_EQ(names.size(), list.size()) << "no name twice";
        std::vector<std::string> expectedNames;
        for (const HeroData& entry : list)
            expectedNames.push_back(entry.name);
        EXPECT_EQ(handler().getNamesInPlay(), expectedNames);
    }
}

TEST_F(SideBuilder, TheFullRosterIsDrawnOnlyWithItsSheet)
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path full = fs::temp_directory_path() / ("battle_modes_full_" + std::to_string(::getpid()));
    fs::create_directories(full / fs::path(kFullRosterSheet).parent_path());
    std::ofstream(full / kFullRosterSheet) << "<plist/>";
    // The pass without the sheet must come first, as the search path set in the second pass stays
    // set for the rest of the loop.
    for (bool withSheet : {false, true}) {
        SCOPED_TRACE(withSheet ? "with the sheet" : "without the sheet");
        if (withSheet)
            engine::FileUtils::shared().setSearchPaths({full.string()});
        int fullOnly = 0;
        // One second always gives the same draws, so the clock has to move for the names to vary:
        // 30 builds of ten fighters each.
        for (int second = 0; second < 30; ++second) {
            engine::clock::useSimulated(kStartTimeOfDay + second);
            picks = {};
            picks.player = "Gromdle";
            for (const HeroData& entry : build(5, 5))
                fullOnly += isFullContentOnly(entry.name) ? 1 : 0;
        }
        if (withSheet) {
            EXPECT_GT(fullOnly, 0);
        } else {
            EXPECT_EQ(fullOnly, 0);
        }
    }
    fs::remove_all(full);
}

// The player's fighter is drawn from the selectable list when there is no player pick, never a free slot; a
// list of free slots only, or none at all, leaves the whole roster. None of it waits for the clock.
TEST_F(SideBuilder, APlayerWithoutAPickIsDrawnAndWrittenBack)
{
    const std::string anyFighter(kFullRoster[static_cast<std::size_t>(drawAt(kStartTimeOfDay)) % kFullRosterSize]);
    const struct
    {
        const char* what;
        std::vector<std::string> selectable;
        bool withSelection;
        // A set, because with two selectable names either may be drawn; the other cases leave one
        // possible name.
        std::set<std::string> expected;
    } cases[] = {
        {"free slots around two names", {"None", "Ezmo", "None", "Tolm", "None"}, true, {"Ezmo", "Tolm"}},
        {"one name", {"None", "None", "Pelk"}, true, {"Pelk"}},
        {"free slots only", {"None", "None"}, true, {anyFighter}},
        {"an empty list", {}, true, {anyFighter}},
        {"no selection screen", {}, false, {anyFighter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        picks = {};
        picks.selectable = c.selectable;
        handler().setSelectLayer(c.withSelection ? selection() : nullptr);
        handler().initHeros(3, 3);
        const std::vector<HeroData>& list = handler().getHerosArray();
        ASSERT_EQ(list.size(), 6u);
        EXPECT_TRUE(c.expected.contains(list[0].name)) << list[0].name;
        EXPECT_TRUE(handler().getGameData()->randomPlayer);
        if (c.withSelection) {
            EXPECT_EQ(picks.player, list[0].name) << "the selection keeps the drawn fighter";
        }
        // Ending the mode clears randomPlayer, so the next case cannot pass on a flag left by this
        // one. It comes after the last use of the list.
        handler().Internal_GameOver();
        EXPECT_FALSE(handler().getGameData()->randomPlayer);
    }
}

TEST_F(SideBuilder, DrawsWithinOneSecondRepeat)
{
    const int draw = drawAt(kStartTimeOfDay);
    const std::string candidate(kFullRoster[static_cast<std::size_t>(draw) % kFullRosterSize]);
    IGameModeHandler& h = handler();

    // Both start on the same side, so the check of the second group fails if the call leaves them
    // unwritten.
    Group first = Group::Edrevan;
    Group second = Group::Edrevan;
    h.getRandomGroups(first, second);
    EXPECT_EQ(first, draw % 2 == 0 ? Group::Dunvorth : Group::Edrevan);
    EXPECT_EQ(second, otherGroup(first));

    EXPECT_EQ(h.getRandomHero(), candidate);
    EXPECT_EQ(h.getRandomHero(), candidate) << "the same second";
    // The clock stands still, so drawing again would give the candidate for ever; the exception
    // has to be met some other way.
    EXPECT_NE(h.getRandomHeroExcept(&candidate), candidate);

    // Every attempt within the second meets the same candidate.
    EXPECT_EQ(h.getRandomHeroExceptAll({"Ezmo", candidate}, "Tazmel"), "Tazmel");
    // With nothing excluded the first attempt succeeds and the fallback name stays unused.
    EXPECT_EQ(h.getRandomHeroExceptAll({}, "Tazmel"), candidate);

    picks = {};
    h.setSelectLayer(selection());
    EXPECT_EQ(h.getSelectedOrRandomHero(), candidate);
    // The pick changes after the layer was handed over, so the handler must read it at the call
    // and not when the layer is set.
    picks.player = "Wexamond";
    EXPECT_EQ(h.getSelectedOrRandomHero(), "Wexamond");
}

} // namespace
} // namespace modes_test
