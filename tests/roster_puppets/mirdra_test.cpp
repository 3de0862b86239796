/*
 * Tests the routine of a summoner and of the puppet she makes, and how their two states share the
 * player's skill buttons. The routine tests build a field, run one tick and compare the decision.
 * The later tests drive setClone, changeAction, setActionResume and dead by hand and read the lock
 * string after each step, where a digit means locked and a dash means free. Her state frees skills
 * 2 and 3 and locks skill 1, while the puppet's form locks skill 2 on top of that. Either state
 * may end first, so the order of the calls is what these tests are about.
 */
#include "PuppetFixture.h"

#include "battle/Provider.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

// Mirdra's routine and buttons, and her puppet's routine and chasing form.

namespace {

using enum ABType;

using namespace decisions;

// Marks a unit that is not on the field. Zero and negative numbers are real offsets, and NaN does
// not even equal itself, so it has to be tested with std::isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

} // namespace

class MirdraTest : public PuppetTest
{};

TEST_F(MirdraTest, MirdraRowsInTheirOrder)
{
    struct Case
    {
        const char* what;
        Situation s;
        // May be empty, so it is checked before the call.
        std::function<void(CharacterBase& self)> extra;
        Decision expected;
    };
    // Returns a function that places the ally later, once the field exists. The distance and name
    // are captured by value because they must outlive this call.
    const auto ally = [this](float dx, const char* name = "Ally") {
        return [=, this](CharacterBase&) { hero<Dummy>(name, Group::Edrevan, kHome + engine::Vec2{dx, 0}); };
    };
    const auto withPuppet = [this](CharacterBase& self) { puppetOf<Dummy>(&self, "Parents", {5, 0}); };
    // The reach for allies is lopsided: one 1000 to the left counts, while to the right 288 counts
    // and 300 does not. Ultimate 2 has a band: 40 steps back, 48 and 96 fire, 100 walks in. The
    // retreat compares HP against her own 10000, so 15000 is a deficit of exactly 5000 and fights
    // on, while 15001 is the first that steps back.
    const Case cases[] = {
        {"ultimate 1 with an ally 1000 to her left", {.dx = 250, .u1 = true}, ally(-1000), attacks(Skill4)},
        {"an ally 288 to her right counts", {.dx = 250, .u1 = true}, ally(288), attacks(Skill4)},
        {"one 300 to her right does not", {.dx = 250, .u1 = true}, ally(300), kNoTarget},
        {"no ally", {.dx = 250, .u1 = true}, {}, kNoTarget},
        {"another Mirdra is no ally", {.dx = 250, .u1 = true}, ally(-10, "Mirdra"), kNoTarget},
        {"not under her heal buff",
         {.dx = 250, .u1 = true},
         [=](CharacterBase& self) {
             // The ally is placed as well, so that the heal buff is the only possible reason for
             // the refusal.
             ally(-10)(self);
             self.healBuffTime = 1;
         },
         kNoTarget},
        {"ultimate 2 from 48", {.dx = 48, .u2 = true}, {}, attacks(Skill5)},
        {"ultimate 2 at 96 x 32", {.dx = 96, .dy = 32, .u2 = true}, {}, attacks(Skill5)},
        {"ultimate 2 at 40: steps back first", {.dx = 40, .u2 = true}, {}, {Move::StepAside}},
        {"ultimate 2 beyond 96: walks in", {.dx = 100, .u2 = true}, {}, kApproach},
        {"not on a knocked-down target", {.dx = 20, .u2 = true, .targetState = State::KnockDown}, {}, attacks(NAttack)},
        {"not on a super-armoured target", {.dx = 20, .u2 = true, .targetArmored = true}, {}, attacks(NAttack)},
        {"not on a hard target", {.dx = 20, .u2 = true, .targetDEF = 5000}, {}, attacks(NAttack)},
        {"not on a held target",
         {.dx = 20, .u2 = true},
         [this](CharacterBase&) { foe->isHeld = true; },
         attacks(NAttack)},
        {"skill 1 makes her puppet", {.dx = 250, .s1 = true}, {}, attacks(Skill1)},
        {"not while it lives", {.dx = 250, .s1 = true}, withPuppet, kNoTarget},
        {"not while controlled",
         {.dx = 250, .s1 = true},
         [](CharacterBase& self) { self.isControlled = true; },
         kNoTarget},
        {"skills 2 and 3 are never hers to start", {.dx = 20, .s2 = true, .s3 = true}, {}, attacks(NAttack)},
        {"a deficit of exactly 5000 fights on", {.dx = 20, .enemyHP = 15000}, {}, attacks(NAttack)},
        {"a deficit of 5001 steps back", {.dx = 20, .enemyHP = 15001}, {}, {Move::StepBack}},
        {"close range: in to 32", {.dx = 60}, {}, kApproach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setup function of decide receives no fighter, so she is fetched as the first entry
        // of the battle's heroes. That holds only while she is entered before anything the row
        // adds.
        EXPECT_EQ(decide<Mirdra>(
                      c.s,
                      [&] {
                          if (c.extra)
                              c.extra(*battle->heroes.front());
                      },
                      "Mirdra"),
                  c.expected);
    }

    // The lane: skill 1 on a creep unless her puppet lives.
    Situation lane{.s1 = true, .noFoe = true};
    EXPECT_EQ(decide<Mirdra>(
                  lane, [&] { creep(20); }, "Mirdra"),
              attacks(Skill1));
    // The same creep at the same distance; only the living puppet keeps skill 1 back.
    EXPECT_EQ(decide<Mirdra>(
                  lane,
                  [&] {
                      creep(20);
                      withPuppet(*battle->heroes.front());
                  },
                  "Mirdra"),
              attacks(NAttack));
}

// Runs the puppet for one tick beside a Dummy that bears her name. The puppet's choices depend on
// the master's flags and state, so these can be set directly without her own routine taking part.
class ParentsRoutineTest : public PuppetTest
{
protected:
    struct Case
    {
        const char* what;
        float puppetAt = 0;    // from Mirdra, horizontally
        float foeAt = kNone;   // enemy fighter, from Mirdra
        float creepAt = kNone; // enemy creep, from Mirdra
        float towerAt = kNone; // enemy tower, from Mirdra
        bool inForm = false;
        bool driven = true; // Mirdra is computer-driven
        bool skill2 = false, skill3 = false;
        State puppetState = State::Idle;
        State masterState = State::Idle;
        MinionDecision expected = {};
    };

    // Builds the whole field anew, ticks the puppet once and returns the step it recorded. The
    // master stands at home, so each offset of the case is measured from her and not from the
    // puppet.
    MinionDecision tick(const Case& c)
    {
        clearField();
        Dummy* boss = master<Dummy>("Mirdra");
        boss->isAIDriven = c.driven;
        boss->isSkill2Ready = c.skill2;
        boss->isSkill3Ready = c.skill3;
        boss->state = c.masterState;
        Parents* puppet = puppetOf<Parents>(boss, "Parents", {c.puppetAt, 0});
        puppet->state = c.puppetState;
        // Code 17 is what puts the puppet in its form here; changeAction is not called, so the
        // routine goes by the code alone.
        puppet->specialState = c.inForm ? 17 : 0;
        if (!std::isnan(c.foeAt))
            enemy({c.foeAt, 0});
        if (!std::isnan(c.creepAt))
            creep(c.creepAt);
        if (!std::isnan(c.towerAt))
            tower(c.towerAt);
        puppet->perform();
        target = puppet->mainTarget.get();
        return puppet->lastStep;
    }

    // What the puppet aimed at in the last tick, or null. It does not own the unit and must be
    // read before the next tick clears the field.
    CharacterBase* target = nullptr;
};

TEST_F(ParentsRoutineTest, ParentsGuardsAtHerSideAndChasesInItsForm)
{
    const MinionDecision kToMaster{Step::ToMaster};
    const MinionDecision kNothing{Step::None};
    // Fields left out keep the puppet on her spot, so a foe at 40 is 40 from both. The return to
    // her side comes before fighting: at 9.5 it goes back even with a foe in reach, while 9 is
    // still close enough. The attack is compared only for the two attacking steps, so the other
    // rows name none.
    const Case cases[] = {
        {.what = "9 from her: stays", .puppetAt = 9, .expected = kNothing},
        {.what = "9.5 from her: back", .puppetAt = 9.5f, .expected = kToMaster},
        {.what = "9.5 from her with a target: back", .puppetAt = 9.5f, .foeAt = 40, .expected = kToMaster},
        {.what = "in its form, no target, standing 30 away: back",
         .puppetAt = 30,
         .inForm = true,
         .expected = kToMaster},
        {.what = "no target, walking beside her: stops", .puppetState = State::Walk, .expected = {Step::Stop}},
        {.what = "her skill 3 at any distance", .foeAt = 200, .skill3 = true, .expected = {Step::MastersSkill, Skill3}},
        {.what = "her skill 2 within 48 x 32", .foeAt = 40, .skill2 = true, .expected = {Step::MastersSkill, Skill2}},
        {.what = "out of reach outside its form: waits", .foeAt = 60, .skill2 = true, .expected = kNothing},
        {.what = "a human Mirdra: its own strike",
         .foeAt = 40,
         .driven = false,
         .skill2 = true,
         .skill3 = true,
         .expected = {Step::Attack, NAttack}},
        {.what = "she is busy: nothing", .foeAt = 40, .masterState = State::SAttack, .expected = kNothing},
        {.what = "in its form it chases", .foeAt = 100, .inForm = true, .expected = {Step::Approach}},
        {.what = "in its form it starts none of hers",
         .foeAt = 40,
         .inForm = true,
         .skill2 = true,
         .skill3 = true,
         .expected = {Step::Attack, NAttack}},
        {.what = "in its form mid-strike it does not chase",
         .foeAt = 100,
         .inForm = true,
         .puppetState = State::NAttack,
         .expected = kNothing},
        {.what = "in its form creeps are left alone", .creepAt = 20, .inForm = true, .expected = kNothing},
        {.what = "a creep 40 from her and from it", .creepAt = 40, .expected = {Step::Attack, NAttack}},
        {.what = "a tower 30 from her", .towerAt = 30, .expected = {Step::Attack, NAttack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tick(c), c.expected);
    }
}

// Creeps and towers count only within 48 of Mirdra, and the puppet strikes them only once they come within
// 48 x 32 of itself, without walking to them.
TEST_F(ParentsRoutineTest, CreepsAreSoughtBesideHer)
{
    // The creep is 10 from the puppet but 50 from her, 2 beyond the limit, so it is not even a
    // target. The puppet is busy because standing idle 40 away it would be sent back to her.
    EXPECT_EQ(tick({.what = "", .puppetAt = 40, .creepAt = 50, .puppetState = State::SAttack}).step, Step::None);
    EXPECT_EQ(target, nullptr);
    // Here the creep is 40 from her but 49 from the puppet: it becomes the target, yet it is 1 out
    // of reach and the puppet neither strikes nor walks.
    EXPECT_EQ(tick({.what = "", .puppetAt = -9, .creepAt = 40}).step, Step::None);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isFlog());
}

// The chasing form: what it changes, what stays after it, and each of its ends.
TEST_F(MirdraTest, ParentsFormGivesBackExactlyWhatItTook)
{
    Mirdra* mirdra = playerFighter<Mirdra>("Mirdra");
    // Her own state has to come first: it unlocks skills 2 and 3, and only then can the form's
    // lock on skill 2 be seen.
    mirdra->specialState = 17;
    mirdra->changeAction();
    ASSERT_EQ(locks(), "1----");
    Parents* puppet = puppetOf<Parents>(mirdra, "Parents");
    // A value of its own, so that the checks can tell the saved attack from the one the form sets.
    puppet->setNAttackValue(900);

    puppet->specialState = 17;
    puppet->changeAction();
    EXPECT_EQ(puppet->getNAttackValue(), Parents::kFormAttack);
    // The old attack is parked here for as long as the form lasts, and the end of the form takes
    // it back from here.
    EXPECT_EQ(puppet->getTempAttackValue1(), 900u);
    EXPECT_TRUE(puppet->isFormActive);
    EXPECT_EQ(puppet->nAttackRangeX, 16);
    EXPECT_EQ(puppet->nAttackRangeY, 48);
    EXPECT_EQ(puppet->walkSpeed, Parents::kFormWalkSpeed);
    // Only the current speed changes; the original one is left alone.
    EXPECT_EQ(puppet->originalWalkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(locks(), "12---");

    // Entered again, it keeps the value saved the first time.
    puppet->changeAction();
    // Saving again on the second entry would store the form's own attack, and the 900 would be
    // lost for good.
    EXPECT_EQ(puppet->getTempAttackValue1(), 900u);

    puppet->setActionResume();
    EXPECT_EQ(puppet->getNAttackValue(), 900u);
    EXPECT_FALSE(puppet->hasTempAttackValue1());
    EXPECT_FALSE(puppet->isFormActive);
    EXPECT_EQ(puppet->nAttackRangeX, 16); // the reach stays
    EXPECT_EQ(puppet->nAttackRangeY, 48);
    EXPECT_EQ(puppet->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(puppet->specialState, 0);
    // Only skill 2 is given back; skill 1 stays locked because her own state is still running.
    EXPECT_EQ(locks(), "1----");

    // An end without a beginning changes nothing; a code that came without the form is only cleared.
    puppet->walkSpeed = kFastWalkSpeed;
    // The speed was raised just before, so an end that wrongly reset it would show. Neither 0 nor
    // 18 belongs to a form that was entered, so speed, attack and locks must all stay as they are.
    for (int code : {0, 18}) {
        SCOPED_TRACE(code);
        puppet->specialState = code;
        puppet->setActionResume();
        EXPECT_EQ(puppet->specialState, 0);
        EXPECT_EQ(puppet->walkSpeed, kFastWalkSpeed);
        EXPECT_EQ(puppet->getNAttackValue(), 900u);
        EXPECT_EQ(locks(), "1----");
    }
}

// The form's end gives her skill 2 back even when her own state ended first; the puppet lives, and its removal
// locks skills 2 and 3 again.
TEST_F(MirdraTest, TheFormsEndFreesHerSkill2AfterHerStateEnded)
{
    Mirdra* mirdra = playerFighter<Mirdra>("Mirdra");
    mirdra->setClone(0);
    // A weak pointer, because the puppet is removed from the battle later in the test.
    engine::Weak<Parents> puppet = minion<Parents>(mirdra);
    ASSERT_NE(puppet.get(), nullptr);
    mirdra->specialState = 17;
    mirdra->changeAction();
    puppet->specialState = 17;
    puppet->changeAction();
    ASSERT_EQ(locks(), "12---");

    mirdra->setActionResume(); // her frame event
    // Her state has ended, so skill 1 is free and skills 2 and 3 are locked, although the puppet
    // is still in its form.
    EXPECT_EQ(locks(), "-23--");
    puppet->setActionResume(); // its frame event
    // Skill 2 comes free without looking at her state, while skill 3 stays locked.
    EXPECT_EQ(locks(), "--3--");
    puppet->dead();
    // 0.2 seconds are 12 frames, in which the dead puppet is removed and its removal puts the lock
    // back on skill 2.
    play(0.2);
    EXPECT_EQ(locks(), "-23--");
}

TEST_F(MirdraTest, TheFormEndsWithThePuppetsDeathAndItsRemovalEndsHerState)
{
    Mirdra* mirdra = playerFighter<Mirdra>("Mirdra");
    EXPECT_EQ(locks(), "-23--");
    mirdra->setClone(0);
    engine::Weak<Parents> puppet = minion<Parents>(mirdra);
    ASSERT_NE(puppet.get(), nullptr);
    EXPECT_TRUE(puppet->isArmored);
    mirdra->specialState = 17;
    mirdra->changeAction();
    EXPECT_EQ(locks(), "1----");
    puppet->setNAttackValue(900);
    puppet->specialState = 17;
    puppet->changeAction();
    EXPECT_EQ(locks(), "12---");

    puppet->dead();
    // Checked before any frame is played, so the attack must be restored by the death itself and
    // not by the later removal.
    EXPECT_EQ(puppet->getNAttackValue(), 900u); // the death ended its form
    play(0.2);
    // Passes both when the puppet has been destroyed and when something still keeps it alive
    // outside the scene.
    EXPECT_EQ(puppet.get() ? puppet->getParent() : nullptr, nullptr);
    EXPECT_EQ(locks(), "-23--");
    // Nothing here ended her state directly; the puppet's removal did it and brought the starting
    // locks back.
    EXPECT_EQ(mirdra->specialState, 0);
    EXPECT_TRUE(mirdra->getMonsterArray().empty());
}

// Her removal takes the puppet, whose removal still tells her first; her own death had ended her state already.
TEST_F(MirdraTest, HerRemovalTakesThePuppet)
{
    Mirdra* mirdra = playerFighter<Mirdra>("Mirdra");
    mirdra->setClone(0);
    mirdra->specialState = 17;
    mirdra->changeAction();
    mirdra->dead();
    // Her death resets the buttons at once, before the clock moves. The same string after the
    // removal shows that the puppet's report changes nothing more.
    EXPECT_EQ(locks(), "-23--");
    play(0.2);
    EXPECT_TRUE(mirdra->getMonsterArray().empty());
    for (const auto& entry : battle->heroes)
        EXPECT_FALSE(entry && entry->name == "Parents");
    EXPECT_EQ(locks(), "-23--");
}

TEST_F(MirdraTest, TheFamilyNamesGiveTheirClasses)
{
    struct Row
    {
        const char* name;
        std::function<bool(Hero*)> is;
    };
    // Wraps the class in a callable, so that rows with different types fit into one table.
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {"Pellidor", of(static_cast<Pellidor*>(nullptr))},
        {"Mendrel", of(static_cast<Mendrel*>(nullptr))},
        {"Mirdra", of(static_cast<Mirdra*>(nullptr))},
        {"Wintrel", of(static_cast<Wintrel*>(nullptr))},
        {"Grivolt", of(static_cast<Grivolt*>(nullptr))},
        {"Quorv", of(static_cast<Quorv*>(nullptr))},
        {"PhendroxET", of(static_cast<PhendroxET*>(nullptr))},
        {"ThrelmoET", of(static_cast<ThrelmoET*>(nullptr))},
        {"StelvornET", of(static_cast<StelvornET*>(nullptr))},
        {"ThirdVornsted", of(static_cast<ThirdVornsted*>(nullptr))},
        // Only Mirdra makes her puppet: the factory does not know it.
        {"Parents", [](Hero* h) { return dynamic_cast<Parents*>(h) == nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hero* made = Provider::create(row.name, Role::Com, Group::Edrevan);
        // Matters most for the last row: a null pointer would also count as not being a Parents
        // and pass unnoticed. The factory must therefore return some fighter even for a name it
        // does not know.
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(row.is(made));
    }
}
