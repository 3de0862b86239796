#pragma once

#include "battle/ActionRows.h"

// A creep's eight actions: kFlogActions in Flog.cpp, in the order idle, walk, hurt, air hurt, knock-down, dead,
// float, normal attack.

// The creep kinds at the battle start.
constexpr const char* kLeftStartCreep = "GrubmelFlog";
constexpr const char* kRightStartCreep = "FemaleDruloFlog";
constexpr const char* kCreepBarSheet = "UI/hpBar/flogBar.plist";
// Creeps a side a wave, and where each side's creeps enter.
constexpr int kCreepsPerWave = 6;
constexpr float kLeftCreepEntryX = 416;
constexpr float kRightCreepEntryX = 2656;
