// The two special states of both forms of Kestrovan, told once on a table of what each form's stance plays and
// gives: the mark (code 17) and the armoured stance (code 18).
//
// Each end gives back exactly what its state took: entering a stance that runs saves nothing twice and adds its
// DEF once, and only a stance that ran takes its DEF back. An end finds out what runs from the flags (the
// preferred-target flag for the mark, the form-attack flag for the stance) rather than from the code, which a mark
// begun inside a stance has overwritten; such a stance keeps the one timed end that both share, so that it always
// ends.

#include "roster/kestrovan/Kestrovan.h"

#include "roster/common/FrameEntries.h"
#include "roster/common/Minions.h"

#include <string_view>

namespace {

using namespace entries;

constexpr int kMarkCode = 17;
constexpr int kStanceCode = 18;
constexpr int kStanceDEF = 5000;
// The normal attack's reach after a stance; it stays so.
constexpr int kReachAfterX = 16;
constexpr int kReachAfterY = 48;

// One form's states.
struct KestrovanForm
{
    std::string_view name;
    Frames markHurt;                 // the hurt action while marked
    ActionBuildRow stanceActions[3]; // idle, walk and normal attack in the stance
    Frames stanceKnockDown;          // the knock-down in the stance; null leaves the fighter's own
    int walkSpeed;                   // in the stance, also the base walk speed
    unsigned attackValue;            // of the normal attack in the stance
    bool lendsSpecial3;              // the normal attack takes special attack 3's reach and type
    int reachX = 0;                  // otherwise this reach, and the type stays
    int reachY = 0;
    Frames endKnockDown;  // the knock-down that the stance's timed end plays
    bool endsStanceEarly; // "setActionResume" (and so a death) also ends the stance
    // The timed end of any state gives the form back whole: its own actions, walk and reach, the no-reaction and
    // DEF-piercing flags cleared and the summoned objects removed; a mark outlasts it.
    bool timedEndGivesAllBack;
};

constexpr KestrovanForm kForms[] = {
    {.name = "Kestrovan",
     .markHurt = kEntry15,
     .stanceActions = {idleFrom(kEntry17), walkFrom(kEntry18), attackFrom(kEntry19)},
     .stanceKnockDown = kEntry16,
     .walkSpeed = kFastWalkSpeed,
     .attackValue = 560,
     .lendsSpecial3 = true,
     .endKnockDown = kEntry16,
     .endsStanceEarly = false,
     .timedEndGivesAllBack = false},
    {.name = "ImmortalKestrovan",
     .markHurt = kEntry17,
     .stanceActions = {idleFrom(kEntry16), walkFrom(kEntry19), attackFrom(kEntry18)},
     .stanceKnockDown = nullptr,
     .walkSpeed = kSlowWalkSpeed,
     .attackValue = 1160,
     .lendsSpecial3 = false,
     .reachX = 156,
     .reachY = 64,
     .endKnockDown = kEntry15,
     .endsStanceEarly = true,
     .timedEndGivesAllBack = true},
};

constexpr const KestrovanForm& kFirstForm = kForms[0];
constexpr const KestrovanForm& kSecondForm = kForms[1];

bool inStance(const Kestrovan& k) { return k.isFormActive; }

void enterMark(Kestrovan& k, const KestrovanForm& form)
{
    k.formMarker = true;
    rebuild(k, hurtFrom(form.markHurt));
    k.revealHiddenEnemies();
}

void endMark(Kestrovan& k)
{
    if (!k.formMarker)
        return;
    k.formMarker = false;
    rebuild(k, kOwnHurt);
}

void enterStance(Kestrovan& k, const KestrovanForm& form)
{
    if (!inStance(k)) {
        k.setTempAttackValue1(k.getNAttackValue());
        k.setDEF(k.getDEF() + kStanceDEF);
        if (form.lendsSpecial3)
            k.savedAttackType = k.nAttackType;
    }
    rebuild(k, form.stanceActions);
    if (form.stanceKnockDown)
        rebuild(k, knockDownFrom(form.stanceKnockDown));
    setFormWalk(k, form.walkSpeed);
    k.setNAttackValue(form.attackValue);
    if (form.lendsSpecial3) {
        k.nAttackRangeX = k.spcAttackRangeX3;
        k.nAttackRangeY = k.spcAttackRangeY3;
        k.nAttackType = k.spcAttackType3;
    } else {
        k.nAttackRangeX = form.reachX;
        k.nAttackRangeY = form.reachY;
    }
    k.isFormActive = true;
    k.isArmored = true;
    k.lockOugisButtons();
}

// The fighter's own actions, walk and normal attack back, and the stance's DEF and type when one ran; the reach
// stays 16 by 48.
void giveBack(Kestrovan& k, const KestrovanForm& form, bool stanceRan)
{
    rebuild(k, kOwnMoves);
    k.isFormActive = false;
    k.unlockOugisButtons();
    setFormWalk(k, kNormalWalkSpeed);
    if (k.hasTempAttackValue1()) {
        k.setNAttackValue(k.getTempAttackValue1());
        k.setTempAttackValue1(0);
    }
    k.nAttackRangeX = kReachAfterX;
    k.nAttackRangeY = kReachAfterY;
    if (stanceRan) {
        if (form.lendsSpecial3)
            k.nAttackType = k.savedAttackType;
        k.resetDefenseValue(kStanceDEF);
    }
    k.isArmored = false;
}

// The stance's own timed end (code 18) knocks a living fighter down with the form's closing knock-down; the usual
// one is built again after.
void fallOutOfStance(Kestrovan& k, const KestrovanForm& form)
{
    if (upright(k) && k.specialState == kStanceCode) {
        k.state = State::Walk;
        rebuild(k, knockDownFrom(form.endKnockDown));
        k.knockDown();
    }
    rebuild(k, kOwnKnockDown);
}

void enter(Kestrovan& k, const KestrovanForm& form)
{
    if (k.specialState == kMarkCode)
        enterMark(k, form);
    else if (k.specialState == kStanceCode)
        enterStance(k, form);
}

// The first form's timed end ends the mark and a stance that runs (also one under the mark). The second form's
// gives the form back whatever runs and leaves a mark on until the next stance or "setActionResume".
void timedEnd(Kestrovan& k, const KestrovanForm& form)
{
    const bool stanceRan = inStance(k);
    if (form.timedEndGivesAllBack) {
        giveBack(k, form, stanceRan);
        k.hasGear04 = false; // the DEF-piercing flag
        dismissSummons(k);
    } else {
        endMark(k);
        if (stanceRan)
            giveBack(k, form, stanceRan);
    }
    if (stanceRan)
        fallOutOfStance(k, form);
}

void earlyEnd(Kestrovan& k, const KestrovanForm& form)
{
    if (k.formMarker) {
        // A stance under the mark keeps the pending timed end, which now ends it.
        if (!inStance(k))
            k.unschedule(&CharacterBase::resumeAction);
        endMark(k);
        k.specialState = 0;
        return;
    }
    if (form.endsStanceEarly && inStance(k)) {
        k.unschedule(&CharacterBase::resumeAction);
        giveBack(k, form, true);
        k.specialState = 0;
    }
}

} // namespace

