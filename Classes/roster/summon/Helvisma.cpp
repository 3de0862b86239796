#include "roster/special/Swap.h"
#include "roster/summon/Summoners.h"

#include <algorithm>

namespace {

using namespace entries;
using namespace swap;
using enum ABType;
using enum GearType;

constexpr Opening kHelvisma{.escape = false, .buys = {Gear03, Gear02, Gear04}};

// The buff mode's normal attack: this much stronger, reaching 32 across.
constexpr unsigned kBuffAttackBonus = 250;
constexpr int kBuffReachX = 32;
// HP each 1 s heal tick gives during the buff mode.
constexpr int kBuffHeal = 3000;
constexpr float kHealTickSeconds = 1;

} // namespace

void Helvisma::changeAction()
{
    // Entered again while it runs, the mode neither adds its bonus twice nor forgets the type from before it.
    if (!buffed()) {
        setNAttackValue(getNAttackValue() + kBuffAttackBonus);
        savedAttackType = nAttackType;
    }
    setFormWalk(*this, kFastWalkSpeed);
    isFormActive = true;
    setReach(*this, kBuffReachX);
    nAttackType = spcAttackType3;
    isArmored = true;
    healBuffValue = kBuffHeal;
    schedule(&CharacterBase::healBuff, kHealTickSeconds);
    rebuild(*this, kFormMoves);
    lockOugisButtons();
}

void Helvisma::resumeAction(float dt)
{
    // Only a buff mode that began is undone; the heal ticks end on their own clock.
    if (buffed()) {
        setNAttackValue(getNAttackValue() - std::min(getNAttackValue(), kBuffAttackBonus));
        setFormWalk(*this, kNormalWalkSpeed);
        setReach(*this, kPlainReachX);
        nAttackType = savedAttackType;
        savedAttackType.clear();
        isFormActive = false;
        unlockOugisButtons();
        isArmored = false;
        rebuild(*this, kOwnMoves);
        if (upright(*this))
            freshIdle(*this);
    }
    RosterFighter::resumeAction(dt);
}

Hero* Helvisma::createClone(int) { return summon::make<Slug>(*this, "Slug"); }

void Helvisma::perform()
{
    Tick t(*this);
    if (t.open(kHelvisma))
        return;
    const bool calm = !buffed();
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft() && calm).within(64, 16).use(Skill5) ||
         t.when(t.s3() && t.targetSoft() && calm).use(Skill3) || (calm && t.retreatIfOutmatched()) ||
         (t.close() && (t.always().within(32, 32).approach() || t.laysTrap() ||
                        t.when(t.u1() && t.targetSoft() && calm).use(Skill4) || t.when(t.s2() && calm).use(Skill2) ||
                        t.when(t.s1() && calm).use(Skill1) || t.always().use(NAttack)))))
        return;
    t.lane([calm](Tick& lane) {
        return lane.laysTrap() ||
               lane.when(lane.s1() && lane.targetIsCreep() && lane.defending() && calm).use(Skill1) ||
               lane.always().use(NAttack);
    });
}
