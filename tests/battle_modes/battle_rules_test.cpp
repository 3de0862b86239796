// The rules of Random Deathmatch and 1 VS 1 in a battle on the small map: the rebirth budget, the end of a side
// out of rebirths and fighters, the replacement of a fallen fighter, and the 1 VS 1 start values.
#include "ModesFixture.h"

#include "battle/ModeRandomDeathmatch.h"
#include "battle/UnitList.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

namespace modes_test {
namespace {

constexpr int kRandomDeathmatch = 1;
constexpr int kOneVsOne = 2;

class RandomDeathmatch : public ModeBattleTest
{
protected:
    void SetUp() override
    {
        ModeBattleTest::SetUp();
        picks.player = "Gromdle";
        chooseAndBuild(kRandomDeathmatch);
        layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->heroes.size(), 6u);
    }

    ModeRandomDeathmatch& rdm() { return static_cast<ModeRandomDeathmatch&>(mode(kRandomDeathmatch)); }

    std::vector<Hero*> side(Group group) const
    {
        std::vector<Hero*> fighters;
        for (Hero* fighter : liveUnits(layer->heroes))
            if (fighter->getGroup() == group)
                fighters.push_back(fighter);
        return fighters;
    }

    // A death and, when the fighter may come back, a rebirth as itself.
    void dieAndComeBack(Hero& fighter)
    {
        rdm().onCharacterDead(&fighter);
        if (!fighter.canReborn)
            return;
        fighter.replaceIndex = -1;
        rdm().onCharacterReborn(&fighter);
    }

    GameLayer* layer = nullptr;

    // Spends the side's rebirths on its first fighter, then lets its three fighters fall for good; the battle
    // must go on until the last of them falls.
    void exhaust(Group loser)
    {
        const std::vector<Hero*> fighters = side(loser);
        ASSERT_EQ(fighters.size(), 3u);
        for (int death = 0; death < ModeRandomDeathmatch::kRebirthBudget; ++death) {
            dieAndComeBack(*fighters[0]);
            ASSERT_TRUE(fighters[0]->canReborn) << "death " << death + 1 << " still had a rebirth";
        }
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            EXPECT_TRUE(results.empty()) << "the side still had fighters in play";
            rdm().onCharacterDead(fighters[i]);
            EXPECT_FALSE(fighters[i]->canReborn) << i;
            EXPECT_EQ(fighters[i]->replaceIndex, -1) << "no name drawn without a rebirth";
        }
    }
};

TEST_F(RandomDeathmatch, AnEnemySideOutOfRebirthsLosesAtItsLastFall)
{
    exhaust(otherGroup(rdm().getPlayerGroup()));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RandomDeathmatch, ThePlayersSideOutOfRebirthsLosesAtItsLastFall)
{
    exhaust(rdm().getPlayerGroup());
    EXPECT_EQ(results, std::vector<bool>{false});
}

// Guardians count like fighters of their side; companions and the like do not count at all; a character
// numbered after the list spends a rebirth but draws no name.
TEST_F(RandomDeathmatch, WhoCountsAndWhoDrawsANewName)
{
    Hero* fighter = side(Group::Edrevan)[1];
    const std::vector<std::string> before = rdm().getNamesInPlay();

    fighter->setRole(Role::Clone);
    rdm().onCharacterDead(fighter);
    EXPECT_EQ(fighter->replaceIndex, -1);
    EXPECT_EQ(rdm().getNamesInPlay(), before);
    fighter->setRole(Role::Com);

    const int number = fighter->getCharId();
    fighter->setCharId(7);
    rdm().onCharacterDead(fighter);
    EXPECT_TRUE(logged("Not found hero " + fighter->name + " from hero vector"));
    EXPECT_EQ(fighter->replaceIndex, -1);
    EXPECT_EQ(rdm().getNamesInPlay(), before);
    fighter->setCharId(number);

    rdm().onCharacterDead(fighter);
    const auto index = static_cast<std::size_t>(number - 1);
    EXPECT_EQ(fighter->replaceIndex, static_cast<int>(index));
    EXPECT_NE(rdm().getNamesInPlay()[index], before[index]);
}

