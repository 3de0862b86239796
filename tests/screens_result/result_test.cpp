/*
 * Pins down what the result screen works out after a battle and what it writes to the save store.
 * The first tests call the score, rank and record-name functions directly. The others run a short
 * battle through the fixture, end it at a chosen time and read back rows, coins and points. What
 * gets written depends on how the battle ended, the cheat level, the score and whether the store
 * can be read. Tests with several battles reset the director and clear the fighters after each
 * one.
 */
#include "ResultFixture.h"

#include "input/Menu.h"
#include "input/MenuItem.h"
#include "script/ScriptEngine.h"
#include "text/BitmapFontLabel.h"

#include <fstream>

namespace result_test {
namespace {

// Score and rank ------------------------------------------------------------------------------------------------

struct ScoreCase
{
    // Kills and deaths are unsigned, yet their difference can be negative: 2 kills and 6 deaths
    // have to count as -4 and not wrap round to a huge number.
    unsigned seconds, kills, deaths;
    bool reward;
    float expected;
};

TEST(GameOverScore, FormulasSwitchAtTheirLastShortSecond)
{
    // With the reward flag the short formula holds up to and including 900 s, without it up to 600
    // s. One second later the balance is divided by the minutes played and by 3 or 4 instead. The
    // two sides nearly meet: ten kills score about 22.22 at 900 s and 22.20 at 901 s, or 25 at 600
    // s and 24.96 at 601 s.
    const ScoreCase cases[] = {
        // Deaths above kills: a negative balance.
        {300, 2, 6, true, (-4.0f + 30.0f) / 45.0f * 100.0f},
        {900, 10, 0, true, 10.0f / 45.0f * 100.0f},
        {901, 10, 0, true, 10.0f / (901.0f / 60.0f) / 3.0f * 100.0f},
        {600, 10, 0, false, 10.0f / 40.0f * 100.0f},
        {601, 10, 0, false, 10.0f / (601.0f / 60.0f) / 4.0f * 100.0f},
        {1200, 0, 4, false, -4.0f / 20.0f / 4.0f * 100.0f},
    };
    for (const ScoreCase& c : cases)
        EXPECT_NEAR(GameOver::score(c.seconds, c.kills, c.deaths, c.reward), c.expected, 1e-3)
            << c.seconds << " s, " << c.kills << "/" << c.deaths;
    // The first row again as a plain number, (-4 + 30) / 45 × 100, so that the result does not
    // rest only on formulas spelled out in the table.
    EXPECT_NEAR(GameOver::score(300, 2, 6, true), 57.78f, 0.01f);
}

TEST(GameOverScore, RankPictureFirstMatch)
{
    // The flag changes the scale as well as the picture: 140 gives SSSR with it and SSS without,
    // 100 gives SR or S. Just below a bound the lower rank applies, as 139.9 shows, and a negative
    // score still gets C.
    const struct
    {
        float score;
        bool special;
        const char* picture;
    } cases[] = {
        {140, true, "result_SSSR.png"}, {139.9f, true, "result_SSR.png"}, {100, true, "result_SR.png"},
        {99, true, "result_A.png"},     {140, false, "result_SSS.png"},   {120, false, "result_SS.png"},
        {100, false, "result_S.png"},   {80, false, "result_A.png"},      {60, false, "result_B.png"},
        {57.8f, false, "result_C.png"}, {-20, true, "result_C.png"},
    };
    // Both sides are C strings, so the text is compared and not the pointers.
    for (const auto& c : cases)
        EXPECT_STREQ(GameOver::rankPicture(c.score, c.special), c.picture) << c.score << " " << c.special;
}

// Record names --------------------------------------------------------------------------------------------------

TEST_F(ScreenTest, RecordRowsFollowTheTableThenTheFormsOrigin)
{
    // A form leads to the row of the fighter behind it, while a name such as BlackPlomvar is its
    // own row.
    const struct
    {
        const char* name;
        const char* row;
    } cases[] = {
        {"SageTazmel", "Tazmel"}, {"ZelvaneTazmel", "Tazmel"}, {"JoninPalquen", "Palquen"},      {"Tolm2", "Tolm"},
        {"KrendalET", "Krendal"}, {"Liventh", "Dastenor"},     {"BlackPlomvar", "BlackPlomvar"}, {"Tolm", "Tolm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameOver::recordRowFor(c.name).value_or("(none)"), c.row) << c.name;
}

// A save store that cannot be read is not taken for missing rows.
TEST_F(ScreenTest, UnreadableStoreGivesNoRecordRow)
{
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the lookup begins.
    std::ofstream(KTools::databasePath(), std::ios::trunc) << "this is not a database";
    // Tolm2 leads to Tolm in a readable store, so the empty result comes from the failed read and
    // not from the name.
    EXPECT_FALSE(GameOver::recordRowFor("Tolm2").has_value());
}

// The listing and the save store ---------------------------------------------------------------------------------

TEST_F(ScreenTest, WinWritesWinsAndTheBestTimeOnlyWhenFaster)
{
    // Set before startBattle, which copies the flags into the layer.
    mode.flags().rewardVariant = true;
    startBattle();
    // 4 kills in 300 s: (4 + 30) / 45 × 100 ≈ 75.6, one win.
    addFighter("SageTazmel", Role::Player, Group::Edrevan, 4, 0);
    addFighter("Tolm", Role::Com, Group::Dunvorth, 1, 4);
    GameOver* screen = endBattle(true, 300);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isWin());
    EXPECT_EQ(screen->getRecordName(), "Tazmel");
    EXPECT_EQ(cell("Tazmel", "win"), "1");
    EXPECT_EQ(cell("Tazmel", "best"), "300");
    // The form has no row at all, which reads differently from a row with 0 wins.
    EXPECT_EQ(cell("SageTazmel", "win"), "(none)");
    EXPECT_EQ(mode.gameOvers, 2); // the mode's reset, then the screen's own call
    EXPECT_FALSE(battle->isGameOverPending());
    EXPECT_GT(screen->getPoints(), 75.0f);

    // The close button leaves the battle and calls the script's "onGameOver".
    engine::ScriptEngine::shared().runString("leftBattle = 0; function onGameOver() leftBattle = leftBattle + 1 end");
    // Pressed twice before a frame runs; the script's counter must still end at 1.
    screen->onBackToMenu(nullptr);
    screen->onBackToMenu(nullptr);
    play(0.1);
    engine::ScriptEngine::shared().runString("assert(leftBattle == 1)");
    EXPECT_EQ(runningLayer<GameOver>(), nullptr);
}

TEST_F(ScreenTest, BestTimeKeptOnASlowerWinReplacedOnAFaster)
{
    // Stored under Tolm although the fighter below is Tolm2, because the time to beat is that of
    // the record row.
    KTools::saveSQLite("CharRecord", "name", "Tolm", "best", "500", false);
    const struct
    {
        unsigned seconds;
        const char* best;
    } cases[] = {{620, "500"}, {480, "480"}};
    // Both battles use one store, so their order matters: 620 s leaves the 500 standing, then 480
    // s beats it.
    for (const auto& c : cases) {
        mode.flags() = GameData{};
        startBattle();
        addFighter("Tolm2", Role::Player, Group::Edrevan, 3, 0);
        ASSERT_NE(endBattle(true, c.seconds), nullptr);
        EXPECT_EQ(cell("Tolm", "best"), c.best) << c.seconds;
        // The finished battle and its fighters go before the next startBattle, so nothing from
        // this round counts in the next.
        engine::Director::shared().reset();
        fighters.clear();
    }
    // The slower win kept the old time but still counts as a win.
    EXPECT_EQ(cell("Tolm", "win"), "2");
}

TEST_F(ScreenTest, LossPaysKillsAndBonusOntoTheStoredTotal)
{
    KTools::saveToSQLite("GameRecord", "coin", "1234", false);
    startBattle();
    addFighter("Tolm", Role::Player, Group::Dunvorth, 3, 2);
    GameOver* screen = endBattle(false, 200);
    ASSERT_NE(screen, nullptr);
    // 150 for each of the three kills and 100 on top make 1784. The two deaths cost nothing.
    EXPECT_EQ(KTools::findCoinInSQL(), 1234 + 3 * 150 + 100);
    EXPECT_EQ(cell("Tolm", "lose"), "1");
    // The row exists, with no win and an empty best time, since a loss sets no time.
    EXPECT_EQ(cell("Tolm", "win"), "0");
    EXPECT_EQ(cell("Tolm", "best"), "");
}

// A store that cannot be read keeps what it holds: the coins are not wiped and no record is written.
TEST_F(ScreenTest, FailedReadsWriteNothing)
{
    const std::string path = KTools::databasePath();
    std::ofstream(path, std::ios::trunc) << "garbage that is no database";
    startBattle();
    addFighter("Tolm", Role::Player, Group::Edrevan, 3, 0);
    // The result screen must open even though nothing can be saved.
    ASSERT_NE(endBattle(true, 200), nullptr);
    std::ifstream in(path);
    // Takes in the whole file, so even a partial write would show. The extra parentheses around
    // the first iterator keep the line from being read as a function declaration.
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "garbage that is no database");
}

TEST_F(ScreenTest, HighCheatsListOnlyThePlayerAndTouchNoSave)
{
    KTools::saveToSQLite("GameRecord", "coin", "77", false);
    Cheats = 7;
    startBattle();
    addFighter("Tolm", Role::Player, Group::Edrevan, 3, 0);
    addFighter("Ezmo", Role::Com, Group::Edrevan, 9, 0);
    addFighter("Pelk", Role::Com, Group::Dunvorth, 9, 0);
    GameOver* screen = endBattle(true, 200);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(KTools::findCoinInSQL(), 77);
    EXPECT_EQ(cell("Tolm", "win"), "0");
    // The kill counts listed: the player's alone.
    std::vector<std::string> counts;
    // A count label is recognised only by its scale of 0.3, so a change to that scale in the
    // screen's layout breaks this search.
    for (const engine::Ptr<engine::Node>& child : screen->getChildren())
        if (auto* text = dynamic_cast<engine::BitmapFontLabel*>(child.get()); text && child->getScale() == 0.3f)
            counts.push_back(text->getString());
    // One listed fighter gives three numbers. Ezmo or Pelk in the listing would add a 9.
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "0", "0"}));
}

