#pragma once

#include "fighter/CharacterBase.h"

#include <string>

// A creep: a small unit of the lane waves. It fights the nearest enemy creep, a fighter that comes very close or a
// tower, and otherwise walks its line toward the enemy base. Creeps are never reborn; killing them pays fighters
// experience and coins.
class Flog : public CharacterBase
{
public:
    static constexpr unsigned kCoins = 50;
    // Search ranges in points: creeps and towers, and fighters.
    static constexpr float kCreepSearchRange = 288;
    static constexpr float kFighterSearchRange = 64;
    // A creep further off its lane than this walks back to it at 45 degrees.
    static constexpr float kLaneTolerance = 8;
    // Reach drawn at the first tick: base + rand() % spread.
    static constexpr int kReachXBase = 20;
    static constexpr int kReachXSpread = 32;
    static constexpr int kReachYBase = 4;
    static constexpr int kReachYSpread = 8;

    // Allocated, initialised and autoreleased; null when init fails. Flog.cpp
    static Flog* create();
    ~Flog() override;

    // The engine sprite's init, anchor at the bottom centre, the per-frame update. Flog.cpp
    bool init() override;
    // Loads "Unit/Flog/{}.xml": stats, frames, the normal attack, coins; observes attacks. Flog.cpp
    void setID(const std::string& name, Role role, Group group) override;
    // The creep bar in the colour of its relation to the player. Flog.cpp
    void setHPbar() override;
    // The end of its death: out of its side's list and the scene. Flog.cpp
    void dealloc() override;
    // The AI tick, every kAITickSeconds once doAI has run: keep or find a target, strike or walk. Flog_ai.cpp
    void setAI(float dt) override;
    // The eight actions from the frame lists: kFlogActions (FlogTables.h). Flog.cpp
    void initAction();

    // The y of the creep's marching line, set by its wave.
    float laneY = 0;
    // Attack reach, drawn at the first tick (0 before).
    float reachX = 0;
    float reachY = 0;
};

namespace UnitEx {

// No creep of the list keeps the unit as its main target.
template<class Creep, class List> void clearMainTarget(CharacterBase* unit, const List& creeps)
{
    for (const auto& entry : creeps)
        if (Creep* creep = entry.get(); creep && creep->mainTarget.get() == unit)
            creep->mainTarget = nullptr;
}

} // namespace UnitEx
