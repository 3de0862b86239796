// The special state of Moldevar and Krendal, entered by a special buff whatever its code and left only by
// "setActionResume". A state that runs is not entered twice (the saved normal attack stays the fighter's own), an
// end without a beginning (every death calls it) takes nothing away, and a haste is given back also when a timed
// end has cleared the code before the animation's end came.

#include "roster/common/FrameEntries.h"
#include "roster/strovane/SageForms.h"

namespace {

using namespace entries;

// The code whose state also runs fast and strikes for this much.
constexpr int kHasteCode = 17;
constexpr unsigned kHasteAttack = 400;
// The normal attack's reach in the state and after it.
constexpr int kReachX = 16;
constexpr int kReachY = 48;

bool inStance(const RosterFighter& self) { return self.isFormActive; }

// The haste of code 17 is on: the code says so, or, once a timed end has cleared it, the fast base walk speed that
// only the haste gives these fighters.
bool hasted(const RosterFighter& self)
{
    return self.specialState == kHasteCode || self.originalWalkSpeed == kFastWalkSpeed;
}

} // namespace

namespace sage {

void enterStance(RosterFighter& self)
{
    if (!inStance(self))
        self.setTempAttackValue1(self.getNAttackValue());
    self.isFormActive = true;
    self.isArmored = true;
    self.nAttackRangeX = kReachX;
    self.nAttackRangeY = kReachY;
    rebuild(self, kFormMoves);
    if (self.specialState == kHasteCode) {
        setFormWalk(self, kFastWalkSpeed);
        self.setNAttackValue(kHasteAttack);
    }
    self.lockOugisButtons();
}

void leaveStance(RosterFighter& self)
{
    if (!inStance(self))
        return;
    self.isArmored = false;
    if (self.hasTempAttackValue1()) {
        self.setNAttackValue(self.getTempAttackValue1());
        self.setTempAttackValue1(0);
    }
    self.isFormActive = false;
    self.unlockOugisButtons();
    self.nAttackRangeX = kReachX;
    self.nAttackRangeY = kReachY;
    rebuild(self, kOwnMoves);
    if (hasted(self))
        setFormWalk(self, kNormalWalkSpeed);
    self.specialState = 0;
}

} // namespace sage