// A surrender turns into a win only after 900 s and with strictly more kills on the player's side.
TEST_F(ScreenTest, SurrenderRule)
{
    // At 9 to 1 the win needs the 901st second. After that, 5 to 5 is not strictly more and 1 to 4
    // is fewer, so both stay lost.
    const struct
    {
        unsigned seconds, ownKills, otherKills;
        bool win;
    } cases[] = {{900, 9, 1, false}, {901, 9, 1, true}, {901, 5, 5, false}, {1500, 1, 4, false}};
    for (const auto& c : cases) {
        startBattle();
        // The player stands on the Dunvorth side here, unlike in most tests, so the rule has to go
        // by the player's group and not by a fixed side.
        addFighter("Tolm", Role::Player, Group::Dunvorth, c.ownKills, 0);
        addFighter("Pelk", Role::Com, Group::Edrevan, c.otherKills, 0);
        // This mark makes the end a surrender and not a plain defeat. It must be gone once the
        // result is up.
        battle->setGameOverPending(true);
        GameOver* screen = endBattle(false, c.seconds);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isWin(), c.win) << c.seconds << " s " << c.ownKills << ":" << c.otherKills;
        EXPECT_FALSE(battle->isGameOverPending());
        engine::Director::shared().reset();
        fighters.clear();
    }
}

