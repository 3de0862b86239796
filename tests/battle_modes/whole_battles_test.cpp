// Whole battles of every mode with the fighter classes the factory makes: the sides as each mode builds them,
// some seconds of play with every fighter's own routine and the creeps running, one of the three endings, the
// result closed, and nothing of the battle alive once it is left.
#include "ModesFixture.h"

#include "battle/DefaultAI.h"
#include "battle/Flog.h"
#include "battle/Guardian.h"
#include "battle/Tower.h"
#include "battle/UnitList.h"
#include "fighter/HPBar.h"

#include <map>

namespace modes_test {
namespace {

enum class Ending
{
    Towers,    // a side without towers
    Surrender, // the pause screen's surrender
    Rebirths,  // a Random Deathmatch side out of rebirths and fighters
};

// The guardians the HP bar may bring and the extra fighters of 4 VS 4 and 5 VS 5, loadable as the plain fighter.
constexpr const char* kGuardians[] = {"Ubro", "Trabelm", "Murzhelt", "Ostrag"};
constexpr const char* kExtraFighters[] = {"TazmelNew", "MorlaskBaryon", "StelvornZelvane"};

class WholeBattle : public ModeBattleTest
{
protected:
    void SetUp() override
    {
        ModeBattleTest::SetUp();
        for (const char* name : kGuardians)
            addPlainUnit("Guardian", name);
        for (const char* name : kExtraFighters)
            addPlainUnit("Ninja", name);
        addData("battle_field/assets/Unit/Flog", "Unit/Flog");
        battleScreens().makePause = [](engine::RenderTexture*) { return engine::create<engine::Layer>(); };
        engine::ScriptEngine::shared().runString("scriptGameOvers = 0; function onGameOver() "
                                                 "scriptGameOvers = scriptGameOvers + 1 end");
        savedCustomSelect_ = enableCustomSelect;
    }

    void TearDown() override
    {
        enableCustomSelect = savedCustomSelect_;
        ModeBattleTest::TearDown();
    }

    std::vector<Hero*> side(const GameLayer& layer, Group group) const
    {
        std::vector<Hero*> fighters;
        for (Hero* fighter : liveUnits(layer.heroes))
            if (fighter->getGroup() == group && fighter->isPlayerOrCom())
                fighters.push_back(fighter);
        return fighters;
    }

    // Through the bar, as a hit that takes the last HP: rewards for the killer, then the death.
    static void kill(CharacterBase& victim, CharacterBase* killer)
    {
        victim.setLastAttacker(killer);
        victim.setHPValue(0, BarRefresh::Yes);
    }

    // Every standing tower of the side falls to the killer's blows, each through its own death.
    void fellTowers(GameLayer& layer, Group group, CharacterBase* killer)
    {
        for (Tower* tower : liveUnits(layer.towers))
            if (tower->getGroup() == group)
                kill(*tower, killer);
        play(2);
    }

    // Kills the side's fighters in play until the side has no rebirths left and its last fighter falls.
    void exhaustRebirths(GameLayer& layer, Group loser, CharacterBase* killer)
    {
        for (int round = 0; round < 30 && results.empty(); ++round) {
            for (Hero* fighter : side(layer, loser))
                if (fighter->getState() != State::Dead)
                    kill(*fighter, killer);
            // Longer than any rebirth wait of a fighter that keeps dying at a low level.
            play(8);
        }
    }

