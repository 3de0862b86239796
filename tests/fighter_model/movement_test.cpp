/*
 * Drives units on a test stage and checks where they end up, which way they face and which state
 * they are in. A test places units, sets fields such as state or walkSpeed directly, calls one
 * movement method and lets stage time run with frames() or seconds(). Walking, steps, knock-backs
 * and dashes are measured by position, base healing by HP and scheduled callbacks. Positions read
 * after a wait often have a tolerance, because time advances in whole frames; clamped and
 * untouched coordinates are compared exactly.
 */
#include "FighterStage.h"

#include "battle/DefaultAI.h"
#include "battle/Tower.h"
#include "fighter/HPBar.h"

namespace fighter_model_test {
namespace {

using Movement = FighterStage;

// One second at the normal speed covers 84 points, hence 40 + 84. charFlip true means facing left;
// a direction without an X part leaves it alone, and walking right clears it together with the
// sprite's flip at once, before a frame has passed.
TEST_F(Movement, WalksAtItsSpeedAndTurnsOnlyWithTheDirection)
{
    auto* unit = place({200, 40});
    unit->walkSpeed = kNormalWalkSpeed;
    unit->charFlip = true;
    unit->setFlipX(true);
    unit->walk({0, 1});
    seconds(1);
    EXPECT_NEAR(unit->getPositionY(), 40 + 84, 1.5);
    EXPECT_EQ(unit->getPositionX(), 200);
    EXPECT_TRUE(unit->charFlip) << "a straight move up keeps the facing";
    unit->walk({1, 0});
    EXPECT_FALSE(unit->charFlip);
    EXPECT_FALSE(unit->isFlipX());
    // A unit higher up gets a lower Z order and is drawn behind those below it.
    EXPECT_EQ(unit->getZOrder(), -static_cast<int>(unit->getPositionY())) << "sorted by depth";
}

// Each start lies close enough to an edge for one second of fast walking to overshoot it, so the
// end must be exactly the limit. The limits are 0 and the map width across, and 0 and 5.5 tiles
// upwards.
TEST_F(Movement, StaysInsideTheMap)
{
    openLane();
    struct Case
    {
        engine::Vec2 from;
        engine::Vec2 direction;
        engine::Vec2 end;
    };
    const Case cases[] = {
        {{630, 40}, {1, 0}, {kMapWidth, 40}},
        {{300, 10}, {0, -1}, {300, 0}},
        {{300, 170}, {0, 1}, {300, kTile * 5.5f}},
        {{5, 40}, {-1, 0}, {0, 40}},
    };
    for (const Case& c : cases) {
        auto* unit = place(c.from);
        unit->walkSpeed = kFastWalkSpeed;
        unit->walk(c.direction);
        seconds(1);
        EXPECT_EQ(unit->getPosition(), c.end) << c.from.x << "," << c.from.y;
        unit->removeFromParent();
    }
}

// A refused walk must leave both the state and the velocity alone. During a normal attack the
// player is refused and a computer unit may break off to walk, except a Pramvold whose form is
// active.
TEST_F(Movement, WalkIsRefusedOutsideItsStates)
{
    struct Case
    {
        State from;
        Role role;
        const char* name;
        bool formActive;
        bool walks;
    };
    const Case cases[] = {
        {State::Idle, Role::Player, "Any", false, true},      {State::Hurt, Role::Com, "Any", false, false},
        {State::Dead, Role::Com, "Any", false, false},        {State::SAttack, Role::Com, "Any", false, false},
        {State::NAttack, Role::Player, "Any", false, false},  {State::NAttack, Role::Com, "Any", false, true},
        {State::NAttack, Role::Com, "Pramvold", true, false}, {State::NAttack, Role::Com, "Pramvold", false, true},
    };
    for (const Case& c : cases) {
        auto* unit = place({200, 40}, c.role);
        unit->setName(c.name);
        unit->walkSpeed = kNormalWalkSpeed;
        unit->isFormActive = c.formActive;
        // The state is written directly, so no transition runs and the case tests walk() alone.
        unit->state = c.from;
        unit->walk({1, 0});
        EXPECT_EQ(unit->getState() == State::Walk, c.walks) << static_cast<int>(c.from) << " " << c.name;
        EXPECT_EQ(unit->velocity.x > 0, c.walks) << static_cast<int>(c.from) << " " << c.name;
        unit->removeFromParent();
    }
}

// idle() is where the leftovers of being hit, knocked, held or jumping are cleared. A new field
// that lives only for one reaction needs its reset there too.
TEST_F(Movement, IdleClearsTheReactionAndRunsTheIdleAction)
{
    auto* unit = place({200, 40});
    auto* holder = place({220, 40});
    unit->setIdleAction(unit->createAnimation(frameList({{"f", "Striker_04"}}), 10, Playback::Forever));
    unit->state = State::Hurt;
    unit->knockLength = 32;
    unit->knockDirection = true;
    // Every flag starts out true, so that one which idle() forgot would show up below.
    unit->attackHit = unit->suppressHurt = unit->isHeld = unit->hitFromLeft = unit->hitFromRight = true;
    unit->originY = 12;
    unit->dodgeTargetY = 80;
    unit->sticker = holder;
    unit->getCollider();
    unit->idle();
    EXPECT_EQ(unit->getState(), State::Idle);
    EXPECT_EQ(unit->knockLength, 0);
    EXPECT_FALSE(unit->knockDirection || unit->attackHit || unit->suppressHurt || unit->isHeld || unit->hitFromLeft ||
                 unit->hitFromRight);
    EXPECT_EQ(unit->originY, 0);
    EXPECT_EQ(unit->dodgeTargetY, 0);
    EXPECT_EQ(unit->sticker.get(), nullptr);
    EXPECT_FALSE(unit->isScheduled(&CharacterBase::stopMove));
    // The idle action puts its first picture on the sprite only when a frame runs.
    frames(1);
    EXPECT_EQ(unit->getSpriteFrame(), engine::SpriteFrameCache::shared().spriteFrameByName("Striker_04"));

    // For a dead unit idle() has to return before its resets: the knock length of 5 is still there
    // afterwards.
    unit->state = State::Dead;
    unit->knockLength = 5;
    unit->idle();
    EXPECT_EQ(unit->getState(), State::Dead) << "the dead stay dead";
    EXPECT_EQ(unit->knockLength, 5);
}

// The zone borders belong to the zone: Edrevan heals up to and including x 352, Dunvorth from 2720
// on, and half a point outside is already too far. isHealing says only that the fighter stands in
// its zone; the restoring callback is scheduled once HP is also below the maximum.
TEST_F(Movement, TheBaseZoneHealsAHurtFighterOnceASecond)
{
    struct Case
    {
        Group group;
        float x;
        bool healing;
    };
    const Case cases[] = {
        {Group::Edrevan, 352, true},
        {Group::Edrevan, 352.5f, false},
        {Group::Dunvorth, 2720, true},
        {Group::Dunvorth, 2719.5f, false},
    };
    for (const Case& c : cases) {
        auto* unit = place({c.x, 40}, Role::Com, c.group);
        unit->state = State::Idle;
        unit->setMaxHP(1000);
        unit->setHP(1000);
        frames(1);
        EXPECT_EQ(unit->isHealing, c.healing) << c.x;
        EXPECT_FALSE(unit->isScheduled(&CharacterBase::setRestore)) << "full HP: nothing to heal";
        // The same fighter at the same spot now has HP missing, which is the only change between
        // the two checks on the callback.
        unit->setHP(500);
        frames(1);
        EXPECT_EQ(unit->isScheduled(&CharacterBase::setRestore), c.healing) << c.x;
        unit->removeFromParent();
    }
    auto* creep = place({100, 40}, Role::Flog);
    creep->setMaxHP(1000);
    creep->setHP(10);
    frames(1);
    EXPECT_FALSE(creep->isHealing) << "only fighters heal in the base";
}

// A tick restores 800 HP here: 1000 becomes 1800 and then 2600. The waits run slightly past a
// whole second so that a tick is not missed by a frame.
TEST_F(Movement, BaseHealingGivesHundredsOfHpAboutOnceASecond)
{
    auto* fighter = place({300, 40}, Role::Com, Group::Edrevan);
    fighter->state = State::Idle;
    HPBar* bar = HPBar::create(kFriendBar);
    ASSERT_NE(bar, nullptr);
    bar->setDelegate(fighter);
    fighter->addChild(bar);
    fighter->hpBar = bar;
    fighter->setMaxHP(5000);
    fighter->setHP(1000);
    seconds(1.1f);
    EXPECT_EQ(fighter->getHP(), 1800u);
    seconds(1.0f);
    EXPECT_EQ(fighter->getHP(), 2600u);
    // x 400 lies outside the zone, which ends at 352. One tick may still arrive, so the limit is
    // 2600 + 800 = 3400.
    fighter->setPositionX(400);
    seconds(2.1f);
    EXPECT_LE(fighter->getHP(), 3400u) << "at most the tick already asked for";
    EXPECT_FALSE(fighter->isHealing);

    fighter->setPositionX(300);
    // 4900 + 800 would make 5700, so this tick has to be cut off at the maximum of 5000.
    fighter->setHP(4900);
    seconds(1.1f);
    EXPECT_EQ(fighter->getHP(), 5000u) << "never above the maximum";
}

// Both units start at the same point with the same speed and direction, so the role alone makes
// the difference. The computer unit covers its full 84 points, from 340 to 424, at an unchanged
// height, while the player is held at the tower's edge and pushed down along it.
TEST_F(Movement, ThePlayerSlidesRoundATowerAndOthersWalkThrough)
{
    openLane();
    auto* tower = place<Tower>({400, 80}, Role::Tower, Group::Dunvorth);
    layer->towers.emplace_back(tower);
    auto* player = place({340, 70}, Role::Player);
    auto* computer = place({340, 70}, Role::Com);
    for (CharacterBase* unit : {player, computer}) {
        unit->walkSpeed = kNormalWalkSpeed;
        unit->walk({1, 0});
    }
    seconds(1);
    EXPECT_LT(player->getPositionX(), 353) << "stopped at the box's left edge";
    EXPECT_LT(player->getPositionY(), 48.5f) << "slid downwards, below the box";
    EXPECT_NEAR(computer->getPositionX(), 424, 1.5);
    EXPECT_EQ(computer->getPositionY(), 70);
}

// When the leader turns, the name and state of a follower decide what turns with it. The two
// Broskavel followers turn only their sprite and keep charFlip; an idle Parents turns both, a
// walking one neither; Spider is not affected at all.
TEST_F(Movement, SomeFollowersTurnWithTheirLeader)
{
    struct Case
    {
        const char* follower;
        State state;
        bool spriteTurns;
        bool facingTurns;
    };
    const Case cases[] = {
        {"PhendroxBroskavel", State::Walk, true, false},
        {"KestrovanBroskavel", State::Idle, true, false},
        {"Parents", State::Idle, true, true},
        {"Parents", State::Walk, false, false},
        {"Spider", State::Idle, false, false},
    };
    auto* leader = place({300, 40});
    leader->setName("Volmeth");
    leader->state = State::Idle;
    for (const Case& c : cases) {
        auto* follower = place({320, 40}, Role::Mon);
        follower->setName(c.follower);
        follower->state = c.state;
        leader->monsterArray.emplace_back(follower);
    }
    // A null entry stands for a summon that has gone; walk() has to step over it.
    leader->monsterArray.emplace_back(nullptr);
    leader->walk({-1, 0});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CharacterBase* follower = leader->monsterArray[i].get();
        EXPECT_EQ(follower->isFlipX(), cases[i].spriteTurns) << cases[i].follower;
        EXPECT_EQ(follower->charFlip, cases[i].facingTurns) << cases[i].follower;
    }