void Kestrovan::changeAction()
{
    if (name == kFirstForm.name)
        changeAction_Kestrovan();
    else if (name == kSecondForm.name)
        changeAction_KestrovanImmortal();
}

void Kestrovan::resumeAction(float dt)
{
    if (name == kFirstForm.name)
        resumeAction_Kestrovan(dt);
    else if (name == kSecondForm.name)
        resumeAction_KestrovanImmortal(dt);
}

void Kestrovan::setActionResume()
{
    if (name == kFirstForm.name)
        setActionResume_Kestrovan();
    else if (name == kSecondForm.name)
        setActionResume_KestrovanImmortal();
}

void Kestrovan::changeAction_Kestrovan() { enter(*this, kFirstForm); }

void Kestrovan::resumeAction_Kestrovan(float dt)
{
    timedEnd(*this, kFirstForm);
    Hero::resumeAction(dt);
}

void Kestrovan::setActionResume_Kestrovan() { earlyEnd(*this, kFirstForm); }

void Kestrovan::changeAction_KestrovanImmortal() { enter(*this, kSecondForm); }

void Kestrovan::resumeAction_KestrovanImmortal(float dt)
{
    timedEnd(*this, kSecondForm);
    Hero::resumeAction(dt);
}

void Kestrovan::setActionResume_KestrovanImmortal() { earlyEnd(*this, kSecondForm); }
