/*
 * Gives a summoned body its steps for one tick: pick a target, close in, then attack, back off or
 * march. Building the object clears the body's last decision, and the steps that move or attack
 * write a new one. A search has to succeed before the distance and attack steps, since these
 * measure from the target it left on the body.
 */
#include "roster/common/MinionTick.h"

#include <cmath>

namespace {

// The whole reach of a search: 0 stands for the core's 288 points.
constexpr int kFullReach = 0;

} // namespace

MinionTick::MinionTick(RosterFighter& self) : self(self) { self.lastDecision = {}; }

bool MinionTick::search(std::initializer_list<Find> order)
{
    for (Find kind : order) {
        // The core's searches answer true when they find nothing, hence the negation. The first
        // hit ends the loop, so an earlier kind wins even if a later one stands nearer.
        const bool found = kind == Find::Fighter ? !self.notFindHero(kFullReach, MeasureFrom::Self)
                           : kind == Find::Creep ? !self.notFindFlog(kFullReach, MeasureFrom::Self)
                                                 : !self.notFindTower(kFullReach, MeasureFrom::Self);
        if (found)
            return true;
    }
    self.mainTarget = nullptr;
    return false;
}

bool MinionTick::facingFighter() const
{
    return self.mainTarget && self.mainTarget->isNotFlog() && self.mainTarget->isNotTower();
}

float MinionTick::dx() const { return std::abs(d().x); }

bool MinionTick::walkInto(float x, float y)
{
    const engine::Vec2 to = d();
    if (std::abs(to.x) <= x && std::abs(to.y) <= y)
        return false;
    const float length = to.length();
    self.walk(length > 0 ? engine::Vec2(to.x / length, to.y / length) : to);
    record(Move::Approach);
    return true;
}

void MinionTick::march()
{
    self.stepOn();
    record(Move::NoTarget);
}

void MinionTick::turnAndAttack(ABType type)
{
    self.changeSide(d());
    attackAsFacing(type);
}

void MinionTick::attackAsFacing(ABType type)
{
    self.attack(type);
    record(Move::Attack, type);
}

bool MinionTick::backOff()
{
    // A refused step records nothing, so the caller can still try another move in this tick.
    if (!self.stepBack())
        return false;
    record(Move::StepAside);
    return true;
}

void MinionTick::readyAgainAfter(ABType skill, float seconds)
{
    switch (skill) {
    case ABType::Skill1:
        self.scheduleOnce(&CharacterBase::enableSkill1, seconds);
        break;
    case ABType::Skill2:
        self.scheduleOnce(&CharacterBase::enableSkill2, seconds);
        break;
    case ABType::Skill3:
        self.scheduleOnce(&CharacterBase::enableSkill3, seconds);
        break;
    // Other attack types keep the timers they have.
    default:
        break;
    }
}
