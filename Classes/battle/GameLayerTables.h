#pragma once

#include "fighter/Types.h"

namespace engine {
class SpriteBatchNode;
}

class GameLayer;

// The rule tables of the battle layer. The rows are in the source files that use them.

// One effect batch: its sheet, the texture it draws from, its z in the layer and the member that holds it.
// kEffectBatches in GameLayer_setup.cpp, in the order they are made.
struct EffectBatchRow
{
    const char* sheet;
    const char* texture;
    int z;
    engine::SpriteBatchNode* GameLayer::*batch;
};

// What a side's towers left do to the other side: when a side is down to towersLeft, the other side's later
// creeps are of creepKind and this side's rebirth bonus becomes expBonus. kCreepUpgrades in GameLayer_towers.cpp.
struct CreepUpgradeRow
{
    int towersLeft;
    // Creeps the other side sends when this side is the left one, and when it is the right one.
    const char* rightCreepKindWhenLeftDown;
    const char* leftCreepKindWhenRightDown;
    int expBonus;
};

// One step of the music rotation: the track of this variant is 3k + trackOffset (k the folded map number less
// one), logged with logPattern, and the rotation moves to nextVariant. kMusicSteps in GameLayer_loop.cpp.
struct MusicStepRow
{
    int variant;
    int trackOffset;
    const char* logPattern;
    int nextVariant;
};

// One side's guardian: where it arrives, the flag that it has, and its side. kGuardianSides in
// GameLayer_guardians.cpp; the names drawn for it are kGuardianNames there, by rand() % 4.
struct GuardianSideRow
{
    Group group;
    float x;
    float y;
    bool GameLayer::*spawned;
};

// One row of the creep lanes: wave slot i stands on lane y = (base − i / 1.5) × 32, in double precision.
// kLaneBase in GameLayer_creeps.cpp.
struct LaneRow
{
    int firstSlot;
    int lastSlot;
    double base;
};
