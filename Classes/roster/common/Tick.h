#pragma once

#include "battle/Hero.h"
#include "fighter/Types.h"

#include <array>
#include <cstdint>
#include <string_view>

// What one AI tick ended with; the routines leave it on the fighter so that a tick's choice can be read back.
enum class Move : std::uint8_t
{
    None,      // nothing acted (the fighter was busy with no target in reach)
    Retreat,   // a retreat check of the opening walked it home
    Attack,    // `attack(Decision::attack)`
    Approach,  // walked toward the target to get inside a row's window
    StepAside, // walked straight home to keep its distance (`stepBack`)
    StepBack,  // the outmatched retreat's dodging step back (`stepBack2`)
    Stand,     // the outmatched retreat at a distance: idle
    NoTarget,  // no creep or tower in reach: healing or marching on
};

struct Decision
{
    Move move = Move::None;
    ABType attack = ABType::NAttack;
};

// The base of the roster's fighters: a Hero that remembers its last tick's decision.
class RosterFighter : public Hero
{
public:
    Decision lastDecision;
};

class Tick;

// Whether the end of a special state may stand the fighter up or knock it down: it is alive. Every death ends the
// states first, at 0 HP, and a fighter killed in the air must still fall before its death plays.
inline bool upright(const CharacterBase& c) { return c.state != State::Dead && c.getHP() > 0; }

// A fresh idle at a state's end: a walk for an instant, then idle, so that the idle action current now (often one
// just rebuilt) starts afresh.
inline void freshIdle(CharacterBase& c)
{
    c.setState(State::Walk);
    c.idle();
}

// The HP bar raised to y, over a form that stands taller than the fighter, or back at the fighter's own height.
void raiseHpBar(CharacterBase& c, float y);
void lowerHpBar(CharacterBase& c);

// The opening of a routine: the substitution escape, the buy list and the two retreat checks.
struct Opening
{
    bool escape = true; // tryUseGear6()
    std::array<GearType, 3> buys{GearType::Gear06, GearType::Gear05, GearType::Gear02};
    bool defendBase = true; // needBackToDefendTower(true) after the HP retreat
    // A step of the fighter's own between the buy list and the retreat checks; true when it acted.
    bool (*beforeRetreat)(Tick&) = nullptr;
};

// Where the lane branch looks once the fighter has let go of enemy fighters.
enum class LaneSearch : std::uint8_t
{
    CreepsThenTowers,
    TowersOnly,
};

// How a row closes in: plain walking, or with the speed-up gear used first when it is ready.
enum class Dash : std::uint8_t
{
    Walk,
    Gear,
};

// One row of a routine's table: a gate, an optional approach window and an action. The first row that acts ends
// the tick, so each action says whether it did.
class Row
{
public:
    Row(Tick& tick, bool gate) : tick(tick), gate(gate) {}
    // Outside |dx| <= x and |dy| <= y the row walks along d instead of acting (and so acts).
    Row& within(float x, float y, Dash dash = Dash::Walk);
    // Turns to the target and attacks.
    bool use(ABType type);
    // Attacks facing whichever way it faces now.
    bool useFacingAsIs(ABType type);
    // A window-only row: acts only by walking in; otherwise the next row is tried.
    bool approach();
    // Inside |dx| < x the fighter walks straight home instead of attacking (ranged skills keep their distance).
    Row& keepingAway(float x);
    // A row that only keeps its distance: inside |dx| < x it walks straight home (and so acts); otherwise the
    // next row is tried.
    bool stepsAsideInside(float x);

private:
    bool pending() const { return gate && !walked; }
    Tick& tick;
    bool gate;
    bool walked = false;
    float keepOff = 0; // keepingAway's distance; 0 for none
};

// The vocabulary that every routine is written in: gate terms, distances, the opening, the retreat and the lane
// branch, on the fighter whose tick it is. A routine reads like its table, one row a line.
class Tick
{
public:
    static constexpr int kSoftDEF = 4999;        // the DEF gate: targets at most this soft
    static constexpr int kOutmatchedBy = 3000;   // enemy power over own power that makes it retreat
    static constexpr float kStepBackRange = 160; // nearer than this the retreat dodges back, else it stands
    static constexpr float kCloseRange = 128;    // the close-range rows are tried nearer than this
    static constexpr float kLaneWindowX = 32;    // the lane branch's approach window
    static constexpr float kLaneWindowY = 32;

    explicit Tick(RosterFighter& self);

