/*
 * Puts Corbask on the fixture's battlefield and checks what a hit, one tick of his routine and the
 * end of his ritual leave behind. Outcomes hang on specialState 17 and on a unit in his
 * monsterArray that stands for the circle, and several tests set both by hand. Hit tests compare
 * HP from before and after, the routine test reads lastDecision after one perform(), and the
 * ritual test goes through setBuff() so that timer, frame event and death meet the same state.
 */
#include "CompanionsFixture.h"

// Corbask and his circle: the blows turned back, the routine around the circle, and the ritual ended every way.

namespace {

using enum ABType;

constexpr unsigned kFoeHP = 10000;
// Large against the random bonus, so that half a blow (500 to 549), a whole one (1000 to 1049) and
// both together (1500 to 1599) can't be mistaken for each other.
constexpr int kBlow = 1000;
// A blow of kBlow lands with its random bonus below 50, and his own blows ignore DEF.
constexpr unsigned kBonusSpan = 50;

// The HP that `blows` blows of `amount` in all took, each with its bonus.
::testing::AssertionResult lost(const CharacterBase& c, unsigned from, unsigned amount, unsigned blows = 1)
{
    // The subtraction is unsigned: had the character gained HP, the result would wrap to a huge
    // number and miss the upper bound, so healing counts as a failure.
    const unsigned gone = from - c.getHP();
    // The upper bound grows with the blows: 1500 in two blows accepts 1500 to 1599. An amount of 0
    // in one blow still accepts a loss of up to 49.
    if (gone >= amount && gone < amount + blows * kBonusSpan)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << c.getName() << " lost " << gone << ", not " << amount << " and a bonus";
}

} // namespace

TEST_F(CompanionsTest, CorbaskTurnsBlowsBackOnTheCircle)
{
    enum class Striker
    {
        Creep,
        Puppet,         // its master is the first enemy fighter
        OrphanedPuppet, // its master is dead
        Guardian,
        GuardianShot, // a projectile whose master is a guardian
        LoneShot,     // a projectile without a master
    };
    struct Row
    {
        const char* what;
        Striker striker;
        bool inState = true;
        float circleDx = 0;
        bool harmed = false; // the hit goes through to him
        int strikerLoses = 0;
        int firstFoeLoses = 0; // besides its half, as the striker's master
    };
    const Row rows[] = {
        {"outside the state: applied", Striker::Creep, false, 0, true},
        {"41 from the circle: applied", Striker::Creep, true, 41, true},
        {"a creep: it takes the full blow, the enemies half", Striker::Creep, true, 0, false, kBlow},
        {"a puppet: its master takes it", Striker::Puppet, true, 39, false, 0, kBlow},
        {"a puppet whose master is dead: the halves only", Striker::OrphanedPuppet},
        {"a guardian: never turned back", Striker::Guardian, true, 0, true},
        {"a guardian's projectile: turned back to it", Striker::GuardianShot, true, 0, false, 0},
        {"a projectile without a master: the halves only", Striker::LoneShot},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        Corbask* self = hero<Corbask>("Corbask", Group::Edrevan, kHome);
        self->specialState = r.inState ? 17 : 0;
        Dummy* circle = unit<Dummy>("CircleMark", Role::Mon, Group::Edrevan, kHome + engine::Vec2{r.circleDx, 0});
        self->monsterArray.emplace_back(circle);
        // Foes on both sides at 200 show that the half reaches each of them; the ally at 100 is
        // nearer than either and must still lose nothing.
        Dummy* first = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{200, 0}, kFoeHP);
        Dummy* second = hero<Dummy>("Foe2", Group::Dunvorth, kHome + engine::Vec2{-200, 0}, kFoeHP);
        Dummy* ally = hero<Dummy>("Ally", Group::Edrevan, kHome + engine::Vec2{-100, 0}, kFoeHP);

        CharacterBase* striker = nullptr;
        CharacterBase* guardian = nullptr;
        bool projectile = false;
        switch (r.striker) {
        case Striker::Creep:
            striker = creep(-20);
            break;
        case Striker::Puppet:
        case Striker::OrphanedPuppet:
            striker = unit<Dummy>("Grivolt", Role::Feldrim, Group::Dunvorth, kHome + engine::Vec2{-20, 0});
            striker->master = first;
            // The link to the master stays and only his state changes, so the hook has to look at
            // that state and not merely for a null master.
            if (r.striker == Striker::OrphanedPuppet)
                first->state = State::Dead;
            break;
        case Striker::Guardian:
            striker = unit<Dummy>("Ubro", Role::Com, Group::Dunvorth, kHome + engine::Vec2{-20, 0});
            break;
        case Striker::GuardianShot:
            guardian = unit<Dummy>("Ubro", Role::Com, Group::Dunvorth, kHome + engine::Vec2{-300, 0});
            // Both shots share the set-up below; for the lone one guardian is still null, which
            // leaves the projectile without a master.
            [[fallthrough]];
        case Striker::LoneShot:
            striker = unit<Dummy>("Kunai", Role::Bullet, Group::Dunvorth, kHome + engine::Vec2{-10, 0});
            striker->master = guardian;
            projectile = true;
            break;
        }
        striker->currentAttackValue = kBlow;
        striker->effectType = "n_hit";
        const unsigned strikerHP = striker->getHP();
        const unsigned guardianHP = guardian ? guardian->getHP() : 0;

        // Blows and projectiles enter through different hooks; from either, true means that the
        // hit goes on to harm him and false that it was turned back.
        const bool through = projectile ? self->onBulletHit(striker) : self->onHit(striker);
        EXPECT_EQ(through, r.harmed);
        if (r.harmed) {
            EXPECT_EQ(first->getHP(), kFoeHP);
            EXPECT_EQ(striker->getHP(), strikerHP);
            continue;
        }
        EXPECT_TRUE(lost(*striker, strikerHP, static_cast<unsigned>(r.strikerLoses)));
        // The dead master is left out even of the enemies' half, while the second foe still pays
        // his.
        if (r.striker == Striker::OrphanedPuppet) {
            EXPECT_EQ(first->getHP(), kFoeHP);
        } else {
            // As the puppet's master he pays twice, 1000 for the blow and 500 as an enemy, hence
            // 1500 to 1599 with two bonuses; otherwise it is 500 to 549 with one.
            EXPECT_TRUE(
                lost(*first, kFoeHP, static_cast<unsigned>(r.firstFoeLoses + kBlow / 2), r.firstFoeLoses ? 2 : 1));
        }
        EXPECT_TRUE(lost(*second, kFoeHP, kBlow / 2));
        EXPECT_EQ(ally->getHP(), kFoeHP);
        // The accepted range ends at 1049, so this also shows that the guardian does not pay the
        // half on top of the whole blow.
        if (guardian) {
            EXPECT_TRUE(lost(*guardian, guardianHP, kBlow));
        }
    }
}