    // The same kind of follower, idle as before, behind a leader with another name.
    auto* loner = place({300, 60});
    loner->setName("Pramvold");
    loner->state = State::Idle;
    auto* parents = place({320, 60}, Role::Mon);
    parents->setName("Parents");
    parents->state = State::Idle;
    loner->monsterArray.emplace_back(parents);
    loner->walk({-1, 0});
    EXPECT_FALSE(parents->isFlipX()) << "only the named leaders turn their followers";
}

// autoFlip compares the facing of the two units and turns the caller only when they agree. If both
// face right, the caller ends up facing left; if they already differ, nothing changes. The other
// unit is never turned.
TEST_F(Movement, AutoFlipTurnsOnlyWhenFacingTheSameWay)
{
    auto* a = place({100, 40});
    auto* b = place({200, 40});
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}, {false, true}, {true, false}};
    for (const auto& [first, second] : cases) {
        a->charFlip = first;
        a->setFlipX(first);
        b->charFlip = second;
        a->autoFlip(b);
        const bool turned = first == second;
        EXPECT_EQ(a->charFlip, turned ? !first : first);
        EXPECT_EQ(a->isFlipX(), a->charFlip);
        EXPECT_EQ(b->charFlip, second);
    }
}

// getDirByMoveTo returns a vector of length 1: a target 30 points below gives (0, -1). Two units
// on the same point have no direction, so that case has a fixed answer, to the right.
TEST_F(Movement, AimingVectors)
{
    auto* unit = place({100, 40});
    auto* other = place({100, 40});
    EXPECT_EQ(unit->getDirByMoveTo(other), engine::Vec2(1, 0)) << "the same point";
    other->setPosition(100, 10);
    EXPECT_EQ(unit->getDirByMoveTo(other), engine::Vec2(0, -1));

    other->setPosition(160, 100);
    // originY holds the height of the ground itself, not the height of the jump. The distance
    // therefore takes 30 in place of the target's Y of 100: 30 - 40 = -10, against 100 - 40 = 60
    // when it is ignored.
    other->originY = 30;
    unit->mainTarget = other;
    EXPECT_EQ(unit->getDistanceToTarget(), engine::Vec2(60, -10)) << "to the ground under a jumping target";
    EXPECT_EQ(unit->getDistanceToTargetAndIgnoreOriginY(), engine::Vec2(60, 60));
    unit->mainTarget = nullptr;
    EXPECT_EQ(unit->getDistanceToTarget(), engine::Vec2(0, 0));
}

