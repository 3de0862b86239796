// The three ways a battle ends, each ending once, and leaving the battle with nothing of it left alive.
#include "BattleFixture.h"

#include "battle/Guardian.h"
#include "fighter/HPBar.h"
#include "hud/GearLayer.h"

#include <fstream>
#include <iterator>

using battle_test::BattleTest;
using battle_test::kFighter;

namespace {

// Every tower of the side falls, through its own end of death.
void destroyTowers(GameLayer& layer, Group side)
{
    // The loop walks the vector that liveUnits returns, not the layer's own list, because each
    // dealloc takes its tower out of layer.towers. A side with no towers left is simply a no-op.
    for (Tower* tower : liveUnits(layer.towers))
        if (tower->getGroup() == side)
            tower->dealloc();
}

} // namespace

TEST_F(BattleTest, TowersSetTheirSidesAndTheLayoutsHP)
{
    // Both layouts run in one test, so the reset drops the previous battle before the next is
    // built. The layout flag has to be set before buildBattle, since the towers take their HP from
    // it.
    for (bool bigLayout : {false, true}) {
        engine::Director::shared().reset();
        listThreeASide(Group::Edrevan);
        mode.flags().fiveASide = bigLayout;
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        play(GameLayer::kTowerDelay);
        const std::vector<Tower*> towers = liveUnits(layer->towers);
        ASSERT_EQ(towers.size(), 6u);
        // Only the second tower of each side, at index 1 and 4, changes its HP with the layout.
        // The 40000 and 30000 towers are the same in both passes.
        const unsigned layoutHP = bigLayout ? Tower::kBigLayoutTowerHP : Tower::kLayoutTowerHP;
        const unsigned hp[] = {40000, layoutHP, 30000, 40000, layoutHP, 30000};
        // The order of the list is part of the check: indices 0 to 2 are Edrevan's and 3 to 5
        // Dunvorth's, with ids running on across the sides. Index 3, for example, is tower 4 and
        // the first on the right.
        for (std::size_t i = 0; i < towers.size(); ++i) {
            EXPECT_EQ(towers[i]->getMaxHP(), hp[i]) << i;
            EXPECT_EQ(towers[i]->getHP(), hp[i]) << i;
            EXPECT_EQ(towers[i]->getCharId(), static_cast<int>(i) + 1);
            EXPECT_EQ(towers[i]->isEdrevanGroup(), i < 3);
            EXPECT_TRUE(towers[i]->charFlip);
            EXPECT_EQ(towers[i]->getCoin(), Tower::kCoins);
        }
        // (x + width / 2, y + height / 2) of the map object.
        EXPECT_EQ(towers[0]->getPosition(), engine::Vec2(232, 96));
        // The draw order is the negated y, so y 96 gives -96 and a unit with a smaller y gets a
        // higher order.
        EXPECT_EQ(towers[0]->getZOrder(), -96);
    }
}

// Edrevan's three towers fall one at a time. The first two falls must only shift the balance
// between the sides, and the third must end the battle.
TEST_F(BattleTest, FallenTowersStrengthenTheOtherSideUntilOneSideHasNone)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(GameLayer::kTowerDelay);
    ASSERT_EQ(layer->towers.size(), 6u);
    // With three fighters a side, index 0 is the player, 1 the first computer fighter beside the
    // player and 3 the first fighter of the other side.
    Hero* leftCom = liveUnits(layer->heroes)[1];
    Hero* rightCom = liveUnits(layer->heroes)[3];

    // The state expected after one more left tower has fallen. The values are running totals, not
    // changes: the second row's 100 and -2 include what the first fall brought.
    struct Step
    {
        const char* rightCreeps;
        int leftBonus;
        int leftTowerDiff;
        bool leftDefends;
    };
    const Step steps[] = {
        {"DruloFlog", 50, -1, false},
        {"GrelmundFlog", 100, -2, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rightCreeps);
        // The break limits each step to one tower. The list is fetched again in every step, so the
        // tower that fell in the step before is no longer in it.
        for (Tower* tower : liveUnits(layer->towers))
            if (tower->isEdrevanGroup()) {
                tower->dealloc();
                break;
            }
        EXPECT_EQ(layer->rightFlogKind, s.rightCreeps);
        EXPECT_EQ(layer->leftExpBonus, s.leftBonus);
        EXPECT_EQ(layer->rightExpBonus, GameLayer::kStartExpBonus);
        EXPECT_EQ(leftCom->towerDiff, s.leftTowerDiff);
        // The difference is mirrored: two lost left towers read -2 for the left fighter and +2 for
        // the right one.
        EXPECT_EQ(rightCom->towerDiff, -s.leftTowerDiff);
        EXPECT_EQ(leftCom->isDefending, s.leftDefends);
        // Two falls out of three must not report a result, as one left tower still stands.
        EXPECT_TRUE(results.empty());
    }
    // A creep that targeted the fallen tower lets go of it.
    Flog* creep = liveUnits(layer->rightFlogs).front();
    Tower* last = nullptr;
    // The loop keeps the last match, but after two steps there is just one Edrevan tower to find.
    // The creep's target is then set by hand, so that its release does not depend on the creep
    // having picked that tower itself.
    for (Tower* tower : liveUnits(layer->towers))
        if (tower->isEdrevanGroup())
            last = tower;
    ASSERT_NE(last, nullptr);
    creep->mainTarget = last;
    last->dealloc();
    EXPECT_EQ(creep->mainTarget.get(), nullptr);
    // Comparing the whole vector checks two things at once: the player's side lost, and the result
    // was reported a single time.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(mode.gameOvers, 1);
}

