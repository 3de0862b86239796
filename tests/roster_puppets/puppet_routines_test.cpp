/*
 * Each check builds a small battlefield, runs one perform() on a puppet and compares the lastStep
 * it recorded with the step expected. The three large tables hold one situation per row, and
 * classes that share a routine run through the same table, so a change for one of them shows up
 * against the others. The remaining tests go where a single decision is not enough: the effect on
 * the master, the cool-down over time, a repeated target search and the loss of the master.
 */
#include "PuppetFixture.h"

#include <cmath>
#include <limits>

// The three follow-the-master routines: which step each takes in which situation. The master stands at home; the
// puppet stands `puppetAt` from it, and an enemy fighter or creep stands at an offset from the puppet.

namespace {

using enum ABType;

// Marks an absent fighter or creep, because 0 is a valid offset. NaN is unequal even to itself, so
// it has to be tested with std::isnan and not with ==.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// This and mastersSkill may carry the same ABType; the Step tells a puppet's own ability from one
// started on the master.
constexpr MinionDecision attacks(ABType type) { return {Step::Attack, type}; }
constexpr MinionDecision mastersSkill(ABType type) { return {Step::MastersSkill, type}; }
constexpr MinionDecision kApproach{Step::Approach};
constexpr MinionDecision kToMaster{Step::ToMaster};
constexpr MinionDecision kNothing{Step::None};

// The defaults describe an idle, computer-driven master with the puppet on the same spot and
// nothing to fight, so a row names only what differs. Designated initializers must follow the
// declaration order, so moving a field here means reordering the rows that name it.
struct Case
{
    const char* what;
    float puppetAt = 0;           // from the master, horizontally
    // Only x is tested for absence; y counts once x is a number.
    engine::Vec2 foe{kNone, 0};   // enemy fighter, from the puppet
    engine::Vec2 creep{kNone, 0}; // enemy creep, from the puppet
    State masterState = State::Idle;
    bool masterDriven = true;
    bool masterSkill2 = false;
    bool s1 = false;
    int foeDEF = 0;
    State puppetState = State::Idle;
    float puppetLift = 0; // the puppet stands this high above its ground
    MinionDecision expected = {};
};

} // namespace

class PuppetRoutineTest : public PuppetTest
{
protected:
    // The field is rebuilt on every call, so rows can't affect each other and one Case can be run
    // for several puppet classes.
    template<class P> MinionDecision tick(const Case& c)
    {
        clearField();
        Dummy* boss = master<Dummy>("Master");
        boss->state = c.masterState;
        boss->isAIDriven = c.masterDriven;
        boss->isSkill2Ready = c.masterSkill2;
        // Enemy offsets are added to this point. With puppetAt 240 and foe -20, the enemy stands
        // 220 from the master and 20 from the puppet.
        const engine::Vec2 at{c.puppetAt, 0};
        P* puppet = puppetOf<P>(boss, "Puppet", at);
        puppet->state = c.puppetState;
        puppet->isSkill1Ready = c.s1;
        if (c.puppetLift > 0) {
            // The ground height has to be stored before the puppet is raised. Read afterwards, it
            // would already include the lift and the puppet would count as standing.
            puppet->originY = puppet->getPositionY();
            puppet->setPositionY(puppet->getPositionY() + c.puppetLift);
        }
        if (!std::isnan(c.foe.x))
            enemy(at + c.foe, c.foeDEF);
        if (!std::isnan(c.creep.x))
            creep(at.x + c.creep.x, c.creep.y);
        puppet->perform();
        // Copied out because boss is local to this call; MastersSkill2IsStartedOnTheMaster reads
        // it afterwards.
        masterSkill2After = boss->isSkill2Ready;
        return puppet->lastStep;
    }

    bool masterSkill2After = false;
};

// The master's skill 2 needs a computer master, a ready skill and a target that isn't too hard;
// rows drop one condition at a time and fall back to the puppet's own attack. The return distance
// depends on a target: with one the puppet still fights at 240, without one it goes back at 230.
TEST_F(PuppetRoutineTest, WintrelRoutineFightsByTheMastersSkill2)
{
    const Case cases[] = {
        {.what = "a computer master's skill 2 strikes",
         .foe = {20, 0},
         .masterSkill2 = true,
         .expected = mastersSkill(Skill2)},
        {.what = "a human master: its own normal attack",
         .foe = {20, 0},
         .masterDriven = false,
         .masterSkill2 = true,
         .expected = attacks(NAttack)},
        {.what = "a hard target: its own normal attack",
         .foe = {20, 0},
         .masterSkill2 = true,
         .foeDEF = 5000,
         .expected = attacks(NAttack)},
        {.what = "the master in a skill: nothing", .foe = {20, 0}, .masterState = State::SAttack, .expected = kNothing},
        {.what = "its own skill 1 is never used", .foe = {20, 0}, .s1 = true, .expected = attacks(NAttack)},
        {.what = "16 up is in reach", .foe = {20, 16}, .expected = attacks(NAttack)},
        {.what = "17 up walks in", .foe = {20, 17}, .expected = kApproach},
        {.what = "out of reach with the master down: nothing",
         .foe = {40, 0},
         .masterState = State::KnockDown,
         .expected = kNothing},
        {.what = "master 240 away: fights on", .puppetAt = 240, .foe = {-20, 0}, .expected = attacks(NAttack)},
        {.what = "master 240.5 away: back to it", .puppetAt = 240.5f, .foe = {-20, 0}, .expected = kToMaster},
        {.what = "a creep within 32 x 32", .creep = {30, 30}, .expected = attacks(NAttack)},
        {.what = "no target, master 230 away", .puppetAt = 230, .expected = kToMaster},
        {.what = "no target, the master walks: on", .masterState = State::Walk, .expected = {Step::MarchOn}},
        {.what = "no target, the master idle: stops", .puppetState = State::Walk, .expected = {Step::Stop}},
        // d has the puppet's own height in it: lifted, the enemy beside it is out of reach.
        {.what = "lifted puppet measures d", .foe = {20, 0}, .puppetLift = 40, .expected = kApproach},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since EXPECT_EQ lets the loop carry on with the next
        // row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tick<Wintrel>(c), c.expected);
        EXPECT_EQ(tick<PhendroxET>(c), c.expected);
    }
}

