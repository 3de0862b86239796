#pragma once

#include "roster/common/Tick.h"

// The Tazmel family's minions: short-lived copies of their creator (Role 6, on the creator's side) and the beast of
// the zelvane form. None buys, retreats, returns to base or follows its creator; each searches from where it stands
// (288 points) and marches on toward the enemy base when nothing is in reach. A minion without a creator, or whose
// creator has left the battle, stands idle until it is removed. Sources: TazmelMinions.cpp.

// The lane clones: creeps first, then fighters, then towers; the normal attack inside 32 x 32.
class TazmelClone : public RosterFighter
{
public:
    void perform() override;
};

class YelmothClone : public RosterFighter
{
public:
    void perform() override;
};

// The duelling clones: fighters first; skill 1 on a fighter from close by, stepping back when nearer than 32.
class SageTazmelClone : public RosterFighter
{
public:
    void perform() override;
};

class TazmelNewClone : public RosterFighter
{
public:
    void perform() override;
};

// The duelling clone that never steps back.
class ZelvaneTazmelClone : public RosterFighter
{
public:
    void perform() override;
};

// The beast: fighters first, then creeps, then towers; strikes from up to 156 x 48.
class Oslevant : public RosterFighter
{
public:
    void perform() override;
};
