/*
 * Checks the one decision each form, mark or trap fighter takes in a described situation, and also
 * its first three purchases and the class its names create. Most fighters have a table of rows
 * that expectCases feeds to decide, one row at a time. Situations that need a field set on the
 * fighter or its enemy go through tickWith, whose setup function receives the fighter. With noFoe
 * set the same calls exercise the lane rows, where creep and tower place the targets. The
 * fixture's last and foe are shared, so a check on last belongs right after the call whose fighter
 * it inspects.
 */
#include "FormsFixture.h"

#include "battle/Provider.h"
#include "roster/form/FormFamily.h"

#include <functional>
#include <vector>

// The routines of the form, mark and trap fighters: which row acts in which situation.

namespace {

using enum ABType;

} // namespace

class FormRoutines : public FormsTest
{
protected:
    // The class under test comes from the template argument, while name is only the name the
    // fighter is given. The check is an EXPECT, so a failing row is reported under its own text
    // and the remaining rows still run.
    template<class T> void expectCases(std::initializer_list<Case> cases, const std::string& name = "Fighter")
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(decide<T>(c.s, name), c.expected);
        }
    }
};

TEST_F(FormRoutines, Balvur)
{
    // Several rows work as pairs that bracket a rule. At 90 across, skill 3 strikes with the
    // target 10 up but walks at 20 up, so its vertical limit lies between the two. The row for
    // ultimate 1 also grants the skill buff, because without it skill 2 would not be a candidate
    // and the row would prove nothing about their order.
    expectCases<Balvur>({
        {"skill 1 at any distance, whatever the DEF", {.dx = 250, .s1 = true, .targetDEF = 9000}, attacks(Skill1)},
        {"no skill 1 in the giant form", {.dx = 20, .s1 = true, .armored = true}, attacks(NAttack)},
        {"skill 3 in its low window", {.dx = 90, .dy = 10, .s3 = true}, attacks(Skill3)},
        {"skill 3: 20 up walks", {.dx = 90, .dy = 20, .s3 = true}, kApproach},
        {"outmatched: retreats", {.dx = 40, .enemyHP = 20000}, kStepBack},
        {"outmatched in the giant form: fights on", {.dx = 40, .enemyHP = 20000, .armored = true}, kApproach},
        {"close: ultimate 1 before skill 2", {.dx = 20, .s2 = true, .u1 = true, .skillBuffed = true}, attacks(Skill4)},
        {"skill 2 only under a skill buff", {.dx = 20, .s2 = true}, attacks(NAttack)},
        {"skill 2 under a skill buff", {.dx = 20, .s2 = true, .skillBuffed = true}, attacks(Skill2)},
        {"ultimate 2 last", {.dx = 20, .u2 = true}, attacks(Skill5)},
    });
}

TEST_F(FormRoutines, BalvurLane)
{
    // A side behind in towers passes creeps by for the nearest tower.
    EXPECT_EQ(decide<Balvur>({.towerDiff = -1, .noFoe = true},
                             [this] {
                                 // The creep stands within striking distance and the tower does
                                 // not, so walking on is a visible sign that the creep was passed
                                 // over.
                                 creep(20);
                                 tower(200);
                             }),
              kApproach);
    // The approach alone does not tell what is being approached, so the target itself is checked
    // too.
    EXPECT_TRUE(last->mainTarget->isTower());
    // Against a creep skill 2 needs no skill buff, unlike the row against a fighter above.
    EXPECT_EQ(decide<Balvur>({.s2 = true, .noFoe = true}, [this] { creep(20); }), attacks(Skill2));
    // The giant form takes skill 2 away in the lane as well: the same creep now gets the normal
    // attack.
    EXPECT_EQ(decide<Balvur>({.s2 = true, .armored = true, .noFoe = true}, [this] { creep(20); }), attacks(NAttack));
    // Ultimate 1 is ready here but not spent on a creep; the next check differs only in the
    // defending flag and gets it.
    EXPECT_EQ(decide<Balvur>({.u1 = true, .noFoe = true}, [this] { creep(20); }), attacks(NAttack));
    EXPECT_EQ(tickWith<Balvur>({.u1 = true, .noFoe = true},
                               [this](Balvur& b) {
                                   // The flag is set on the fighter itself, which is why this
                                   // check uses tickWith and not decide.
                                   b.isDefending = true;
                                   creep(20);
                               }),
              attacks(Skill4));
    // Ultimate 2 is kept for towers: with the same readiness and distance, a creep gets only the
    // normal attack.
    EXPECT_EQ(decide<Balvur>({.u2 = true, .noFoe = true}, [this] { tower(20); }), attacks(Skill5));
    EXPECT_EQ(decide<Balvur>({.u2 = true, .noFoe = true}, [this] { creep(20); }), attacks(NAttack));
}