// The table sees only the puppet's decision. Here the flag set before the tick must be down after
// it, which shows that the skill was really started.
TEST_F(PuppetRoutineTest, MastersSkill2IsStartedOnTheMaster)
{
    tick<Wintrel>({.what = "", .foe = {20, 0}, .masterSkill2 = true});
    EXPECT_FALSE(masterSkill2After); // spent by the master
}

// Between 32 and 96 a cooling puppet copies its master: with the foe at 60 it walks in if the
// master is active and stays if it is idle. The second ultimate counts as active there, yet
// without a target it makes the puppet stop, while the first lets it march on.
TEST_F(PuppetRoutineTest, GrivoltRoutineUsesItsSkill1From96)
{
    const Case cases[] = {
        {.what = "skill 1 at 90 without closing in", .foe = {90, 0}, .s1 = true, .expected = attacks(Skill1)},
        {.what = "hard target at 90: the normal attack",
         .foe = {90, 0},
         .s1 = true,
         .foeDEF = 5000,
         .expected = attacks(NAttack)},
        {.what = "cooling, the master moves: walks in",
         .foe = {60, 0},
         .masterState = State::NAttack,
         .expected = kApproach},
        {.what = "cooling, the master in its second ultimate: walks in",
         .foe = {60, 0},
         .masterState = State::OAttack2,
         .expected = kApproach},
        {.what = "cooling, the master idle: stays", .foe = {60, 0}, .expected = kNothing},
        {.what = "cooling within 32: the normal attack", .foe = {30, 30}, .expected = attacks(NAttack)},
        {.what = "beyond 96: walks in", .foe = {100, 0}, .s1 = true, .expected = kApproach},
        {.what = "busy: nothing", .foe = {30, 0}, .s1 = true, .puppetState = State::SAttack, .expected = kNothing},
        {.what = "master 224.5 away: back", .puppetAt = 224.5f, .foe = {-20, 0}, .expected = kToMaster},
        {.what = "a creep at 40: walks in", .creep = {40, 0}, .expected = kApproach},
        // The ground vector takes the puppet's ground, not its height.
        {.what = "lifted puppet measures on the ground",
         .foe = {20, 0},
         .puppetLift = 40,
         .expected = attacks(NAttack)},
        {.what = "no target, master in its first ultimate: on",
         .masterState = State::OAttack1,
         .expected = {Step::MarchOn}},
        {.what = "no target, master in its second ultimate: stops",
         .masterState = State::OAttack2,
         .puppetState = State::NAttack,
         .expected = {Step::Stop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tick<Grivolt>(c), c.expected);
        EXPECT_EQ(tick<ThrelmoET>(c), c.expected);
    }
}

TEST_F(PuppetRoutineTest, Skill1GetsItsReadyFlagBackAfterItsCoolDown)
{
    clearField();
    Dummy* boss = master<Dummy>("Master");
    Grivolt* puppet = puppetOf<Grivolt>(boss, "Grivolt");
    // Set before perform(), which starts the skill and with it the cool-down.
    puppet->sAttackCD1 = 2;
    enemy({90, 0});
    puppet->perform();
    // At 90 the foe is inside 96 but outside 32, so only skill 1 can strike. The flag checks below
    // mean nothing unless it did, hence the ASSERT.
    ASSERT_EQ(puppet->lastStep, attacks(Skill1));
    EXPECT_FALSE(puppet->isSkill1Ready);
    play(1.9);
    EXPECT_FALSE(puppet->isSkill1Ready);
    // Brings the total to 2.1 s, just past the 2 s cool-down; at 1.9 s the flag was still down.
    play(0.2);
    EXPECT_TRUE(puppet->isSkill1Ready);
}

// The order of the checks matters: a busy puppet does nothing even at 100 from its master, and a
// free one goes back before it looks at an enemy 20 away with skill 1 ready. Both edges of the 48
// x 16 reach are inclusive.
TEST_F(PuppetRoutineTest, ThirdVornstedRoutineKeepsWithin64)
{
    const Case cases[] = {
        {.what = "100 from the master: back, enemy in reach or not",
         .puppetAt = 100,
         .foe = {20, 0},
         .s1 = true,
         .expected = kToMaster},
        {.what = "skill 1 within 48 x 16", .foe = {48, 16}, .s1 = true, .expected = attacks(Skill1)},
        {.what = "the normal attack while it cools", .foe = {40, 0}, .expected = attacks(NAttack)},
        {.what = "17 up walks in", .foe = {40, 17}, .s1 = true, .expected = kApproach},
        {.what = "a creep at 45", .creep = {45, 0}, .expected = attacks(NAttack)},
        {.what = "a creep at 49: walks in", .creep = {49, 0}, .expected = kApproach},
        {.what = "no target, the master walks: stops, never marches on",
         .masterState = State::Walk,
         .puppetState = State::Walk,
         .expected = {Step::Stop}},
        {.what = "busy 100 from the master: nothing",
         .puppetAt = 100,
         .puppetState = State::SAttack,
         .expected = kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tick<ThirdVornsted>(c), c.expected);
        EXPECT_EQ(tick<Quorv>(c), c.expected);
        EXPECT_EQ(tick<StelvornET>(c), c.expected);
    }
}

// Targets are sought from the master, and towers never.
TEST_F(PuppetRoutineTest, TheSearchMeasuresFromTheMaster)
{
    clearField();
    Dummy* boss = master<Dummy>("Master");
    Grivolt* puppet = puppetOf<Grivolt>(boss, "Grivolt", {50, 0});
    Dummy* near = enemy({250, 0}); // 200 from the puppet, 250 from the master
    puppet->perform();
    EXPECT_EQ(puppet->mainTarget.get(), near);

    // Positions are absolute here, while enemy() takes an offset from home. The second tick must
    // drop the target found by the first, so the search runs anew and doesn't keep an old
    // mainTarget.
    near->setPositionX(kHome.x + 260);
    puppet->perform();
    EXPECT_EQ(puppet->mainTarget.get(), nullptr);

    clearField();
    // Both pointers are taken again because the earlier units belonged to the field just cleared.
    boss = master<Dummy>("Master");
    puppet = puppetOf<Grivolt>(boss, "Grivolt");
    // Close enough that distance can't be the reason it is ignored.
    tower(10);
    puppet->perform();
    EXPECT_EQ(puppet->mainTarget.get(), nullptr);
    EXPECT_NE(puppet->lastStep.step, Step::Attack);
}

// Puppets whose master is gone: each stands idle and leaves the battle on its next tick, asking nothing of the
// missing master.
TEST_F(PuppetTest, APuppetWithoutItsMasterStandsIdleAndLeaves)
{
    // The unnamed pointer argument only carries the type P for deduction; callers pass null and it
    // is never dereferenced.
    const auto orphan = [this]<class P>(P*, const std::string& name) {
        SCOPED_TRACE(name);
        clearField();
        engine::Weak<Dummy> boss = master<Dummy>("Mirdra");
        P* puppet = puppetOf<P>(boss.get(), name);
        // Keeps the puppet alive after it leaves the battle, so that the checks below can still
        // read it.
        engine::Ptr<P> keep = puppet;
        puppet->state = State::Walk;
        puppet->specialState = 17;
        puppet->changeAction();
        enemy({20, 0});
        boss->removeFromParent();
        removeUnit(battle->heroes, boss.get());
        // The pool may still hold the removed master; the weak pointer turns null only when the
        // last reference is gone.
        engine::ReleasePool::shared().drain();
        // A failed ASSERT returns from the lambda only, so the other puppet classes are still
        // tried.
        ASSERT_EQ(boss.get(), nullptr);

        puppet->perform();
        EXPECT_EQ(puppet->lastStep.step, Step::Stand);
        EXPECT_EQ(puppet->state, State::Dead);
        EXPECT_EQ(puppet->mainTarget.get(), nullptr);
        EXPECT_EQ(puppet->getParent(), nullptr);
        EXPECT_FALSE(containsUnit(battle->heroes, puppet));
        // Ending the special state set above must also work with no master to turn to.
        puppet->setActionResume();
    };
    orphan(static_cast<Wintrel*>(nullptr), "Wintrel");
    orphan(static_cast<Grivolt*>(nullptr), "Grivolt");
    orphan(static_cast<Quorv*>(nullptr), "Quorv");
    orphan(static_cast<ThirdVornsted*>(nullptr), "ThirdVornsted");
    orphan(static_cast<Parents*>(nullptr), "Parents");

    // One that the factory made as a fighter of its own never had a master: it stands and stays.
    clearField();
    Wintrel* alone = hero<Wintrel>("Wintrel", Group::Edrevan, kHome);
    // In reach, so standing still isn't for want of a target.
    enemy({20, 0});
    alone->perform();
    EXPECT_EQ(alone->lastStep.step, Step::Stand);
    EXPECT_EQ(alone->state, State::Idle);
    EXPECT_TRUE(containsUnit(battle->heroes, alone));
}
