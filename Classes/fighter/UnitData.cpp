/*
 * Refreshes a unit's normal attack by a round trip: its four current values seed a record,
 * CharacterBase::readData works on that record, and the outcome is written back to the unit.
 */
#include "fighter/UnitData.h"

#include "fighter/CharacterBase.h"

namespace unitdata {

void readNormalAttack(CharacterBase& unit, const engine::Array& units)
{
    AttackData normal{.type = unit.nAttackType,
                      .value = unit.getNAttackValue(),
                      .rangeX = unit.nAttackRangeX,
                      .rangeY = unit.nAttackRangeY};
    CharacterBase::readData(data(units, kNAttackEntry), normal);
    unit.nAttackType = normal.type;
    unit.nAttackRangeX = normal.rangeX;
    unit.nAttackRangeY = normal.rangeY;
    unit.setNAttackValue(normal.value);
}

} // namespace unitdata
