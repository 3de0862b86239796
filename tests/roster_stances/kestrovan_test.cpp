/*
 * Checks how Kestrovan picks its next move in each form, and what its mark (special buff 17) and
 * armoured stance (buff 18) change and give back. The decision rows put a fighter in a situation,
 * run one routine once and compare lastDecision. The state tests tag the frame lists before the
 * buff, so that entryOf can tell which entry an action was built from. They then end the state by
 * letting the clock pass its time, by setActionResume or by dead, three ends that the two forms
 * answer differently.
 */
#include "StanceFixture.h"

#include "roster/kestrovan/Kestrovan.h"

// Kestrovan: the two forms' routines, the mark and the armoured stance with each of their ends.

namespace stances_test {
namespace {

using Routine = void (Kestrovan::*)();
// Called through these pointers a routine runs whatever name the fighter bears: the lane rows run
// the second form's on a fighter placed as "Kestrovan". How a name binds a routine is tested apart
// from the rows.
constexpr Routine kFirst = &Kestrovan::perform;
constexpr Routine kSecond = &Kestrovan::perform_KestrovanImmortal;

} // namespace

TEST_F(StanceTest, KestrovanFirstFormRows)
{
    // The distances lie close to the limits they test: 30 and 60 around 32, 90 inside 96, 130
    // beyond 128. The reach of the normal attack depends on the skills: at 90 with skill 2 ready
    // but the target too hard it hits from there, while at 60 with nothing ready it first closes
    // in.
    const Case cases[] = {
        {"ultimate 2 at any distance, whatever the DEF", {.dx = 250, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"in the stance ultimate 2 waits", {.dx = 20, .u2 = true, .armored = true}, attacks(NAttack)},
        {"outmatched: steps back", {.dx = 100, .enemyHP = 20000}, kStepBack},
        {"outmatched far off: stands", {.dx = 200, .enemyHP = 20000}, kStand},
        {"in the stance it does not retreat", {.dx = 100, .enemyHP = 20000, .armored = true}, kApproach},
        {"skill 3 at any distance, whatever the DEF", {.dx = 250, .s3 = true, .targetDEF = 9000}, attacks(Skill3)},
        {"ultimate 1 closes in to 32", {.dx = 60, .s1 = true, .u1 = true}, kApproach},
        {"ultimate 1 from 32", {.dx = 30, .s1 = true, .u1 = true}, attacks(Skill4)},
        {"skill 2 from 96", {.dx = 90, .s2 = true}, attacks(Skill2)},
        {"a hard target: the normal attack from 96", {.dx = 90, .s2 = true, .targetDEF = 5000}, attacks(NAttack)},
        {"skills spent: closes in to 32", {.dx = 60}, kApproach},
        {"128 away with ultimate 1: the lane", {.dx = 130, .u1 = true}, kNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // decideBy clears the field and places a new fighter for each row, so no cooldown, stance
        // or decision carries over from the row before.
        EXPECT_EQ(decideBy(kFirst, c.s, "Kestrovan"), c.expected);
    }

    // Wearing its mark it keeps skill 3 for later.
    clearField();
    Kestrovan* marked = place<Kestrovan>({.dx = 250, .s3 = true}, "Kestrovan");
    // The flag is set by hand, so no timed end or rebuilt action plays a part. The table uses
    // skill 3 at the same 250 points, which leaves the mark as the reason for finding no target
    // here.
    marked->formMarker = true;
    marked->perform();
    EXPECT_EQ(marked->lastDecision, kNoTarget);
}

TEST_F(StanceTest, KestrovanSecondFormRows)
{
    // Unarmoured with skill 1 ready there are three bands: 90 attacks, 110 approaches, 130 falls
    // to the lane. The stance changes both ends of this: at 250 it chases even with ultimate 1
    // ready, which the unarmoured form would fire from there, and at 190 it uses the normal attack
    // instead of skill 1.
    const Case cases[] = {
        {"ultimate 1 at any distance", {.dx = 250, .u1 = true}, attacks(Skill4)},
        {"ultimate 2 closes in to 48", {.dx = 100, .u2 = true}, kApproach},
        {"ultimate 2 within 48, whatever the DEF", {.dx = 40, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"outmatched: steps back", {.dx = 100, .enemyHP = 20000}, kStepBack},
        {"in the stance it chases from afar", {.dx = 250, .u1 = true, .armored = true}, kApproach},
        {"in the stance it hits from 196", {.dx = 190, .s1 = true, .armored = true}, attacks(NAttack)},
        {"in the stance with skills spent: to 32", {.dx = 150, .armored = true}, kApproach},
        {"unarmoured: closes in to 96", {.dx = 110, .s1 = true}, kApproach},
        {"unarmoured: skill 1 from 96", {.dx = 90, .s1 = true}, attacks(Skill1)},
        {"unarmoured at 130: the lane", {.dx = 130, .s1 = true}, kNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decideBy(kSecond, c.s, "ImmortalKestrovan"), c.expected);
    }
}

TEST_F(StanceTest, KestrovanLaneRows)
{
    struct LaneCase
    {
        const char* what;
        Routine routine;
        Situation s;
        bool defending;
        Decision expected;
    };
    // Rows with two skills ready fix the order of choice: skill 1 goes before skill 3, and while
    // defending skill 2 goes before skill 3.
    const LaneCase cases[] = {
        {"skill 1 on a creep", kFirst, {.s1 = true, .s3 = true}, false, attacks(Skill1)},
        {"skill 2 on a creep only while defending", kFirst, {.s2 = true}, false, attacks(NAttack)},
        {"defending: skill 2", kFirst, {.s2 = true, .s3 = true}, true, attacks(Skill2)},
        {"first form: skill 3 on a creep", kFirst, {.s3 = true}, false, attacks(Skill3)},
        {"second form: no skill 3 on creeps", kSecond, {.s3 = true}, true, attacks(NAttack)},
        {"in the stance: the normal attack", kSecond, {.s1 = true, .armored = true}, false, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        // The row is const, so its situation is copied before noFoe is set; this holds for all
        // rows, which therefore need not state it.
        Situation s = c.s;
        s.noFoe = true;
        Kestrovan* k = place<Kestrovan>(s, "Kestrovan");
        k->isDefending = c.defending;
        creep(20);
        (k->*c.routine)();
        EXPECT_EQ(k->lastDecision, c.expected);
    }
}

TEST_F(StanceTest, KestrovanFormsBindTheirRoutinesUntilTheAIStartsAgain)
{
    // Ultimate 1 at 250 points: only the second form's routine uses it there.
    Kestrovan* k = place<Kestrovan>({.dx = 250, .u1 = true}, "Kestrovan");
    k->setID("ImmortalKestrovan", Role::Com, Group::Edrevan);
    // The tick goes through aiCallback and not through a routine pointer, so the decision shows
    // which routine is bound. With only ultimate 1 ready at 250 points the second form's gives
    // Skill4 and the first form's gives no target.
    k->aiCallback();
    EXPECT_EQ(k->lastDecision, attacks(Skill4));
    // The ultimate started; the next tick finds the fighter free and ready again.
    const auto again = [k] {
        k->state = State::Idle;
        k->isSkill4Ready = true;
        k->aiCallback();
    };
    k->setID("Ondrapix2", Role::Com, Group::Edrevan);
    again();
    EXPECT_EQ(k->lastDecision, attacks(Skill4)) << "another name keeps the routine";
    // The name is still "Ondrapix2" here; it is the restart, not a further setID, that brings the
    // first form's routine back.
    k->doAI();
    again();
    EXPECT_EQ(k->lastDecision, kNoTarget) << "a new start of the AI runs the first form's routine";
}

TEST_F(StanceTest, KestrovanMarkRevealsHiddenEnemiesUpTo288ToItsRight)
{
    struct Hidden
    {
        const char* what;
        float dx;
        State state;
        Group group;
        bool revealed;
    };
    // The reach is one-sided: 1000 to the left is still revealed, while to the right the limit
    // falls between 287 and 300. The last three rows stand only 50 away, so their state or their
    // side is what keeps them hidden.
    const Hidden rows[] = {
        {"1000 to its left", -1000, State::Idle, Group::Dunvorth, true},
        {"287 to its right", 287, State::Walk, Group::Dunvorth, true},
        {"300 to its right", 300, State::Idle, Group::Dunvorth, false},
        {"hurt", 50, State::Hurt, Group::Dunvorth, false},
        {"dead", 50, State::Dead, Group::Dunvorth, false},
        {"on its own side", 50, State::Idle, Group::Edrevan, false},
    };
    Kestrovan* k = hero<Kestrovan>("Kestrovan", Group::Edrevan, kHome);
    tagEntries(*k);
    std::vector<engine::Weak<Dummy>> hidden;
    for (const Hidden& row : rows) {
        Dummy* d = hero<Dummy>("Foe", row.group, kHome + engine::Vec2{row.dx, 0});
        d->state = row.state;
        d->hideFromEnemies();
        hidden.emplace_back(d);
    }
    // The foes must be hidden before this call: the mark reveals as it begins, and the checks
    // follow without any time being played.
    specialBuff(*k, 17);
    EXPECT_TRUE(k->formMarker);
    EXPECT_EQ(entryOf(k->hurtAction.get()), 15);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(hidden[i]->isVisible, rows[i].revealed);
    }
}

TEST_F(StanceTest, KestrovanMarkEndsByItsTimeFromAnAnimationOrByDeath)
{
    // The first form's timed end ends the mark; the second form's leaves it on (see below).
    struct Form
    {
        const char* name;
        int markHurt;
        bool timedEndEndsMark;
    };
    // Each form has its own hurt action for the mark, from entry 15 or 17; both return to entry 2
    // once the mark is gone.
    const Form forms[] = {{"Kestrovan", 15, true}, {"ImmortalKestrovan", 17, false}};
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        clearField();
        Kestrovan* k = hero<Kestrovan>(form.name, Group::Edrevan, kHome);
        tagEntries(*k);

        specialBuff(*k, 17, 1);
        EXPECT_EQ(entryOf(k->hurtAction.get()), form.markHurt);
        // Slightly more than the buff's one second, so that its timed end has surely run.
        play(1.05f);
        EXPECT_EQ(k->formMarker, !form.timedEndEndsMark);
        EXPECT_EQ(entryOf(k->hurtAction.get()), form.timedEndEndsMark ? 2 : form.markHurt);
        // The code is cleared in both forms, even in the second, where the mark itself stays on.
        EXPECT_EQ(k->specialState, 0);

        // In the second form the mark is still on from the round before, so this also covers a
        // mark begun over an old one.
        specialBuff(*k, 17, 1);
        k->setActionResume();
        EXPECT_FALSE(k->formMarker);
        EXPECT_EQ(entryOf(k->hurtAction.get()), 2);
        EXPECT_EQ(k->specialState, 0);
        // A timed end would set the code to 0, as seen above. The 99 serves as a tell-tale: if it
        // outlives the buff's second, the end never ran.
        k->specialState = 99;
        play(1.05f);
        EXPECT_EQ(k->specialState, 99) << "the early end cancels the timed one";

        specialBuff(*k, 17, 1);
        k->dead();
        EXPECT_FALSE(k->formMarker);
    }
}

TEST_F(StanceTest, KestrovanFirstFormStanceEndsOnlyByItsTime)
{
    Kestrovan* k = hero<Kestrovan>("Kestrovan", Group::Edrevan, kHome);
    k->role = Role::Player;
    // Must come before the buff, which locks the ultimate buttons; locked() also reads the buttons
    // through the HUD made here.
    giveHud(k);
    tagEntries(*k);
    k->setNAttackValue(300);
    k->nAttackType = "n_hit";
    k->nAttackRangeX = 40;
    k->nAttackRangeY = 20;
    // The stance lends the normal attack the type and reach of these third special attack fields.
    // They differ from the values above, so each one taken over can be seen.
    k->spcAttackType3 = "stance_hit";
    k->spcAttackRangeX3 = 70;
    k->spcAttackRangeY3 = 30;
    k->def = 1000;

    specialBuff(*k, 18, 1);
    // A second raise would show as DEF 11000 instead of 6000, and a second saving of the attack
    // would put 560 in the place of the 300 kept for the end.
    specialBuff(*k, 18, 1); // a second buff while it runs gives nothing twice
    EXPECT_EQ(k->getNAttackValue(), 560u);
    EXPECT_EQ(k->getTempAttackValue1(), 300u);
    EXPECT_EQ(k->nAttackType, "stance_hit");
    EXPECT_EQ(k->nAttackRangeX, 70);
    EXPECT_EQ(k->nAttackRangeY, 30);
    EXPECT_EQ(k->def, 6000);
    EXPECT_EQ(k->walkSpeed, kFastWalkSpeed);
    EXPECT_EQ(k->originalWalkSpeed, kFastWalkSpeed);
    EXPECT_TRUE(k->isArmored);
    EXPECT_TRUE(k->isFormActive);
    // The stance rebuilds four actions from entries 17, 18, 19 and 16; its end rebuilds them from
    // 0, 1, 7 and 4.
    EXPECT_EQ(entryOf(k->idleAction.get()), 17);
    EXPECT_EQ(entryOf(k->walkAction.get()), 18);
    EXPECT_EQ(entryOf(k->nAttackAction.get()), 19);
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 16);
    EXPECT_TRUE(locked(&HudLayer::skill4Button));
    EXPECT_TRUE(locked(&HudLayer::skill5Button));

    k->setActionResume();
    EXPECT_TRUE(k->isArmored) << "an animation does not end the first form's stance";

    play(1.05f);
    EXPECT_EQ(k->getNAttackValue(), 300u);
    EXPECT_EQ(k->getTempAttackValue1(), 0u);
    EXPECT_EQ(k->nAttackType, "n_hit");
    EXPECT_EQ(k->nAttackRangeX, 16) << "the reach after a stance stays 16 by 48";
    EXPECT_EQ(k->nAttackRangeY, 48);
    EXPECT_EQ(k->def, 1000);
    EXPECT_EQ(k->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(k->originalWalkSpeed, kNormalWalkSpeed);
    EXPECT_FALSE(k->isArmored);
    EXPECT_FALSE(k->isFormActive);
    EXPECT_EQ(entryOf(k->idleAction.get()), 0);
    EXPECT_EQ(entryOf(k->walkAction.get()), 1);
    EXPECT_EQ(entryOf(k->nAttackAction.get()), 7);
    EXPECT_EQ(k->state, State::KnockDown);
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 4);
    EXPECT_FALSE(locked(&HudLayer::skill4Button));
    EXPECT_FALSE(locked(&HudLayer::skill5Button));
    EXPECT_EQ(k->specialState, 0);
}

TEST_F(StanceTest, KestrovanFirstFormStanceOutlastsADeathAndAMarkInsideIt)
{
    // Dead when its time runs out: given back, with no knock-down.
    Kestrovan* k = hero<Kestrovan>("Kestrovan", Group::Edrevan, kHome);
    tagEntries(*k);
    k->def = 100;
    specialBuff(*k, 18, 1);
    // Death leaves this form's stance and its pending end in place. The end still gives the DEF
    // back a second later, but the state must stay Dead and not turn into KnockDown.
    k->dead();
    EXPECT_TRUE(k->isArmored);
    play(1.05f);
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(k->def, 100);
    EXPECT_EQ(k->state, State::Dead);
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 4);

    // A mark begun inside the stance restarts the one timed end, which then ends both.
    clearField();
    k = hero<Kestrovan>("Kestrovan", Group::Edrevan, kHome);
    tagEntries(*k);
    k->def = 100;
    // Five seconds for the stance, then one for the mark: that 1.05 seconds are enough to end the
    // stance shows that the mark's time has replaced the longer one.
    specialBuff(*k, 18, 5);
    specialBuff(*k, 17, 1);
    EXPECT_TRUE(k->formMarker);
    // Ends the mark alone. Unlike the early end of a mark without a stance, it leaves the timed
    // end pending, and the stance relies on that to finish below.
    k->setActionResume();
    EXPECT_FALSE(k->formMarker);
    EXPECT_TRUE(k->isArmored);
    play(1.05f);
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(k->def, 100);
    EXPECT_NE(k->state, State::KnockDown) << "only the stance's own timed end knocks it down";
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 4);
}