    // Clears the target, finds the nearest enemy fighter, then the opening's steps; true when one of them acted.
    bool open(const Opening& opening);
    // The fighter branch's entry: an enemy fighter (not a creep) is the target and the fighter is free.
    bool facingFighter() const;
    // The lane branch: creeps and towers, its own rows tried inside the lane window.
    template<class Rows> void lane(Rows rows, LaneSearch search = LaneSearch::CreepsThenTowers)
    {
        self.mainTarget = nullptr;
        if (!searchLane(search)) {
            marchOn();
            return;
        }
        inLaneWindow(rows);
    }
    // The lane's search from the target as it stands: creeps (unless towers only), then towers when no creep
    // became the target; true when a target stands.
    bool searchLane(LaneSearch search = LaneSearch::CreepsThenTowers);
    // Nothing in reach: it stands while healing below full HP, else marches on toward the enemy base.
    void marchOn();
    // Walks into the lane window around the target; inside it, and free, the rows.
    template<class Rows> void inLaneWindow(Rows rows)
    {
        if (always().within(kLaneWindowX, kLaneWindowY).approach() || !self.isFreeState())
            return;
        rows(*this);
    }

    Row when(bool gate) { return Row(*this, gate); }
    // The row without a gate.
    Row always() { return Row(*this, true); }
    // The outmatched retreat with its extra gates (not healing, not controlled); `by` is the deficit it takes.
    bool retreatIfOutmatched(int by = kOutmatchedBy);
    // The retreat's gate alone: enemy power over own power by more than `by`, not healing, not controlled.
    bool outmatched(int by = kOutmatchedBy) const;
    // A row that throws the trap gear (gear 3) when it is ready; it never ends the tick.
    bool laysTrap();

    // -- Gate terms ------------------------------------------------------------------------------------------
    bool u1() const { return self.isSkill4Ready && !self.isControlled; }
    bool u2() const { return self.isSkill5Ready && !self.isControlled; }
    bool u1Ready() const { return self.isSkill4Ready; }
    bool u2Ready() const { return self.isSkill5Ready; }
    bool s1() const { return self.isSkill1Ready; }
    bool s2() const { return self.isSkill2Ready; }
    bool s3() const { return self.isSkill3Ready; }
    bool speedUpReady() const { return self.isGear00Ready; }
    bool targetSoft() const;      // the DEF gate
    bool targetUnarmored() const; // the target has no super armour (no-reaction flag)
    bool targetSteady() const;    // the target is neither knocked down nor held
    bool targetFree() const;      // the target is idle, walking or in a normal attack
    bool targetIsCreep() const;
    bool targetIsTower() const;
    bool unarmored() const { return !self.isArmored; } // no special state: the own no-reaction flag clear
    bool noStateCode() const { return self.specialState == 0; }
    bool skillBuffed() const { return self.skillBuffValue != 0; }
    bool defending() const { return self.isDefending; }
    bool hpBelow(float share) const { return self.getHpPercent() < share; }
    bool hpAbove(float share) const { return self.getHpPercent() > share; }
    bool towersEven() const { return self.towerDiff >= 0; } // tower difference of 0 or more
    bool hasTarget() const { return self.mainTarget != nullptr; }

    // -- Distances to the target (d = target minus self) ------------------------------------------------------
    engine::Vec2 d() const { return self.getDistanceToTarget(); }
    float dx() const;
    float dy() const;
    bool close(float limit = kCloseRange) const { return dx() < limit; }
    bool outside(float x, float y) const { return dx() > x || dy() > y; }

    // -- Steps; each records itself -------------------------------------------------------------------------
    void approachTarget(Dash dash);
    void turnAndAttack(ABType type);
    void attackAsFacing(ABType type);
    void stepAside();

    RosterFighter& self;

private:
    void record(Move move, ABType type = ABType::NAttack) { self.lastDecision = {move, type}; }
};

// The shape that most routines share: the opening, the fighter rows while an enemy fighter is the target and the
// fighter is free, then the lane's rows whenever the fighter rows did not act.
void runRoutine(RosterFighter& self, const Opening& opening, bool (*fighterRows)(Tick&), bool (*laneRows)(Tick&));

// Binds the routine of the form that the name is: `perform()` for the first form's name, the second form's own
// routine for the second's; another name keeps the routine it has. Called after Hero's loading in `setID`.
template<class T>
void bindFormRoutine(T& self, std::string_view name, std::string_view first, std::string_view second,
                     void (T::*secondRoutine)())
{
    if (name == first)
        self.aiCallback = [&self] { self.perform(); };
    else if (name == second)
        self.aiCallback = [&self, secondRoutine] { (self.*secondRoutine)(); };
}
