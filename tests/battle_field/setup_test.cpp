// Building a battle from the mode's list on the hand-made map, and what runs once it is built.
#include "BattleFixture.h"

#include "battle/FlogTables.h"

#include "scene/LayerColor.h"

#include <set>

using battle_test::BattleTest;
using battle_test::kFighter;
using battle_test::kStartTimeOfDay;

namespace {

// The spawn objects of the hand-made map: three on the left end, three on the right.
const engine::Vec2 kSpawnObjects[] = {{400, 40}, {400, 80}, {400, 120}, {2670, 40}, {2670, 80}, {2670, 120}};

// Returns the fighters in the order they were placed. In the custom layouts this differs from the
// order of the mode's list, so tests there tell the entries apart by their character id.
std::vector<Hero*> placed(const GameLayer& layer) { return liveUnits(layer.heroes); }

} // namespace

TEST_F(BattleTest, PlainLayoutGivesEachSideItsOwnEndOfTheMap)
{
    struct Case
    {
        Group playerSide;
        // For each entry of the hero list, the index of its spawn object. The player's side is
        // listed first, so for a Dunvorth player entry 0 stands on object 3, at the right end.
        int firstObjects[6];
    };
    const Case cases[] = {
        {Group::Edrevan, {0, 1, 2, 3, 4, 5}},
        {Group::Dunvorth, {3, 4, 5, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.playerSide));
        engine::Director::shared().reset();
        listThreeASide(c.playerSide);
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        const std::vector<Hero*> fighters = placed(*layer);
        ASSERT_EQ(fighters.size(), 6u);
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            const engine::Vec2 expected = kSpawnObjects[c.firstObjects[i]];
            EXPECT_EQ(fighters[i]->getPosition(), expected) << "entry " << i;
            EXPECT_EQ(fighters[i]->getSpawnPoint(), expected);
            EXPECT_EQ(fighters[i]->getCharId(), static_cast<int>(i) + 1);
            // The draw order is the negated y: a fighter at y 40 gets -40 and is drawn over one at
            // y 80.
            EXPECT_EQ(fighters[i]->getZOrder(), -static_cast<int>(expected.y));
            // The right side faces left.
            EXPECT_EQ(fighters[i]->charFlip, fighters[i]->isDunvorthGroup());
            EXPECT_EQ(fighters[i]->isFlipX(), fighters[i]->isDunvorthGroup());
            EXPECT_EQ(fighters[i]->getWalkSpeed(), 0) << "walk speed waits for the battle start";
        }
        EXPECT_EQ(layer->getPlayer(), fighters[0]);
        // The counter is not cleared between the passes, so it reads 6 after the first battle and
        // 12 after the second.
        EXPECT_EQ(mode.characterInits, 6 * (c.playerSide == Group::Edrevan ? 1 : 2));
        // The battle placed a copy: the mode's list keeps its unplaced entries.
        for (const HeroData& entry : mode.getHerosArray())
            EXPECT_EQ(entry.spawnPoint, engine::Vec2());
    }
}

