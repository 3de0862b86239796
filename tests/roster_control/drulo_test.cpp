/*
 * Puts a fighter into a small battle, lets it decide once and compares the decision with the one
 * its row expects. A Situation gives the enemy's offset, the ready abilities and the stats;
 * decideBy builds the fighter from it, applies the row's extra setup and runs a routine, and the
 * fixture's last then points to the fighter that decided. Rows often make several abilities ready
 * at once, so the result shows which rule comes first. Two further tests check which dead units
 * count as fallen allies and which routine aiCallback holds.
 */
#include "ControlFixture.h"

#include "roster/control/Drulo.h"

// Drulo's two routines, and which one runs when.

namespace {

using enum ABType;

using namespace decisions;

struct Case
{
    const char* what;
    // A row names only the fields its rule looks at; the others keep Situation's own defaults.
    Situation s;
    Decision expected;
};

} // namespace

TEST_F(ControlTest, DruloFirstFormRowsInTheirOrder)
{
    // Limits belong to their range: 196 x 64 itself still gives Skill4, while 200 walks in. With
    // skills 2 and 3 both ready at 100, the buff alone turns the approach into Skill2, so skill 2
    // is tried before skill 3.
    const Case cases[] = {
        {"ultimate 2 at any distance, any DEF",
         {.dx = 250, .s1 = true, .u2 = true, .targetDEF = 9000},
         attacks(Skill5)},
        {"skill 1 at any distance, any DEF", {.dx = 250, .s1 = true, .u1 = true, .targetDEF = 9000}, attacks(Skill1)},
        {"ultimate 1 inside 196 x 64", {.dx = 196, .dy = 64, .u1 = true}, attacks(Skill4)},
        {"ultimate 1 from farther walks in", {.dx = 200, .u1 = true}, kApproach},
        {"skills 2 and 3 only under a skill buff", {.dx = 100, .s2 = true, .s3 = true}, kApproach},
        {"skill 2 under a buff", {.dx = 100, .s2 = true, .s3 = true, .skillBuffed = true}, attacks(Skill2)},
        {"skill 3 under a buff", {.dx = 100, .s3 = true, .skillBuffed = true}, attacks(Skill3)},
        {"a buffed skill still wants a soft target",
         {.dx = 20, .s2 = true, .targetDEF = 5000, .skillBuffed = true},
         attacks(NAttack)},
        {"outmatched near: steps back", {.dx = 20, .enemyHP = 13001}, {Move::StepBack}},
        {"close: walks to 32", {.dx = 60}, kApproach},
        {"close: the normal attack", {.dx = 30}, attacks(NAttack)},
        {"128 or more: the lane", {.dx = 128}, kNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideBy<Drulo>(c.s, "Drulo"), c.expected);
    }
}

TEST_F(ControlTest, BrastienRowsInTheirOrder)
{
    struct BrastienCase
    {
        const char* what;
        Situation s;
        bool fallenAlly; // a dead fighter of its side 200 points away
        bool healBuff;
        Decision expected;
    };
    // The first two rows differ only in the heal buff, which turns Skill1 into Skill5: the
    // fallen-ally rule stands before ultimate 2 and drops out while the buff runs.
    const BrastienCase cases[] = {
        {"a fallen ally: skill 1 before all", {.dx = 250, .s1 = true, .u2 = true}, true, false, attacks(Skill1)},
        {"not while a heal buff runs", {.dx = 250, .s1 = true, .u2 = true}, true, true, attacks(Skill5)},
        {"no fallen ally: skill 1 is kept", {.dx = 20, .s1 = true}, false, false, attacks(NAttack)},
        {"ultimate 1 inside 196 x 64", {.dx = 190, .dy = 60, .u1 = true}, false, false, attacks(Skill4)},
        {"skill 2 inside 128 x 64", {.dx = 120, .dy = 60, .s2 = true, .s3 = true}, false, false, attacks(Skill2)},
        {"skill 3 inside 128 x 64", {.dx = 120, .dy = 60, .s3 = true}, false, false, attacks(Skill3)},
        {"skill 3 from farther walks in", {.dx = 130, .s3 = true}, false, false, kApproach},
        {"a hard target: the normal attack", {.dx = 20, .s2 = true, .targetDEF = 5000}, false, false, attacks(NAttack)},
    };
    for (const BrastienCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = decideBy<Drulo>(
            c.s, "Brastien",
            [&](Drulo& self) {
                self.charFlip = true; // facing away from the enemy: the fallen-ally rule does not turn
                self.healBuffTime = c.healBuff ? 1 : 0;
                if (c.fallenAlly)
                    hero<Dummy>("Ally", Group::Edrevan, kHome - engine::Vec2{200, 0})->state = State::Dead;
            },
            &Drulo::perform_Brastien);
        EXPECT_EQ(d, c.expected);
        // Checked only where the fallen-ally rule fired, since the other rows act on the enemy and
        // may turn to it.
        if (c.fallenAlly && !c.healBuff) {
            EXPECT_TRUE(last->charFlip);
        }
    }
}