TEST_F(FormRoutines, Tormid)
{
    // The armoured row readies skills 1 and 3 and ultimate 2 at 20, a distance at which each of
    // them would otherwise be allowed, so the normal attack can only come from the armour. The two
    // skill 1 rows stand on either side of its reach of 32: at 20 it strikes, at 40 it walks in.
    expectCases<Tormid>({
        {"ultimate 2 at any distance", {.dx = 250, .u2 = true}, attacks(Skill5)},
        {"armoured: every skill waits",
         {.dx = 20, .s1 = true, .s3 = true, .u2 = true, .armored = true},
         attacks(NAttack)},
        {"skill 3 before skill 2, anywhere", {.dx = 200, .s2 = true, .s3 = true}, attacks(Skill3)},
        {"skills 2 and 3 keep the DEF gate", {.dx = 200, .s2 = true, .targetDEF = 5000}, kNoTarget},
        {"skill 1 inside 32", {.dx = 20, .s1 = true}, attacks(Skill1)},
        {"skill 1 at 40: closes in", {.dx = 40, .s1 = true}, kApproach},
    });
    EXPECT_EQ(decide<Tormid>({.s1 = true, .noFoe = true}, [this] { creep(20); }), attacks(Skill1));
    // Same distance and readiness as the creep above, but skill 1 is not spent on a tower.
    EXPECT_EQ(decide<Tormid>({.s1 = true, .noFoe = true}, [this] { tower(20); }), attacks(NAttack));
}

TEST_F(FormRoutines, Pramvold)
{
    // The finishing limit is strict: 9999 HP draws ultimate 2, while the row without an HP value
    // stands at 10000 and only walks in. Skills 1 and 2 want opposite distances around 32. At 20
    // skill 1 strikes and skill 2 steps aside; at 40 skill 1 walks in and skill 2 strikes. The
    // last row readies both at 20, where skill 1 would win outside the form.
    expectCases<Pramvold>({
        {"ultimate 2 finishes a target below 10000 HP", {.dx = 60, .u2 = true, .enemyHP = 9999}, attacks(Skill5)},
        {"not one at 10000", {.dx = 60, .u2 = true}, kApproach},
        {"closer than 32 it backs off first", {.dx = 20, .u2 = true, .enemyHP = 9999}, kStepAside},
        {"ultimate 2 ignores DEF", {.dx = 60, .u2 = true, .targetDEF = 9000, .enemyHP = 9999}, attacks(Skill5)},
        {"ultimate 1 in a low window", {.dx = 40, .dy = 20, .u1 = true}, kApproach},
        {"skill 3 anywhere", {.dx = 200, .s3 = true}, attacks(Skill3)},
        {"skill 1 closes in to 32", {.dx = 40, .s1 = true}, kApproach},
        {"skill 1 inside 32", {.dx = 20, .s1 = true}, attacks(Skill1)},
        {"skill 2 keeps 32 away", {.dx = 20, .s2 = true}, kStepAside},
        {"skill 2 from 40", {.dx = 40, .s2 = true}, attacks(Skill2)},
        {"in the form: the normal attack", {.dx = 20, .s1 = true, .s2 = true, .armored = true}, attacks(NAttack)},
    });
    // A target that could escape by substitution is spared the second ultimate; a running code holds skill 3.
    EXPECT_EQ(
        tickWith<Pramvold>({.dx = 60, .u2 = true, .enemyHP = 9999}, [this](Pramvold&) { foe->isGear06Ready = true; }),
        kApproach);
    // The table has this same situation with no code running, and there skill 3 fires at 200. The
    // code is therefore the only thing that holds it back.
    EXPECT_EQ(tickWith<Pramvold>({.dx = 200, .s3 = true}, [](Pramvold& p) { p.specialState = 17; }), kNoTarget);
}