// The custom layouts: the fixed points first, in the layout's order, then the others from the map as n = 0, 1 ...
// Each case lists the hero list as (entry, where): where is a spawn object, or -1 / -2 for the left / right point.
TEST_F(BattleTest, CustomLayoutsStandTheirEntriesOnTheFixedPointsFirst)
{
    // Negative markers cannot collide with the spawn object indices, which run from 0 to 5.
    constexpr int L = -1, R = -2;
    struct Case
    {
        const char* what;
        int perSide;
        bool four, five, extra;
        std::vector<std::pair<int, int>> placed;
    };
    // In the first case entries 0 to 3 are the left side and 4 to 7 the right. Entries 0 and 4
    // take the fixed points, then 1, 2, 3 get objects 0, 1, 2 and 5, 6, 7 get objects 3, 4, 5. The
    // pairs stand in the order of placement, which is checked as well.
    const Case cases[] = {
        {"four a side", 4, true, false, false, {{0, L}, {4, R}, {1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}}},
        {"four a side and the extra fighter",
         4,
         true,
         false,
         true,
         {{0, L}, {4, R}, {8, R}, {1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}}},
        // Three of the player's side share its point; entries 6 and 9 share the last object.
        {"five a side",
         5,
         false,
         true,
         false,
         {{0, L}, {1, L}, {4, L}, {5, R}, {2, 0}, {3, 1}, {6, 5}, {7, 3}, {8, 4}, {9, 5}}},
        {"five a side and the extra fighter",
         5,
         false,
         true,
         true,
         {{0, L}, {1, L}, {4, L}, {5, R}, {10, R}, {2, 0}, {3, 1}, {6, 5}, {7, 3}, {8, 4}, {9, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::shared().reset();
        mode.clearHeroArray();
        mode.addHero(kFighter, Role::Player, Group::Edrevan);
        // The player already counts as one of the side, hence one computer fighter fewer here:
        // four a side gives 1 + 3 on the left and 4 on the right.
        mode.addHeros(static_cast<unsigned>(c.perSide) - 1, kFighter, Role::Com, Group::Edrevan);
        mode.addHeros(static_cast<unsigned>(c.perSide), kFighter, Role::Com, Group::Dunvorth);
        // The extra fighter is added last, so it becomes entry 8 with four a side and entry 10
        // with five.
        if (c.extra)
            mode.addDunvorthHero(kFighter);
        // Starting from fresh flags keeps the layout of the previous case from remaining switched
        // on beside the new one.
        mode.flags() = GameData{};
        mode.flags().fourASide = c.four;
        mode.flags().fiveASide = c.five;
        mode.flags().extraFighter = c.extra;
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        const std::vector<Hero*> fighters = placed(*layer);
        ASSERT_EQ(fighters.size(), c.placed.size());
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            const auto [entry, where] = c.placed[i];
            const engine::Vec2 expected = where == L   ? GameLayer::kLeftCustomSpawn
                                          : where == R ? GameLayer::kRightCustomSpawn
                                                       : kSpawnObjects[where];
            // Ids follow the hero list, not the placement: in the first case the second fighter
            // placed is entry 4 and carries id 5.
            EXPECT_EQ(fighters[i]->getCharId(), entry + 1) << i;
            EXPECT_EQ(fighters[i]->getPosition(), expected) << "entry " << entry;
            EXPECT_EQ(fighters[i]->getSpawnPoint(), expected) << "entry " << entry;
        }
    }
}

// Each kind of bad map must give its own message, place nobody and, once the battle is abandoned,
// hand the player's settings back to the mode.
TEST_F(BattleTest, AMissingOrThinMapReturnsToTheMenusAndLeavesTheModeAsItWas)
{
    struct Case
    {
        // Null stands for no maps at all: the search path then points at an empty folder.
        const char* folder;
        const char* message;
    };
    const std::string empty = std::filesystem::temp_directory_path() / "battle_field_no_maps";
    std::filesystem::create_directories(empty);
    const Case cases[] = {
        {"fewspawns", "[Error] Bad map: Map 1 has 4 spawn objects in \"object\"; 6 are needed"},
        {"garbled", "[Error] Bad map: Maps/1.tmx could not be read"},
        {nullptr, "[Error] Not found any map: Not found any map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        mode.gameOvers = 0;
        if (c.folder)
            useAssets(c.folder);
        else
            engine::FileUtils::shared().setSearchPaths({empty});
        listThreeASide(Group::Edrevan);
        // The script keeps its state from one case to the next, so its counter is reset along with
        // the fixture's messages and game overs.
        ASSERT_TRUE(engine::ScriptEngine::shared().runString("scriptGameOvers = 0"));
        // The mode forced its level when it was chosen; the player's own is to come back.
        Cheats = 3;
        // The player's level, 3, is stored before the forced one overwrites it. This is the value
        // that abandonBattle has to bring back below.
        mode.setOldCheats(Cheats);
        Cheats = kForcedCheats;

        // The layer is created directly, because building the battle is expected to fail here.
        // initHeros only reports the failure; going back to the menus is left to the separate
        // abandonBattle call.
        GameLayer* layer = GameLayer::create();
        EXPECT_FALSE(layer->initHeros());
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        if (!c.folder) {
            EXPECT_TRUE(loggedLine("Maps/1.tmx: missing: a battle needs at least this map")) << "the file is not named";
        }
        EXPECT_TRUE(layer->heroes.empty());
        EXPECT_EQ(layer->currentMap, nullptr);
        layer->abandonBattle();
        EXPECT_EQ(mode.gameOvers, 1);
        EXPECT_EQ(Cheats, 3);
        // Abandoning also empties the hero list, so the next battle does not start with the
        // entries of this one.
        EXPECT_TRUE(mode.getHerosArray().empty());
        EXPECT_TRUE(engine::ScriptEngine::shared().runString("assert(scriptGameOvers == 1)"));
    }
    std::filesystem::remove_all(empty);
}

// Maps are counted up to the first missing number: with 1 to 4 and 6 there are four, 6 is never drawn, and the
// missing 5 is named.
TEST_F(BattleTest, MapsAreCountedUpToTheFirstGap)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "battle_field_gap_maps";
    fs::create_directories(root / "Maps");
    const fs::path map = fs::path(TAZMEL_TEST_DATA) / "battle_field/assets/Maps/1.tmx";
    // The same map is copied under every number, since only the numbering matters. Overwriting
    // lets the test run again over files left by an interrupted run.
    for (int number : {1, 2, 3, 4, 6})
        fs::copy_file(map, root / "Maps" / (std::to_string(number) + ".tmx"), fs::copy_options::overwrite_existing);
    engine::FileUtils::shared().setSearchPaths({root.string()});
    const engine::Ptr<GameLayer> layer = GameLayer::create();
    EXPECT_EQ(layer->getMapCount(), 4);
    EXPECT_TRUE(loggedLine("===== Found 4 maps ====="));
    EXPECT_TRUE(loggedLine("Maps/5.tmx: missing: the maps numbered after it are not played")) << "the gap is not named";
    std::set<int> drawn;
    // The draw depends on the clock's second, so a new layer in each of 40 simulated seconds gives
    // varied draws that still come out the same on every run.
    for (int second = 0; second < 40; ++second) {
        engine::clock::useSimulated(kStartTimeOfDay + second);
        const engine::Ptr<GameLayer> battle = GameLayer::create();
        ASSERT_TRUE(battle->initTileMap());
        drawn.insert(battle->getMapNumber());
    }
    // Equality checks both directions: each of the four maps came up at least once, and neither 5
    // nor 6 ever did.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
    fs::remove_all(root);
}

TEST_F(BattleTest, TheBattleStartsOnItsTimelineAndTheClockTurnsTheMinute)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    // Opening at 0.5 s, start 0.75 s later.
    play(1.2);
    EXPECT_EQ(mode.gameStarts, 0);
    EXPECT_TRUE(layer->leftFlogs.empty());
    // Together with the 1.2 s before, this reaches 1.3 s, just past the start at 1.25 s. The two
    // checks therefore pin the start to within a tenth of a second.
    play(0.1);
    EXPECT_EQ(mode.gameStarts, 1);
    EXPECT_EQ(layer->leftFlogs.size(), 6u);
    EXPECT_EQ(layer->rightFlogs.size(), 6u);
    for (Hero* fighter : liveUnits(layer->heroes))
        EXPECT_EQ(fighter->getWalkSpeed(), fighter->originalWalkSpeed);
    EXPECT_TRUE(layer->towers.empty());
    play(2.0);
    EXPECT_EQ(layer->towers.size(), 6u);
    // The clock counts from the battle start, not from the opening: 3.3 s played less 1.25 s
    // leaves two full seconds.
    EXPECT_EQ(layer->getTotalTime(), 2u);

    // The clock is set to the last second of a minute by hand, so that one tick shows the carry:
    // 59 becomes 0 and the minute goes from 0 to 1.
    layer->second = 59;
    layer->minute = 0;
    layer->updateGameTime(1);
    EXPECT_EQ(layer->minute, 1u);
    EXPECT_EQ(layer->second, 0);
}

TEST_F(BattleTest, CreepWavesStandOnTheirLanesAndComeEveryInterval)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(1.3);
    const std::vector<Flog*> left = liveUnits(layer->leftFlogs);
    const std::vector<Flog*> right = liveUnits(layer->rightFlogs);
    ASSERT_EQ(left.size(), 6u);
    ASSERT_EQ(right.size(), 6u);
    // Two groups of three lanes, about 21.33 apart within a group and with a gap of about 85.33
    // between the groups. The creeps must also stand in the list in this order, from the top lane
    // down.
    const double lanes[] = {176, 154.666667, 133.333333, 48, 26.666667, 5.333333};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(left[i]->laneY, lanes[i], 1e-4);
        EXPECT_EQ(left[i]->getName(), "GrubmelFlog");
        EXPECT_EQ(right[i]->getName(), "FemaleDruloFlog");
        EXPECT_TRUE(left[i]->isEdrevanGroup());
        EXPECT_TRUE(right[i]->isDunvorthGroup());
    }
    // Three frames after the wave, before the first AI tick has walked them far.
    EXPECT_NEAR(left[0]->getPositionX(), kLeftCreepEntryX, 1);
    EXPECT_NEAR(right[5]->getPositionX(), kRightCreepEntryX, 1);
    // One interval after the first wave the next must have come. Seven is more than a single wave
    // holds, so the first one alone cannot satisfy the check.
    play(IGameModeHandler::kCreepInterval);
    // The second wave comes whatever became of the first.
    EXPECT_GE(layer->leftFlogs.size(), 7u);
}