// An attacking unit steps 20 points the way it faces. A hurt one ignores its facing: a knock
// length of 32 replaces the 20 and knockDirection picks the side, a length of 1 means no movement,
// and with 0 the unit moves 20 points away from the side it was hit from. In the first and last
// column the step is dropped, not shortened.
TEST_F(Movement, StepsAndKnockBacks)
{
    openLane();
    struct Case
    {
        const char* what;
        State state;
        bool facingLeft;
        int knock;
        bool knockLeft;
        bool fromRight;
        float x;
        float dx;
    };
    const Case cases[] = {
        {"forward", State::NAttack, false, 0, false, false, 300, 20},
        {"forward facing left", State::NAttack, true, 0, false, false, 300, -20},
        {"hurt, standing still", State::Hurt, false, 1, false, false, 300, 0},
        {"knocked left", State::Hurt, false, 32, true, false, 300, -32},
        {"hit from the right", State::Hurt, false, 0, false, true, 300, -20},
        {"hurt, pushed on", State::Hurt, true, 0, false, false, 300, 20},
        {"in the first column", State::NAttack, false, 0, false, false, 32, 0},
        {"in the last column", State::NAttack, false, 0, false, false, 608, 0},
    };
    for (const Case& c : cases) {
        auto* unit = place({c.x, 40});
        unit->state = c.state;
        unit->charFlip = c.facingLeft;
        unit->knockLength = c.knock;
        unit->knockDirection = c.knockLeft;
        unit->hitFromRight = c.fromRight;
        unit->setMove(20);
        seconds(0.2f);
        EXPECT_NEAR(unit->getPositionX(), c.x + c.dx, 0.01) << c.what;
        unit->removeFromParent();
    }
}

