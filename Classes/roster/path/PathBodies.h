#pragma once

#include "roster/common/Tick.h"

// The path bodies: the small fighters that serve the second form of Drulo. Its clone, the TulvessaPath, summons
// the three other bodies through its own "setClone" events and keeps them in its summon list; each body fights
// by a short routine of its own (MinionTick), not by the fighters' pattern. The GlimsorPath is a fighter of its
// own that only the factory makes. Sources: PathBodies.cpp.

// While it lives its maker keeps the ultimate-2 button locked and the special-state code kPathHeld.
class TulvessaPath : public RosterFighter
{
public:
    // The maker's special-state code while a TulvessaPath of its serves it.
    static constexpr int kPathHeld = 100;

    void perform() override;
    // "setClone" 0, -1 and -3: an AnimalPath, an ObreltPath or a HumanPath, unhurt by hits; none for others.
    Hero* createClone(int value) override;
    // Gives the maker back its button and code, then leaves with every body it summoned.
    void dealloc() override;
};

// Skill 1 on creeps and fighters (ready again after 10 s against fighters), never on towers.
class AnimalPath : public RosterFighter
{
public:
    void perform() override;
};

// Fires skill 1 at fighters from up to 256 points, backing off from one that comes closer than 64.
class ObreltPath : public RosterFighter
{
public:
    void perform() override;
};

// Stands where it was placed and never attacks.
class HumanPath : public RosterFighter
{
public:
    void perform() override;
};

// Stands where it was placed and never attacks.
class GlimsorPath : public RosterFighter
{
public:
    void perform() override;
};
