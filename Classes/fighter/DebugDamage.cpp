/*
 * Prints one debug line for a hit, naming the unit that struck, its attacker, the victim and the
 * numbers.
 */
#include "fighter/CharacterBase.h"
#include "foundation/Debug.h"

namespace Debug {

// The verb compares the damage with the HP the victim still has, so the call belongs before the
// loss is applied: 500 damage against 500 HP prints "killed", 499 prints "attacked".
void PrintDamgeInfo(CharacterBase* victim, CharacterBase* unit, CharacterBase* attacker, int attackValue,
                    unsigned damage, const std::string& attackType)
{
    if (!victim || !unit || !attacker || victim->isFlog() || attacker->isFlog())
        return;
    // Both verbs are eight characters wide, so that the columns line up.
    const char* verb = damage < victim->getHP() ? "attacked" : "killed  ";
    // An attacker striking by itself is named once; otherwise the unit comes first, with its
    // object id.
    if (unit == attacker) {
        printFormatted("Unit {:<9}:{} {} {:<9}:{} HP: {:<4} -{:<4}HP [ Atk: {:<4}, Type: {}]", attacker->getName(),
                       attacker->getCharId(), verb, victim->getName(), victim->getCharId(), victim->getHP(), damage,
                       attackValue, attackType);
        return;
    }
    printFormatted("Unit {:<9}:{} -> {:<9}:{} {} {:<9}:{} HP: {:<4} -{:<4}HP [ Atk: {:<4}, Type: {}]", unit->getName(),
                   unit->objectId(), attacker->getName(), attacker->getCharId(), verb, victim->getName(),
                   victim->getCharId(), victim->getHP(), damage, attackValue, attackType);
}

} // namespace Debug