TEST_F(BattleTest, TheLastEnemyTowerWinsForTheSideThatStillHasOne)
{
    // Dunvorth's towers fall in both passes, so only the player's side decides the outcome: a win
    // when the player is Edrevan, a loss when Dunvorth. The results are cleared by hand because
    // the fixture keeps them across both battles.
    for (Group playerSide : {Group::Edrevan, Group::Dunvorth}) {
        engine::Director::shared().reset();
        results.clear();
        listThreeASide(playerSide);
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        play(GameLayer::kTowerDelay);
        destroyTowers(*layer, Group::Dunvorth);
        EXPECT_EQ(results, std::vector<bool>{playerSide == Group::Edrevan});
    }
}

TEST_F(BattleTest, TwoEndingsInOneFrameEndTheBattleOnce)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(GameLayer::kTowerDelay);
    // The count is taken before any ending, so that the check at the end measures only what the
    // endings added.
    const std::size_t scenes = engine::Director::shared().getSceneCount();
    destroyTowers(*layer, Group::Dunvorth);
    // No frame is stepped between the three endings. The first one, a win, must stand, although a
    // direct loss and the fall of the player's own towers follow at once.
    layer->onGameOver(false);
    destroyTowers(*layer, Group::Edrevan);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(mode.gameOvers, 1);
    step(1);
    // One more scene than before means a single result screen. An ending that was handled twice
    // would show as two more.
    EXPECT_EQ(engine::Director::shared().getSceneCount(), scenes + 1);
}

// Follows one battle through its scenes: pause over battle, result over battle, then the menus.
// The flags set on the layer before each pop tell it what to do when its scene comes back.
TEST_F(BattleTest, SurrenderEndsAsALossAndClosingTheResultLeavesTheBattle)
{
    listThreeASide(Group::Edrevan);
    // A counted pointer is held here, unlike in most of these tests, because the layer is still
    // read after its scene has been popped and replaced. A plain pointer could dangle by then.
    const engine::Ptr<GameLayer> layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(2);
    // A walking player is idle after the pause; a second pause does nothing.
    layer->JoyStickUpdate({1, 0});
    layer->onPause();
    layer->onPause();
    step(1);
    // One pause was reported and two scenes exist, battle and pause. If the second onPause had
    // counted, both numbers would be one higher.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(engine::Director::shared().getSceneCount(), 2u);
    // Under the pause screen the battle stands still: no clock, no walking.
    const unsigned seconds = layer->getTotalTime();
    const engine::Vec2 at = layer->getPlayer()->getPosition();
    // Three seconds are long enough for a running clock to move on and for a walking player to
    // change place, so equal values before and after show a real standstill.
    play(3);
    EXPECT_EQ(layer->getTotalTime(), seconds);
    EXPECT_EQ(layer->getPlayer()->getPosition(), at);

    // The pause screen's surrender: the flag, then its scene goes.
    layer->setGameOverPending(true);
    // The pause flag is cleared before the pop, so the battle scene already finds itself unpaused
    // when it returns. The loss is checked only after the following step.
    layer->setPaused(false);
    engine::Director::shared().popScene();
    step(1);
    EXPECT_EQ(layer->getPlayer()->getState(), State::Idle);
    EXPECT_EQ(results, std::vector<bool>{false});
    // Two again, but now battle and result: the pause scene has gone and the result has taken its
    // place.
    EXPECT_EQ(engine::Director::shared().getSceneCount(), 2u);

    // The result screen's close.
    layer->setLeaving(true);
    engine::Director::shared().popScene();
    step(1);
    // The counter lives in the script, so the check runs there too. A failing assert makes
    // runString return false, which fails the expectation.
    EXPECT_TRUE(engine::ScriptEngine::shared().runString("assert(scriptGameOvers == 1)"));
    // Six is the number of listed fighters, three a side.
    EXPECT_EQ(unloaded, 6u);
    EXPECT_TRUE(layer->heroes.empty());
    EXPECT_TRUE(layer->towers.empty());
    EXPECT_TRUE(layer->leftFlogs.empty());
    EXPECT_TRUE(layer->rightFlogs.empty());
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(), 0u);
    // The script's menus replace the battle; the layer's exit clears the flag.
    engine::Director::shared().replaceScene(engine::create<engine::Scene>());
    // The scene change needs a step before the layer has made its exit, which is where the flag is
    // cleared.
    step(1);
    EXPECT_FALSE(layer->isLeaving());
}

