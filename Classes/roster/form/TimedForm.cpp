/*
 * Applies a form's table to a fighter and takes it back. Both directions walk the same table in
 * the same order, guarded by one running flag, so an end undoes exactly one start. Either ending,
 * by timer or by frame event, goes through the same undo; once one has run, the later one finds
 * the flag down, undoes nothing and still clears the special state.
 */
#include "roster/form/TimedForm.h"

#include "roster/common/Tick.h"

#include <algorithm>

namespace {

using entries::rebuild;
using entries::setFormWalk;

void setReach(CharacterBase& self, Reach reach)
{
    if (reach.x == 0 && reach.y == 0)
        return;
    self.nAttackRangeX = reach.x;
    self.nAttackRangeY = reach.y;
}

void setFlags(CharacterBase& self, const FormTable& table, bool on)
{
    if (table.armored)
        self.isArmored = on;
    if (table.formAttack)
        self.isFormActive = on;
    if (table.stance)
        self.isFlyingForm = on;
}

} // namespace

bool TimedForm::enter(CharacterBase& self)
{
    if (running_)
        return false;
    running_ = true;
    const FormTable& table = *table_;
    setFlags(self, table, true);
    switch (table.attack) {
    case FormAttack::Unchanged:
        break;
    case FormAttack::Raised:
        self.setNAttackValue(self.getNAttackValue() + table.attackValue);
        break;
    case FormAttack::Replaced:
        // Must be read before the next line overwrites it; the end restores this number, whatever
        // happened to the value in between.
        self.setTempAttackValue1(self.getNAttackValue());
        self.setNAttackValue(table.attackValue);
        break;
    }
    setReach(self, table.formReach);
    if (table.attackType) {
        savedType_ = self.nAttackType;
        self.nAttackType = self.*table.attackType;
    }
    if (const AttackRecord* record = table.currentAttack) {
        self.currentAttackType = self.*record->type;
        self.currentAttackValue = static_cast<int>((self.*record->value).asUnsigned());
        self.currentAttackRangeX = self.*record->rangeX;
        self.currentAttackRangeY = self.*record->rangeY;
    }
    if (table.defBonus != 0)
        self.def += table.defBonus;
    if (table.walkSpeed != 0)
        setFormWalk(self, table.walkSpeed);
    rebuild(self, table.formActions);
    if (table.hpBarY != 0)
        raiseHpBar(self, static_cast<float>(table.hpBarY));
    if (table.locksUltimates)
        self.lockOugisButtons();
    return true;
}

bool TimedForm::leave(CharacterBase& self)
{
    if (!running_)
        return false;
    running_ = false;
    const FormTable& table = *table_;
    setFlags(self, table, false);
    switch (table.attack) {
    case FormAttack::Unchanged:
        break;
    case FormAttack::Raised:
        // The subtraction is unsigned, so taking off more than is left would wrap round to a huge
        // value. With 460 to take off and 300 left, min gives 300 and the result is 0.
        self.setNAttackValue(self.getNAttackValue() - std::min(self.getNAttackValue(), table.attackValue));
        break;
    case FormAttack::Replaced:
        self.setNAttackValue(self.getTempAttackValue1());
        self.setTempAttackValue1(0);
        break;
    }
    setReach(self, table.afterReach);
    if (table.attackType) {
        self.nAttackType = savedType_;
        savedType_.clear();
    }
    if (table.defBonus != 0)
        self.resetDefenseValue(table.defBonus);
    if (table.walkSpeed != 0)
        setFormWalk(self, kNormalWalkSpeed);
    rebuild(self, table.ownActions);
    if (table.hpBarY != 0)
        lowerHpBar(self);
    if (table.locksUltimates)
        self.unlockOugisButtons();
    return true;
}

bool TimedForm::endOnTimer(CharacterBase& self, float dt)
{
    const bool ran = leave(self);
    if (ran && upright(self)) {
        self.state = State::Walk;
        self.idle();
    }
    // The qualified call goes straight to the base version; a virtual one would land in the
    // fighter's override, which calls this method again without end.
    self.CharacterBase::resumeAction(dt);
    return ran;
}

bool TimedForm::endOnFrameEvent(CharacterBase& self)
{
    // Without this, a timer left over from this form could fire during a later one and end it
    // early.
    self.unschedule(&CharacterBase::resumeAction);
    const bool ran = leave(self);
    self.specialState = 0;
    return ran;
}