TEST_F(BattleTest, TheCameraFollowsThePlayerWithinTheMap)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    CharacterBase* player = layer->getPlayer();
    ASSERT_NE(player, nullptr);
    // The map is 3072 points wide; the window 570.
    struct Case
    {
        float playerX;
        float layerX;
    };
    // The layer sits at 285 less the followed x, where 285 is half the window and x is held
    // between 285 and 3072 - 285 = 2787. So 100 gives 0, 1000.7 is cut to 1000 and gives -715, and
    // 3000 gives -2502.
    const Case cases[] = {{100, 0}, {285, 0}, {1000.7f, 285 - 1000}, {3000, 285 - 2787}};
    for (const Case& c : cases) {
        player->setPositionX(c.playerX);
        // The camera update is called by hand with no time played, so nothing can move the player
        // between setting the position and reading the layer's.
        layer->updateViewPoint(0);
        EXPECT_EQ(layer->getPosition(), engine::Vec2(c.layerX, 0)) << c.playerX;
    }
    // A controlled fighter takes the camera from the player.
    CharacterBase* other = placed(*layer)[4];
    other->setPositionX(2000);
    layer->controlledFighter = other;
    layer->updateViewPoint(0);
    EXPECT_EQ(layer->getPositionX(), 285 - 2000);
}

