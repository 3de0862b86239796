#pragma once

#include "roster/common/Tick.h"

#include <initializer_list>

// The short routine of a summoned body (the path bodies, the lane summons): search in its own order, close in
// through windows, then a skill or the normal attack; with nothing in reach it marches on. Distances are the target's
// position minus the body's, without a lifted target's ground y, and the search reaches 288 points from the body
// itself.
class MinionTick
{
public:
    enum class Find : std::uint8_t
    {
        Fighter,
        Creep,
        Tower,
    };

    explicit MinionTick(RosterFighter& self);

    // The first kind in the order with an enemy in reach becomes the target; with none the target is cleared.
    bool search(std::initializer_list<Find> order);
    // The target is an enemy fighter (neither creep nor tower).
    bool facingFighter() const;
    // Outside |dx| <= x and |dy| <= y the body walks along d; true when it walked (the tick ends).
    bool walkInto(float x, float y);
    float dx() const;
    // Toward the enemy base; the tick's move when nothing is in reach.
    void march();
    void turnAndAttack(ABType type);
    void attackAsFacing(ABType type);
    // Walks straight home (`stepBack`); true when it walked.
    bool backOff();
    // The skill is ready again after that many seconds, in place of the timer its attack started.
    void readyAgainAfter(ABType skill, float seconds);

    RosterFighter& self;

private:
    engine::Vec2 d() const { return self.getDistanceToTargetAndIgnoreOriginY(); }
    void record(Move move, ABType type = ABType::NAttack) { self.lastDecision = {move, type}; }
};
