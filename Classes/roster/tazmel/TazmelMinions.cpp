// The minions' routines: the lane clone, the duelling clone (with and without its step back) and the beast. None
// has an opening; every search reaches 288 points from the minion itself.

#include "roster/tazmel/TazmelMinions.h"

#include <array>

namespace {

using enum ABType;

using SearchOrder = std::array<Role, 3>;
constexpr SearchOrder kCreepsFirst{Role::Flog, Role::Hero, Role::Tower};
constexpr SearchOrder kFightersFirst{Role::Hero, Role::Flog, Role::Tower};

// The duelling clone's reach on a fighter: it walks in from farther than 128 x 16, and with skill 1 spent from
// farther than 48 x 8; nearer than 32 with skill 1 ready it steps back.
constexpr float kDuelX = 128;
constexpr float kDuelY = 16;
constexpr float kSpentX = 48;
constexpr float kSpentY = 8;
constexpr float kTooClose = 32;

// The creator is gone (or there never was one): the minion stands where it is until it is removed.
bool masterless(RosterFighter& self)
{
    if (self.getMaster())
        return false;
    self.mainTarget = nullptr;
    if (self.state == State::Walk)
        self.idle();
    return true;
}

// The first kind in the order with an enemy in reach becomes the target; false, with no target, when none has.
bool search(RosterFighter& self, const SearchOrder& order)
{
    self.mainTarget = nullptr;
    for (Role kind : order)
        if (self.findEnemy(kind, 0, MeasureFrom::Self))
            return true;
    return false;
}

void marchOn(RosterFighter& self)
{
    self.stepOn();
    self.lastDecision = {Move::NoTarget};
}

// The lane clone and the beast: the normal attack inside the window.
void strike(RosterFighter& self, const SearchOrder& order, float windowX, float windowY)
{
    Tick t(self);
    if (masterless(self))
        return;
    if (!search(self, order)) {
        marchOn(self);
        return;
    }
    if (t.outside(windowX, windowY)) {
        t.approachTarget(Dash::Walk);
        return;
    }
    if (self.isFreeState())
        t.turnAndAttack(NAttack);
}

enum class StepBack : bool
{
    No = false,
    Yes = true,
};

void duel(RosterFighter& self, StepBack stepsBack)
{
    Tick t(self);
    if (masterless(self))
        return;
    if (!search(self, kFightersFirst)) {
        marchOn(self);
        return;
    }
    if (t.targetIsTower() || t.targetIsCreep()) {
        if (t.outside(Tick::kLaneWindowX, Tick::kLaneWindowY))
            t.approachTarget(Dash::Walk);
        else if (self.isFreeState())
            t.turnAndAttack(NAttack);
        return;
    }
    if (t.outside(kDuelX, kDuelY) || (t.outside(kSpentX, kSpentY) && !t.s1())) {
        t.approachTarget(Dash::Walk);
        return;
    }
    if (!self.isFreeState())
        return;
    if (stepsBack == StepBack::Yes && t.s1() && t.dx() < kTooClose) {
        t.stepAside();
        return;
    }
    t.turnAndAttack(t.s1() && t.targetSoft() ? Skill1 : NAttack);
}

} // namespace

void TazmelClone::perform() { strike(*this, kCreepsFirst, Tick::kLaneWindowX, Tick::kLaneWindowY); }

void YelmothClone::perform() { strike(*this, kCreepsFirst, Tick::kLaneWindowX, Tick::kLaneWindowY); }

void Oslevant::perform()
{
    constexpr float kBeastX = 156;
    constexpr float kBeastY = 48;
    strike(*this, kFightersFirst, kBeastX, kBeastY);
}

void SageTazmelClone::perform() { duel(*this, StepBack::Yes); }

void TazmelNewClone::perform() { duel(*this, StepBack::Yes); }

void ZelvaneTazmelClone::perform() { duel(*this, StepBack::No); }