TEST_F(BattleTest, AGameOverUnderThePauseScreenPopsItFirst)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(1.5);
    layer->onPause();
    step(1);
    ASSERT_EQ(engine::Director::shared().getSceneCount(), 2u);
    // The ending comes while the pause scene is still on top, with no resume before it. The scene
    // count is two both before and after, so isPaused is what tells the two situations apart.
    layer->onGameOver(true);
    step(1);
    EXPECT_FALSE(layer->isPaused());
    // Battle and result: the pause scene is gone.
    EXPECT_EQ(engine::Director::shared().getSceneCount(), 2u);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(BattleTest, NothingOfTheBattleOutlivesIt)
{
    listThreeASide(Group::Edrevan);
    {
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        // One second past the tower delay, so that fighters, creeps and towers all exist when the
        // battle is torn down.
        play(GameLayer::kTowerDelay + 1);
        // Units that target each other are still freed.
        std::vector<Hero*> fighters = liveUnits(layer->heroes);
        // The pairs point at each other across the sides. If a target kept its unit alive, each
        // pair would form a cycle that nothing could release, and the object count at the end
        // would stay above the baseline.
        fighters[0]->mainTarget = fighters[3];
        fighters[3]->mainTarget = fighters[0];
        liveUnits(layer->leftFlogs)[0]->mainTarget = liveUnits(layer->rightFlogs)[0];
        liveUnits(layer->rightFlogs)[0]->mainTarget = liveUnits(layer->leftFlogs)[0];
        destroyTowers(*layer, Group::Edrevan);
        // Leaving is flagged before the pop, in the same order as in the surrender test, so that
        // the returning battle scene takes itself down instead of carrying on.
        layer->setLeaving(true);
        engine::Director::shared().popScene();
        step(2);
    }
    // The reset drops the scenes that are left. It comes after the inner block, so no pointer into
    // the battle can be used by mistake once its objects are gone.
    engine::Director::shared().reset();
    EXPECT_EQ(getGameLayer(), nullptr);
    EXPECT_EQ(objectsAboveBaseline(), 0u);
}

