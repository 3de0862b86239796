/*
 * Supplies the questions and actions from which a minion's routine builds one tick. The
 * constructor clears `lastStep` and each action then records itself there. Call `orphaned()` first
 * and stop if it returns true, because the other methods use `boss` unchecked; `g()` likewise
 * needs a target.
 */
#include "roster/puppet/PuppetTick.h"

#include "roster/common/Minions.h"

#include <algorithm>
#include <cmath>

namespace {

// A vector scaled to length 1; the zero vector stays as it is.
engine::Vec2 unit(engine::Vec2 v)
{
    const float length = v.length();
    return length > 0 ? v / length : v;
}

// Where a character stands on the ground: its ground y while it is airborne.
engine::Vec2 groundPoint(const CharacterBase& c)
{
    // An `originY` of 0 means no ground height is held: a unit at y 120 with `originY` 80 counts
    // as standing at 80.
    return {c.getPositionX(), c.originY != 0 ? c.originY : c.getPositionY()};
}

} // namespace

PuppetTick::PuppetTick(Minion& self) : self(self), boss(self.getMaster()) { self.lastStep = {}; }

bool PuppetTick::orphaned()
{
    if (boss)
        return false;
    record(Step::Stand);
    // A puppet the factory made as a fighter of its own has no master to lose and stays.
    standOrphaned(self, self.isFeldrim() ? Orphaned::Leaves : Orphaned::Stays);
    return true;
}

void PuppetTick::search(int fighters, int creeps, int towers)
{
    // The first kind found ends the search, so fighters go before creeps and creeps before towers.
    // The target is cleared only when all fail; a tower reach of 0 or less skips towers.
    if (self.notFindHero(fighters, MeasureFrom::Master) && self.notFindFlog(creeps, MeasureFrom::Master) &&
        (towers <= 0 || self.notFindTower(towers, MeasureFrom::Master)))
        self.mainTarget = nullptr;
}

bool PuppetTick::in(std::span<const State> states) const
{
    return std::find(states.begin(), states.end(), self.state) != states.end();
}

bool PuppetTick::masterIn(std::span<const State> states) const
{
    return std::find(states.begin(), states.end(), boss->state) != states.end();
}

bool PuppetTick::masterActive() const
{
    static constexpr std::array kActive{State::Idle,    State::Walk,     State::NAttack,
                                        State::SAttack, State::OAttack1, State::OAttack2};
    return masterIn(kActive);
}

bool PuppetTick::farFromMaster(float x) const { return std::abs(boss->getPositionX() - self.getPositionX()) > x; }

engine::Vec2 PuppetTick::g() const { return groundPoint(*self.mainTarget) - groundPoint(self); }

// One axis is enough, and the border is inside: against 48 x 32, (49, 0) is outside and (48, 32)
// is not.
bool PuppetTick::outside(engine::Vec2 v, float x, float y) { return std::abs(v.x) > x || std::abs(v.y) > y; }

void PuppetTick::toMaster()
{
    self.walk(self.getDirByMoveTo(boss));
    record(Step::ToMaster);
}

void PuppetTick::marchOn()
{
    self.stepOn();
    record(Step::MarchOn);
}

void PuppetTick::stop()
{
    self.idle();
    record(Step::Stop);
}

void PuppetTick::approach(engine::Vec2 v)
{
    // Only the direction is passed on: (30, 40) becomes (0.6, 0.8).
    self.walk(unit(v));
    record(Step::Approach);
}

void PuppetTick::strike(engine::Vec2 v, ABType type)
{
    self.changeSide(v);
    self.attack(type);
    record(Step::Attack, type);
}

void PuppetTick::skill1(engine::Vec2 v)
{
    strike(v, ABType::Skill1);
    self.scheduleOnce(&CharacterBase::enableSkill1, static_cast<float>(self.sAttackCD1));
}

void PuppetTick::mastersSkill(engine::Vec2 v, ABType type)
{
    self.changeSide(v);
    // The puppet turns but the master attacks; the step is recorded on the puppet.
    boss->attack(type);
    record(Step::MastersSkill, type);
}
