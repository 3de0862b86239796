#include "PuppetFixture.h"

#include <functional>

// Pellidor and Mendrel: their routine with its puppet census, the making of the puppets, and the player's buttons
// over the life of the puppets and of the special state.

namespace {

using enum ABType;

using namespace decisions;

struct Case
{
    const char* what;
    Situation s;
    const char* puppet; // a puppet of that name in the summon list, or null
    Decision expected;
};

} // namespace

class PuppeteerTest : public PuppetTest
{
protected:
    // One tick of T with a puppet of the given name in its summon list and `extra` run first.
    template<class T> Decision decideWith(const Situation& s, const char* puppet, std::function<void()> extra = {})
    {
        return decide<T>(s, [&] {
            CharacterBase* self = battle->heroes.front().get();
            if (puppet)
                puppetOf<Dummy>(self, puppet, {-10, 0}); // only its name counts
            if (extra)
                extra();
        });
    }
};

TEST_F(PuppeteerTest, PellidorRowsAndItsPuppetCensus)
{
    const Case cases[] = {
        {"skill 3 at any distance, no DEF gate", {.dx = 250, .s3 = true, .targetDEF = 9000}, nullptr, attacks(Skill3)},
        {"skill 1 makes the first puppet", {.dx = 250, .s1 = true}, nullptr, attacks(Skill1)},
        {"not while the Wintrel lives", {.dx = 20, .s1 = true}, "Wintrel", attacks(NAttack)},
        {"ultimate 1 without its Grivolt", {.dx = 250, .u1 = true}, nullptr, attacks(Skill4)},
        {"with the Grivolt: the lane", {.dx = 250, .u1 = true}, "Grivolt", kNoTarget},
        {"ultimate 2 without its Quorv", {.dx = 250, .u2 = true}, nullptr, attacks(Skill5)},
        {"with the Quorv: the lane", {.dx = 250, .u2 = true}, "Quorv", kNoTarget},
        {"skill 2 is never started", {.dx = 20, .s2 = true}, nullptr, attacks(NAttack)},
        {"a deficit of exactly 5000 fights on", {.dx = 20, .enemyHP = 15000}, nullptr, attacks(NAttack)},
        {"a deficit of 5001 steps back", {.dx = 20, .enemyHP = 15001}, nullptr, {Move::StepBack}},
        {"close range: in to 32", {.dx = 60}, nullptr, kApproach},
        {"128 away: the lane", {.dx = 128}, nullptr, kNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideWith<Pellidor>(c.s, c.puppet), c.expected);
    }
}

TEST_F(PuppeteerTest, MendrelCountsItsOwnPuppetsOnly)
{
    EXPECT_EQ(decideWith<Mendrel>({.dx = 20, .s1 = true}, "PhendroxET"), attacks(NAttack));
    EXPECT_EQ(decideWith<Mendrel>({.dx = 20, .s1 = true}, "Wintrel"), attacks(Skill1));
    EXPECT_EQ(decideWith<Mendrel>({.dx = 250, .u2 = true}, "StelvornET"), kNoTarget);
}

TEST_F(PuppeteerTest, Skill1IsUsedWithoutTurning)
{
    decideWith<Pellidor>({.dx = -100, .s1 = true}, nullptr);
    EXPECT_EQ(last->lastDecision, attacks(Skill1));
    EXPECT_FALSE(last->charFlip); // still facing right, away from the target
}

TEST_F(PuppeteerTest, AControlledPuppeteerMakesItsFirstPuppetOnlyInTheLane)
{
    const auto controlled = [this] { battle->heroes.front()->isControlled = true; };
    EXPECT_EQ(decideWith<Pellidor>({.dx = 20, .s1 = true}, nullptr, controlled), attacks(NAttack));
    EXPECT_EQ(decideWith<Pellidor>({.s1 = true, .noFoe = true}, nullptr,
                                   [&] {
                                       controlled();
                                       creep(20);
                                   }),
              attacks(Skill1));
}

