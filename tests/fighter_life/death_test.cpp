#include "FighterStage.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"
#include "battle/IGameModeHandler.h"
#include "core/Object.h"

namespace fighter_life {
namespace {

using DeathTest = FighterStage;

// Killed, counted, a skull counting down, and back at the spawn point with full HP after the reborn time.
TEST_F(DeathTest, AFighterDiesCountsDownAndIsReborn)
{
    Hero* f = place("Runner", Role::Com, Group::Dunvorth, {400, 80});
    ASSERT_NE(f, nullptr);
    f->setPosition(900, 120);
    f->setHP(10);
    f->setRebornTime(4);
    f->dead();
    EXPECT_EQ(mode.deaths, std::vector<std::string>{"Runner"});
    EXPECT_EQ(f->getState(), State::Dead);
    EXPECT_EQ(f->deathCount, 1u);
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice), 0u);
    EXPECT_EQ(f->getWalkSpeed(), kNormalWalkSpeed);

    seconds(0.6f); // the dead action, then the clean-up
    EXPECT_EQ(f->rebornCountdown, 4);
    EXPECT_TRUE(f->rebornSprite);
    seconds(2);
    EXPECT_EQ(f->rebornCountdown, 2);
    EXPECT_TRUE(mode.rebirths.empty());
    seconds(2.1f);
    EXPECT_EQ(mode.rebirths, std::vector<std::string>{"Runner"});
    EXPECT_EQ(f->getState(), State::Idle);
    EXPECT_EQ(f->getPosition(), engine::Vec2(400, 80));
    EXPECT_EQ(f->getHP(), f->getMaxHP());
    EXPECT_TRUE(f->charFlip) << "a right-side fighter faces left";
    EXPECT_FALSE(f->rebornSprite);
    EXPECT_TRUE(f->isAIDriven);
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice), 1u);

    // It can die again: the tick and the registration of the last life do not linger.
    f->dead();
    EXPECT_EQ(f->deathCount, 2u);
    seconds(0.6f);
    EXPECT_EQ(f->rebornCountdown, f->getRebornTime());
}

// A death that a command marks is not counted and is reborn in 3 s, whatever the reborn time.
TEST_F(DeathTest, AnUncountedDeathIsRebornInThreeSeconds)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->setRebornTime(10);
    f->skipDeathCount = true;
    f->dead();
    EXPECT_EQ(f->deathCount, 0u);
    EXPECT_FALSE(f->skipDeathCount);
    seconds(0.6f);
    EXPECT_EQ(f->rebornCountdown, 3);
    seconds(3.1f);
    EXPECT_EQ(f->getState(), State::Idle);
}

// A fighter whose side has no rebirths left stays dead, its countdown stopped at 0.
TEST_F(DeathTest, AFighterWithoutRebirthsStaysDead)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->setRebornTime(2);
    f->canReborn = false;
    f->dead();
    seconds(6);
    EXPECT_EQ(f->getState(), State::Dead);
    EXPECT_EQ(f->rebornCountdown, 0);
    EXPECT_TRUE(mode.rebirths.empty());
}

// Killed in the air, the fighter finishes its launch before the death plays.
TEST_F(DeathTest, AFighterKilledInALaunchLandsFirst)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->floatUP(64, Launch::NotInSkill);
    seconds(0.3f);
    f->dead();
    EXPECT_EQ(f->getState(), State::Dead);
    seconds(0.45f);
    EXPECT_FALSE(f->rebornSprite) << "the death played before landing";
    seconds(0.7f);
    EXPECT_NEAR(f->getPositionX(), 336, 0.5f);
    EXPECT_EQ(f->getState(), State::Dead) << "the landing knocked a dead fighter down";
    EXPECT_TRUE(f->rebornSprite);
}

// Companions leave in smoke at once, and nothing of them stays alive.
TEST_F(DeathTest, ACloneLeavesAtOnce)
{
    Hero* maker = place("Runner");
    ASSERT_NE(maker, nullptr);
    engine::ReleasePool::shared().drain();
    const std::size_t before = engine::Object::liveCount();
    {
        engine::Weak<Hero> clone = maker->createCloneHero<DefaultAI>("Runner");
        ASSERT_TRUE(clone);
        clone->setMaster(maker);
        maker->getMonsterArray().push_back(clone.get());
        stage->addChild(clone);
        clone->doAI();
        clone->dead();
        EXPECT_EQ(clone->getParent(), nullptr);
        EXPECT_FALSE(maker->hasMonsterArrayAny());
        frames(2);
        engine::ReleasePool::shared().drain();
        EXPECT_FALSE(clone) << "the clone is still alive";
    }
    EXPECT_LE(engine::Object::liveCount(), before + 1) << "the clone left objects behind";
}

// A fighter's death takes its minions with it, through their own clean-up.
TEST_F(DeathTest, MinionsGoWithTheirMaster)
{
    Hero* maker = place("Runner");
    ASSERT_NE(maker, nullptr);
    engine::Weak<Hero> puppet = maker->createFeldrimHero<DefaultAI>("Runner");
    ASSERT_TRUE(puppet);
    puppet->setMaster(maker);
    maker->getMonsterArray().push_back(puppet.get());
    stage->addChild(puppet);
    maker->dead();
    seconds(0.6f);
    EXPECT_EQ(puppet ? puppet->getParent() : nullptr, nullptr);
    EXPECT_TRUE(maker->getMonsterArray().empty());
    EXPECT_TRUE(maker->rebornSprite) << "the maker itself waits for rebirth";
}

// A guardian stays dead while custom selection is off.
TEST_F(DeathTest, AGuardianIsRebornOnlyWithCustomSelection)
{
    const bool saved = enableCustomSelect;
    for (bool custom : {false, true}) {
        enableCustomSelect = custom;
        Hero* g = place("Ubro");
        ASSERT_NE(g, nullptr);
        g->setName("Ubro"); // no unit file in the test data
        g->dead();
        seconds(0.1f);
        EXPECT_EQ(static_cast<bool>(g->rebornSprite), custom);
        g->removeFromParent();
    }
    enableCustomSelect = saved;
}

// A unit removed from the battle in the middle of its own attack stays valid to the end of the frame; its
// remaining steps never run.
TEST_F(DeathTest, AUnitRemovedInItsOwnAttackIsFreed)
{
    engine::Weak<Hero> f = place("Runner");
    ASSERT_TRUE(f);
    f->attack(ABType::Skill1);
    seconds(0.2f);
    f->dead();
    f->removeFromParent();
    frames(3);
    engine::ReleasePool::shared().drain();
    EXPECT_FALSE(f) << "the removed unit is still alive";
    seconds(6);
    EXPECT_TRUE(mode.rebirths.empty());
}

} // namespace
} // namespace fighter_life
