/*
 * Checks the Vesk fighter from two sides. The table tests place it in a Situation through
 * decideBy, let a lambda set what the Situation does not carry, and compare the Decision that
 * comes back. The others build it with hero and call its hooks directly: acceptAttack,
 * onAcceptAttack, changeAction, setBuff and the calls that end its state. Rows of one test share a
 * fixture, so the loops that use hero clear the field first.
 */
#include "ControlFixture.h"

#include "roster/vesk/Vesk.h"

// Vesk's special state: hits passing through, its speed, the reveal, every end; and its routine.

namespace {

using enum ABType;

using namespace decisions;

// The specialState value that stands for Vesk's state; 0 means it is not in it.
constexpr int kCode = 17;
constexpr std::uint8_t kOpaque = 255;

} // namespace

// Most rows pin a rank as well as a range by making a lower choice available too. With dx 60 and
// both s1 and s2 ready the answer is Skill2, so skill 2 is asked before skill 1. The same row in
// the state gives kApproach, because there skill 2 also needs a weak target, which the next row
// supplies with a share of 0.4.
TEST_F(ControlTest, VeskRowsInTheirOrder)
{
    struct Case
    {
        const char* what;
        Situation s;
        bool inState;
        float foeShare; // the target's HP share
        Decision expected;
    };
    const Case cases[] = {
        {"ultimate 2 inside 48 x 16", {.dx = 48, .dy = 16, .u2 = true}, false, 1, attacks(Skill5)},
        {"ultimate 2 from farther walks in", {.dx = 50, .u2 = true}, false, 1, kApproach},
        {"not on a knocked-down target",
         {.dx = 20, .u2 = true, .targetState = State::KnockDown},
         false,
         1,
         attacks(NAttack)},
        {"ultimate 1 at any distance", {.dx = 250, .u1 = true}, false, 1, attacks(Skill4)},
        {"skill 3 at any distance", {.dx = 250, .s3 = true}, false, 1, attacks(Skill3)},
        {"no skill 3 in the state", {.dx = 250, .s3 = true}, true, 1, kNoTarget},
        {"outmatched: steps back", {.dx = 20, .enemyHP = 13001}, false, 1, {Move::StepBack}},
        {"in the state it never retreats", {.dx = 20, .enemyHP = 13001}, true, 1, attacks(NAttack)},
        {"close: walks to 64", {.dx = 100, .s2 = true}, false, 1, kApproach},
        {"skill 2 from 64", {.dx = 60, .s1 = true, .s2 = true}, false, 1, attacks(Skill2)},
        {"in the state skill 2 waits for a weak target", {.dx = 60, .s1 = true, .s2 = true}, true, 1, kApproach},
        {"in the state, a weak target: skill 2", {.dx = 60, .s2 = true}, true, 0.4f, attacks(Skill2)},
        {"a weak target nearer than 32: backs off", {.dx = 20, .s2 = true}, false, 0.4f, {Move::StepAside}},
        {"skill 1 on a weak target in the state", {.dx = 20, .s1 = true}, true, 0.4f, attacks(Skill1)},
        {"a hard target: the normal attack", {.dx = 20, .s1 = true, .targetDEF = 5000}, false, 1, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda runs once the target is on the field but before the decision, so both the
        // fighter's state and the target's HP can still be changed in it.
        const Decision d = decideBy<Vesk>(c.s, "Vesk", [&](Vesk& self) {
            self.specialState = c.inState ? kCode : 0;
            foe->setHP(static_cast<unsigned>(c.foeShare * static_cast<float>(foe->getMaxHP())));
        });
        EXPECT_EQ(d, c.expected);
    }
}

// The decision alone cannot show the trap, since it is the normal attack either way. The ready
// flags tell: gear 03 must be spent along with the attack, while gear 06 must still be ready after
// a tick at a tenth of the HP.
TEST_F(ControlTest, VeskLaysItsTrapBeforeANormalAttackAndNeverSubstitutes)
{
    struct Case
    {
        const char* what;
        Situation s;
        bool creepTarget;
        Decision expected;
    };
    const Case cases[] = {
        {"on a fighter", {.dx = 20}, false, attacks(NAttack)},
        {"in the lane", {.noFoe = true}, true, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = decideBy<Vesk>(c.s, "Vesk", [&](Vesk& self) {
            self.isGear03Ready = true;
            if (c.creepTarget)
                creep(20);
        });
        EXPECT_EQ(d, c.expected);
        EXPECT_FALSE(last->isGear03Ready);
    }
    // Hurt at low HP with the substitution ready, it does not escape.
    decideBy<Vesk>({.dx = 20, .hpShare = 0.1f}, "Vesk", [](Vesk& self) {
        // The decision of this tick is ignored; only the flag counts, as using the substitution
        // would clear it.
        self.isGear06Ready = true;
        self.state = State::Hurt;
    });
    EXPECT_TRUE(last->isGear06Ready);
}

// The first two rows differ only in isDefending, with both skills ready and a creep 20 away, so
// that flag alone moves the choice from skill 1 to skill 2.
TEST_F(ControlTest, VeskLaneRows)
{
    struct Case
    {
        const char* what;
        Situation s;
        bool defending;
        Decision expected;
    };
    const Case cases[] = {
        {"skill 2 on a creep while defending", {.s1 = true, .s2 = true, .noFoe = true}, true, attacks(Skill2)},
        {"skill 1 on a creep", {.s1 = true, .s2 = true, .noFoe = true}, false, attacks(Skill1)},
        {"the normal attack", {.noFoe = true}, false, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = decideBy<Vesk>(c.s, "Vesk", [&](Vesk& self) {
            self.isDefending = c.defending;
            creep(20);
        });
        EXPECT_EQ(d, c.expected);
    }
}

// The core asks Vesk once the hit's reach has been found; in its state a hit passes while it stands, walks or
// strikes normally.
TEST_F(ControlTest, HitsPassThroughVeskOnlyInItsStateAndFreeStates)
{
    struct Case
    {
        const char* what;
        int code;
        State state;
        bool passes;
    };
    const Case cases[] = {
        {"no state", 0, State::Idle, false},          {"standing", kCode, State::Idle, true},
        {"walking", kCode, State::Walk, true},        {"in a normal attack", kCode, State::NAttack, true},
        {"in a skill", kCode, State::SAttack, false}, {"in an ultimate", kCode, State::OAttack1, false},
        {"hurt", kCode, State::Hurt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Vesk* vesk = hero<Vesk>("Vesk", Group::Edrevan, kHome);
        vesk->specialState = c.code;
        vesk->state = c.state;
        Dummy* striker = hero<Dummy>("Striker", Group::Dunvorth, kHome - engine::Vec2{30, 0});
        // No real attack runs, so the fields that acceptAttack reads from the striker are filled
        // in by hand.
        striker->currentAttackType = "nAttack";
        striker->currentAttackValue = 500;
        striker->effectType = "l_hit";
        vesk->acceptAttack(striker);
        // A passing hit must leave the HP full, and a landing one of 500 must lower it; the
        // comparison covers both kinds of row.
        EXPECT_EQ(vesk->getHP() == kHP, c.passes);
        EXPECT_EQ(vesk->getOpacity(), c.passes ? Vesk::kPassedThroughOpacity : kOpaque);
        // Out of reach, nothing is asked and nothing flickers.
        vesk->setOpacity(kOpaque);
        // The opacity was reset just before because a passed hit has faded Vesk; without that the
        // last check would fail in the passing rows.
        striker->setPositionX(kHome.x - 300);
        vesk->acceptAttack(striker);
        EXPECT_EQ(vesk->getOpacity(), kOpaque);
    }
}

// The second hit comes 0.1 s into the first one's flicker. At 0.15 s Vesk must still be faded, and
// at 0.25 s opaque again.
TEST_F(ControlTest, SeveralHitsWithinAFlickerEndItOnce)
{
    for (const char* name : {"Vesk", "VeskMasked"}) {
        SCOPED_TRACE(name);
        clearField();
        Vesk* vesk = hero<Vesk>(name, Group::Edrevan, kHome);
        vesk->specialState = kCode;
        vesk->skillBuffValue = 300; // a skill buff that the flicker must not end
        // The hook is called directly, without an attacker. It returns false when the hit passes
        // and true when it lands.
        vesk->onAcceptAttack(nullptr);
        play(0.1f);
        EXPECT_FALSE(vesk->onAcceptAttack(nullptr));
        play(0.05f);
        EXPECT_EQ(vesk->getOpacity(), Vesk::kPassedThroughOpacity);
        play(0.1f);
        EXPECT_EQ(vesk->getOpacity(), kOpaque);
        EXPECT_EQ(vesk->skillBuffValue, 300);
    }
}

// The rows at 287 and 300 bracket the limit on the right, while 1000 on the left is still
// revealed. Vesk is not in its special state here, and the fast walk is expected in every row,
// whether or not anyone was revealed.
TEST_F(ControlTest, VeskRevealsHiddenEnemiesToItsLeftAndUpTo288ToItsRight)
{
    struct Case
    {
        const char* what;
        float dx;
        Group group;
        State state;
        bool revealed;
    };
    const Case cases[] = {
        {"1000 to its left", -1000, Group::Dunvorth, State::Idle, true},
        {"287 to its right", 287, Group::Dunvorth, State::Walk, true},
        {"300 to its right", 300, Group::Dunvorth, State::Idle, false},
        {"hurt", -100, Group::Dunvorth, State::Hurt, false},
        {"dead", -100, Group::Dunvorth, State::Dead, false},
        {"of its own side", -100, Group::Edrevan, State::Idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Vesk* vesk = hero<Vesk>("Vesk", Group::Edrevan, kHome);
        Dummy* hidden = hero<Dummy>("Hidden", c.group, kHome + engine::Vec2{c.dx, 0});
        hidden->hideFromEnemies();
        // Set directly, so even the dead unit stays on the field to be looked at.
        hidden->state = c.state;
        vesk->changeAction();
        EXPECT_EQ(hidden->isVisible, c.revealed);
        EXPECT_EQ(vesk->walkSpeed, kFastWalkSpeed);
        EXPECT_EQ(vesk->originalWalkSpeed, kFastWalkSpeed);
    }
}

// Each end must undo the whole state: code, both walk speeds, opacity, timer and the passing of
// hits. They differ in what they do to the fighter's own state: the timer puts it in Idle, the
// frame event leaves it walking, and death makes it Dead.
TEST_F(ControlTest, VeskLeavesItsStateByEveryEnd)
{
    struct Case
    {
        const char* what;
        std::function<void(Vesk&)> end;
        State after; // it was walking
    };
    const Case cases[] = {
        {"the buff's time", [](Vesk&) { playSeconds(5.1f); }, State::Idle},
        {"the frame event", [](Vesk& v) { v.setActionResume(); }, State::Walk},
        {"its death", [](Vesk& v) { v.dead(); }, State::Dead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Vesk* vesk = hero<Vesk>("Vesk", Group::Edrevan, kHome);
        vesk->currentAttackType = "cBuff";
        // The buff takes its length from this range field, so 5 here makes the 5.1 s of the first
        // row just long enough.
        vesk->currentAttackRangeY = 5; // seconds
        vesk->setBuff(kCode);
        ASSERT_EQ(vesk->specialState, kCode);
        EXPECT_EQ(vesk->walkSpeed, kFastWalkSpeed);
        EXPECT_TRUE(vesk->isScheduled(&CharacterBase::resumeAction));
        // Starts a flicker, so the frame event and the death come while Vesk is faded and have to
        // restore the opacity themselves.
        vesk->onAcceptAttack(nullptr);
        // Walk differs from both Idle and Dead, so the check of the state afterwards can tell the
        // three ends apart.
        vesk->state = State::Walk;

        c.end(*vesk);
        EXPECT_EQ(vesk->specialState, 0);
        EXPECT_EQ(vesk->walkSpeed, kNormalWalkSpeed);
        EXPECT_EQ(vesk->originalWalkSpeed, kNormalWalkSpeed);
        EXPECT_EQ(vesk->getOpacity(), kOpaque);
        EXPECT_EQ(vesk->state, c.after);
        // After an early end the timer must be gone too, or it would fire later on a fighter that
        // has already left the state.
        EXPECT_FALSE(vesk->isScheduled(&CharacterBase::resumeAction));
        EXPECT_TRUE(vesk->onAcceptAttack(nullptr)) << "hits land again";
    }
}

// Both ends can arrive when no state was started. They must then keep their hands off the speed
// and opacity, which something else may have set; 128 would show a reset to 255.
TEST_F(ControlTest, AnEndWithoutVesksStateTakesNothingAway)
{
    Vesk* vesk = hero<Vesk>("Vesk", Group::Edrevan, kHome);
    vesk->walkSpeed = kFastWalkSpeed; // its speed-up gear runs
    vesk->setOpacity(128);
    vesk->setActionResume();
    vesk->resumeAction(0);
    EXPECT_EQ(vesk->walkSpeed, kFastWalkSpeed);
    EXPECT_EQ(vesk->getOpacity(), 128);
}