TEST_F(PuppeteerTest, PuppeteerLaneUsesTheUltimatesOfAbsentPuppets)
{
    struct LaneCase
    {
        const char* what;
        Situation s;
        const char* puppet;
        bool towerNotCreep;
        Decision expected;
    };
    const LaneCase cases[] = {
        {"ultimate 1 on a tower", {.u1 = true}, nullptr, true, attacks(Skill4)},
        {"ultimate 2 on a creep", {.u2 = true}, nullptr, false, attacks(Skill5)},
        {"the Grivolt lives: the normal attack", {.u1 = true}, "Grivolt", true, attacks(NAttack)},
        {"skill 1 on a creep", {.s1 = true}, nullptr, false, attacks(Skill1)},
        {"the Wintrel lives: the normal attack", {.s1 = true}, "Wintrel", false, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        Situation s = c.s;
        s.noFoe = true;
        EXPECT_EQ(decideWith<Pellidor>(s, c.puppet,
                                       [&] {
                                           if (c.towerNotCreep)
                                               tower(20);
                                           else
                                               creep(20);
                                       }),
                  c.expected);
    }
}

TEST_F(PuppeteerTest, CreateCloneMakesThePuppetOfTheValue)
{
    withHud();
    struct CloneCase
    {
        int value;
        std::function<bool(Hero*)> isPellidors;
        std::function<bool(Hero*)> isMendrels;
        const char* pellidorLocks;
    };
    const auto is = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const CloneCase cases[] = {
        {0, is(static_cast<Wintrel*>(nullptr)), is(static_cast<PhendroxET*>(nullptr)), "-----"},
        {15, is(static_cast<Grivolt*>(nullptr)), is(static_cast<ThrelmoET*>(nullptr)), "---4-"},
        {20, is(static_cast<Quorv*>(nullptr)), is(static_cast<StelvornET*>(nullptr)), "----5"},
    };
    for (const CloneCase& c : cases) {
        SCOPED_TRACE(c.value);
        clearField();
        hud->skill4Button->unLock();
        hud->skill5Button->unLock();
        Pellidor* pellidor = master<Pellidor>("Pellidor", Role::Player);
        Hero* made = pellidor->createClone(c.value);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isPellidors(made));
        EXPECT_TRUE(made->isArmored);
        EXPECT_EQ(made->role, Role::Feldrim);
        EXPECT_TRUE(listed(pellidor, made));
        EXPECT_EQ(locks(), c.pellidorLocks);

        clearField();
        hud->skill4Button->unLock();
        hud->skill5Button->unLock();
        Mendrel* mendrel = master<Mendrel>("Mendrel", Role::Player);
        made = mendrel->createClone(c.value);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isMendrels(made));
        EXPECT_EQ(locks(), "-----"); // a player Mendrel keeps both ultimates usable
    }
    for (int value : {1, 5, 14, 21}) {
        SCOPED_TRACE(value);
        clearField();
        Pellidor* pellidor = master<Pellidor>("Pellidor", Role::Player);
        EXPECT_EQ(pellidor->createClone(value), nullptr);
        EXPECT_TRUE(pellidor->getMonsterArray().empty());
        EXPECT_EQ(locks(), "-----");
    }
}

// The special state begins with skill 1 (and its puppet) and has four ends; each gives the player's buttons back
// as they were when the HUD was built and clears the code.
TEST_F(PuppeteerTest, TheSpecialStateEndsByEveryEnd)
{
    struct End
    {
        const char* what;
        std::function<void(Pellidor&, Wintrel&)> end;
        bool puppetLeaves;
    };
    const End ends[] = {
        {"the frame event", [](Pellidor& p, Wintrel&) { p.setActionResume(); }, false},
        {"the Wintrel is killed", [](Pellidor&, Wintrel& w) { w.dead(); }, true},
        {"the puppeteer dies", [](Pellidor& p, Wintrel&) { p.dead(); }, true},
        {"the puppeteer leaves the battle", [](Pellidor& p, Wintrel&) { p.dealloc(); }, true},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.what);
        clearField();
        Pellidor* pellidor = playerFighter<Pellidor>("Pellidor");
        EXPECT_EQ(locks(), "-2---");
        pellidor->setClone(0);
        engine::Weak<Wintrel> wintrel = minion<Wintrel>(pellidor);
        ASSERT_NE(wintrel.get(), nullptr);
        pellidor->specialState = 17;
        pellidor->changeAction();
        EXPECT_EQ(locks(), "1----");

        e.end(*pellidor, *wintrel);
        play(0.2);
        EXPECT_EQ(locks(), "-2---");
        EXPECT_EQ(pellidor->specialState, 0);
        EXPECT_EQ(listed(pellidor, wintrel.get()), !e.puppetLeaves);
        EXPECT_EQ(containsUnit(battle->heroes, wintrel.get()), !e.puppetLeaves);
    }
}

