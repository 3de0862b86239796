// The seven follow-the-master puppets: their three routines and what their removal tells the master.

#include "roster/puppet/PuppetTick.h"

namespace {

using enum ABType;

// Targets are sought this near the master, horizontally.
constexpr int kSearchReach = 256;

// The routines' numbers, as the three columns of one table.
struct Leash
{
    float withTarget;    // walks back when free and farther than this from the master with a target
    float withoutTarget; // the same without a target
};
constexpr Leash kWintrelLeash{.withTarget = 240, .withoutTarget = 224};
constexpr Leash kGrivoltLeash{.withTarget = 224, .withoutTarget = 224};
constexpr float kThirdVornstedLeash = 64; // tested before the target, with or without one
constexpr float kThirdVornstedFarLeash = 224;

// Without a target (the Wintrel and Grivolt routines): back to a distant master, on with a busy one, else a stop.
void withoutTarget(PuppetTick& t, float leash)
{
    if (t.farFromMaster(leash))
        t.toMaster();
    else if (t.masterIn(kMasterBusy))
        t.marchOn();
    else if (t.in(kWalkingOrStriking))
        t.stop();
}

// Out of the window the puppet closes in, but only while its master is active; true when out of it (the tick
// ends either way).
bool closeIn(PuppetTick& t, engine::Vec2 v, float x, float y)
{
    if (!PuppetTick::outside(v, x, y))
        return false;
    if (t.masterActive())
        t.approach(v);
    return true;
}

// A creep within the window takes the normal attack.
void creepRows(PuppetTick& t, engine::Vec2 v, float x, float y)
{
    if (!closeIn(t, v, x, y) && t.free())
        t.strike(v, NAttack);
}

void wintrel(PuppetTick& t)
{
    t.search(kSearchReach, kSearchReach);
    if (!t.hasTarget())
        return withoutTarget(t, kWintrelLeash.withoutTarget);
    if (t.farFromMaster(kWintrelLeash.withTarget) && t.free())
        return t.toMaster();
    const engine::Vec2 d = t.d();
    if (t.targetIsCreep())
        return creepRows(t, d, 32, 32);
    if (closeIn(t, d, 32, 16) || !t.free() || !t.masterFree())
        return;
    // The puppet never uses its own skills: a computer-driven master's skill 2 strikes for it.
    if (t.master()->isSkill2Ready && t.targetSoft() && t.masterDriven())
        t.mastersSkill(d, Skill2);
    else
        t.strike(d, NAttack);
}

void grivolt(PuppetTick& t)
{
    t.search(kSearchReach, kSearchReach);
    if (!t.hasTarget())
        return withoutTarget(t, kGrivoltLeash.withoutTarget);
    if (t.farFromMaster(kGrivoltLeash.withTarget) && t.free())
        return t.toMaster();
    const engine::Vec2 g = t.g();
    if (t.targetIsCreep())
        return creepRows(t, g, 32, 32);
    if (closeIn(t, g, 96, 32))
        return;
    if (!PuppetTick::outside(g, 32, 32) || t.self.isSkill1Ready) {
        if (!t.free())
            return;
        if (t.self.isSkill1Ready && t.targetSoft())
            t.skill1(g);
        else
            t.strike(g, NAttack);
    } else if (t.masterIn(kMasterMoving)) {
        // Skill 1 cooling down: in to 32 points while the master moves or fights; an idle master keeps it put.
        t.approach(g);
    }
}

void thirdVornsted(PuppetTick& t)
{
    t.search(kSearchReach, kSearchReach);
    if (t.farFromMaster(kThirdVornstedLeash) && t.free())
        return t.toMaster();
    if (!t.hasTarget()) {
        // It never marches on by itself.
        if (t.farFromMaster(kThirdVornstedFarLeash))
            t.toMaster();
        else if (t.in(kWalkingOrStriking))
            t.stop();
        return;
    }
    const engine::Vec2 g = t.g();
    if (t.targetIsCreep())
        return creepRows(t, g, 48, 16);
    if (closeIn(t, g, 48, 16) || !t.free())
        return;
    if (t.self.isSkill1Ready && t.targetSoft())
        t.skill1(g);
    else
        t.strike(g, NAttack);
}

} // namespace

void runPuppet(Minion& puppet, PuppetRoutine routine)
{
    PuppetTick t(puppet);
    if (t.orphaned())
        return;
    switch (routine) {
    case PuppetRoutine::Wintrel:
        return wintrel(t);
    case PuppetRoutine::Grivolt:
        return grivolt(t);
    case PuppetRoutine::ThirdVornsted:
        return thirdVornsted(t);
    }
}

void sayFarewell(CharacterBase& puppet, Farewell farewell)
{
    // A master that has left hears nothing.
    CharacterBase* master = puppet.getMaster();
    if (!master)
        return;
    switch (farewell) {
    case Farewell::EndsMastersState:
        return master->setActionResume();
    case Farewell::FreesFirstUltimate:
        return master->unlockSkill4Button();
    case Farewell::FreesSecondUltimate:
        return master->unlockSkill5Button();
    }
}