TEST_F(RandomDeathmatch, AFallenFighterComesBackAsAnotherWithItsProgress)
{
    for (bool player : {false, true}) {
        SCOPED_TRACE(player ? "the player's fighter" : "a computer fighter");
        loaded.clear();
        unloaded.clear();
        sheetSteps.clear();
        Hero* old = nullptr;
        for (Hero* fighter : liveUnits(layer->heroes))
            if (fighter->isPlayer() == player)
                old = fighter;
        ASSERT_NE(old, nullptr);
        const std::string oldName = old->name;
        const int number = old->getCharId();
        const engine::Vec2 spawn = old->getSpawnPoint();
        old->setCoin(700);
        old->setKillNum(4);
        old->setEXP(1200);
        old->setLV(3);
        old->deathCount = 2;
        old->flogKillNum = 5;
        old->isDefending = true;
        old->setGearArray({GearType::Gear04, GearType::Gear05, GearType::Gear08});

        rdm().onCharacterDead(old);
        ASSERT_EQ(old->replaceIndex, number - 1);
        const std::string newName = rdm().getNamesInPlay()[static_cast<std::size_t>(number - 1)];
        ASSERT_NE(newName, oldName);
        const engine::Weak<Hero> gone(old);
        old->reborn(0);

        Hero* fresh = nullptr;
        for (Hero* fighter : liveUnits(layer->heroes))
            if (fighter->getCharId() == number)
                fresh = fighter;
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old);
        EXPECT_FALSE(containsUnit(layer->heroes, old));
        EXPECT_EQ(fresh->name, newName);
        EXPECT_EQ(fresh->getGroup(), old->getGroup());
        EXPECT_EQ(fresh->getRole(), old->getRole());
        EXPECT_EQ(fresh->getSpawnPoint(), spawn);
        EXPECT_EQ(fresh->replaceIndex, -1);
        EXPECT_EQ(fresh->getCoin(), 700u);
        EXPECT_EQ(fresh->getKillNum(), 4u);
        EXPECT_EQ(fresh->getLV(), 3u);
        EXPECT_EQ(fresh->deathCount, 2u);
        EXPECT_EQ(fresh->flogKillNum, 5u);
        EXPECT_TRUE(fresh->isDefending);
        EXPECT_EQ(fresh->getWalkSpeed(), kNormalWalkSpeed);
        EXPECT_EQ(fresh->getGearArray(), old->getGearArray());
        EXPECT_TRUE(fresh->hasGear04 && fresh->hasGear05 && fresh->hasGear08);
        // The unit's cool-downs are 12, 3 and 8 s: five seconds off each, stopping at 0.
        EXPECT_EQ(fresh->sAttackCD1, 7u);
        EXPECT_EQ(fresh->sAttackCD2, 0u);
        EXPECT_EQ(fresh->sAttackCD3, 3u);
        EXPECT_GE(fresh->getMaxHP(), 4000u + 6000u);
        EXPECT_LT(fresh->getHP(), fresh->getMaxHP()) << "comes back below full HP";
        EXPECT_EQ(unloaded, std::vector<std::string>{oldName}) << "no other fighter had its name";
        // The old fighter's sheets go first, as they may hold a form's sheet that a row of a fighter in play loads
        // too; then every name in play loads again, once each and the new one among them.
        std::vector<std::string> steps{"unload " + oldName}, inPlay;
        for (const std::string& name : rdm().getNamesInPlay())
            if (std::find(inPlay.begin(), inPlay.end(), name) == inPlay.end()) {
                inPlay.push_back(name);
                steps.push_back("load " + name);
            }
        EXPECT_NE(std::find(inPlay.begin(), inPlay.end(), newName), inPlay.end());
        EXPECT_EQ(loaded, inPlay);
        EXPECT_EQ(sheetSteps, steps);
        if (player) {
            EXPECT_EQ(layer->getPlayer(), fresh);
        } else {
            EXPECT_TRUE(fresh->isAIDriven);
        }

        step(1);
        EXPECT_FALSE(gone) << "the replaced fighter is freed at the end of the frame";
    }
}

