#include "FormsFixture.h"

#include "roster/form/FormFighters.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The six timed forms: what each changes, and that each of its ends gives back exactly that.

namespace {

// What a form changes, as far as a fighter shows it.
struct Look
{
    unsigned value = 0;
    int reachX = 0, reachY = 0;
    std::string type;
    int def = 0;
    int walk = 0, baseWalk = 0;
    float barY = 0;
    bool armored = false, formAttack = false, stance = false, locked = false;
    Built idle, walkAction, nAttack;
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& l)
{
    return out << "{value " << l.value << ", reach " << l.reachX << " x " << l.reachY << ", type " << l.type << ", DEF "
               << l.def << ", walk " << l.walk << "/" << l.baseWalk << ", bar " << l.barY << ", flags " << l.armored
               << l.formAttack << l.stance << ", locked " << l.locked << ", idle " << l.idle << ", walk "
               << l.walkAction << ", attack " << l.nAttack << "}";
}

constexpr Built kOwnIdle{0, 5}, kOwnWalk{1, 10}, kOwnAttack{7, 10};
constexpr Built kFormIdle{17, 5}, kFormWalk{18, 10}, kFormAttack{19, 10};

// The hand-made fighter as FormsTest::former makes it.
const Look kOwn{1000, 40, 20, "n_hit", 300, 224, 224, 60, false, false, false, false, kOwnIdle, kOwnWalk, kOwnAttack};

Look with(Look look, auto change)
{
    change(look);
    return look;
}

// After every form here the normal attack's reach is 16 x 48, and stays so.
const Look kOwnAtUsualReach = with(kOwn, [](Look& l) {
    l.reachX = 16;
    l.reachY = 48;
});

enum class End
{
    Timer,
    FrameEvent,
    Death,
};

const char* nameOf(End end)
{
    switch (end) {
    case End::Timer:
        return "timer";
    case End::FrameEvent:
        return "frame event";
    case End::Death:
        return "death";
    }
    return "";
}

struct FormCase
{
    const char* name;
    std::function<RosterFighter*()> make;
    int code;
    Look form;
    Look after;
    bool timerEnds;      // else the timer only clears the code, or (for "Pramvold") none runs
    bool frameEventEnds; // also at death
};

} // namespace

class FormEnds : public FormsTest
{
protected:
    Look lookOf(const CharacterBase& c) const
    {
        return {c.getNAttackValue(),
                c.nAttackRangeX,
                c.nAttackRangeY,
                c.nAttackType,
                c.def,
                c.walkSpeed,
                c.originalWalkSpeed,
                c.hpBar ? c.hpBar->getPositionY() : -1,
                c.isArmored,
                c.isFormActive,
                c.isFlyingForm,
                ultimatesLocked(),
                built(c.idleAction.get()),
                built(c.walkAction.get()),
                built(c.nAttackAction.get())};
    }

    std::vector<FormCase> cases()
    {
        return {
            {"Balvur",
             [this] { return former<Balvur>("Balvur"); },
             18,
             {1460, 32, 48, "giant_hit", 5300, 224, 224, 108, true, true, false, true, {16, 5}, {18, 5}, kFormAttack},
             kOwnAtUsualReach,
             true,
             true},
            {"Tormid",
             [this] { return former<Tormid>("Tormid"); },
             17,
             {1000, 40, 20, "n_hit", 5300, 224, 224, 134, true, true, false, true, kFormIdle, kFormWalk, kFormAttack},
             kOwn,
             true,
             true},
            {"Pramvold",
             [this] { return former<Pramvold>("Pramvold"); },
             17,
             {560, 16, 48, "n_hit", 300, 224, 224, 60, true, true, false, true, kFormIdle, kFormWalk, kFormAttack},
             kOwnAtUsualReach,
             false,
             true},
            {"Kulmest",
             [this] { return former<Pramvold>("Kulmest"); },
             17,
             {560, 16, 48, "n_hit", 300, 224, 224, 60, true, true, false, true, kFormIdle, kFormWalk, kFormAttack},
             kOwnAtUsualReach,
             false,
             true},
            {"Phendrox",
             [this] { return former<Phendrox>("Phendrox"); },
             17,
             {560, 128, 64, "n_hit", 5300, 112, 112, 60, true, true, false, true, kFormIdle, kFormWalk, kFormAttack},
             kOwnAtUsualReach,
             true,
             true},
            {"Pelthira",
             [this] { return former<Pelthira>("Pelthira"); },
             17,
             {1000, 40, 20, "n_hit", 300, 320, 320, 90, true, false, true, true, kFormIdle, kFormWalk, kOwnAttack},
             kOwn,
             true,
             false},
            {"Bravolin",
             [this] { return former<Bravolin>("Bravolin"); },
             17,
             {1960, 16, 48, "n_hit", 300, 224, 224, 60, true, true, false, true, kFormIdle, kFormWalk, kFormAttack},
             kOwnAtUsualReach,
             false,
             true},
        };
    }
};