TEST_F(BattleTest, GuardiansArriveBesideTheirBaseAtLevelSix)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    // The order of the two calls fixes the indices below: the left guardian becomes fighter 6 and
    // the right one fighter 7, behind the six listed fighters. Their ids, 7 and 8, continue the
    // numbering.
    layer->initGard();
    layer->initGard2();
    const std::vector<Hero*> fighters = liveUnits(layer->heroes);
    ASSERT_EQ(fighters.size(), 8u);
    struct Expected
    {
        engine::Vec2 place;
        Group side;
        int charId;
    };
    const Expected expected[] = {{GameLayer::kLeftGuardianSpawn, Group::Edrevan, 7},
                                 {GameLayer::kRightGuardianSpawn, Group::Dunvorth, 8}};
    for (std::size_t i = 0; i < 2; ++i) {
        Hero* guardian = fighters[6 + i];
        EXPECT_NE(dynamic_cast<Guardian*>(guardian), nullptr);
        EXPECT_EQ(guardian->getPosition(), expected[i].place);
        // The place must also be the spawn point, because that is where a reborn guardian returns
        // to.
        EXPECT_EQ(guardian->getSpawnPoint(), expected[i].place);
        EXPECT_EQ(guardian->getGroup(), expected[i].side);
        EXPECT_EQ(guardian->getCharId(), expected[i].charId);
        EXPECT_EQ(guardian->getLV(), static_cast<unsigned>(GameLayer::kGuardianLevel));
        EXPECT_EQ(guardian->getZOrder(), -80);
        // Neither guardian is flipped, not even the right one, whereas listed fighters of the
        // right side do start flipped.
        EXPECT_FALSE(guardian->charFlip);
        EXPECT_TRUE(guardian->isAIDriven);
    }
    // Draws within one second repeat.
    EXPECT_EQ(fighters[6]->getName(), fighters[7]->getName());
    EXPECT_TRUE(layer->leftGuardianSpawned);
    EXPECT_TRUE(layer->rightGuardianSpawned);
    // The name is that of the side opposing the player, and it is worked out on each call:
    // changing playerGroup afterwards changes the answer without building a new battle.
    EXPECT_EQ(layer->getGuardianGroup(), "DunvorthCenter");
    layer->modeFlags.playerGroup = Group::Dunvorth;
    EXPECT_EQ(layer->getGuardianGroup(), "EdrevanCenter");
}

TEST_F(BattleTest, EachSecondFormMakesTheGuardianStrongerForGood)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    layer->initGard();
    // A guardian is appended to the heroes, so right after initGard it is the last one.
    auto* guardian = dynamic_cast<Guardian*>(liveUnits(layer->heroes).back());
    ASSERT_NE(guardian, nullptr);
    const unsigned base = guardian->getNAttackValue();
    guardian->spcAttackType2 = "formStrike";
    // The attack bonus adds up and is never taken back: base plus one bonus after the first entry,
    // base plus two after the second. The reach and attack type checked below are set outright, so
    // entering twice leaves them the same.
    for (unsigned entries = 1; entries <= 2; ++entries) {
        guardian->changeAction();
        EXPECT_EQ(guardian->getNAttackValue(), base + entries * Guardian::kFormAttackBonus);
    }
    EXPECT_EQ(guardian->nAttackRangeX, Guardian::kFormReachX);
    EXPECT_EQ(guardian->nAttackRangeY, Guardian::kFormReachY);
    EXPECT_EQ(guardian->nAttackType, "formStrike");
    EXPECT_TRUE(guardian->isArmored);
    EXPECT_TRUE(guardian->hasGear04);
    ASSERT_NE(guardian->hpBar.get(), nullptr);
    EXPECT_EQ(guardian->hpBar->getPositionY(), Guardian::kFormBarY);
}

TEST_F(BattleTest, TowersKilledThroughTheirBarsFallAndEndTheBattle)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(GameLayer::kTowerDelay);
    CharacterBase* player = layer->getPlayer();
    // Unlike destroyTowers, this goes through the HP, so a tower stays in the list until its death
    // has played out. The attacker is set first, because the HP change is what starts the death.
    for (Tower* tower : liveUnits(layer->towers)) {
        if (tower->isEdrevanGroup())
            continue;
        tower->setLastAttacker(player);
        tower->setHPValue(0, BarRefresh::Yes);
    }
    // The dead action plays out, then each tower's end of death.
    play(2);
    EXPECT_EQ(layer->towers.size(), 3u);
    // Three towers die together here, yet the result and the game over must each appear once.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(mode.gameOvers, 1);
}