// The end gives the buttons back whether or not a code is set: a state whose code something else cleared (the
// core's plain timed end) is still ended by the skill-1 puppet's removal, and an end with no state is harmless.
TEST_F(PuppeteerTest, TheEndRunsInEveryCase)
{
    struct Case
    {
        const char* what;
        bool entered;
        const char* before; // the buttons just before the Wintrel leaves
    };
    const Case cases[] = {
        {"the code cleared under a running state", true, "1----"},
        {"no state at all", false, "-2---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Pellidor* pellidor = playerFighter<Pellidor>("Pellidor");
        pellidor->setClone(0);
        engine::Weak<Wintrel> wintrel = minion<Wintrel>(pellidor);
        ASSERT_NE(wintrel.get(), nullptr);
        if (c.entered) {
            pellidor->specialState = 17;
            pellidor->changeAction();
            pellidor->CharacterBase::resumeAction(0);
            ASSERT_EQ(pellidor->specialState, 0);
        }
        EXPECT_EQ(locks(), c.before);
        wintrel->dead();
        play(0.2);
        EXPECT_EQ(wintrel.get() ? wintrel->getParent() : nullptr, nullptr);
        EXPECT_EQ(locks(), "-2---");
    }

    // A computer puppeteer has no buttons: the end only clears its code.
    Pellidor* com = master<Pellidor>("Pellidor");
    com->specialState = 18;
    com->setActionResume();
    EXPECT_EQ(com->specialState, 0);
    EXPECT_EQ(locks(), "-2---");
}

TEST_F(PuppeteerTest, EachUltimatePuppetHoldsItsButtonForItsLife)
{
    Pellidor* pellidor = playerFighter<Pellidor>("Pellidor");
    pellidor->setClone(15);
    engine::Weak<Grivolt> grivolt = minion<Grivolt>(pellidor);
    ASSERT_NE(grivolt.get(), nullptr);
    pellidor->setClone(20);
    engine::Weak<Quorv> quorv = minion<Quorv>(pellidor);
    ASSERT_NE(quorv.get(), nullptr);
    EXPECT_EQ(locks(), "-2-45");

    // The Quorv killed while the Grivolt lives: only the second ultimate comes back.
    quorv->dead();
    play(0.1);
    EXPECT_EQ(locks(), "-2-4-");
    EXPECT_FALSE(listed(pellidor, quorv.get()));

    // The Grivolt's 15 s run out: the first ultimate comes back at the end of its death.
    play(14.7);
    EXPECT_EQ(locks(), "-2-4-");
    play(0.3);
    EXPECT_EQ(locks(), "-2---");
    EXPECT_FALSE(listed(pellidor, grivolt.get()));
    EXPECT_FALSE(containsUnit(battle->heroes, grivolt.get()));
}

TEST_F(PuppeteerTest, ThePuppeteersRemovalTakesItsPuppetsAndFreesBothUltimates)
{
    Pellidor* pellidor = playerFighter<Pellidor>("Pellidor");
    for (int value : {0, 15, 20})
        pellidor->setClone(value);
    ASSERT_EQ(pellidor->getMonsterArray().size(), 3u);
    hud->skill4Button->setLock(); // held by something else as well: the removal frees it all the same
    pellidor->dealloc();
    EXPECT_EQ(locks(), "-2---");
    EXPECT_TRUE(pellidor->getMonsterArray().empty());
    for (const auto& entry : battle->heroes)
        EXPECT_FALSE(entry && entry->isFeldrim());
}

// A computer puppeteer and its three puppets fight on the simulated clock with their AI running; the puppeteer
// dies while one puppet is in its own death, and everything leaves cleanly before the rebirth.
TEST_F(PuppeteerTest, ThePuppetsFollowTheirMasterThroughItsDeath)
{
    Pellidor* pellidor = Hero::create<Pellidor>("Pellidor", Role::Com, Group::Edrevan);
    ASSERT_NE(pellidor, nullptr);
    pellidor->setPosition(kHome);
    pellidor->setMaxHP(kHP);
    pellidor->setHP(kHP);
    battle->addChild(pellidor);
    battle->heroes.push_back(pellidor);
    for (int value : {0, 15, 20})
        pellidor->setClone(value);
    std::vector<engine::Weak<CharacterBase>> puppets(pellidor->getMonsterArray().begin(),
                                                     pellidor->getMonsterArray().end());
    ASSERT_EQ(puppets.size(), 3u);
    enemy({150, 0});
    creep(100);
    pellidor->doAI();
    play(3);
    for (const auto& puppet : puppets)
        ASSERT_NE(puppet.get(), nullptr);

    puppets[1]->dead();
    pellidor->dead();
    play(1);
    for (const auto& puppet : puppets)
        EXPECT_TRUE(!puppet || !puppet->getParent());
    EXPECT_TRUE(pellidor->getMonsterArray().empty());
    for (const auto& entry : battle->heroes)
        EXPECT_FALSE(entry && entry->isFeldrim());
    play(6); // reborn, with no puppet
    EXPECT_NE(pellidor->state, State::Dead);
}