TEST_F(ControlTest, FallenAlliesCountOnlyDeadFightersOfItsSideOnScreen)
{
    struct Ally
    {
        const char* what;
        Group group;
        Role role;
        State state;
        float dx;
        bool counts;
    };
    // Read from the window, so the two edge rows hold at any size: exactly half the width counts,
    // one point more does not.
    const float halfScreen = engine::Director::shared().getWinSize().width / 2;
    const Ally allies[] = {
        {"a dead ally near", Group::Edrevan, Role::Com, State::Dead, 100, true},
        {"a dead player's fighter", Group::Edrevan, Role::Player, State::Dead, -100, true},
        {"at the screen's edge", Group::Edrevan, Role::Com, State::Dead, halfScreen, true},
        {"beyond it", Group::Edrevan, Role::Com, State::Dead, halfScreen + 1, false},
        {"a living ally", Group::Edrevan, Role::Com, State::Idle, 100, false},
        {"a dead enemy", Group::Dunvorth, Role::Com, State::Dead, 100, false},
        {"a dead clone", Group::Edrevan, Role::Clone, State::Dead, 100, false},
    };
    for (const Ally& a : allies) {
        SCOPED_TRACE(a.what);
        // Bodies of earlier rows would still be counted: the second row would find 2 instead of 1.
        clearField();
        Drulo* self = hero<Drulo>("Brastien", Group::Edrevan, kHome);
        Dummy* other = unit<Dummy>("Other", a.role, a.group, kHome + engine::Vec2{a.dx, 30});
        // Unlike hero, unit leaves joining the battle's list to the test.
        battle->heroes.push_back(other);
        other->state = a.state;
        EXPECT_EQ(self->fallenAlliesNear(), a.counts ? 1u : 0u);
    }
}

// The form's routine runs from its transformation until the AI next starts, which binds perform() again.
TEST_F(ControlTest, EachFormBindsItsRoutineUntilTheAIStarts)
{
    // Skill 1 on a fighter 250 away tells the routines apart: the first form uses it, the second keeps it.
    const Situation s{.dx = 250, .s1 = true};
    struct Case
    {
        const char* what;
        const char* name;
        bool startAI;
        Decision expected;
    };
    // At 250 the first form attacks with Skill1 and the second finds no target. The Brastien rows
    // differ only in startAI, so the changed result comes from doAI binding anew.
    const Case cases[] = {
        {"Drulo binds the first form's", "Drulo", false, attacks(Skill1)},
        {"Brastien binds its own", "Brastien", false, kNoTarget},
        {"the AI's start binds the first form's", "Brastien", true, attacks(Skill1)},
        {"Marvolen's is the first form's", "Marvolen", true, attacks(Skill1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = decideBy<Drulo>(
            s, "Fighter",
            [&](Drulo& self) {
                // Drops the binding made while the fighter was built, so what runs below was bound
                // by setID or doAI.
                self.aiCallback = nullptr;
                self.setID(c.name, Role::Com, Group::Edrevan);
                // Set after setID, so that skill 1 is ready when the routine runs.
                self.isSkill1Ready = true;
                if (c.startAI)
                    self.doAI();
            },
            [](Drulo& self) {
                // Runs what is bound instead of naming a routine; with nothing bound no decision
                // is made and the row fails.
                if (self.aiCallback)
                    self.aiCallback();
            });
        EXPECT_EQ(d, c.expected);
    }
}
