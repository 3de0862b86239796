// A creep's AI tick on a battle without waves: what it keeps as target, when it strikes, walks or lets go.
#include "BattleFixture.h"

#include "battle/Provider.h"

using battle_test::BattleTest;
using battle_test::kFighter;

namespace {

// Where the creep starts in the target cases, and the point on the lane from which the lane cases
// are measured.
constexpr engine::Vec2 kCreepAt{1500, 100};

enum class TargetKind
{
    None,
    Creep,
    Fighter,
    Tower,
};

// A unit of the right side of that kind at the offset from the creep, added to the battle.
CharacterBase* addTarget(GameLayer& layer, TargetKind kind, engine::Vec2 offset)
{
    CharacterBase* unit = nullptr;
    switch (kind) {
    case TargetKind::None:
        return nullptr;
    case TargetKind::Creep: {
        Flog* creep = Flog::create();
        creep->setID("FemaleDruloFlog", Role::Flog, Group::Dunvorth);
        layer.rightFlogs.emplace_back(creep);
        unit = creep;
        break;
    }
    case TargetKind::Fighter:
        unit = Provider::create(kFighter, Role::Com, Group::Dunvorth);
        break;
    case TargetKind::Tower: {
        Tower* tower = Tower::create();
        tower->setID("DunvorthTower1", Role::Tower, Group::Dunvorth, false, false);
        layer.towers.emplace_back(tower);
        unit = tower;
        break;
    }
    }
    // Offsets count from the creep, so {19, 3} puts the target at (1519, 103).
    unit->setPosition(kCreepAt + offset);
    layer.addChild(unit);
    return unit;
}

} // namespace

TEST_F(BattleTest, ACreepStrikesWithinReachChasesCreepsAndTowersAndDropsFighters)
{
    enum class Then
    {
        Strikes,
        Walks,
        Waits,
    };
    struct Case
    {
        const char* what;
        TargetKind kind;
        engine::Vec2 offset;
        Then then;
        bool keepsTarget;
    };
    // The reach set below is 20 by 4. An offset of 19 lies inside it and 21 outside, both with 3
    // in y, so only x decides. The last two cases share the offset {65, 0}, so the kind of target
    // makes the difference: the tower is kept and walked to, the fighter is let go.
    const Case cases[] = {
        {"creep within reach", TargetKind::Creep, {19, 3}, Then::Strikes, true},
        {"creep just beyond reach", TargetKind::Creep, {21, 3}, Then::Walks, true},
        {"fighter that moved away", TargetKind::Fighter, {65, 0}, Then::Waits, false},
        {"tower at the same distance", TargetKind::Tower, {65, 0}, Then::Walks, true},
    };
    listThreeASide(Group::Edrevan);
    mode.setNoCreeps(true);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flog* creep = Flog::create();
        creep->setID("GrubmelFlog", Role::Flog, Group::Edrevan);
        creep->setPosition(kCreepAt);
        creep->laneY = kCreepAt.y;
        // Set by hand before the tick, since a fresh creep draws its reach on its first one and
        // the cases need exact limits.
        creep->reachX = 20;
        creep->reachY = 4;
        layer->addChild(creep);
        layer->leftFlogs.emplace_back(creep);
        creep->idle();
        CharacterBase* target = addTarget(*layer, c.kind, c.offset);
        target->idle();
        creep->mainTarget = target;

        creep->setAI(0);
        // A strike takes the normal attack as the current one, whatever its frames.
        EXPECT_EQ(creep->currentAttackType == creep->nAttackType, c.then == Then::Strikes);
        // The target stands to the right, so the walk must have a positive x velocity. Comparing
        // with c.then also fails a creep that walks right when it should strike or wait.
        EXPECT_EQ(creep->getState() == State::Walk && creep->velocity.x > 0, c.then == Then::Walks);
        EXPECT_EQ(creep->mainTarget.get() == target, c.keepsTarget);
        // Both units leave the layer and a frame passes before the next case, as all cases share
        // one battle.
        removeUnit(layer->leftFlogs, creep);
        creep->mainTarget = nullptr;
        creep->removeFromParent();
        target->removeFromParent();
        step(1);
    }
}

