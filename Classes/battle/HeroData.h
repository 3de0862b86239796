#pragma once

#include "core/Geometry.h"
#include "fighter/Types.h"

#include <string>

// One entry of a battle's fighter list: who fights, as whom, on which side and where it is reborn. The game mode
// builds the list before the battle; the loading screen preloads each entry's sheets and the battle layer places
// each entry, filling in its spawn point.
struct HeroData
{
    std::string name;      // the fighter's name, which the factory turns into its class
    Role role = Role::Com; // Player for the user's fighter, Com for every other
    Group group = Group::Edrevan;
    engine::Vec2 spawnPoint;  // (0, 0) until the battle layer places the entry
    bool customSpawn = false; // the battle layer put the entry at one of its fixed custom points

    void setSpawnPoint(engine::Vec2 point) { spawnPoint = point; }
};
