// The creep waves: six creeps a side on two lines of three, sent from each side's base end.
#include "battle/GameLayer.h"

#include "battle/Flog.h"
#include "battle/FlogTables.h"
#include "battle/GameLayerTables.h"
#include "foundation/ActionHelpers.h"

namespace {

// The upper line takes slots 0 to 2, the lower line slots 3 to 5; the lane y is (base - slot / 1.5) x 32.
constexpr LaneRow kLaneBase[] = {
    {.firstSlot = 0, .lastSlot = 2, .base = 5.5},
    {.firstSlot = 3, .lastSlot = 5, .base = 3.5},
};
constexpr double kLaneSlotStep = 1.5;
constexpr double kLaneUnit = 32;

float laneOf(int slot)
{
    for (const LaneRow& row : kLaneBase)
        if (slot >= row.firstSlot && slot <= row.lastSlot)
            return static_cast<float>((row.base - slot / kLaneSlotStep) * kLaneUnit);
    return 0;
}

} // namespace

void GameLayer::initFlogs()
{
    addSpriteFramesIfExists(kCreepBarSheet);
    leftFlogKind = kLeftStartCreep;
    rightFlogKind = kRightStartCreep;
}

void GameLayer::addFlog(float)
{
    struct Side
    {
        Group group;
        const std::string& kind;
        float x;
        UnitList<Flog>& list;
    };
    const Side sides[] = {
        {Group::Edrevan, leftFlogKind, kLeftCreepEntryX, leftFlogs},
        {Group::Dunvorth, rightFlogKind, kRightCreepEntryX, rightFlogs},
    };
    for (const Side& side : sides) {
        for (int slot = 0; slot < kCreepsPerWave; ++slot) {
            Flog* creep = Flog::create();
            if (!creep)
                continue;
            creep->setID(side.kind, Role::Flog, side.group);
            creep->laneY = laneOf(slot);
            creep->setPosition(side.x, creep->laneY);
            creep->setHPbar();
            creep->idle();
            creep->doAI();
            side.list.emplace_back(creep);
            addChild(creep, -static_cast<int>(creep->getPositionY()));
        }
    }
}

void GameLayer::clearAllFlogsMainTarget(CharacterBase* unit)
{
    UnitEx::clearMainTarget<Flog>(unit, leftFlogs);
    UnitEx::clearMainTarget<Flog>(unit, rightFlogs);
}