// The player steering a captured enemy is scored as its own fighter, and the captured one counts for its side.
TEST_F(ScreenTest, CapturedFighterGoesBackToItsSide)
{
    startBattle();
    Hero* own = addFighter("Tolm2", Role::Player, Group::Edrevan, 0, 0);
    // Pelk stands in the player's group only while controlled; the other side is where he belongs.
    Hero* captured = addFighter("Pelk", Role::Com, Group::Edrevan, 6, 0);
    captured->isControlled = true;
    // addFighter had made Tolm2 the current player, and this hands control to the captured
    // fighter.
    battle->currentPlayer = captured;
    addFighter("Ezmo", Role::Com, Group::Edrevan, 0, 0);
    // At 1000 s a surrender is late enough to be turned round, so the kills alone decide.
    battle->setGameOverPending(true);
    GameOver* screen = endBattle(false, 1000);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(captured->getGroup(), Group::Dunvorth);
    EXPECT_FALSE(captured->isControlled);
    // Its six kills are the other side's: a surrender with 0 against 6 stays lost.
    EXPECT_FALSE(screen->isWin());
    // Tolm2 is scored, and his record row is Tolm.
    EXPECT_EQ(screen->getRecordName(), "Tolm");
    EXPECT_EQ(cell("Tolm", "lose"), "1");
    EXPECT_EQ(cell("Pelk", "lose"), "0");
    (void)own;
}