TEST_F(BattleTest, AGuardianClosesInOnWhatEntersItsZoneAndOtherwiseGoesHome)
{
    listThreeASide(Group::Edrevan);
    // With the waves off, the only creep that can enter the zone is the one a case puts there.
    mode.setNoCreeps(true);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    layer->initGard();
    auto* guardian = dynamic_cast<Guardian*>(liveUnits(layer->heroes).back());
    ASSERT_NE(guardian, nullptr);
    // Its own AI tick is taken off the schedule, so the guardian decides exactly when the test
    // calls perform, once per case.
    guardian->unschedule(&CharacterBase::setAI);
    const engine::Vec2 post{400, 80};

    // Which way it walks after its tick: +1 right, -1 left, 0 not at all.
    struct Case
    {
        const char* what;
        engine::Vec2 intruder; // offset of an enemy creep; (0, 0) for none
        engine::Vec2 standsAt;
        bool strikes;
        int walks;
    };
    // The first two cases differ only in height: at 20 up the guardian still has to close in, at
    // 16 up it strikes from where it stands. In the last case, 20 points off in both directions
    // still counts as being home.
    const Case cases[] = {
        {"creep 30 across and 20 up", {30, 20}, post, false, +1},
        {"creep 30 across and 16 up", {30, 16}, post, true, 0},
        {"nothing near, far from home", {}, post, false, -1},
        {"nothing near, at home", {}, GameLayer::kLeftGuardianSpawn + engine::Vec2(20, 20), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guardian->idle();
        guardian->setPosition(c.standsAt);
        // A strike is recognised by the current attack type matching the normal one, so a value
        // left from the previous case would pass for a strike.
        guardian->currentAttackType.clear();
        Flog* creep = nullptr;
        if (c.intruder != engine::Vec2()) {
            creep = Flog::create();
            creep->setID("FemaleDruloFlog", Role::Flog, Group::Dunvorth);
            creep->setPosition(c.standsAt + c.intruder);
            layer->addChild(creep);
            // The creep needs both steps: as a child it belongs to the scene, and in rightFlogs it
            // is among the units of its side.
            layer->rightFlogs.emplace_back(creep);
            creep->idle();
        } else {
            // Already on its way, so that standing still is its own choice.
            guardian->walk({1, 0});
        }
        guardian->perform();
        EXPECT_EQ(guardian->currentAttackType == guardian->nAttackType, c.strikes);
        const bool walking = guardian->getState() == State::Walk;
        // Turns state and velocity into the sign used in the table. Velocity counts only while
        // walking, so a leftover speed in another state reads as 0.
        EXPECT_EQ(walking ? (guardian->velocity.x > 0 ? 1 : -1) : 0, c.walks);
        if (creep) {
            // The creep leaves both the list and the scene, and the target is dropped, so the next
            // case starts with nothing near the guardian. The pointer is not used after this.
            removeUnit(layer->rightFlogs, creep);
            creep->removeFromParent();
        }
        guardian->mainTarget = nullptr;
        step(1);
    }
}

TEST_F(BattleTest, TheShopOpensOnceOnlyWhereTheModeAllowsItAndAGameOverClosesIt)
{
    listThreeASide(Group::Edrevan);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    play(1.5);
    engine::Director& director = engine::Director::shared();
    // The flag is changed on the layer's own modeFlags, which is what onGear consults, so the
    // running battle reacts at once.
    layer->modeFlags.gearAllowed = false;
    layer->onGear();
    step(1);
    EXPECT_FALSE(layer->isShopOpen());
    EXPECT_EQ(director.getSceneCount(), 1u);

    layer->modeFlags.gearAllowed = true;
    layer->onGear();
    // Both calls fall into one frame, before the shop scene can be running, and must still give
    // only one shop.
    layer->onGear();
    step(1);
    ASSERT_TRUE(layer->isShopOpen());
    EXPECT_EQ(director.getSceneCount(), 2u);
    // The battle stands still under the shop and runs again once the shop's own close has popped it.
    const unsigned seconds = layer->getTotalTime();
    play(3);
    EXPECT_EQ(layer->getTotalTime(), seconds);
    auto* shop = dynamic_cast<GearLayer*>(director.getRunningScene()->getChildren().front().get());
    ASSERT_NE(shop, nullptr);
    // The shop is closed through its own handler rather than by popping the scene here, because
    // that handler also has to tell the battle that the shop is no longer open.
    shop->onResume(nullptr);
    step(1);
    EXPECT_FALSE(layer->isShopOpen());
    EXPECT_EQ(director.getSceneCount(), 1u);
    play(3);
    // Three seconds of play are asked to show at least two more on the clock, which leaves room
    // for where within a second it stopped.
    EXPECT_GE(layer->getTotalTime(), seconds + 2);

    layer->onGear();
    step(1);
    ASSERT_TRUE(layer->isShopOpen());
    // The shop is still on top when the battle ends. A count of three afterwards would mean that
    // it stayed below the result.
    layer->onGameOver(false);
    step(1);
    EXPECT_FALSE(layer->isShopOpen());
    EXPECT_EQ(director.getSceneCount(), 2u) << "battle and result";
    EXPECT_EQ(results, std::vector<bool>{false});
}

// Map 8 and map 11 have towers of their own; every other map the plain ones. The centre towers read the centre
// files whichever side they stand on.
TEST_F(BattleTest, TowersReadTheDataOfTheirMap)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "battle_field_tower_data";
    fs::create_directories(root / "Unit/Tower");
    const fs::path plain = fs::path(TAZMEL_TEST_DATA) / "battle_field/assets/Unit/Tower/CenterData.xml";
    std::ifstream in(plain);
    // Reads the whole file into one string. The extra parentheses around the first iterator keep
    // the line from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each file its own HP: 1000 × (its number) + 100 for a centre.
    for (const char* suffix : {"", "2", "3"})
        for (bool centre : {true, false}) {
            // An empty suffix starts with the terminating zero and counts as file number 1. So "2"
            // gives 2100 for the centre file and 2000 for the tower file, and each HP names the
            // file it came from.
            const unsigned hp = 1000 * (*suffix ? static_cast<unsigned>(*suffix - '0') : 1) + (centre ? 100 : 0);
            std::string file = text;
            // The template must contain this exact text: if it did not, find would return npos and
            // replace would throw. Only the first match is changed.
            file.replace(file.find(">40000<"), 7, ">" + std::to_string(hp) + "<");
            std::ofstream(root / "Unit/Tower" / (std::string(centre ? "CenterData" : "TowerData") + suffix + ".xml"))
                << file;
        }
    // Only the temporary folder is searched, so a tower asking for a wrong file cannot fall back
    // on the regular assets.
    engine::FileUtils::shared().setSearchPaths({root.string()});
    struct Case
    {
        bool map8, map11;
        const char* name;
        unsigned hp;
    };
    const Case cases[] = {
        {false, false, "EdrevanCenter", 1100}, {false, false, "DunvorthTower1", 1000},
        {true, false, "DunvorthCenter", 2100}, {true, false, "EdrevanTower2", 2000},
        {false, true, "EdrevanCenter", 3100},  {false, true, "DunvorthTower2", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.map8 ? " on map 8" : c.map11 ? " on map 11" : ""));
        const engine::Ptr<Tower> tower = Tower::create();
        // Every case passes Edrevan as the side, even for Dunvorth names, so the data file has to
        // follow from the name and the map flags alone.
        tower->setID(c.name, Role::Tower, Group::Edrevan, c.map8, c.map11);
        EXPECT_EQ(tower->getMaxHP(), c.hp);
        EXPECT_EQ(tower->getHP(), c.hp);
    }
    fs::remove_all(root);
}

