/*
 * Checks the decisions of the path bodies row by row, then follows the chain of ownership behind
 * them. A maker's setClone puts a TulvessaPath into the battle, and that one in turn makes animal,
 * obrelt and human bodies through createClone and keeps them in its monster array. While such a
 * clone lives, its maker's ultimate-2 button is locked and its special state may carry kPathHeld;
 * the later tests end the clone in different ways and check that both are given back. The
 * fixture's battle, foe and last are shared state, so tests that loop over whole battles clear the
 * field first.
 */
#include "ControlFixture.h"

#include "roster/control/Drulo.h"
#include "roster/path/PathBodies.h"

#include <vector>

// The path bodies' short routines, the TulvessaPath's summons and what its removal gives back to its maker.

namespace {

using enum ABType;

using namespace decisions;

// Nothing in reach: the body goes on along the lane.
constexpr Decision kMarch{Move::NoTarget};
// The answer of the obrelt body to a fighter that has come too near.
constexpr Decision kBackOff{Move::StepAside};

} // namespace

TEST_F(ControlTest, TulvessaPathUsesEachSkillOnlyWhileItsBodyIsMissing)
{
    // Skill 1 stands for the animal, skill 2 for the obrelt and skill 3 for the human; the first
    // that is ready and whose body is not listed is used.
    struct Case
    {
        const char* what;
        Situation s;
        std::vector<const char*> listed; // bodies already in its summon list
        Decision expected;
    };
    // With the three skills ready and a fighter in reach, only the summon list can change the
    // result.
    const Situation all{.dx = 20, .s1 = true, .s2 = true, .s3 = true};
    const Case cases[] = {
        {"skill 1 calls the animal first", all, {}, attacks(Skill1)},
        {"the animal out: skill 2", all, {"AnimalPath"}, attacks(Skill2)},
        {"two out: skill 3", all, {"AnimalPath", "ObreltPath"}, attacks(Skill3)},
        {"all three out: the normal attack", all, {"AnimalPath", "ObreltPath", "HumanPath"}, attacks(NAttack)},
        {"only the human out: skill 1 again", all, {"HumanPath"}, attacks(Skill1)},
        {"skill 1 cooling: skill 2", {.dx = 20, .s2 = true}, {}, attacks(Skill2)},
        {"a fighter 200 away: walks in", {.dx = 200, .s1 = true}, {}, kApproach},
        {"16 up is its limit", {.dx = 20, .dy = 20, .s1 = true}, {}, kApproach},
        {"nothing in reach: marches on", {.noFoe = true}, {}, kMarch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = bodyDecides<TulvessaPath>(c.s, [&](TulvessaPath& self) {
            self.role = Role::Clone;
            // The listed bodies are all of class HumanPath and differ only in name, yet
            // "AnimalPath" holds back skill 1. The list is therefore matched by name, and renaming
            // a body would let its skill be used again.
            for (const char* body : c.listed)
                self.getMonsterArray().emplace_back(
                    hero<HumanPath>(body, Group::Edrevan, kHome - engine::Vec2{300, 0}));
        });
        EXPECT_EQ(d, c.expected);
    }
}

TEST_F(ControlTest, PathBodiesOnCreepsTowersAndFighters)
{
    // Each row holds a call rather than a Situation, because the body's class differs from row to
    // row. Nothing is built until the loop calls run.
    struct Case
    {
        const char* what;
        std::function<Decision()> run;
        Decision expected;
    };
    // Gives a closure that places a creep, a tower or both at these distances; 0 leaves that one
    // out. The distances are captured by value because they must outlive the call to lane.
    const auto lane = [this](float creepAt, float towerAt) {
        return [this, creepAt, towerAt] {
            if (creepAt > 0)
                creep(creepAt);
            if (towerAt > 0)
                tower(towerAt);
        };
    };
    // Moves the body and its foe together, so that a row can test a place on the map and still
    // keep the gap it needs.
    const auto at = [this](float x, float foeX) {
        return [this, x, foeX](RosterFighter& self) {
            self.setPositionX(x);
            foe->setPositionX(foeX);
        };
    };
    // The obrelt rows at a gap of 40 differ in place alone: away from the edges it backs off,
    // since 40 is less than 64, but at 64 and at 2976 it fires instead.
    const Case cases[] = {
        {"tulvessa: a creep takes the normal attack",
         [&] { return bodyDecides<TulvessaPath>({.s1 = true, .noFoe = true}, [&](auto&) { lane(20, 0)(); }); },
         attacks(NAttack)},
        {"tulvessa: walks to a tower",
         [&] { return bodyDecides<TulvessaPath>({.noFoe = true}, [&](auto&) { lane(0, 40)(); }); }, kApproach},
        {"animal: skill 1 on a creep",
         [&] { return bodyDecides<AnimalPath>({.s1 = true, .noFoe = true}, [&](auto&) { lane(20, 0)(); }); },
         attacks(Skill1)},
        {"animal: never skill 1 on a tower",
         [&] { return bodyDecides<AnimalPath>({.s1 = true, .noFoe = true}, [&](auto&) { lane(0, 20)(); }); },
         attacks(NAttack)},
        {"animal: skill 1 on a fighter", [&] { return bodyDecides<AnimalPath>({.dx = 20, .s1 = true}); },
         attacks(Skill1)},
        {"animal: creeps before fighters",
         [&] { return bodyDecides<AnimalPath>({.dx = 20, .s1 = true}, [&](auto&) { lane(100, 0)(); }); }, kApproach},
        {"obrelt: skill 1 from 200 away", [&] { return bodyDecides<ObreltPath>({.dx = 200, .s1 = true}); },
         attacks(Skill1)},
        {"obrelt: more than 32 up walks in", [&] { return bodyDecides<ObreltPath>({.dx = 200, .dy = 40, .s1 = true}); },
         kApproach},
        {"obrelt: backs off a fighter nearer than 64", [&] { return bodyDecides<ObreltPath>({.dx = 40, .s1 = true}); },
         kBackOff},
        {"obrelt: near the left edge it stands and fires",
         [&] { return bodyDecides<ObreltPath>({.dx = 40, .s1 = true}, [&](ObreltPath& self) { at(64, 104)(self); }); },
         attacks(Skill1)},
        {"obrelt: at 2976 it stands and fires",
         [&] {
             // The foe stands on the left here, 2976 - 2936 = 40 away, so backing off would lead
             // farther right.
             return bodyDecides<ObreltPath>({.dx = 40, .s1 = true}, [&](ObreltPath& self) { at(2976, 2936)(self); });
         },
         attacks(Skill1)},
        {"obrelt: without skill 1 it closes in", [&] { return bodyDecides<ObreltPath>({.dx = 200}); }, kApproach},
        {"human: never moves or attacks", [&] { return bodyDecides<HumanPath>({.dx = 20, .s1 = true}); }, kNothing},
        {"glimsor: never moves or attacks",
         [&] { return decideBy<GlimsorPath>({.dx = 20, .s1 = true}, "GlimsorPath"); }, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.expected);
    }
    // last is the glimsor body of the final row, so this checks that it kept its place.
    EXPECT_EQ(last->getPosition(), kHome);
}

TEST_F(ControlTest, ABodysSkillIsReadyAgainAfterItsOwnTime)
{
    // The animal's skill 1 against a fighter comes back after 10 s whatever its data says; on a creep after
    // the data's cool-down.
    for (const bool onFighter : {true, false}) {
        SCOPED_TRACE(onFighter ? "on a fighter" : "on a creep");
        bodyDecides<AnimalPath>({.dx = 20, .s1 = true, .noFoe = !onFighter}, [&](AnimalPath& self) {
            // Far from the fixed 10 s, so the two cool-downs cannot be confused: at 10.1 s the
            // skill is back after a fighter, but not after a creep.
            self.sAttackCD1 = 30;
            if (!onFighter)
                creep(20);
        });
        // The skill must have been used, or the waiting below would prove nothing.
        ASSERT_FALSE(last->isSkill1Ready);
        play(9.9f);
        EXPECT_FALSE(last->isSkill1Ready);
        play(0.2f);
        EXPECT_EQ(last->isSkill1Ready, onFighter);
    }
}

TEST_F(ControlTest, TulvessaPathSummonsByTheCloneValue)
{
    TulvessaPath* path = hero<TulvessaPath>("TulvessaPath", Group::Dunvorth, kHome);
    // The null pointer only carries the type T to the lambda and is never read; the returned check
    // is true when the body can be cast to T.
    const auto is = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    struct Case
    {
        int value;
        std::function<bool(Hero*)> made; // null: nothing is made
    };
    const Case cases[] = {
        {0, is(static_cast<AnimalPath*>(nullptr))},
        {-1, is(static_cast<ObreltPath*>(nullptr))},
        {-3, is(static_cast<HumanPath*>(nullptr))},
        {-2, nullptr},
        {1, nullptr},
    };
    // The list length expected so far: 1, 2 and 3 after the three bodies, then still 3 for the
    // values -2 and 1.
    std::size_t listed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Hero* body = path->createClone(c.value);
        if (!c.made) {
            EXPECT_EQ(body, nullptr);
            EXPECT_EQ(path->getMonsterArray().size(), listed);
            continue;
        }
        // Stops the test here, as the lines below read the body.
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(c.made(body));
        EXPECT_EQ(body->getRole(), Role::Summon);
        EXPECT_EQ(body->getGroup(), Group::Dunvorth);
        EXPECT_TRUE(body->isArmored);
        // The count goes up inside the check, which evaluates its arguments once.
        ASSERT_EQ(path->getMonsterArray().size(), ++listed);
        EXPECT_EQ(path->getMonsterArray().back().get(), body);
    }
}