TEST_F(BattleTest, TheMusicRotatesThroughTheFoldedMapsThreeTracks)
{
    engine::UserDefaults::shared().setBoolForKey("isBGM", true);
    struct Case
    {
        int map;
        int firstVariant;
        std::vector<std::string> lines;
    };
    // Each call starts one track and moves the variant on, going from 2 back to 0. For map 8,
    // starting at variant 2, that gives Battle7, then Battle8 at variant 0 and Battle9 at variant
    // 1. The BGM label follows the variant: BGM1, BGM3 and BGM4 for 0, 1 and 2.
    const Case cases[] = {
        {8, 2, {"BGM4:  Audio/Music/Battle7.ogg", "BGM1:  Audio/Music/Battle8.ogg", "BGM3:  Audio/Music/Battle9.ogg"}},
        {20,
         0,
         {"BGM1:  Audio/Music/Battle14.ogg", "BGM3:  Audio/Music/Battle15.ogg", "BGM4:  Audio/Music/Battle13.ogg"}},
        {1, 1, {"BGM3:  Audio/Music/Battle3.ogg"}},
    };
    for (const Case& c : cases) {
        GameLayer* layer = GameLayer::create();
        layer->mapNumber = c.map;
        layer->musicVariant = c.firstVariant;
        logLines.clear();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            layer->checkBackgroundMusic(0);
        EXPECT_EQ(musicLines(), c.lines) << "map " << c.map;
        // Folding a high map number onto the available tracks must not alter the stored number,
        // which still names the map being played.
        EXPECT_EQ(layer->mapNumber, c.map);
    }
    // Outside the reward variant one track serves every map; with the music off none starts.
    GameLayer* plain = GameLayer::create();
    plain->modeFlags.rewardVariant = false;
    logLines.clear();
    plain->checkBackgroundMusic(0);
    EXPECT_EQ(musicLines(), std::vector<std::string>{"BGM2:  Audio/Music/Battle1.ogg"});
    // The stored setting is read on each call, so switching it off is enough to silence the same
    // layer.
    engine::UserDefaults::shared().setBoolForKey("isBGM", false);
    logLines.clear();
    plain->checkBackgroundMusic(0);
    EXPECT_TRUE(musicLines().empty());
}

