#pragma once

#include "roster/puppet/PuppetFighters.h"

#include <array>
#include <span>

// The vocabulary of a minion's routine: its master (m, the master's position minus the minion's), the search
// measured from the master, the two distance vectors to the target (d, and the ground vector g, both ends on the
// ground), the master's states, and the steps, each of which records itself. The first step that acts ends the
// tick.
class PuppetTick
{
public:
    explicit PuppetTick(Minion& self);

    // The master, or null when it has left.
    CharacterBase* master() const { return boss; }
    // Without a master the minion stands idle, and one that a master made leaves the battle; the tick is over.
    bool orphaned();

    // The nearest enemy fighter under `fighters` points from the master, else the nearest enemy creep under
    // `creeps`, else (when `towers` is above 0) the nearest enemy tower under `towers`; none clears the target.
    void search(int fighters, int creeps, int towers = 0);

    // -- Terms ------------------------------------------------------------------------------------------------
    bool hasTarget() const { return self.mainTarget != nullptr; }
    bool targetIsCreep() const { return self.mainTarget->isFlog(); }
    bool targetIsTower() const { return self.mainTarget->isTower(); }
    bool targetSoft() const { return self.mainTarget->getDEF() <= Tick::kSoftDEF; }
    bool free() const { return self.isFreeState(); }
    bool in(std::span<const State> states) const;
    bool farFromMaster(float x) const; // |m.x| above x
    // The master's state is one of these.
    bool masterIn(std::span<const State> states) const;
    // Idle, walking, attacking or in a skill or an ultimate: not hurt, down, airborne or dead.
    bool masterActive() const;
    bool masterFree() const { return boss->isFreeState(); }
    // The master's AI runs: a computer fighter, or a player whose fighter is AI-driven or controlled.
    bool masterDriven() const { return boss->isAIDriven || boss->isControlled; }
    bool inState() const { return self.specialState != 0; }

    engine::Vec2 d() const { return self.getDistanceToTarget(); }
    engine::Vec2 g() const; // the ground vector
    static bool outside(engine::Vec2 v, float x, float y);

    // -- Steps ------------------------------------------------------------------------------------------------
    void toMaster();
    void marchOn();
    void stop();
    void approach(engine::Vec2 v);
    void strike(engine::Vec2 v, ABType type);
    // Skill 1, then its ready flag back after the skill-1 cool-down.
    void skill1(engine::Vec2 v);
    void mastersSkill(engine::Vec2 v, ABType type);

    Minion& self;

private:
    void record(Step step, ABType type = ABType::NAttack) { self.lastStep = {step, type}; }
    CharacterBase* boss;
};

// The master states in which a puppet marches on without a target, and in which a cooling Grivolt closes in.
inline constexpr std::array kMasterBusy{State::Walk, State::NAttack, State::SAttack, State::OAttack1};
inline constexpr std::array kMasterMoving{State::Walk, State::NAttack, State::SAttack, State::OAttack1,
                                          State::OAttack2};
// A minion's own states that a stop ends.
inline constexpr std::array kWalkingOrStriking{State::Walk, State::NAttack};
