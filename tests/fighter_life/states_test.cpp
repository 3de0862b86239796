#include "FighterStage.h"

#include "battle/GameLayer.h"

namespace fighter_life {
namespace {

using StatesTest = FighterStage;

// A computer fighter pays for its ultimate from the gauge, never below 0, and keeps the flag only while the gauge
// still pays for another.
TEST_F(StatesTest, AComputerFighterPaysForItsUltimate)
{
    struct Case
    {
        ABType type;
        unsigned start;
        unsigned left;
        bool ready;
        State state;
    };
    const Case cases[] = {
        {ABType::Skill4, 20000, 5000, false, State::OAttack1}, {ABType::Skill4, 15000, 0, false, State::OAttack1},
        {ABType::Skill4, 40000, 25000, true, State::OAttack1}, {ABType::Skill4, 3000, 0, false, State::OAttack1},
        {ABType::Skill5, 50000, 25000, true, State::OAttack2}, {ABType::Skill5, 30000, 5000, false, State::OAttack2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        Hero* f = place("Runner");
        ASSERT_NE(f, nullptr);
        const bool second = c.type == ABType::Skill5;
        second ? f->setCKR2(c.start) : f->setCKR(c.start);
        (second ? f->isSkill5Ready : f->isSkill4Ready) = true;
        f->attack(c.type);
        EXPECT_EQ(second ? f->getCKR2() : f->getCKR(), c.left);
        EXPECT_EQ(second ? f->isSkill5Ready : f->isSkill4Ready, c.ready);
        EXPECT_EQ(f->getState(), c.state);
        EXPECT_EQ(f->currentAttackValue, second ? 4000 : 2000);
        seconds(1.1f);
        EXPECT_EQ(f->getState(), State::Idle) << "the ultimate does not end in idle";
        f->removeFromParent();
    }
}

// A skill runs once, then cools down: a request meanwhile stops what runs and starts nothing.
TEST_F(StatesTest, ASkillCoolsDownForItsSeconds)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->attack(ABType::Skill1);
    EXPECT_EQ(f->getState(), State::SAttack);
    EXPECT_EQ(f->currentAttackType, "s_hit");
    EXPECT_EQ(f->currentAttackValue, 500);
    EXPECT_FALSE(f->isSkill1Ready);
    seconds(0.6f);
    EXPECT_EQ(f->getState(), State::Idle);

    f->attack(ABType::Skill1);
    EXPECT_EQ(f->getState(), State::Idle);
    EXPECT_EQ(f->getNumberOfRunningActions(), 0u);
    seconds(3.2f);
    EXPECT_FALSE(f->isSkill1Ready);
    seconds(0.4f);
    EXPECT_TRUE(f->isSkill1Ready) << "the cool-down is 4 s from the first cast";
    f->attack(ABType::Skill1);
    EXPECT_EQ(f->getState(), State::SAttack);
}

TEST_F(StatesTest, HurtIsRefusedOutsideTheFreeStates)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    for (State busy : {State::SAttack, State::OAttack1, State::Jump, State::KnockDown, State::Float}) {
        f->setState(busy);
        EXPECT_FALSE(f->hurt()) << static_cast<int>(busy);
        EXPECT_EQ(f->getState(), busy);
    }
    f->setState(State::Walk);
    f->isArmored = true;
    EXPECT_FALSE(f->hurt());
    f->isArmored = false;