// Through the hit test: on the circle in the state he loses nothing and the creep that struck does.
TEST_F(CompanionsTest, CorbaskOnTheCircleTakesNoHarmFromAHit)
{
    for (bool inState : {false, true}) {
        SCOPED_TRACE(inState ? "in the state" : "outside it");
        clearField();
        Corbask* self = hero<Corbask>("Corbask", Group::Edrevan, kHome);
        self->specialState = inState ? 17 : 0;
        self->isArmored = true; // no reaction, so that only the damage counts
        self->monsterArray.emplace_back(unit<Dummy>("CircleMark", Role::Mon, Group::Edrevan, kHome));
        Flog* striker = creep(-30);
        // The creep stands 30 to his left and faces right, towards him; its reach of 40 covers the
        // distance.
        striker->charFlip = false;
        striker->currentAttackValue = kBlow;
        striker->currentAttackRangeX = 40;
        striker->currentAttackRangeY = 20;
        striker->effectType = "n_hit";
        self->acceptAttack(striker);
        // Comparing with inState checks both directions at once: full HP in the state and a real
        // loss outside it, which proves that the blow does land.
        EXPECT_EQ(self->getHP() == kHP, inState);
        EXPECT_EQ(striker->getHP() < 1000, inState);
    }
}

TEST_F(CompanionsTest, CorbaskRows)
{
    struct Row
    {
        const char* what;
        Situation s;
        Decision expected;
        // Equal to kNone, so a row that leaves it out gets no circle unit at all; a creepAt of 0
        // likewise makes no creep.
        float circleDx = 1000; // far off: no circle
        float creepAt = 0;
    };
    constexpr float kNone = 1000;
    // Neighbouring values pin the limits: skill 2 strikes at 56 and walks at 57, and one enemy HP
    // less, 1999 for 2000, turns standing into a blow. Rows with several skills ready fix the
    // order among them.
    const Row rows[] = {
        {"the circle 9 away: walks to it with an enemy in reach", {.dx = 20, .u1 = true}, {Move::Approach}, 9},
        {"on the circle: ultimate 2 towards it", {.dx = 20, .s1 = true, .u2 = true}, attacks(Skill5), 0},
        {"no circle: skill 1 before ultimate 2", {.dx = 20, .s1 = true, .u2 = true}, attacks(Skill1)},
        {"ultimate 2 closes in to 48", {.dx = 49, .u2 = true}, {Move::Approach}},
        {"skill 2 from 56", {.dx = 56, .s2 = true}, attacks(Skill2)},
        {"skill 2 from 57 closes in", {.dx = 57, .s2 = true}, {Move::Approach}},
        {"skill 2 waits for a soft target", {.dx = 20, .s2 = true, .targetDEF = 5000}, attacks(NAttack)},
        {"outmatched: retreats", {.dx = 40, .enemyHP = 20000}, {Move::StepBack}},
        {"outmatched on the circle: stays", {.dx = 40, .enemyHP = 20000}, attacks(NAttack), 0},
        {"close range: ultimate 1", {.dx = 20, .u1 = true}, attacks(Skill4)},
        {"close range: skill 3", {.dx = 20, .s3 = true}, attacks(Skill3)},
        {"close range: closes in to 48", {.dx = 60}, {Move::Approach}},
        {"in the ritual on the circle, every enemy at 2000: stands",
         {.dx = 20, .u1 = true, .enemyHP = 2000, .armored = true},
         {Move::Stand},
         0},
        {"in the ritual on the circle, an enemy at 1999: strikes",
         {.dx = 200, .enemyHP = 1999, .armored = true},
         attacks(NAttack),
         0},
        {"in the ritual without a circle: stands", {.dx = 20, .u1 = true, .armored = true}, {Move::Stand}},
        {"lane: a creep", {.noFoe = true}, attacks(NAttack), kNone, 20},
        {"lane: nothing, marches on", {.noFoe = true}, {Move::NoTarget}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearField();
        Corbask* self = place<Corbask>(r.s, "Corbask");
        if (r.circleDx != kNone)
            self->monsterArray.emplace_back(
                unit<Dummy>("CircleMark", Role::Mon, Group::Edrevan, kHome + engine::Vec2{r.circleDx, 0}));
        if (r.creepAt != 0)
            creep(r.creepAt);
        self->perform();
        EXPECT_EQ(self->lastDecision, r.expected);
    }
}

// The ritual ends on its timer, at the frame event or with his death; each end takes the circle away and frees the
// player's buttons.
TEST_F(CompanionsTest, RitualEndsEveryWay)
{
    enum class End
    {
        Timer,
        Frame,
        Death
    };
    for (End end : {End::Timer, End::Frame, End::Death}) {
        SCOPED_TRACE(static_cast<int>(end));
        clearField();
        Corbask* self = hero<Corbask>("Corbask", Group::Edrevan, kHome);
        giveFrames(*self);
        makePlayer(*self);
        // Held by an owning pointer: the ritual's end drops the circle from monsterArray and from
        // the scene, yet its parent and state are still read afterwards.
        engine::Ptr<Dummy> circle = unit<Dummy>("CircleMark", Role::Mon, Group::Edrevan, kHome);
        self->monsterArray.emplace_back(circle.get());
        hud->skill1Button->setLock(); // as placing the circle does

        self->currentAttackType = "cBuff";
        self->currentAttackRangeY = 1; // seconds
        // Here the state is entered by the real path. The attack type and range must be set first,
        // since the buff takes its kind and its duration from them.
        self->setBuff(17);
        EXPECT_TRUE(self->isArmored && self->formMarker && self->isFormActive);
        EXPECT_EQ(moves(*self), kSpecialMoves);
        // The first lock is the one set by hand on skill 1; the last two, the ultimates, come from
        // the buff.
        EXPECT_EQ(locks(), (Locks{true, false, false, true, true}));

        switch (end) {
        case End::Timer:
            seconds(1.2f);
            break;
        case End::Frame:
            self->setActionResume();
            break;
        case End::Death:
            self->dead();
            break;
        }
        EXPECT_FALSE(self->isArmored || self->formMarker || self->isFormActive);
        EXPECT_EQ(self->specialState, 0);
        EXPECT_EQ(moves(*self), kNormalMoves);
        EXPECT_EQ(locks(), (Locks{}));
        EXPECT_TRUE(self->monsterArray.empty());
        EXPECT_EQ(circle->getParent(), nullptr);
        EXPECT_EQ(circle->state, State::Dead);
        // The frame event cancelled the timer: nothing more happens when it would have run.
        seconds(1.2f);
        EXPECT_EQ(locks(), (Locks{}));
    }
}

// His removal takes the circle with it and frees the player's skill 1.
TEST_F(CompanionsTest, CorbaskRemovalFreesSkill1)
{
    Corbask* self = hero<Corbask>("Corbask", Group::Edrevan, kHome);
    makePlayer(*self);
    engine::Weak<Dummy> circle = unit<Dummy>("CircleMark", Role::Mon, Group::Edrevan, kHome);
    self->monsterArray.emplace_back(circle.get());
    hud->skill1Button->setLock();
    self->dealloc();
    EXPECT_FALSE(hud->skill1Button->isLocked);
    EXPECT_TRUE(self->monsterArray.empty());
}

// Killed in the air, the end of his state at the death does not stand him up: he falls first, then dies.
TEST_F(CompanionsTest, CorbaskKilledInTheAirFallsFirst)
{
    for (bool inState : {false, true}) {
        SCOPED_TRACE(inState ? "in the state" : "outside it");
        clearField();
        // He starts 80 above the ground that originY marks below, which together with State::Float
        // makes him airborne at the moment of death.
        Corbask* self = hero<Corbask>("Corbask", Group::Edrevan, kHome + engine::Vec2{0, 80});
        giveFrames(*self);
        if (inState) {
            self->specialState = 17;
            self->changeAction();
        }
        self->originY = kHome.y;
        self->state = State::Float;
        self->setHP(0);
        self->dead();
        EXPECT_EQ(self->state, State::Dead);
        // Dead is set at once, but this check must still be scheduled in both cases: it shows that
        // the fall is pending and that ending the state did not cut it short.
        EXPECT_TRUE(self->isScheduled(&CharacterBase::checkActionFinish));
    }
}
