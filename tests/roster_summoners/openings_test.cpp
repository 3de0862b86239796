/*
 * Lets fighters of the summoner family tick on a prepared field and checks what they buy, whether
 * they spend a ready gear, and what they decide. The helpers of FamilyRoutines place one fighter,
 * run it and return plain values; the tests then compare those with tables of expected rows. Gear
 * use is read from a ready flag that was set before the tick and is down after it. The helpers
 * share the fixture's field and its last fighter, so a result has to be read before the next
 * fighter is placed.
 */
#include "SummonerFixture.h"

#include "roster/summon/SummonerFamily.h"

#include <functional>
#include <vector>

// What the family's routines open with and do on the lane: their buy lists, the substitution escape, the rows
// that close in with the speed-up gear, and the lane rows on creeps and towers.

using namespace summoners_test;
using enum GearType;

namespace {

// Both values are copied out of the fighters, so an Opened stays valid after opening() has cleared
// the field. The buys come from the first fighter and the escape from the second.
struct Opened
{
    std::vector<GearType> buys;
    bool escaped;
};

} // namespace

class FamilyRoutines : public SummonerTest
{
protected:
    // Three ticks with coins to spare buy the list in order; a hurt tick at 40 % HP shows whether it escapes.
    template<class T> Opened opening(const char* name)
    {
        Opened opened;
        T* buyer = place<T>({.noFoe = true}, name);
        buyer->coinValue = 5000u;
        // The expected lists below hold three gears each, and the vectors are compared whole, so a
        // missing buy, an extra one or a changed order fails.
        for (int i = 0; i < 3; ++i)
            buyer->perform();
        // The copy has to come before clearField(), because buyer is a plain pointer to a fighter
        // on the field that is about to be cleared.
        opened.buys = buyer->gearArray;
        clearField();
        // A second, fresh fighter is used so that gear and coins from the buying ticks have no say
        // in the escape.
        T* hurt = place<T>({.hpShare = 0.4f, .noFoe = true}, name);
        hurt->state = State::Hurt;
        // Readiness is set by hand, so the escape does not depend on the buy list. Wurmelt shows
        // the difference: its expected list has no Gear06, and it is still expected to escape.
        hurt->isGear06Ready = true;
        hurt->perform();
        // The tick's decision is not looked at here; the flag dropping from true to false is what
        // counts as an escape.
        opened.escaped = !hurt->isGear06Ready;
        clearField();
        return opened;
    }

    // One tick with the speed-up gear ready: the decision, and whether the gear went.
    template<class T> std::pair<Decision, bool> dash(const char* name, Situation s)
    {
        // The situation is passed by value, so the flag is added here for each row, and the table
        // lists only the distance and the ready skills.
        s.speedUp = true;
        // decideWith() leaves the fighter it ticked in last, which is where the flag on the next
        // line is read. Another decideWith() call in between would make it the wrong fighter.
        const Decision d = decideWith<T>(s, {}, name);
        return {d, !last->isGear00Ready};
    }

    // A creep (or a tower) 20 to the right and no enemy fighter: the lane rows' own choice.
    struct Lane
    {
        // A row names just the members that differ from these defaults. Designated initializers
        // must follow the declaration order, so moving a member here breaks rows that set it
        // together with its neighbours.
        const char* what;
        bool s1 = false, s2 = false, s3 = false, u2 = false;
        bool onTower = false;
        bool defending = false;
        // Written to the fighter's specialState for every row, so a row that leaves it out runs
        // with 0.
        int code = 0;
        bool armored = false; // the own no-reaction flag: in flight, in buff mode
        // Goes to the creep's or tower's own def and not into the Situation, since these rows have
        // no enemy fighter to carry it.
        int targetDEF = 0;
        Decision expected;
    };

    // Each row gets its own decideWith() call with no enemy fighter, and the field callback puts
    // the single lane target down and sets the fighter's mode. The trace names fighter and row,
    // because the failing line is the same for all of them.
    template<class T> void expectLane(const char* name, std::initializer_list<Lane> rows)
    {
        for (const Lane& r : rows) {
            SCOPED_TRACE(std::string(name) + ": " + r.what);
            const Situation s{.s1 = r.s1, .s2 = r.s2, .s3 = r.s3, .u2 = r.u2, .armored = r.armored, .noFoe = true};
            // Capturing the row by reference is fine because the callback is used within the
            // decideWith() call of the same loop pass.
            const auto field = [&](T& f) {
                // creep() and tower() return different pointer types, so one branch is cast to the
                // common base to give the conditional a single type; the other then converts by
                // itself.
                CharacterBase* target = r.onTower ? static_cast<CharacterBase*>(tower(20)) : creep(20);
                target->def = r.targetDEF;
                f.isDefending = r.defending;
                f.specialState = r.code;
            };
            EXPECT_EQ(decideWith<T>(s, field, name), r.expected);
        }
    }
};