    EXPECT_TRUE(f->hurt());
    EXPECT_EQ(f->getState(), State::Hurt);
    seconds(0.2f);
    EXPECT_TRUE(f->hurt()) << "a hurt fighter is hurt again";
    seconds(0.4f);
    EXPECT_EQ(f->getState(), State::Idle);
}

// A held hold catches a jumping fighter, puts it on the ground, hides it and lets go after its time.
TEST_F(StatesTest, AHoldLandsAJumperAndLastsItsTime)
{
    Hero* f = place("Runner", Role::Com, Group::Edrevan, {400, 150});
    Hero* holder = place("Runner", Role::Com, Group::Dunvorth, {420, 100});
    ASSERT_TRUE(f && holder);
    f->setState(State::Jump);
    f->originY = 100;
    EXPECT_FALSE(f->hardHurt(500, {.hurtAction = true})) << "an airborne fighter needs the held switch";

    f->lastAttacker = holder;
    EXPECT_TRUE(f->hardHurt(500, {.hurtAction = true, .hidden = true, .held = true}));
    EXPECT_EQ(f->getPositionY(), 100);
    EXPECT_EQ(f->originY, 0);
    EXPECT_EQ(f->getState(), State::Hurt);
    EXPECT_EQ(f->sticker.get(), holder);
    EXPECT_FALSE(f->isVisible);
    seconds(0.7f);
    EXPECT_EQ(f->getState(), State::Hurt) << "the hurt action and the hold add up";
    seconds(0.2f);
    EXPECT_EQ(f->getState(), State::Idle);
}

// Without the hurt action a hold shows a still pose; one that is not loaded is reported and the hold still runs.
TEST_F(StatesTest, AHoldWithoutItsPoseStillRuns)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> boxes;
    engine::setMessageBoxHandler(
        [&](const std::string& text, const std::string& title) { boxes.push_back(title + ": " + text); });
    EXPECT_TRUE(f->hardHurt(300, {}));
    engine::setMessageBoxHandler(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Not found hard hurt frame: Runner_AirHurt_001"});
    EXPECT_TRUE(f->isHeld);
    EXPECT_FALSE(f->hurt()) << "a held fighter takes no other reaction";
    seconds(0.35f);
    EXPECT_EQ(f->getState(), State::Idle);
}

// A launch of 64 carries a right-facing fighter 64 points back over 0.8 s and knocks it down; each air hit
// freezes the flight for 0.2 s.
TEST_F(StatesTest, ALaunchFliesBackAndAnAirHitFreezesIt)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->floatUP(64, Launch::NotInSkill);
    EXPECT_EQ(f->getState(), State::Float);
    EXPECT_EQ(f->originY, 80);
    seconds(0.4f);
    const float midX = f->getPositionX();
    f->airHurt();
    EXPECT_EQ(f->getState(), State::AirHurt);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(f->getPositionX(), midX) << "the flight does not freeze";
    seconds(0.45f);
    EXPECT_NE(f->getState(), State::KnockDown) << "the freeze did not hold the landing back";
    seconds(0.1f);
    EXPECT_EQ(f->getState(), State::KnockDown);
    EXPECT_NEAR(f->getPositionX(), 336, 0.5f);
    EXPECT_NEAR(f->getPositionY(), 80, 0.5f);
    seconds(0.5f);
    EXPECT_EQ(f->getState(), State::Idle);

    f->setState(State::SAttack);
    f->floatUP(128, Launch::NotInSkill);
    EXPECT_EQ(f->getState(), State::SAttack);
    f->floatUP(128, Launch::AlsoInSkill);
    EXPECT_EQ(f->getState(), State::Float);
}

// A left-facing fighter flies the other way; an unlisted height is a short hop.
TEST_F(StatesTest, OtherLaunchHeightsHopShort)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->charFlip = true;
    f->floatUP(100, Launch::NotInSkill);
    seconds(0.35f);
    EXPECT_EQ(f->getState(), State::KnockDown);
    EXPECT_NEAR(f->getPositionX(), 408, 0.5f);
}

TEST_F(StatesTest, APullStepsOrGoesAllTheWay)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->absorb({300, 200}, Pull::OneStep);
    EXPECT_EQ(f->getState(), State::Hurt);
    seconds(0.25f);
    EXPECT_NEAR(f->getPositionX(), 384, 0.5f);
    EXPECT_NEAR(f->getPositionY(), 88, 0.5f);
    EXPECT_EQ(f->getState(), State::Idle);

    f->absorb({300, 200}, Pull::AllTheWay);
    seconds(0.25f);
    EXPECT_NEAR(f->getPositionX(), 300, 0.5f);
    EXPECT_NEAR(f->getPositionY(), 200, 0.5f);
    seconds(0.2f);
    EXPECT_EQ(f->getState(), State::Idle);
}