TEST_F(StanceTest, KestrovanSecondFormStanceEndsFromAnAnimationOrByItsTime)
{
    Kestrovan* k = hero<Kestrovan>("ImmortalKestrovan", Group::Edrevan, kHome);
    tagEntries(*k);
    // This form's stance does not touch the knock-down action, so it has to be built beforehand
    // for entry 4 to be found during the stance.
    k->initAction();
    k->setNAttackValue(300);
    k->nAttackType = "n_hit";
    k->def = 100;
    k->hasGear04 = true;
    // Held weakly, so that the test can ask later whether the summon is gone without keeping it
    // alive itself.
    engine::Weak<CharacterBase> summon = unit<Dummy>("Spark", Role::Mon, Group::Edrevan, kHome);
    k->monsterArray.emplace_back(summon.get());

    specialBuff(*k, 18, 1);
    // The second form raises the attack by 860, from 300, against the first form's 260; the DEF
    // gains the same 5000 in both.
    EXPECT_EQ(k->getNAttackValue(), 1160u);
    EXPECT_EQ(k->nAttackType, "n_hit");
    EXPECT_EQ(k->nAttackRangeX, 156);
    EXPECT_EQ(k->nAttackRangeY, 64);
    EXPECT_EQ(k->walkSpeed, kSlowWalkSpeed);
    EXPECT_EQ(k->def, 5100);
    EXPECT_EQ(entryOf(k->idleAction.get()), 16);
    EXPECT_EQ(entryOf(k->walkAction.get()), 19);
    EXPECT_EQ(entryOf(k->nAttackAction.get()), 18);
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 4) << "the second form keeps its knock-down";

    // From the animation: given back, standing, summons and the DEF-piercing flag kept.
    k->setActionResume();
    EXPECT_TRUE(k->hasGear04);
    EXPECT_EQ(k->getNAttackValue(), 300u);
    EXPECT_EQ(k->def, 100);
    EXPECT_EQ(k->walkSpeed, kNormalWalkSpeed);
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(entryOf(k->idleAction.get()), 0);
    EXPECT_EQ(k->specialState, 0);
    // Plays past the buff's second to show that the early end cancelled the timed one, which would
    // have knocked the fighter down and removed the summon.
    play(1.05f);
    EXPECT_NE(k->state, State::KnockDown);
    EXPECT_EQ(k->monsterArray.size(), 1u);

    // By its time: knocked down, the summons gone, the DEF-piercing flag cleared.
    specialBuff(*k, 18, 1);
    play(1.05f);
    EXPECT_EQ(k->state, State::KnockDown);
    EXPECT_EQ(entryOf(k->knockDownAction.get()), 4);
    EXPECT_EQ(k->def, 100);
    EXPECT_TRUE(k->monsterArray.empty());
    // The object may be destroyed already or merely taken out of the scene; either counts as gone.
    EXPECT_TRUE(!summon || !summon->getParent());
    EXPECT_FALSE(k->hasGear04);

    // A death ends it too.
    specialBuff(*k, 18, 5);
    // The opposite of the first form, whose stance outlasts a death until its time runs out.
    k->dead();
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(k->def, 100);
}