// Points and the upload button belong to won battles of the reward variant, whatever the cheat level.
TEST_F(ScreenTest, PointsOnlyOnARewardWin)
{
    const struct
    {
        bool win, reward;
        int cheats;
        bool shown;
    } cases[] = {{true, true, 7, true}, {true, false, 0, false}, {false, true, 0, false}};
    for (const auto& c : cases) {
        // Starts each case from default flags, so the reward flag of the case before does not
        // carry over.
        mode.flags() = GameData{};
        mode.flags().rewardVariant = c.reward;
        Cheats = c.cheats;
        startBattle();
        Hero* player = addFighter("Tolm", Role::Player, Group::Edrevan, 4, 0);
        player->flogKillNum = 50;
        GameOver* screen = endBattle(c.win, 300);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getUploadItem() != nullptr, c.shown) << c.win << c.reward;
        if (c.shown) {
            // The 50 set in flogKillNum come out as half a point: (4 + 30) / 45 × 100 ≈ 75.56, so
            // about 76.06 is shown.
            EXPECT_NEAR(screen->getPoints(), GameOver::score(300, 4, 0, true) + 0.5f, 1e-4);
        }
        engine::Director::shared().reset();
        fighters.clear();
    }
}

// Random-pick teammates of a high-scoring win gain wins under their own names.
TEST_F(ScreenTest, RandomPickTeammatesShareAHighWin)
{
    mode.flags().randomPlayer = true;
    startBattle();
    // 20 kills in 120 s, reward variant: (20 + 39) / 45 × 100 ≈ 131: two wins, one for each teammate.
    addFighter("Tolm", Role::Player, Group::Edrevan, 20, 0);
    addFighter("Ezmo", Role::Com, Group::Edrevan, 0, 0);
    addFighter("Pelk", Role::Clone, Group::Edrevan, 0, 0);
    addFighter("Trevik", Role::Com, Group::Dunvorth, 0, 0);
    ASSERT_NE(endBattle(true, 120), nullptr);
    EXPECT_EQ(cell("Tolm", "win"), "2");
    EXPECT_EQ(cell("Ezmo", "win"), "1");
    // Pelk is on the player's side but a clone, and Trevik is an enemy, so neither gets a share.
    EXPECT_EQ(cell("Pelk", "win"), "0");
    EXPECT_EQ(cell("Trevik", "win"), "0");
}

} // namespace
} // namespace result_test