// Each form by each of its ends: a second start while it runs adds nothing, the end gives back what the start took,
// a further end takes nothing more away, and a new start takes the same again.
TEST_F(FormEnds, EveryEndGivesBackExactlyWhatTheFormTook)
{
    for (const FormCase& c : cases()) {
        for (End end : {End::Timer, End::FrameEvent, End::Death}) {
            SCOPED_TRACE(std::string(c.name) + " by " + nameOf(end));
            clearField();
            unlockButtons();
            RosterFighter* f = c.make();
            const engine::Weak<RosterFighter> alive(f);
            EXPECT_EQ(lookOf(*f), kOwn);
            specialBuff(*f, c.code);
            EXPECT_EQ(lookOf(*f), c.form);
            specialBuff(*f, c.code);
            EXPECT_EQ(lookOf(*f), c.form) << "a second start while the form runs";

            bool ends = false;
            switch (end) {
            case End::Timer:
                run(5.2f);
                ends = c.timerEnds;
                EXPECT_EQ(f->specialState, c.name == std::string("Pramvold") ? c.code : 0);
                break;
            case End::FrameEvent:
                f->setActionResume();
                ends = c.frameEventEnds;
                if (ends) {
                    EXPECT_EQ(f->specialState, 0);
                    // The timer went with the form: nothing stands the fighter up again later.
                    f->state = State::Hurt;
                    run(5.2f);
                    EXPECT_EQ(f->state, State::Hurt);
                }
                break;
            case End::Death:
                f->dead();
                ends = c.frameEventEnds;
                if (!ends) {
                    // The stance outlives the death until its timer.
                    EXPECT_TRUE(f->isFlyingForm);
                    run(5.2f);
                    ends = true;
                }
                break;
            }
            ASSERT_TRUE(alive);
            Look seen = lookOf(*f);
            if (end == End::Death)
                seen.barY = c.after.barY; // the death takes the bar away
            EXPECT_EQ(seen, ends ? c.after : c.form);
            if (!ends)
                continue;

            // Ends with no form running.
            f->setActionResume();
            f->resumeAction(0);
            seen = lookOf(*f);
            if (end == End::Death) {
                seen.barY = c.after.barY;
                EXPECT_EQ(seen, c.after) << "a later end takes nothing more";
                continue;
            }
            EXPECT_EQ(seen, c.after) << "a later end takes nothing more";
            f->state = State::Idle;
            specialBuff(*f, c.code);
            EXPECT_EQ(lookOf(*f), c.form) << "a new start";
        }
    }
}

// Every death calls the frame-event end: without a giant form it leaves the normal attack, its type, the DEF and
// the actions alone, however many deaths there are.
TEST_F(FormEnds, BalvurDeathsWithoutAFormTakeNothing)
{
    Balvur* balvur = former<Balvur>("Balvur");
    for (int death = 0; death < 3; ++death) {
        balvur->setActionResume();
        balvur->dead();
    }
    Look seen = lookOf(*balvur);
    seen.barY = 60;
    EXPECT_EQ(seen, kOwn);
}

