/*
 * Carries out the rows and steps that the routines are written in. A Row holds its gate and
 * whether it has walked, and asks its Tick to move or attack; the Tick acts on the fighter and
 * records the choice in lastDecision. runRoutine sets the order: the opening, the fighter rows,
 * then the lane. Gate terms about the target read mainTarget directly, so a routine must have a
 * target before it builds such a row.
 */
#include "roster/common/Tick.h"

#include "fighter/HPBar.h"

#include <cmath>

void raiseHpBar(CharacterBase& c, float y)
{
    if (HPBar* bar = c.hpBar.get())
        bar->setPositionY(y);
}

void lowerHpBar(CharacterBase& c) { raiseHpBar(c, static_cast<float>(c.getHeight())); }

Row& Row::within(float x, float y, Dash dash)
{
    // A closed gate never walks, and a row walks at most once. The edge belongs to the window:
    // with 96 by 32, a target at exactly 96 across is inside.
    if (pending() && tick.outside(x, y)) {
        tick.approachTarget(dash);
        walked = true;
    }
    return *this;
}

Row& Row::keepingAway(float x)
{
    keepOff = x;
    return *this;
}

bool Row::use(ABType type)
{
    if (!gate)
        return false;
    // The walk in within was this row's action, so it reports success without attacking.
    if (walked)
        return true;
    if (keepOff > 0 && tick.dx() < keepOff)
        tick.stepAside();
    else
        tick.turnAndAttack(type);
    return true;
}

bool Row::useFacingAsIs(ABType type)
{
    if (!gate)
        return false;
    if (!walked)
        tick.attackAsFacing(type);
    return true;
}

bool Row::approach() { return gate && walked; }

bool Row::stepsAsideInside(float x)
{
    if (!gate)
        return false;
    if (walked)
        return true;
    // Far enough away, the row has nothing to do and leaves the tick to the next one.
    if (tick.dx() >= x)
        return false;
    tick.stepAside();
    return true;
}

Tick::Tick(RosterFighter& self) : self(self) { self.lastDecision = {}; }

bool Tick::open(const Opening& opening)
{
    self.mainTarget = nullptr;
    self.findHeroHalf();
    if (opening.escape)
        self.tryUseGear6();
    self.tryBuyGear(opening.buys[0], opening.buys[1], opening.buys[2]);
    // Runs after the search and the buys, so the fighter's own step already sees the target, and
    // its success skips both retreat checks.
    if (opening.beforeRetreat && opening.beforeRetreat(*this))
        return true;
    if (self.needBackToTowerToRestoreHP(true) || (opening.defendBase && self.needBackToDefendTower(true))) {
        record(Move::Retreat);
        return true;
    }
    return false;
}

bool Tick::facingFighter() const { return hasTarget() && self.mainTarget->isNotFlog() && self.isFreeState(); }

bool Tick::outmatched(int by) const
{
    const int own = self.friendCombatPoint;
    const int enemy = self.enemyCombatPoint;
    // The deficit must exceed the limit: with 5000 against 8000 and a limit of 3000 he stays,
    // against 8001 he retreats.
    return own < enemy && enemy - own > by && !self.isHealing && !self.isControlled;
}

bool Tick::retreatIfOutmatched(int by)
{
    if (!outmatched(by))
        return false;
    if (dx() < kStepBackRange) {
        self.stepBack2();
        record(Move::StepBack);
    } else {
        self.idle();
        record(Move::Stand);
    }
    return true;
}

// A DEF of 4999 passes and 5000 does not.
bool Tick::targetSoft() const { return self.mainTarget->getDEF() <= kSoftDEF; }

bool Tick::targetUnarmored() const { return !self.mainTarget->isArmored; }

bool Tick::targetSteady() const { return self.mainTarget->state != State::KnockDown && !self.mainTarget->isHeld; }

bool Tick::targetFree() const { return self.mainTarget->isFreeState(); }

bool Tick::targetIsCreep() const { return self.mainTarget->isFlog(); }

bool Tick::targetIsTower() const { return self.mainTarget->isTower(); }

float Tick::dx() const { return std::abs(d().x); }

float Tick::dy() const { return std::abs(d().y); }

void Tick::approachTarget(Dash dash)
{
    if (dash == Dash::Gear && self.isGear00Ready)
        self.useGear(GearType::Gear00);
    const engine::Vec2 to = d();
    const float length = to.length();
    // Walks along a direction of length 1: an offset of (30, 40) has length 50 and gives (0.6,
    // 0.8). A zero offset is passed on as it is, since dividing by its length would fail.
    self.walk(length > 0 ? engine::Vec2(to.x / length, to.y / length) : to);
    record(Move::Approach);
}

void Tick::turnAndAttack(ABType type)
{
    self.changeSide(d());
    self.attack(type);
    record(Move::Attack, type);
}

void Tick::attackAsFacing(ABType type)
{
    self.attack(type);
    record(Move::Attack, type);
}

void Tick::stepAside()
{
    self.stepBack();
    record(Move::StepAside);
}

bool Tick::laysTrap()
{
    if (self.isGear03Ready)
        self.useGear(GearType::Gear03);
    // False even after a throw, so the rows after it still get their turn.
    return false;
}

bool Tick::searchLane(LaneSearch search)
{
    // The creep search is skipped for TowersOnly; otherwise towers are looked for only when it
    // finds no creep.
    if (search == LaneSearch::TowersOnly || self.notFindFlogHalf())
        self.findTowerHalf();
    return hasTarget();
}

void Tick::marchOn()
{
    self.checkHealingState();
    record(Move::NoTarget);
}

void runRoutine(RosterFighter& self, const Opening& opening, bool (*fighterRows)(Tick&), bool (*laneRows)(Tick&))
{
    Tick t(self);
    if (t.open(opening))
        return;
    if (t.facingFighter() && fighterRows(t))
        return;
    // Also reached when an enemy fighter was the target but no row acted; lane drops that target
    // and searches afresh.
    t.lane(laneRows);
}