// Brastien's clone holds its maker's ultimate-2 button and code for as long as it lives, however it goes.
TEST_F(ControlTest, TulvessaPathGivesItsMakerBackWhatItTookHoweverItEnds)
{
    struct Case
    {
        const char* what;
        // Also sets how long the test waits when end is null, so such a row needs a value of 1 or
        // more.
        int lifetime;                           // the "setClone" value: seconds of life when 1 or more
        std::function<void(TulvessaPath&)> end; // null: its time runs out
    };
    const Case cases[] = {
        {"killed", 0, [](TulvessaPath& path) { path.dead(); }},
        {"its time runs out", 3, nullptr},
        {"removed", 0, [](TulvessaPath& path) { path.dealloc(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Drulo* brastien = playerFighter<Drulo>("Brastien");
        brastien->setClone(c.lifetime);
        // The maker and its clone; the newest fighter is at the back of the list.
        ASSERT_EQ(battle->heroes.size(), 2u);
        auto* path = dynamic_cast<TulvessaPath*>(battle->heroes.back().get());
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getMaster(), brastien);
        EXPECT_TRUE(path->isArmored);
        EXPECT_TRUE(ult2Locked());
        EXPECT_EQ(brastien->specialState, TulvessaPath::kPathHeld);

        // The clone makes a body of its own, to show that its end reaches what it summoned as
        // well.
        path->setClone(0);
        ASSERT_EQ(battle->heroes.size(), 3u);
        // A weak reference, because the animal may be freed along with the clone; a plain pointer
        // could dangle at the last check.
        engine::Weak<Hero> animal = battle->heroes.back().get();

        // The timed row plays 3 + 0.1 = 3.1 s, just past the clone's life.
        if (c.end)
            c.end(*path);
        else
            play(static_cast<float>(c.lifetime) + 0.1f);
        EXPECT_FALSE(ult2Locked());
        EXPECT_EQ(brastien->specialState, 0);
        ASSERT_EQ(battle->heroes.size(), 1u) << "the clone leaves with its body";
        EXPECT_TRUE(!animal || animal->state == State::Dead);
    }
}

TEST_F(ControlTest, OnlyTheLastTulvessaPathOfAMakerGivesItsButtonBack)
{
    Drulo* brastien = playerFighter<Drulo>("Brastien");
    // Two clones of the same maker hold one button and one code between them, so the first death
    // must leave both in place.
    brastien->setClone(0);
    brastien->setClone(0);
    ASSERT_EQ(battle->heroes.size(), 3u);
    auto* first = dynamic_cast<TulvessaPath*>(battle->heroes[1].get());
    auto* second = dynamic_cast<TulvessaPath*>(battle->heroes[2].get());
    ASSERT_TRUE(first && second);
    first->dead();
    EXPECT_TRUE(ult2Locked());
    EXPECT_EQ(brastien->specialState, TulvessaPath::kPathHeld);
    second->dead();
    EXPECT_FALSE(ult2Locked());
    EXPECT_EQ(brastien->specialState, 0);

    // Brastien's own special state keeps its code through a clone's life.
    brastien->specialState = 18;
    // A code other than 0 is already there, so the clone does not write kPathHeld over it and its
    // death does not clear it. The button is still locked and freed as usual.
    brastien->setClone(0);
    EXPECT_EQ(brastien->specialState, 18);
    dynamic_cast<TulvessaPath*>(battle->heroes.back().get())->dead();
    EXPECT_EQ(brastien->specialState, 18);
    EXPECT_FALSE(ult2Locked());

    // One that the factory made serves nobody: its death touches no other fighter.
    brastien->setClone(0);
    // The clone made just before keeps the button locked. This one has no maker, so its death must
    // not free a button that another clone holds.
    TulvessaPath* own = hero<TulvessaPath>("TulvessaPath", Group::Edrevan, kHome + engine::Vec2{0, 50});
    own->dead();
    EXPECT_TRUE(ult2Locked());
}

TEST_F(ControlTest, OtherNamesOfDruloMakeNoClone)
{
    // Only under the name Brastien does setClone make a clone; these names add no fighter, lock no
    // button and set no code.
    for (const char* name : {"Drulo", "Marvolen"}) {
        SCOPED_TRACE(name);
        clearField();
        Drulo* fighter = playerFighter<Drulo>(name);
        fighter->setClone(0);
        EXPECT_EQ(battle->heroes.size(), 1u);
        EXPECT_FALSE(ult2Locked());
        EXPECT_EQ(fighter->specialState, 0);
    }
}

TEST_F(ControlTest, ABodyWhoseMakerHasLeftStandsIdleAndLeaves)
{
    struct Case
    {
        const char* what;
        std::function<Hero*()> make;
        Role role;
    };
    const Case cases[] = {
        {"a clone", [this] { return hero<TulvessaPath>("TulvessaPath", Group::Edrevan, kHome); }, Role::Clone},
        {"a summoned body", [this] { return hero<AnimalPath>("AnimalPath", Group::Edrevan, kHome); }, Role::Summon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Hero* body = c.make();
        body->role = c.role;
        {
            Dummy* maker = hero<Dummy>("Maker", Group::Edrevan, kHome - engine::Vec2{100, 0});
            body->master = maker;
            // The maker was added last, so this drops the list's hold on it; removing it from its
            // parent drops the scene's. Another fighter made in between would be taken off in its
            // place.
            battle->heroes.pop_back();
            maker->removeFromParent();
        }
        // Lets go of the references still waiting in the pool, so the maker is really destroyed
        // and the body's link to it reads null.
        engine::ReleasePool::shared().drain();
        ASSERT_EQ(body->getMaster(), nullptr);
        // perform takes the body out of both the battle and the scene, which could free it; this
        // reference keeps it alive for the checks below.
        engine::Ptr<Hero> held = body;
        // A foe 20 away gives the body something to fight, so its leaving is not for want of a
        // target.
        hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{20, 0});
        body->perform();
        EXPECT_EQ(body->state, State::Dead);
        EXPECT_FALSE(containsUnit(battle->heroes, body));
        EXPECT_EQ(body->getParent(), nullptr);
    }
}