// The dash and the watch for enemies run side by side: stopMove stays scheduled until it finds an
// enemy fighter in range, and then ends both the movement and itself.
TEST_F(Movement, ADashStopsAtTheFirstEnemyFighterInReach)
{
    openLane();
    auto* runner = place({100, 40});
    runner->state = State::NAttack;
    runner->currentAttackRangeX = 10;
    runner->currentAttackRangeY = 20;
    runner->runAction(runner->createAnimation(frameList({{"setCharge", "160"}}), 10, Playback::Once));
    seconds(0.2f);
    EXPECT_NEAR(runner->getPositionX(), 160, 0.01) << "60 points to the right";
    EXPECT_TRUE(runner->isScheduled(&CharacterBase::stopMove)) << "no enemy: still watching";
    // The first runner has to go, so that the second part contains only its own units.
    runner->removeFromParent();

    // A friend, a hidden enemy and a creep do not stop it; the enemy fighter does, 10 points short of it.
    auto* dasher = place({100, 40});
    dasher->currentAttackRangeX = 10;
    dasher->currentAttackRangeY = 20;
    auto* friendly = place<DefaultAI>({115, 40}, Role::Com, Group::Edrevan);
    auto* hidden = place<DefaultAI>({118, 40}, Role::Com, Group::Dunvorth);
    hidden->isVisible = false;
    auto* creep = place({118, 40}, Role::Flog, Group::Dunvorth);
    auto* enemy = place<DefaultAI>({130, 40}, Role::Com, Group::Dunvorth);
    // If the friend or the hidden enemy counted, the dasher would stop at 105 or 108. It gets to
    // 120, which is the enemy's 130 less the attack range of 10.
    for (Hero* hero : {friendly, hidden, enemy})
        layer->heroes.emplace_back(hero);
    (void)creep;
    dasher->runAction(dasher->createAnimation(frameList({{"setCharge", "160"}}), 10, Playback::Once));
    seconds(0.2f);
    EXPECT_NEAR(dasher->getPositionX(), 120, 0.01);
    EXPECT_FALSE(dasher->isScheduled(&CharacterBase::stopMove));

    // Here setCharge is called directly, without a script, from a point beyond the last column at
    // 608.
    auto* blocked = place({610, 40});
    blocked->setCharge(160);
    seconds(0.2f);
    EXPECT_EQ(blocked->getPositionX(), 610) << "no dash past the last column";
}

} // namespace
} // namespace fighter_model_test