TEST_F(FamilyRoutines, OpeningsBuyTheirListsAndEscapeWhereTheyMay)
{
    struct Row
    {
        const char* name;
        // The call is wrapped so that it runs inside the loop, under the row's trace, and so that
        // fighters of different classes fit in one table.
        std::function<Opened()> open;
        std::vector<GearType> buys;
        bool escapes;
    };
    // In the five rows that expect no escape, Gear06 is ready at 40 % HP too and must still be
    // ready after the tick. A routine that escaped whenever it could would fail there.
    const Row rows[] = {
        {"Sorvanet", [this] { return opening<Sorvanet>("Sorvanet"); }, {Gear00, Gear01, Gear05}, false},
        {"Dremot", [this] { return opening<Dremot>("Dremot"); }, {Gear00, Gear01, Gear05}, false},
        {"Frel", [this] { return opening<Frel>("Frel"); }, {Gear06, Gear05, Gear01}, true},
        {"Dubrasse", [this] { return opening<Dubrasse>("Dubrasse"); }, {Gear06, Gear05, Gear02}, true},
        {"Helvisma", [this] { return opening<Helvisma>("Helvisma"); }, {Gear03, Gear02, Gear04}, false},
        {"Wurmelt", [this] { return opening<Wurmelt>("Wurmelt"); }, {Gear00, Gear01, Gear02}, true},
        {"Ruvelda", [this] { return opening<Ruvelda>("Ruvelda"); }, {Gear00, Gear05, Gear02}, false},
        {"Vemro", [this] { return opening<Vemro>("Vemro"); }, {Gear06, Gear01, Gear02}, true},
        {"Dravenor", [this] { return opening<Dravenor>("Dravenor"); }, {Gear00, Gear01, Gear05}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // opening() clears the field after each of its two fighters, so no row sees what an
        // earlier one placed.
        const Opened opened = row.open();
        EXPECT_EQ(opened.buys, row.buys);
        EXPECT_EQ(opened.escaped, row.escapes);
    }
}

// A row that closes in "using gear 0 first" spends the speed-up on the way; the other windows only walk.
TEST_F(FamilyRoutines, OnlyTheirDashingRowsSpendTheSpeedUp)
{
    struct Row
    {
        const char* what;
        std::function<std::pair<Decision, bool>()> tick;
        bool dashes;
    };
    // The row that fires decides about the dash, not the distance: Sorvanet at 60 spends the gear
    // with ultimate 2 ready and keeps it with nothing ready. The gear is ready in all rows, so a
    // false means it was there and left unused.
    const Row rows[] = {
        {"Sorvanet: ultimate 2", [this] { return dash<Sorvanet>("Sorvanet", {.dx = 60, .u2 = true}); }, true},
        {"Sorvanet: skill 3", [this] { return dash<Sorvanet>("Sorvanet", {.dx = 80, .s3 = true}); }, true},
        {"Sorvanet: close range", [this] { return dash<Sorvanet>("Sorvanet", {.dx = 60}); }, false},
        {"Frel: ultimate 2", [this] { return dash<Frel>("Frel", {.dx = 60, .u2 = true}); }, false},
        {"Frel: skill 3", [this] { return dash<Frel>("Frel", {.dx = 80, .s3 = true}); }, false},
        {"Wurmelt: ultimate 2", [this] { return dash<Wurmelt>("Wurmelt", {.dx = 80, .u2 = true}); }, true},
        {"Wurmelt: ultimate 1", [this] { return dash<Wurmelt>("Wurmelt", {.dx = 80, .u1 = true}); }, true},
        {"Wurmelt: skill 3", [this] { return dash<Wurmelt>("Wurmelt", {.dx = 200, .s3 = true}); }, true},
        {"Ruvelda: ultimate 2", [this] { return dash<Ruvelda>("Ruvelda", {.dx = 60, .u2 = true}); }, true},
        {"Ruvelda: ultimate 1", [this] { return dash<Ruvelda>("Ruvelda", {.dx = 60, .u1 = true}); }, true},
        {"Ruvelda: close range", [this] { return dash<Ruvelda>("Ruvelda", {.dx = 110, .s2 = true}); }, false},
        {"Dravenor: ultimate 1 from afar", [this] { return dash<Dravenor>("Dravenor", {.dx = 200, .u1 = true}); },
         true},
        {"Dravenor: ultimate 2", [this] { return dash<Dravenor>("Dravenor", {.dx = 60, .u2 = true}); }, true},
        {"Dravenor: skill 3", [this] { return dash<Dravenor>("Dravenor", {.dx = 100, .s3 = true}); }, false},
        {"Helvisma: ultimate 2", [this] { return dash<Helvisma>("Helvisma", {.dx = 100, .u2 = true}); }, false},
        {"Vemro: ultimate 1", [this] { return dash<Vemro>("Vemro", {.dx = 90, .u1 = true}); }, false},
        {"Dubrasse: close range", [this] { return dash<Dubrasse>("Dubrasse", {.dx = 80}); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [decision, dashed] = row.tick();
        // Walking and dashing give the same decision, which is why the table has no column for it
        // and the gear flag is needed to tell them apart.
        EXPECT_EQ(decision, kApproach);
        EXPECT_EQ(dashed, row.dashes);
    }
}

// The rows mostly come in pairs that differ in one condition, so a changed result points to that
// condition. Where several skills are ready at once, the expected one shows the order in which the
// routine tries them.
TEST_F(FamilyRoutines, LaneRows)
{
    // Skill 2 needs both conditions: defending with DEF 0 gives Skill2, while not defending, or
    // defending against DEF 5000, falls back to the normal attack. The armored flag stops even
    // that fallback, and the tick ends with kNothing.
    expectLane<Frel>(
        "Frel", {
                    {.what = "skill 1 on a creep", .s1 = true, .expected = attacks(Skill1)},
                    {.what = "not on a tower", .s1 = true, .onTower = true, .expected = attacks(NAttack)},
                    {.what = "skill 2 while defending", .s2 = true, .defending = true, .expected = attacks(Skill2)},
                    {.what = "skill 2 not otherwise", .s2 = true, .expected = attacks(NAttack)},
                    {.what = "skill 2 has the DEF gate",
                     .s2 = true,
                     .defending = true,
                     .targetDEF = 5000,
                     .expected = attacks(NAttack)},
                    {.what = "in flight it only walks", .s1 = true, .armored = true, .expected = kNothing},
                });
    expectLane<Dubrasse>("Dubrasse",
                         {
                             {.what = "skill 1 on a creep", .s1 = true, .expected = attacks(Skill1)},
                             {.what = "skill 3 before it", .s1 = true, .s3 = true, .expected = attacks(Skill3)},
                         });
    // The armored flag works differently here than for Frel: it takes skill 1 away but leaves the
    // normal attack.
    expectLane<Helvisma>(
        "Helvisma",
        {
            {.what = "skill 1 while defending", .s1 = true, .defending = true, .expected = attacks(Skill1)},
            {.what = "not otherwise", .s1 = true, .expected = attacks(NAttack)},
            {.what = "not in buff mode", .s1 = true, .defending = true, .armored = true, .expected = attacks(NAttack)},
        });
    // Defending turns the order round. With all three skills ready it picks Skill3, and the same
    // three without defending give Skill1.
    expectLane<Wurmelt>(
        "Wurmelt",
        {
            {.what = "skill 3 first while defending",
             .s1 = true,
             .s2 = true,
             .s3 = true,
             .defending = true,
             .expected = attacks(Skill3)},
            {.what = "then skill 2", .s1 = true, .s2 = true, .defending = true, .expected = attacks(Skill2)},
            {.what = "not defending: skill 1", .s1 = true, .s2 = true, .s3 = true, .expected = attacks(Skill1)},
            {.what = "a tower", .s1 = true, .onTower = true, .expected = attacks(NAttack)},
        });
    // Defending matters for skill 2 alone in these rows: skills 1 and 3 are expected on a creep
    // without it. The tower row has skill 3 ready and still expects the normal attack.
    expectLane<Ruvelda>("Ruvelda",
                        {
                            {.what = "skill 1 first", .s1 = true, .s3 = true, .expected = attacks(Skill1)},
                            {.what = "skill 3 on any creep", .s2 = true, .s3 = true, .expected = attacks(Skill3)},
                            {.what = "skill 2 only defending", .s2 = true, .expected = attacks(NAttack)},
                            {.what = "skill 2 defending", .s2 = true, .defending = true, .expected = attacks(Skill2)},
                            {.what = "a tower", .s3 = true, .onTower = true, .expected = attacks(NAttack)},
                        });
    // The two rows differ just in specialState: 0 lets skill 1 through, 17 leaves the normal
    // attack.
    expectLane<Vemro>("Vemro", {
                                   {.what = "skill 1 on a creep", .s1 = true, .expected = attacks(Skill1)},
                                   {.what = "not in its form", .s1 = true, .code = 17, .expected = attacks(NAttack)},
                               });
    // Skills 1 and 2 are ready in both of the first rows, so defending alone moves the choice from
    // Skill1 to Skill2.
    expectLane<Dravenor>(
        "Dravenor",
        {
            {.what = "skill 2 while defending", .s1 = true, .s2 = true, .defending = true, .expected = attacks(Skill2)},
            {.what = "else skill 1", .s1 = true, .s2 = true, .expected = attacks(Skill1)},
            {.what = "a tower", .s1 = true, .onTower = true, .expected = attacks(NAttack)},
        });
}