TEST_F(StanceTest, KestrovanSecondFormTimedEndOfAMarkGivesTheFormBackAndLeavesTheMark)
{
    // The whole undo runs without a stance, but takes no DEF that no stance gave.
    Kestrovan* k = hero<Kestrovan>("ImmortalKestrovan", Group::Edrevan, kHome);
    tagEntries(*k);
    // Every value set here differs from what the undo writes, except the DEF: 300 must stay 300,
    // since the 5000 of a stance was never added.
    k->def = 300;
    k->hasGear04 = true;
    k->walkSpeed = kSlowWalkSpeed;
    k->nAttackRangeX = 40;
    k->monsterArray.emplace_back(unit<Dummy>("Spark", Role::Mon, Group::Edrevan, kHome));
    specialBuff(*k, 17, 1);
    play(1.05f);
    EXPECT_EQ(k->def, 300);
    EXPECT_FALSE(k->hasGear04);
    EXPECT_EQ(k->walkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(k->nAttackRangeX, 16);
    EXPECT_TRUE(k->monsterArray.empty());
    EXPECT_NE(k->state, State::KnockDown);
    EXPECT_TRUE(k->formMarker) << "the mark outlasts its timed end";
    EXPECT_EQ(entryOf(k->hurtAction.get()), 17);

    // The next stance clears it; a mark begun inside that stance outlasts the stance's end as well.
    specialBuff(*k, 18, 5);
    EXPECT_FALSE(k->formMarker);
    EXPECT_EQ(entryOf(k->hurtAction.get()), 2);
    // The mark's one second replaces the stance's five, so the end below comes from the mark's
    // time: it gives the DEF back without a knock-down, and only setActionResume then removes the
    // mark.
    specialBuff(*k, 17, 1);
    play(1.05f);
    EXPECT_FALSE(k->isArmored);
    EXPECT_EQ(k->def, 300);
    EXPECT_NE(k->state, State::KnockDown);
    EXPECT_TRUE(k->formMarker);
    k->setActionResume();
    EXPECT_FALSE(k->formMarker);
    EXPECT_EQ(entryOf(k->hurtAction.get()), 2);
}

TEST_F(StanceTest, Ondrapix2HasNoSpecialStates)
{
    // The class is the same Kestrovan, but under this name neither buff starts its state. Both the
    // passing of time and setActionResume are tried, and neither resets the code.
    Kestrovan* k = hero<Kestrovan>("Ondrapix2", Group::Edrevan, kHome);
    tagEntries(*k);
    specialBuff(*k, 17, 1);
    EXPECT_FALSE(k->formMarker);
    specialBuff(*k, 18, 1);
    EXPECT_FALSE(k->isArmored);
    play(1.05f);
    k->setActionResume();
    EXPECT_EQ(k->specialState, 18) << "its code stays set";
    // The frame lists were tagged, so an idle action built from them would give its entry number
    // and not -1.
    EXPECT_EQ(entryOf(k->idleAction.get()), -1) << "nothing was rebuilt";
}

} // namespace stances_test