TEST_F(BattleTest, HudCallsRunOnceInOrderAndLateOnesNever)
{
    const engine::Ptr<GameLayer> layer = GameLayer::create();
    std::vector<int> ran;
    layer->onHUDInitialized([&] { ran.push_back(1); });
    layer->onHUDInitialized([&] { ran.push_back(2); });
    EXPECT_FALSE(layer->isHUDInit());
    EXPECT_TRUE(ran.empty());
    // Runs the waiting calls in the order they were added, empties the queue and marks the HUD as
    // ready. Whatever is added after this has missed its run.
    layer->invokeAllCallbacks();
    layer->onHUDInitialized([&] { ran.push_back(3); });
    EXPECT_TRUE(layer->isHUDInit());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // A late call waits in the queue; nothing runs it.
    play(1);
    // One entry is left, the late one: the two that ran are gone from the queue and cannot run a
    // second time.
    EXPECT_EQ(layer->hudCallbacks.size(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(BattleTest, ALayerGoingAwayClearsTheGlobalOnlyWhenItIsTheOne)
{
    engine::Ptr<GameLayer> first = GameLayer::create();
    EXPECT_EQ(getGameLayer(), first.get());
    // Creating a layer makes it the global one at once, even while an older layer still exists.
    engine::Ptr<GameLayer> second = GameLayer::create();
    EXPECT_EQ(getGameLayer(), second.get());
    // The older layer goes last in importance but first in time: if it cleared the global without
    // checking that it was the current one, the second layer would be lost here. The logic step
    // lets its release complete before the check.
    first = nullptr;
    engine::Director::shared().stepLogic();
    EXPECT_EQ(getGameLayer(), second.get());
    second = nullptr;
    engine::Director::shared().stepLogic();
    EXPECT_EQ(getGameLayer(), nullptr);
}

TEST_F(BattleTest, TheCutInFreezesTheBattleAroundItsUserOnce)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    // After the start, so that the player could walk.
    play(1.3);
    // Index 3 is the first fighter of the right side, standing at x 2670, far enough from the
    // player for the camera move to show.
    CharacterBase* user = placed(*layer)[3];
    user->setPositionY(80.7f);
    layer->setOugis(user);
    EXPECT_EQ(layer->ougisUser.get(), user);
    EXPECT_EQ(user->getZOrder(), GameLayer::kOugisUserZ);
    ASSERT_NE(layer->ougisDimLayer.get(), nullptr);
    EXPECT_EQ(layer->ougisDimLayer->getZOrder(), GameLayer::kDimLayerZ);
    // The dim layer is a child of the battle layer, so it is shifted by the opposite of the
    // layer's own offset to stay over the window.
    EXPECT_EQ(layer->ougisDimLayer->getPositionX(), -layer->getPositionX());
    // The camera went to the user; the joystick is ignored meanwhile.
    EXPECT_EQ(layer->getPositionX(), 285 - 2670);
    const engine::Vec2 before = layer->getPlayer()->getPosition();
    // The battle has started and the player could walk, so an unchanged position after half a
    // second shows that the input was dropped.
    layer->JoyStickUpdate({1, 0});
    play(0.5);
    EXPECT_EQ(layer->getPlayer()->getPosition(), before);
    // A second cut-in while one shows does nothing.
    layer->setOugis(placed(*layer)[0]);
    EXPECT_EQ(layer->ougisUser.get(), user);
    // The battle scene coming back while the cut-in shows leaves a walking player walking.
    layer->getPlayer()->walk({1, 0});
    // Pause and return are run through in full here. Without a cut-in, coming back from the pause
    // leaves a walking player idle; during one, that reset must not happen.
    layer->onPause();
    step(1);
    layer->setPaused(false);
    engine::Director::shared().popScene();
    step(1);
    EXPECT_EQ(layer->getPlayer()->getState(), State::Walk);

    layer->removeOugis();
    EXPECT_EQ(layer->ougisUser.get(), nullptr);
    EXPECT_EQ(layer->ougisDimLayer.get(), nullptr);
    // The user's draw order goes back to the one its height gives: y 80.7 is cut to 80 and
    // negated.
    EXPECT_EQ(user->getZOrder(), -80);
}