TEST_F(FormRoutines, Phendrox)
{
    // The form changes what distance means. At 180 the fighter finds no target out of form but
    // strikes with its normal attack in form, and at 250 it walks in. The enemy HP of 20000 would
    // make an outmatched fighter retreat, so the row at 40 shows that the form switches the
    // retreat off.
    expectCases<Phendrox>({
        {"ultimate 2 ignores DEF", {.dx = 40, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"ultimate 1 on a steady target", {.dx = 200, .u1 = true}, attacks(Skill4)},
        {"ultimate 1 spares a knocked-down one", {.dx = 200, .u1 = true, .targetState = State::KnockDown}, kNoTarget},
        {"ultimate 1 spares an armoured one", {.dx = 200, .u1 = true, .targetArmored = true}, kNoTarget},
        {"out of form: closes in to 56", {.dx = 100, .s3 = true}, kApproach},
        {"out of form: skill 3 before 2 and 1", {.dx = 50, .s1 = true, .s2 = true, .s3 = true}, attacks(Skill3)},
        {"out of form at 180: the lane", {.dx = 180}, kNoTarget},
        {"in form at 180: its long normal attack", {.dx = 180, .armored = true}, attacks(NAttack)},
        {"in form at 250: walks in", {.dx = 250, .armored = true}, kApproach},
        {"in form: no retreat", {.dx = 40, .enemyHP = 20000, .armored = true}, attacks(NAttack)},
    });
    // The lane check for skill 2: with no enemy fighter about and the defending flag up, the creep
    // gets the skill and not the normal attack.
    EXPECT_EQ(tickWith<Phendrox>({.noFoe = true},
                                 [this](Phendrox& p) {
                                     p.isDefending = true;
                                     p.isSkill2Ready = true;
                                     creep(20);
                                 }),
              attacks(Skill2));
}

TEST_F(FormRoutines, Pelthira)
{
    // Skills 2 and 3 start only while she is invisible, so the checks after the table hide her
    // first. In the table she is visible, and a ready skill 3 at 100 just walks in.
    const auto hidden = [](Pelthira& p) { p.isVisible = false; };
    // In the stance the distance decides between steering and holding: 40 away still steers, 5
    // away counts as being over the target. Outside it, 20 is too near even for the normal attack,
    // which comes at 40.
    expectCases<Pelthira>({
        {"skill 1 first, anywhere", {.dx = 250, .s1 = true, .u2 = true}, attacks(Skill1)},
        {"not hidden: skill 3 waits", {.dx = 100, .s3 = true}, kApproach},
        {"in its stance it steers onto the target", {.dx = 40, .armored = true}, kApproach},
        {"in its stance it holds over the target", {.dx = 5, .armored = true}, kNothing},
        {"nearer than 32: backs off", {.dx = 20}, kStepAside},
        {"at 40: ultimate 1", {.dx = 40, .u1 = true}, attacks(Skill4)},
        {"at 40: the normal attack", {.dx = 40}, attacks(NAttack)},
    });
    EXPECT_EQ(tickWith<Pelthira>({.dx = 100, .s3 = true}, hidden), attacks(Skill3));
    EXPECT_EQ(tickWith<Pelthira>({.dx = 100, .s2 = true}, hidden), attacks(Skill2));
    // Hidden, but too near: at 60 skill 3 backs off first, while at 100 it fires, so its smallest
    // distance lies between those two.
    EXPECT_EQ(tickWith<Pelthira>({.dx = 60, .s3 = true}, hidden), kStepAside);
    // Differs from the first hidden check only in the target being knocked down with 2000 HP left,
    // and that is enough to withhold skill 3.
    EXPECT_EQ(tickWith<Pelthira>({.dx = 100, .s3 = true, .targetState = State::KnockDown, .enemyHP = 2000}, hidden),
              kApproach);

    // Close to an enemy fighter it throws its trap gear and goes on to attack.
    EXPECT_EQ(tickWith<Pelthira>({.dx = 40}, [](Pelthira& p) { p.isGear03Ready = true; }), attacks(NAttack));
    // The tick returns the attack, so the lowered flag is what shows that the gear was used in the
    // same tick.
    EXPECT_FALSE(last->isGear03Ready);
    // In the lane, in its stance: over the creep it holds, away from it it steers on, even while still busy with a
    // skill (the steering comes before the lane's window and its free-state check).
    EXPECT_EQ(decide<Pelthira>({.armored = true, .noFoe = true}, [this] { creep(4); }), kNothing);
    // Moving the creep from 4 to 20 away is the only change from the check before, and it turns
    // holding into steering.
    EXPECT_EQ(decide<Pelthira>({.armored = true, .noFoe = true}, [this] { creep(20); }), kApproach);
    EXPECT_EQ(tickWith<Pelthira>({.armored = true, .noFoe = true},
                                 [this](Pelthira& p) {
                                     p.state = State::SAttack;
                                     creep(20);
                                 }),
              kApproach);
    // The counterpart outside the stance: equally busy with the same creep at 20, but now the
    // free-state check applies and nothing happens.
    EXPECT_EQ(tickWith<Pelthira>({.noFoe = true},
                                 [this](Pelthira& p) {
                                     p.state = State::SAttack;
                                     creep(20);
                                 }),
              kNothing);
}

TEST_F(FormRoutines, Bravolin)
{
    // The last row readies both skill 1 and skill 2 against a DEF of 5000 and still gets the
    // normal attack, so skill 1 does not step in when the gate refuses skill 2. The two rows at 80
    // differ only in the form, which lengthens the reach of the normal attack.
    expectCases<Bravolin>({
        {"ultimate 2 on a steady target", {.dx = 40, .u2 = true}, attacks(Skill5)},
        {"not on a knocked-down one", {.dx = 40, .u2 = true, .targetState = State::KnockDown}, kApproach},
        {"skill 3 anywhere", {.dx = 200, .s3 = true}, attacks(Skill3)},
        {"in form: hits from 80", {.dx = 80, .armored = true}, attacks(NAttack)},
        {"out of form: closes in from 80", {.dx = 80}, kApproach},
        {"skill 2 before skill 1", {.dx = 20, .s1 = true, .s2 = true}, attacks(Skill2)},
        {"skill 2 keeps the DEF gate", {.dx = 20, .s1 = true, .s2 = true, .targetDEF = 5000}, attacks(NAttack)},
    });
    // In the lane skill 2 waits for the defending flag; this check and the next differ in nothing
    // else.
    EXPECT_EQ(decide<Bravolin>({.s2 = true, .noFoe = true}, [this] { creep(20); }), attacks(NAttack));
    EXPECT_EQ(tickWith<Bravolin>({.s2 = true, .noFoe = true},
                                 [this](Bravolin& b) {
                                     b.isDefending = true;
                                     creep(20);
                                 }),
              attacks(Skill2));
}

TEST_F(FormRoutines, Lusmere)
{
    // At 0.8 of its HP the fighter counts as hurt and ultimate 1 goes off even at 250, but healing
    // at home holds it back, and so does full HP. Skill 2 is tried against a DEF of 9000 to show
    // that it has no gate.
    expectCases<Lusmere>({
        {"hurt: ultimate 1 at any distance", {.dx = 250, .u1 = true, .hpShare = 0.8f}, attacks(Skill4)},
        {"hurt at home: ultimate 1 waits", {.dx = 250, .u1 = true, .hpShare = 0.8f, .healing = true}, kApproach},
        {"full HP: ultimate 1 waits", {.dx = 40, .u1 = true}, kApproach},
        {"skill 3 in its low window", {.dx = 120, .dy = 10, .s3 = true}, attacks(Skill3)},
        {"close: skill 2 ignores DEF", {.dx = 90, .s2 = true, .targetDEF = 9000}, attacks(Skill2)},
        {"close: skill 1", {.dx = 90, .s1 = true}, attacks(Skill1)},
        {"ultimate 2 spares a knocked-down target", {.dx = 90, .u2 = true, .targetState = State::KnockDown}, kApproach},
    });
    // Same as the first row of the table apart from the running heal buff, which makes ultimate 1
    // wait.
    EXPECT_EQ(tickWith<Lusmere>({.dx = 250, .u1 = true, .hpShare = 0.8f}, [](Lusmere& l) { l.healBuffValue = 300; }),
              kApproach);
    // With no creep or tower in reach the enemy fighter stays the lane's target.
    EXPECT_EQ(decide<Lusmere>({.dx = 200}), kApproach);
    // Compares the pointers, so it has to be this very fighter and not just some enemy.
    EXPECT_EQ(last->mainTarget.get(), foe.get());
}

// The trap fighters' lane rows on a creep in reach: Lusmere's skill 1 before its skill 2 (only while defending),
// Tedrovin's skill 2 only while defending; else the normal attack.
TEST_F(FormRoutines, TrapFightersLanes)
{
    struct LaneCase
    {
        const char* what;
        // The class is a template argument and cannot be stored in a row, so this flag picks
        // between the two instantiations.
        bool lusmere;
        bool s1, s2, defending;
        Decision expected;
    };
    const LaneCase cases[] = {
        {"Lusmere: skill 1 first", true, true, true, true, attacks(Skill1)},
        {"Lusmere: skill 2 while defending", true, false, true, true, attacks(Skill2)},
        {"Lusmere: skill 2 waits otherwise", true, false, true, false, attacks(NAttack)},
        {"Tedrovin: skill 2 while defending", false, true, true, true, attacks(Skill2)},
        {"Tedrovin: no skill 1 in the lane", false, true, false, true, attacks(NAttack)},
        {"Tedrovin: skill 2 waits otherwise", false, false, true, false, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Situation s{.s1 = c.s1, .s2 = c.s2, .noFoe = true};
        // Takes the common base class, so one setup function serves both fighters. The creep at 20
        // is the only target, since the situation has no enemy fighter.
        const auto setUp = [this, &c](RosterFighter& f) {
            f.isDefending = c.defending;
            creep(20);
        };
        // Only the chosen branch of the conditional runs, so each row ticks exactly one fighter.
        EXPECT_EQ(c.lusmere ? tickWith<Lusmere>(s, setUp) : tickWith<Tedrovin>(s, setUp), c.expected);
    }
}

TEST_F(FormRoutines, Tedrovin)
{
    // Skill 1 is tied to the level: the table leaves the level as it is and the ready skill finds
    // no target, while the same situation at level 2 fires it.
    const auto level2 = [](Tedrovin& t) { t.lv = 2; };
    // Skill 3 has a band of distances: 200 walks in, 140 and 100 strike, 20 backs off.
    expectCases<Tedrovin>({
        {"ultimate 2 at any distance", {.dx = 250, .u2 = true}, attacks(Skill5)},
        {"skill 2 at any distance", {.dx = 250, .s2 = true}, attacks(Skill2)},
        {"skill 1 waits for level 2", {.dx = 250, .s1 = true}, kNoTarget},
        {"skill 3 walks in to 156", {.dx = 200, .s3 = true}, kApproach},
        {"skill 3 from 100", {.dx = 100, .s3 = true}, attacks(Skill3)},
        {"skill 3 backs off inside 32", {.dx = 20, .s3 = true}, kStepAside},
        {"skill 3 from 140", {.dx = 140, .s3 = true}, attacks(Skill3)},
        {"skill 3 spares an armoured target", {.dx = 140, .s3 = true, .targetArmored = true}, kNoTarget},
    });
    EXPECT_EQ(tickWith<Tedrovin>({.dx = 250, .s1 = true}, level2), attacks(Skill1));
    // The retreat comes before skill 1: ready at level 2 it would strike at any distance, yet an
    // enemy with 20000 HP at 40 makes the fighter step back.
    EXPECT_EQ(tickWith<Tedrovin>({.dx = 40, .s1 = true, .enemyHP = 20000}, level2), kStepBack);
    // A held target is spared; the first row of the table is the same situation with a free one,
    // and there ultimate 2 fires.
    EXPECT_EQ(tickWith<Tedrovin>({.dx = 250, .u2 = true}, [this](Tedrovin&) { foe->isHeld = true; }), kNoTarget);
}

// Each class buys its own list, one gear a tick, in order.
TEST_F(FormRoutines, BuyListsInOrder)
{
    using enum GearType;
    // The pointer argument only carries the type T and is never dereferenced, so a null pointer
    // will do. The field is cleared first so that each fighter shops alone. The gear list is
    // returned by value, which keeps it usable after the next call has cleared the field.
    const auto buys = [this]<class T>(T*, const char* name) {
        clearField();
        T* self = place<T>({.noFoe = true}, name);
        self->coinValue = 5000u;
        // One purchase a tick means three ticks for the three gears compared below. The vectors
        // must match in length and order, so a second purchase in one tick would fail as well.
        for (int i = 0; i < 3; ++i)
            self->perform();
        return self->gearArray;
    };
    EXPECT_EQ(buys(static_cast<Balvur*>(nullptr), "Balvur"), (std::vector{Gear06, Gear01, Gear04}));
    EXPECT_EQ(buys(static_cast<Tormid*>(nullptr), "Tormid"), (std::vector{Gear06, Gear02, Gear05}));
    EXPECT_EQ(buys(static_cast<Pramvold*>(nullptr), "Pramvold"), (std::vector{Gear00, Gear02, Gear08}));
    EXPECT_EQ(buys(static_cast<Phendrox*>(nullptr), "Phendrox"), (std::vector{Gear06, Gear02, Gear05}));
    EXPECT_EQ(buys(static_cast<Pelthira*>(nullptr), "Pelthira"), (std::vector{Gear03, Gear05, Gear02}));
    EXPECT_EQ(buys(static_cast<Bravolin*>(nullptr), "Bravolin"), (std::vector{Gear00, Gear05, Gear01}));
    EXPECT_EQ(buys(static_cast<Delgrath*>(nullptr), "Delgrath"), (std::vector{Gear06, Gear05, Gear02}));
    EXPECT_EQ(buys(static_cast<Lusmere*>(nullptr), "Lusmere"), (std::vector{Gear06, Gear01, Gear07}));
    EXPECT_EQ(buys(static_cast<Tedrovin*>(nullptr), "Tedrovin"), (std::vector{Gear00, Gear07, Gear08}));
}

// Every name of the family gives its class.
TEST_F(FormRoutines, NamesGiveTheirClass)
{
    engine::setLogSink([](const std::string&) {});
    // Turns a type into a check that can sit in a table. The dynamic_cast would also accept a
    // class derived from T.
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const std::pair<std::vector<const char*>, std::function<bool(Hero*)>> rows[] = {
        {{"Balvur"}, of(static_cast<Balvur*>(nullptr))},
        {{"Tormid"}, of(static_cast<Tormid*>(nullptr))},
        {{"Pramvold", "Kulmest", "Prasweld", "Golvask"}, of(static_cast<Pramvold*>(nullptr))},
        {{"Phendrox", "Ondrapix", "Volmeth"}, of(static_cast<Phendrox*>(nullptr))},
        {{"Pelthira", "Pestrav"}, of(static_cast<Pelthira*>(nullptr))},
        {{"Bravolin"}, of(static_cast<Bravolin*>(nullptr))},
        {{"Delgrath", "Mildrev2", "JoninDelgrath"}, of(static_cast<Delgrath*>(nullptr))},
        {{"Lusmere"}, of(static_cast<Lusmere*>(nullptr))},
        {{"Tedrovin", "Bortheld"}, of(static_cast<Tedrovin*>(nullptr))},
    };
    for (const auto& [names, is] : rows)
        for (const char* name : names) {
            SCOPED_TRACE(name);
            // The fighter is made by name alone, the way a class is chosen at run time. The null
            // check comes first because a cast of null also gives null and would look like a wrong
            // class.
            Hero* made = Provider::create(name, Role::Com, Group::Edrevan);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(is(made));
        }
    engine::setLogSink(nullptr);
}
