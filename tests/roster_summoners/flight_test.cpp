#include "SummonerFixture.h"

#include "core/Log.h"
#include "roster/summon/Summoners.h"

#include <algorithm>
#include <vector>

// The special states of Sorvanet, Dremot and Frel: the special normal attack (code 17) and the flight (code 18),
// each entered by its buff and left by the buff's timer, the frame event and a death.

namespace {

bool inFlight(const FlightFighter& f)
{
    return f.isFlyingForm && f.isArmored && f.walkSpeed == kFastWalkSpeed && f.originalWalkSpeed == kFastWalkSpeed &&
           f.isScheduled(&CharacterBase::setMonPer);
}

bool landed(const FlightFighter& f)
{
    return !f.isFlyingForm && !f.isArmored && f.walkSpeed == kNormalWalkSpeed &&
           f.originalWalkSpeed == kNormalWalkSpeed && !f.isScheduled(&CharacterBase::setMonPer);
}

long minions(CharacterBase& f, const std::string& name)
{
    const SummonList& list = f.getMonsterArray();
    return std::count_if(list.begin(), list.end(), [&](const auto& entry) { return entry && entry->name == name; });
}

} // namespace

TEST_F(SummonerTest, TheFlightEndsByItsTimerWithAFreshIdle)
{
    engine::setLogSink([](const std::string&) {});
    auto* f = alone<Sorvanet>("Sorvanet");
    f->setWalkSpeed(kSlowWalkSpeed);
    f->originalWalkSpeed = kSlowWalkSpeed;
    buff(*f, 18, 2);
    EXPECT_TRUE(inFlight(*f));
    EXPECT_EQ(entryOf(f->idleAction.get()), 18);
    EXPECT_EQ(entryOf(f->walkAction.get()), 19);
    EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);

    // Flying, it refuses the normal attack.
    f->attack(ABType::NAttack);
    EXPECT_NE(f->state, State::NAttack);

    f->state = State::SAttack;
    run(1.9f);
    EXPECT_TRUE(inFlight(*f));
    run(0.2f);
    EXPECT_TRUE(landed(*f));
    EXPECT_EQ(f->specialState, 0);
    EXPECT_EQ(f->state, State::Idle);
    EXPECT_EQ(entryOf(f->idleAction.get()), 0);
    EXPECT_EQ(entryOf(f->walkAction.get()), 1);
}

TEST_F(SummonerTest, TheFrameEventEndsTheFlightWithoutANewIdleAndDoesNothingWithoutACode)
{
    auto* f = alone<Frel>("Frel");
    buff(*f, 18, 5);
    f->state = State::SAttack;
    f->setActionResume();
    EXPECT_TRUE(landed(*f));
    EXPECT_EQ(f->specialState, 0);
    EXPECT_EQ(f->state, State::SAttack);
    EXPECT_FALSE(f->isScheduled(&CharacterBase::resumeAction));

    f->setWalkSpeed(kSlowWalkSpeed);
    f->nAttackAction = nullptr;
    f->setActionResume();
    EXPECT_EQ(f->walkSpeed, kSlowWalkSpeed);
    EXPECT_EQ(f->nAttackAction.get(), nullptr);
}

TEST_F(SummonerTest, DeathEndsTheFlight)
{
    auto* f = alone<Dremot>("Dremot");
    buff(*f, 18, 5);
    f->dead();
    EXPECT_TRUE(landed(*f));
    EXPECT_EQ(f->specialState, 0);
    EXPECT_FALSE(f->isScheduled(&CharacterBase::resumeAction));
}

TEST_F(SummonerTest, OnlySorvanetAndFrelDropMinionsInFlight)
{
    engine::setLogSink([](const std::string&) {});
    struct Drop
    {
        const char* name;
        const char* minion;
        long count;
    };
    const Drop cases[] = {
        {"Sorvanet", "Spider", 2}, {"Frel", "Mouse", 2},     {"Elvondra", "Spider", 0}, {"Dremot", "Spider", 0},
        {"Osve", "Spider", 0},     {"Pelgrast", "Mouse", 0}, {"Vestrowin", "Mouse", 0},
    };
    for (const Drop& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = alone<Sorvanet>(c.name);
        buff(*f, 18, 5);
        run(1.1f);
        EXPECT_EQ(minions(*f, c.minion), c.count);
        EXPECT_EQ(f->getMonsterArray().size(), static_cast<std::size_t>(c.count));
        f->setActionResume();
    }
}

TEST_F(SummonerTest, TheSpecialNormalAttackLastsUntilItsTimerOrTheFrameEvent)
{
    for (const char* name : {"Sorvanet", "Frel", "Osve"}) {
        SCOPED_TRACE(name);
        auto* f = alone<Frel>(name);
        buff(*f, 17, 2);
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 17);
        EXPECT_TRUE(landed(*f));
        f->state = State::SAttack;
        run(2.1f);
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);
        EXPECT_EQ(f->specialState, 0);
        EXPECT_EQ(f->state, State::SAttack) << "only the flight's end starts a fresh idle";

        buff(*f, 17, 2);
        f->setActionResume();
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);
        EXPECT_FALSE(f->isScheduled(&CharacterBase::resumeAction));
    }
    // Codes other than 17 and 18 change nothing.
    auto* f = alone<Frel>("Frel");
    buff(*f, 5, 2);
    EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);
    EXPECT_TRUE(landed(*f));
}

TEST_F(SummonerTest, EachEndGivesBackWhatIsInPlaceWhicheverCodeCameLast)
{
    // A special attack over a flight: the flight's timer gives way to the new one, which lands it too.
    auto* f = alone<Sorvanet>("Sorvanet");
    buff(*f, 18, 5);
    buff(*f, 17, 1);
    EXPECT_TRUE(inFlight(*f));
    run(1.1f);
    EXPECT_TRUE(landed(*f));
    EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);

    // A flight over a special attack, for a name whose buff does not rebuild the attack itself.
    auto* d = alone<Dremot>("Dremot");
    buff(*d, 17, 5);
    buff(*d, 18, 1);
    run(1.1f);
    EXPECT_TRUE(landed(*d));
    EXPECT_EQ(entryOf(d->nAttackAction.get()), 7);

    // A flight entered twice drops its minions on one clock and lands once.
    auto* twice = alone<Sorvanet>("Sorvanet");
    buff(*twice, 18, 5);
    buff(*twice, 18, 5);
    run(1.1f);
    EXPECT_EQ(minions(*twice, "Spider"), 2);
    twice->setActionResume();
    EXPECT_TRUE(landed(*twice));
}

// The battle taken down while a flight drops its minions and a summon works the lane: the timers die with their
// fighters and nothing is kept alive.
TEST_F(SummonerTest, ABattleTakenDownMidFlightLeavesNothingBehind)
{
    engine::setLogSink([](const std::string&) {});
    auto* f = alone<Sorvanet>("Sorvanet");
    auto* centipede = unit<Centipede>("Centipede", Role::Summon, Group::Edrevan, kHome);
    centipede->master = f;
    centipede->doAI();
    buff(*f, 18, 30);
    run(1.1f);
    std::vector<engine::Weak<CharacterBase>> watched{f, centipede};
    for (const auto& minion : f->getMonsterArray())
        watched.push_back(minion);
    EXPECT_EQ(watched.size(), 4u);

    clearField();
    battle->removeAllChildren();
    run(2);
    for (const auto& unit : watched)
        EXPECT_FALSE(unit);
}