// A "Mirdra" with one of her puppets beside her takes no reaction; for a hold or a launch the puppet strikes
// back with skill 3 first. A puppet further away, busy or in a special state guards nothing.
TEST_F(StatesTest, MirdrasPuppetsGuardHer)
{
    Hero* mirdra = place("Runner", Role::Com, Group::Edrevan, {400, 80});
    ASSERT_NE(mirdra, nullptr);
    mirdra->setName("Mirdra");
    const struct
    {
        float dx;
        int specialState;
        bool guards;
    } cases[] = {{30, 0, true}, {-48, 0, true}, {60, 0, false}, {30, 17, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        Hero* puppet = place("Runner", Role::Feldrim, Group::Edrevan, {400 + c.dx, 80});
        ASSERT_NE(puppet, nullptr);
        puppet->setName("Parents");
        puppet->specialState = c.specialState;
        mirdra->getMonsterArray() = {puppet};
        EXPECT_EQ(mirdra->hurt(), !c.guards);
        mirdra->idle();
        EXPECT_EQ(mirdra->hardHurt(200, {}), !c.guards);
        EXPECT_EQ(puppet->getState() == State::SAttack, c.guards) << "the puppet did not strike back";
        mirdra->idle();
        puppet->removeFromParent();
    }
}

// With a battle layer: an allied "Mirdra" whose heal buff runs guards every fighter of her side within 288
// points; a holder goes once nobody it holds is held any more.
TEST_F(StatesTest, TheBattleLayersFightersGuardAndHold)
{
    engine::Ptr<GameLayer> layer = GameLayer::create();
    ASSERT_TRUE(layer);
    ASSERT_EQ(getGameLayer(), layer.get());
    Hero* mirdra = place("Runner", Role::Com, Group::Edrevan, {400, 80});
    Hero* ally = place("Runner", Role::Com, Group::Edrevan, {688, 80});
    Hero* foe = place("Runner", Role::Com, Group::Dunvorth, {500, 80});
    ASSERT_TRUE(mirdra && ally && foe);
    mirdra->setName("Mirdra");
    layer->heroes = {mirdra, ally, foe};

    EXPECT_TRUE(ally->hurt()) << "no heal buff runs";
    ally->idle();
    mirdra->healBuffTime = 1;
    EXPECT_FALSE(ally->hurt());
    EXPECT_FALSE(ally->hardHurt(100, {.hurtAction = true}));
    EXPECT_TRUE(foe->hurt()) << "she guards her own side only";
    ally->setPositionX(689);
    EXPECT_TRUE(ally->hurt());
    ally->idle();
    ally->setPositionX(688);
    mirdra->setState(State::Dead);
    EXPECT_TRUE(ally->hurt());
    ally->idle();

    ally->sticker = foe;
    ally->isHeld = true;
    foe->getSticker(0);
    EXPECT_NE(foe->getState(), State::Dead);
    ally->isHeld = false;
    foe->getSticker(0);
    EXPECT_EQ(foe->getState(), State::Dead) << "the holder stayed after its victim went free";

    for (Hero* f : {mirdra, ally, foe})
        f->removeFromParent();
    layer = nullptr;
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(getGameLayer(), nullptr);
}

TEST_F(StatesTest, DefenceFallsToZeroAtMost)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    const struct
    {
        int def, amount, left;
    } cases[] = {{6000, 5000, 1000}, {5000, 5000, 0}, {300, 5000, 0}, {0, 10, 0}, {-20, 10, 0}};
    for (const auto& c : cases) {
        f->setDEF(c.def);
        f->resetDefenseValue(c.amount);
        EXPECT_EQ(f->getDEF(), c.left) << c.def << " - " << c.amount;
    }
}

} // namespace
} // namespace fighter_life
