#include "roster/vesk/Vesk.h"

#include "roster/common/FrameEntries.h"

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kVesk{.escape = false, .buys = {Gear03, Gear02, Gear05}};

// Its walks play at this rate, looping.
constexpr std::uint16_t kWalkFps = 10;
constexpr std::uint8_t kOpaque = 255;
// A target below this share of its HP counts as weakened.
constexpr float kWeakened = 0.5f;
// Nearer than this to a weakened target it first backs off to use skill 2 from farther away.
constexpr float kSkill2KeepOff = 32;

bool weakened(const Tick& t) { return t.self.mainTarget->getHpPercent() < kWeakened; }

bool laneRows(Tick& t)
{
    return t.when(t.s2() && t.targetIsCreep() && t.defending()).use(Skill2) ||
           t.when(t.s1() && t.targetIsCreep()).use(Skill1) || t.laysTrap() || t.always().use(NAttack);
}

} // namespace

void Vesk::perform()
{
    Tick t(*this);
    if (t.open(kVesk))
        return;
    const bool calm = t.noStateCode();
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).within(48, 16).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).use(Skill4) || t.when(t.s3() && calm).use(Skill3) ||
         (calm && t.retreatIfOutmatched()) ||
         (t.close() &&
          (t.always().within(64, 32).approach() || t.when(t.s2() && weakened(t)).stepsAsideInside(kSkill2KeepOff) ||
           t.when(t.s2() && t.targetSoft() && (weakened(t) || calm)).use(Skill2) ||
           t.when(t.s1() && t.targetSoft() && (weakened(t) || calm)).use(Skill1) ||
           t.always().within(32, 32).approach() || t.laysTrap() || t.always().use(NAttack)))))
        return;
    t.lane(laneRows);
}

void Vesk::changeAction()
{
    if (engine::Action* fast = createAnimation(spcAttack1Array, kWalkFps, Playback::Forever))
        setWalkAction(fast);
    entries::setFormWalk(*this, kFastWalkSpeed);
    revealHiddenEnemies();
}

void Vesk::leaveState()
{
    unschedule(&Vesk::endFlicker);
    if (engine::Action* usual = createAnimation(walkArray, kWalkFps, Playback::Forever))
        setWalkAction(usual);
    if (getOpacity() != kOpaque)
        setOpacity(kOpaque);
    entries::setFormWalk(*this, kNormalWalkSpeed);
}

void Vesk::resumeAction(float dt)
{
    // An end without a state takes nothing away: a speed-up or a stealth of its own stays as it is.
    if (specialState != 0) {
        leaveState();
        if (state == State::Walk)
            idle();
    }
    CharacterBase::resumeAction(dt);
}

void Vesk::setActionResume()
{
    unschedule(&CharacterBase::resumeAction);
    if (specialState == 0)
        return;
    leaveState();
    specialState = 0;
}

bool Vesk::onAcceptAttack(CharacterBase*)
{
    if (specialState == 0 || !isFreeState())
        return true;
    if (getOpacity() == kOpaque)
        scheduleOnce(&Vesk::endFlicker, kFlickerSeconds);
    setOpacity(kPassedThroughOpacity);
    return false;
}

void Vesk::endFlicker(float)
{
    if (specialState != 0 && (isVisible || state == State::Hurt))
        setOpacity(kOpaque);
}