TEST_F(BattleTest, ACreepWithoutTargetWalksItsLaneAndGoesBackToIt)
{
    struct Case
    {
        Group side;
        float aboveLane;
        engine::Vec2 direction;
    };
    // Each component of a unit vector at 45 degrees, about 0.707.
    const float diagonal = std::sqrt(0.5f);
    // At 9 above the lane (y 109 for a lane at 100) the creep heads back diagonally; at 8 it goes
    // straight on. Edrevan walks right and Dunvorth left, and a creep 9 below its lane climbs.
    const Case cases[] = {
        {Group::Edrevan, 9, {diagonal, -diagonal}},
        {Group::Edrevan, 8, {1, 0}},
        {Group::Dunvorth, -9, {-diagonal, diagonal}},
        {Group::Dunvorth, 0, {-1, 0}},
    };
    listThreeASide(Group::Edrevan);
    mode.setNoCreeps(true);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        Flog* creep = Flog::create();
        creep->setID(c.side == Group::Edrevan ? "GrubmelFlog" : "FemaleDruloFlog", Role::Flog, c.side);
        creep->laneY = kCreepAt.y;
        creep->setPosition(kCreepAt.x, kCreepAt.y + c.aboveLane);
        layer->addChild(creep);
        creep->idle();
        creep->setAI(0);
        // The first tick draws the reach.
        EXPECT_GE(creep->reachX, Flog::kReachXBase);
        EXPECT_LT(creep->reachX, Flog::kReachXBase + Flog::kReachXSpread);
        EXPECT_GE(creep->reachY, Flog::kReachYBase);
        EXPECT_LT(creep->reachY, Flog::kReachYBase + Flog::kReachYSpread);
        ASSERT_EQ(creep->getState(), State::Walk);
        // Dividing by the length drops the speed and leaves the direction. The walk is asserted
        // first, since a standing creep may have no velocity to divide by.
        const engine::Vec2 direction = creep->velocity / creep->velocity.length();
        EXPECT_NEAR(direction.x, c.direction.x, 1e-5) << c.aboveLane;
        EXPECT_NEAR(direction.y, c.direction.y, 1e-5) << c.aboveLane;
        creep->removeFromParent();
    }
}

TEST_F(BattleTest, AMissingOrShortUnitFileGivesAHarmlessUnitAndSaysWhy)
{
    listThreeASide(Group::Edrevan);
    mode.setNoCreeps(true);
    GameLayer* layer = buildBattle();
    ASSERT_NE(layer, nullptr);
    struct Case
    {
        const char* kind;
        const char* report;
        unsigned hp;
    };
    // The missing file leaves a creep with 0 hit points; the short one, with 3 of 8 entries, still
    // gives it 700.
    const Case cases[] = {
        {"NoSuchFlog", "Read XML Error: Data Unit/Flog/NoSuchFlog.xml is null", 0},
        {"ShortFlog", "Unit/Flog/ShortFlog.xml: 3 entries, 8 needed; the creep lacks the actions after them", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptied so that a report from the case before cannot satisfy this one.
        messages.clear();
        logLines.clear();
        Flog* creep = Flog::create();
        creep->setID(c.kind, Role::Flog, Group::Edrevan);
        creep->setPosition(kCreepAt);
        layer->addChild(creep);
        layer->leftFlogs.emplace_back(creep);
        creep->setHPbar();
        creep->idle();
        creep->doAI();
        play(0.5);
        EXPECT_EQ(creep->getMaxHP(), c.hp);
        // The fixture keeps message boxes, as "title: text", apart from log lines; a report
        // through either counts.
        const bool reported =
            std::find(messages.begin(), messages.end(), c.report) != messages.end() || loggedLine(c.report);
        EXPECT_TRUE(reported);
        // The direct dealloc must also take the creep out of leftFlogs, which the next line
        // checks.
        creep->dealloc();
        EXPECT_TRUE(layer->leftFlogs.empty());
    }
    // A map whose tower files are missing still gets its towers, without frames.
    messages.clear();
    Tower* tower = Tower::create();
    tower->setID("EdrevanTower1", Role::Tower, Group::Edrevan, true, false);
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(messages, std::vector<std::string>{"Read XML Error: Data Unit/Tower/TowerData2.xml is null"});
    EXPECT_EQ(tower->idleArray.get(), nullptr);
}
