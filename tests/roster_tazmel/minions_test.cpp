#include "TazmelFixture.h"

#include <functional>

// The minions' routines: which target each takes, from how far it strikes, and what it does without a creator.

namespace {

using enum ABType;

using namespace decisions;

constexpr Decision kMarch{Move::NoTarget};
constexpr Decision kStepAway{Move::StepAside};

struct Case
{
    const char* what;
    Situation s;
    Decision expected;
};

} // namespace

class TazmelMinionTest : public TazmelTest
{
protected:
    // A minion of class T made by a creator far behind it, in the situation.
    template<class T> T* minion(const Situation& s, const std::string& name)
    {
        clearField();
        creator = hero<Dummy>("Tazmel", Group::Edrevan, kHome - engine::Vec2{600, 0});
        T* self = place<T>(s, name);
        self->role = Role::Clone;
        self->master = creator.get();
        return self;
    }

    template<class T> void check(const std::vector<Case>& cases, const std::string& name)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            T* self = minion<T>(c.s, name);
            self->perform();
            EXPECT_EQ(self->lastDecision, c.expected);
        }
    }

    engine::Weak<Dummy> creator;
};

// With a creep and a fighter both in reach, the lane clones take the creep, the duellists and the beast the fighter.
TEST_F(TazmelMinionTest, SearchOrders)
{
    struct Order
    {
        const char* what;
        std::function<RosterFighter*()> make;
        bool takesCreep;
    };
    const Situation both{.dx = 100, .s1 = true};
    const Order orders[] = {
        {"TazmelClone", [&] { return minion<TazmelClone>(both, "Tazmel"); }, true},
        {"YelmothClone", [&] { return minion<YelmothClone>(both, "Yelmoth"); }, true},
        {"SageTazmelClone", [&] { return minion<SageTazmelClone>(both, "SageTazmel"); }, false},
        {"TazmelNewClone", [&] { return minion<TazmelNewClone>(both, "TazmelNew"); }, false},
        {"ZelvaneTazmelClone", [&] { return minion<ZelvaneTazmelClone>(both, "ZelvaneTazmel"); }, false},
        {"Oslevant", [&] { return minion<Oslevant>(both, "Oslevant"); }, false},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.what);
        RosterFighter* self = o.make();
        Flog* near = creep(200);
        self->perform();
        if (o.takesCreep)
            EXPECT_EQ(self->mainTarget.get(), near);
        else
            EXPECT_EQ(self->mainTarget.get(), foe.get());
    }
}

TEST_F(TazmelMinionTest, LaneCloneRows)
{
    check<TazmelClone>(
        {
            {"a fighter out of 32 x 32: walks", {.dx = 40}, kApproach},
            {"inside 32 x 32: the normal attack, never a skill", {.dx = 30, .dy = 30, .s1 = true}, attacks(NAttack)},
            {"nothing in reach: marches on", {.noFoe = true}, kMarch},
            {"a fighter 288 away is out of reach", {.dx = 288}, kMarch},
        },
        "Tazmel");
    // Busy: nothing that tick.
    TazmelClone* busy = minion<TazmelClone>({.dx = 20}, "Tazmel");
    busy->state = State::SAttack;
    busy->perform();
    EXPECT_EQ(busy->lastDecision, Decision{});
}

TEST_F(TazmelMinionTest, BeastStrikesFrom156By48)
{
    check<Oslevant>(
        {
            {"156 x 48: strikes", {.dx = 156, .dy = 48}, attacks(NAttack)},
            {"157 away: walks", {.dx = 157}, kApproach},
            {"49 up: walks", {.dx = 20, .dy = 49}, kApproach},
        },
        "Oslevant");
}

TEST_F(TazmelMinionTest, DuellingCloneRows)
{
    const std::vector<Case> common = {
        {"skill 1 from 128 x 16", {.dx = 128, .dy = 16, .s1 = true}, attacks(Skill1)},
        {"129 away: walks", {.dx = 129, .s1 = true}, kApproach},
        {"17 up: walks", {.dx = 60, .dy = 17, .s1 = true}, kApproach},
        {"skill 1 spent: walks in to 48 x 8", {.dx = 60, .dy = 4}, kApproach},
        {"skill 1 spent, 9 up: walks", {.dx = 40, .dy = 9}, kApproach},
        {"skill 1 spent, inside 48 x 8: the normal attack", {.dx = 48, .dy = 8}, attacks(NAttack)},
        {"a hard target: the normal attack", {.dx = 60, .s1 = true, .targetDEF = 5000}, attacks(NAttack)},
        {"nothing in reach: marches on", {.noFoe = true}, kMarch},
    };
    check<SageTazmelClone>(common, "SageTazmel");
    check<TazmelNewClone>(common, "TazmelNew");
    check<ZelvaneTazmelClone>(common, "ZelvaneTazmel");

    const Case near{"nearer than 32 with skill 1", {.dx = 20, .s1 = true}, kStepAway};
    check<SageTazmelClone>({near}, "SageTazmel");
    check<TazmelNewClone>({near}, "TazmelNew");
    check<ZelvaneTazmelClone>({{near.what, near.s, attacks(Skill1)}}, "ZelvaneTazmel");

    // A creep or a tower takes the normal attack from inside 32 x 32.
    SageTazmelClone* laner = minion<SageTazmelClone>({.s1 = true, .noFoe = true}, "SageTazmel");
    tower(30);
    laner->perform();
    EXPECT_EQ(laner->lastDecision, attacks(NAttack));
    laner = minion<SageTazmelClone>({.s1 = true, .noFoe = true}, "SageTazmel");
    creep(40);
    laner->perform();
    EXPECT_EQ(laner->lastDecision, kApproach);
}

// A minion whose creator has left the battle, or that never had one, stands where it is.
TEST_F(TazmelMinionTest, WithoutACreatorAMinionStandsIdle)
{
    TazmelClone* orphan = minion<TazmelClone>({.dx = 20}, "Tazmel");
    orphan->state = State::Walk;
    creator->removeFromParent();
    engine::ReleasePool::shared().drain();
    ASSERT_FALSE(creator);
    orphan->perform();
    EXPECT_EQ(orphan->lastDecision, Decision{});
    EXPECT_EQ(orphan->state, State::Idle);
    EXPECT_EQ(orphan->mainTarget.get(), nullptr);

    // And it is removed safely at the end of its life.
    engine::Weak<TazmelClone> gone = orphan;
    orphan->dead();
    play(0.1);
    EXPECT_TRUE(!gone || gone->getState() == State::Dead);
}