// A fallen guardian comes back at its post after its reborn time only while custom selection is on; otherwise it
// stays dead where it fell, and its side never gets another.
TEST_F(BattleTest, AGuardianIsRebornOnlyWithCustomSelection)
{
    // The switch is a global that outlives this test, so its value is kept here and put back at
    // the end.
    const bool saved = enableCustomSelect;
    for (bool custom : {true, false}) {
        SCOPED_TRACE(custom ? "custom selection" : "plain selection");
        engine::Director::shared().reset();
        enableCustomSelect = custom;
        listThreeASide(Group::Edrevan);
        mode.setNoCreeps(true);
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        layer->initGard2();
        auto* guardian = dynamic_cast<Guardian*>(liveUnits(layer->heroes).back());
        ASSERT_NE(guardian, nullptr);
        // Moved 200 points off its post first. Otherwise standing at the post afterwards would not
        // prove that the rebirth brought it back.
        guardian->setPosition(GameLayer::kRightGuardianSpawn - engine::Vec2(200, 0));
        guardian->setLastAttacker(layer->getPlayer());
        guardian->setHPValue(0, BarRefresh::Yes);
        // Two seconds beyond the reborn time leave room for the death itself, and they also make
        // the plain case meaningful: the guardian had its chance to return and did not.
        play(guardian->getRebornTime() + 2);
        // Holds in both passes: a dead guardian stays in the heroes list even when it is not
        // coming back.
        EXPECT_TRUE(containsUnit(layer->heroes, guardian));
        if (custom) {
            EXPECT_NE(guardian->getState(), State::Dead);
            EXPECT_EQ(guardian->getHP(), guardian->getMaxHP());
            EXPECT_EQ(guardian->getPosition(), GameLayer::kRightGuardianSpawn);
        } else {
            EXPECT_EQ(guardian->getState(), State::Dead);
            EXPECT_EQ(guardian->rebornSprite.get(), nullptr) << "no skull, no countdown";
        }
        EXPECT_TRUE(layer->rightGuardianSpawned);
    }
    enableCustomSelect = saved;
}
