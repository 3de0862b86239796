#pragma once

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "fighter/HPBar.h"
#include "foundation/GameGlobals.h"

// What a creep and a tower set up alike from their unit files: the unit record and the HP bar over the unit.
namespace lane_unit {

// The unit record (list 0 of an entry): maximum HP and HP from its value, the height from its vertical reach and
// the walk speed from its cool-down. Nothing without a record.
inline void readRecord(CharacterBase& unit, engine::Array* record)
{
    if (!record)
        return;
    AttackData data;
    CharacterBase::readData(record, data);
    unit.setMaxHP(data.value);
    unit.setHP(data.value);
    unit.height = data.rangeY;
    unit.walkSpeed = static_cast<int>(data.cd);
}

// The bar in the colour of the unit's relation to the player (the player's side or the other one), at the unit's
// height, reporting to the unit and added to it; null when the bar cannot be made.
inline HPBar* addBar(CharacterBase& unit, const char* playerSideBar, const char* otherSideBar)
{
    const GameLayer* layer = getGameLayer();
    const Group playerGroup = layer ? layer->getPlayerSide() : Group::Edrevan;
    HPBar* bar = HPBar::create(unit.group == playerGroup ? playerSideBar : otherSideBar);
    if (!bar)
        return nullptr;
    unit.hpBar = bar;
    bar->setPositionY(static_cast<float>(unit.height));
    bar->setDelegate(&unit);
    unit.addChild(bar);
    return bar;
}

} // namespace lane_unit
