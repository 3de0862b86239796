#pragma once

#include "battle/ActionRows.h"

// The data files of the towers by map: a map listed here has its own pair, every other map the default row.
// kTowerDataFiles in Tower.cpp; its last row (map 0) is the default.
struct TowerDataRow
{
    // The map number; 0 for every other map.
    int map;
    // "EdrevanCenter" and "DunvorthCenter".
    const char* centreFile;
    // Every other tower.
    const char* towerFile;
};

// The names of the two centre towers; a tower whose name begins with kLeftTowerPrefix stands on the left side.
constexpr const char* kLeftCentreTower = "EdrevanCenter";
constexpr const char* kRightCentreTower = "DunvorthCenter";
constexpr const char* kLeftTowerPrefix = "Edrevan";

// The tower's two actions, kTowerActions in Tower.cpp: dead at 10 frames a second once, idle at 5 looping.