// The timed end stands a living fighter up with the new idle action; on a dead one it only gives back the values.
TEST_F(FormEnds, TimedEndIdlesOnlyTheLiving)
{
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        clearField();
        Tormid* tormid = former<Tormid>("Tormid");
        specialBuff(*tormid, 17);
        tormid->state = dead ? State::Dead : State::Hurt;
        tormid->resumeAction(0);
        EXPECT_EQ(tormid->state, dead ? State::Dead : State::Idle);
        EXPECT_EQ(tormid->def, 300);
        EXPECT_FALSE(ultimatesLocked());
    }
}

// Tormid's frame event needs a code; Phendrox's needs the code 17.
TEST_F(FormEnds, FrameEventGuards)
{
    Tormid* tormid = former<Tormid>("Tormid");
    specialBuff(*tormid, 17);
    tormid->specialState = 0;
    tormid->setActionResume();
    EXPECT_TRUE(tormid->form.running());
    EXPECT_EQ(tormid->def, 5300);

    Phendrox* phendrox = former<Phendrox>("Phendrox");
    specialBuff(*phendrox, 18);
    phendrox->setActionResume();
    EXPECT_TRUE(phendrox->form.running());
    phendrox->specialState = 17;
    phendrox->setActionResume();
    EXPECT_FALSE(phendrox->form.running());
    EXPECT_EQ(built(phendrox->knockDownAction.get()), (Built{4, 10}));
}

// The slow heavy form's timed end: the fighter collapses with the form's knocked-down frames (entry 16), stands up
// when they end, and its minions are gone; the own knocked-down action is ready for the next fall.
TEST_F(FormEnds, PhendroxCollapsesWhenItsTimeIsUp)
{
    Phendrox* phendrox = former<Phendrox>("Phendrox");
    Dummy* minion = unit<Dummy>("Minion", Role::Mon, Group::Edrevan, kHome + engine::Vec2{30, 0});
    const engine::Weak<Dummy> watch(minion);
    phendrox->monsterArray.emplace_back(minion);
    specialBuff(*phendrox, 17, 2);
    EXPECT_EQ(built(phendrox->knockDownAction.get()), (Built{16, 10}));

    run(2.1f);
    EXPECT_FALSE(phendrox->form.running());
    EXPECT_EQ(phendrox->state, State::KnockDown);
    EXPECT_EQ(built(phendrox->knockDownAction.get()), (Built{4, 10}));
    EXPECT_TRUE(phendrox->monsterArray.empty());
    EXPECT_TRUE(!watch || watch->getParent() == nullptr);

    run(1.3f); // longer than the own collapse (1.1 s), shorter than the form's (3.5 s)
    EXPECT_EQ(phendrox->state, State::KnockDown);
    run(2.3f);
    EXPECT_EQ(phendrox->state, State::Idle);
}

// The flight stance makes special attack 2 the current attack.
TEST_F(FormEnds, PelthiraFliesWithSpecialAttack2)
{
    Pelthira* pelthira = former<Pelthira>("Pelthira");
    specialBuff(*pelthira, 17);
    EXPECT_EQ(pelthira->currentAttackType, "fly_hit");
    EXPECT_EQ(pelthira->currentAttackValue, 900);
    EXPECT_EQ(pelthira->currentAttackRangeX, 50);
    EXPECT_EQ(pelthira->currentAttackRangeY, 20);
}

// A computer fighter has no buttons to lock; a DEF below 5000 ends the form at 0.
TEST_F(FormEnds, ComputerFormsAndLowDEF)
{
    Tormid* tormid = former<Tormid>("Tormid", Role::Com);
    specialBuff(*tormid, 17);
    EXPECT_FALSE(ultimatesLocked());
    tormid->def = 4000; // a hit lowered it during the form
    tormid->setActionResume();
    EXPECT_EQ(tormid->def, 0);
}