    void surrender(GameLayer& layer)
    {
        engine::Director& director = engine::Director::shared();
        layer.onPause();
        step(1);
        ASSERT_TRUE(layer.isPaused());
        // The pause screen's surrender: it clears its flag, sets the pending one and pops.
        layer.setPaused(false);
        layer.setGameOverPending(true);
        director.popScene();
        step(1);
    }

private:
    bool savedCustomSelect_ = false;
};

TEST_F(WholeBattle, EveryModeEndsOnceAndLeavesNothingAlive)
{
    const struct
    {
        int index;
        std::size_t perSide; // before any extra fighter
        Ending ending;
        bool playerWins;
    } cases[] = {
        {0, 3, Ending::Towers, true},     // Clone
        {1, 3, Ending::Rebirths, true},   // Random Deathmatch
        {2, 1, Ending::Towers, false},    // 1 VS 1
        {3, 3, Ending::Surrender, false}, // 3 VS 3
        {4, 4, Ending::Towers, true},     // 4 VS 4
        {5, 2, Ending::Surrender, false}, // 2 VS 2
        {6, 5, Ending::Towers, true},     // 5 VS 5
        {7, 4, Ending::Surrender, false}, // HardCore
    };
    // The guardians come when a centre tower is in danger, and are reborn.
    enableCustomSelect = true;
    const std::size_t baseline = engine::Object::liveCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        results.clear();
        // A new second, a new draw of sides and names.
        engine::clock::useSimulated(kStartTimeOfDay + 7 * c.index);
        Cheats = 2;
        picks = {};
        const std::vector<HeroData> list = chooseAndBuild(c.index);
        IGameModeHandler& handler = mode(c.index);
        const Group own = handler.getPlayerGroup();
        const Group foe = otherGroup(own);
        {
            GameLayer* layer = buildBattle();
            ASSERT_NE(layer, nullptr);
            ASSERT_EQ(getGameLayer(), layer);

            // The sides as the mode built them, every fighter of a class of its own.
            const std::size_t extra = list.size() - 2 * c.perSide;
            ASSERT_LE(extra, 1u);
            ASSERT_EQ(layer->heroes.size(), list.size());
            const std::vector<Hero*> ours = side(*layer, own);
            const std::vector<Hero*> theirs = side(*layer, foe);
            EXPECT_EQ(ours.size() + theirs.size(), list.size());
            EXPECT_GE(ours.size(), c.perSide);
            EXPECT_GE(theirs.size(), c.perSide);
            for (Hero* fighter : liveUnits(layer->heroes))
                EXPECT_EQ(dynamic_cast<DefaultAI*>(fighter), nullptr) << fighter->name << " has no class";
            CharacterBase* player = layer->getPlayer();
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->getGroup(), own);
            EXPECT_EQ(player->name, list[0].name);
            EXPECT_EQ(layer->getPlayerGroup(), own);
            // Each entry of the list placed once, as it was listed, under its char id.
            std::map<int, std::string> ids;
            for (Hero* fighter : liveUnits(layer->heroes)) {
                const int id = fighter->getCharId();
                ASSERT_TRUE(id >= 1 && id <= static_cast<int>(list.size())) << id;
                EXPECT_TRUE(ids.emplace(id, fighter->name).second) << id;
                const HeroData& entry = list[static_cast<std::size_t>(id - 1)];
                EXPECT_EQ(fighter->name, entry.name) << id;
                EXPECT_EQ(fighter->getRole(), entry.role) << id;
                EXPECT_EQ(fighter->getGroup(), entry.group) << id;
            }
            EXPECT_EQ(ids.size(), list.size());

            // The battle runs: opening, start, creeps, towers and every routine.
            play(12);
            EXPECT_EQ(layer->towers.size(), 2u);
            EXPECT_FALSE(layer->leftFlogs.empty());
            EXPECT_GE(layer->getTotalTime(), 10u);
            EXPECT_TRUE(results.empty());

            const std::size_t scenes = engine::Director::shared().getSceneCount();
            switch (c.ending) {
            case Ending::Towers:
                // The centre tower's first blow brings its side's guardian.
                fellTowers(*layer, c.playerWins ? foe : own, c.playerWins ? player : theirs.front());
                EXPECT_TRUE(c.playerWins
                                ? (own == Group::Edrevan ? layer->rightGuardianSpawned : layer->leftGuardianSpawned)
                                : (own == Group::Edrevan ? layer->leftGuardianSpawned : layer->rightGuardianSpawned));
                break;
            case Ending::Surrender:
                surrender(*layer);
                break;
            case Ending::Rebirths:
                exhaustRebirths(*layer, foe, player);
                break;
            }
            EXPECT_EQ(results, std::vector<bool>{c.playerWins});
            EXPECT_EQ(engine::Director::shared().getSceneCount(), scenes + 1) << "one result screen";
            EXPECT_EQ(Cheats, 2) << "the level in force before the mode was chosen";
            EXPECT_TRUE(handler.getHerosArray().empty());

            // A second ending after the first changes nothing.
            layer->onGameOver(!c.playerWins);
            EXPECT_EQ(results.size(), 1u);

            // The result screen's close leaves the battle; the script's menus replace it.
            layer->setLeaving(true);
            engine::Director::shared().popScene();
            step(1);
            EXPECT_TRUE(layer->heroes.empty());
            EXPECT_TRUE(layer->towers.empty());
            EXPECT_TRUE(layer->leftFlogs.empty() && layer->rightFlogs.empty());
            EXPECT_EQ(engine::NotificationCenter::shared().observerCount(), 0u);
            engine::Director::shared().replaceScene(engine::create<engine::Scene>());
            step(2);
        }
        EXPECT_TRUE(engine::ScriptEngine::shared().runString("assert(scriptGameOvers == 1); scriptGameOvers = 0"));
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(getGameLayer(), nullptr);
        EXPECT_EQ(engine::Object::liveCount(), baseline) << "objects of the battle outlived it";
    }
}

// The game may be closed on any screen: a battle torn down in the middle, under the pause screen, during a cut-in
// and with a fighter of each mode's sides on the field, goes without a trace and without reaching for the layer.
TEST_F(WholeBattle, ClosingTheGameInMidBattleFreesIt)
{
    enableCustomSelect = true;
    const std::size_t baseline = engine::Object::liveCount();
    for (int index = 0; index < kGameModeCount; ++index) {
        SCOPED_TRACE(index);
        engine::clock::useSimulated(kStartTimeOfDay + 11 * index);
        picks = {};
        chooseAndBuild(index);
        GameLayer* layer = buildBattle();
        ASSERT_NE(layer, nullptr);
        play(6);
        // A tower under attack brings its guardian; a computer fighter's cut-in shows.
        if (Tower* tower = liveUnits(layer->towers).front())
            tower->setHPValue(tower->getMaxHP() / 2, BarRefresh::Yes);
        Hero* user = liveUnits(layer->heroes).back();
        layer->setOugis(user);
        EXPECT_EQ(layer->ougisUser.get(), user);
        layer->onPause();
        step(1);
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(getGameLayer(), nullptr);
        EXPECT_EQ(engine::Object::liveCount(), baseline) << "objects of the battle outlived it";
        mode(index).Internal_GameOver();
    }
}

} // namespace
} // namespace modes_test