TEST_F(ModeBattleTest, OneVsOneStartsBothFightersAtTheTopLevel)
{
    picks.player = "Gromdle";
    chooseAndBuild(kOneVsOne);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    const std::vector<Hero*> fighters = liveUnits(layer->heroes);
    ASSERT_EQ(fighters.size(), 2u);
    for (Hero* fighter : fighters) {
        SCOPED_TRACE(fighter->name);
        EXPECT_EQ(fighter->getLV(), kMaxLevel);
        EXPECT_EQ(fighter->getEXP(), 2500.0f);
        EXPECT_EQ(fighter->getCoin(), 3000u);
        EXPECT_EQ(fighter->getHP(), fighter->getMaxHP());
        EXPECT_GT(fighter->getMaxHP(), 4000u) << "with the level bonuses";
        EXPECT_GE(fighter->getCKR(), kUltimate1Cost);
        EXPECT_GE(fighter->getCKR2(), kUltimate2Cost);
        EXPECT_EQ(fighter->getRebornTime(), 10);
    }
    // Queued once a battle: a fighter placed after the HUD exists gets nothing more.
    mode(kOneVsOne).onCharacterInit(fighters[0]);
    EXPECT_TRUE(layer->hudCallbacks.empty());
}

// A fighter whose form may not use its second ultimate.
class WithoutSecondUltimate : public Hero
{
public:
    void perform() override {}
    bool isEnableSkill05() override { return false; }
};

// The player's HUD follows the start values; an ultimate the player's fighter may not use is locked.
TEST_F(ModeBattleTest, OneVsOneLocksAnUltimateThePlayerMayNotUse)
{
    for (bool restricted : {false, true}) {
        SCOPED_TRACE(restricted ? "without the second ultimate" : "with both ultimates");
        engine::Director::shared().reset();
        picks.player = "Gromdle";
        chooseAndBuild(kOneVsOne);
        engine::Scene* scene = engine::create<engine::Scene>();
        HudLayer* hud = HudLayer::create();
        GameLayer* layer = GameLayer::create();
        ASSERT_TRUE(hud && layer);
        layer->setHudLayer(hud);
        ActionButton* first = ActionButton::create("skill4.png");
        ActionButton* second = ActionButton::create("skill5.png");
        ASSERT_TRUE(first && second);
        hud->addChild(first);
        hud->addChild(second);
        hud->skill4Button = first;
        hud->skill5Button = second;
        ASSERT_TRUE(layer->initHeros());
        if (restricted) {
            // The player's fighter of the list is swapped for one of the restricted kind before the HUD exists.
            CharacterBase* listed = layer->getPlayer();
            ASSERT_NE(listed, nullptr);
            removeUnit(layer->heroes, listed);
            listed->removeFromParent();
            Hero* player = Hero::create<WithoutSecondUltimate>("Gromdle", Role::Player, listed->getGroup());
            ASSERT_NE(player, nullptr);
            layer->addChild(player);
            layer->heroes.emplace_back(player);
            layer->currentPlayer = player;
        }
        layer->invokeAllCallbacks();
        scene->addChild(layer, 1);
        scene->addChild(hud, 2);
        engine::Director::shared().runWithScene(scene);
        step(1);

        EXPECT_FALSE(first->isLocked);
        EXPECT_EQ(second->isLocked, restricted);
        EXPECT_EQ(layer->getPlayer()->getCoin(), 3000u);
        mode(kOneVsOne).Internal_GameOver();
    }
}

} // namespace
} // namespace modes_test
