/*
 * Keeps the link between a maker and its minions: enlist adds to the maker's summon list, the two
 * queries read it, and dismissSummons empties it. From the minion's side, a missing master leads
 * to standOrphaned.
 */
#include "roster/common/Minions.h"

#include "core/NotificationCenter.h"
#include "fighter/CharacterBase.h"

#include <algorithm>

std::size_t countSummons(const CharacterBase& owner)
{
    return static_cast<std::size_t>(
        std::count_if(owner.monsterArray.begin(), owner.monsterArray.end(), [](const auto& entry) { return !!entry; }));
}

bool hasSummonNamed(const CharacterBase& owner, std::string_view name)
{
    return std::any_of(owner.monsterArray.begin(), owner.monsterArray.end(),
                       [name](const auto& entry) { return entry && entry->name == name; });
}

void enlist(CharacterBase& maker, CharacterBase* minion)
{
    if (!minion)
        return;
    minion->isArmored = true;
    maker.monsterArray.emplace_back(minion);
}

void dismissSummons(CharacterBase& owner)
{
    // The list is emptied before anything leaves the field, so whatever a removal sets off already
    // finds no summons; the copy keeps the entries to work through.
    const SummonList summons = owner.monsterArray;
    owner.monsterArray.clear();
    for (const auto& entry : summons)
        if (CharacterBase* summon = entry.get()) {
            engine::NotificationCenter::shared().removeAllObservers(summon);
            summon->removeFromParent();
        }
}

void standOrphaned(CharacterBase& minion, Orphaned then)
{
    minion.mainTarget = nullptr;
    minion.idle();
    if (then == Orphaned::Leaves)
        minion.dealloc();
}

bool leaveWithoutMaker(CharacterBase& minion)
{
    const bool made = minion.isClone() || minion.isFeldrim() || minion.isSummon();
    // False means the minion still has its master or was never a made body, and its routine may go
    // on.
    if (!made || minion.getMaster())
        return false;
    standOrphaned(minion, Orphaned::Leaves);
    return true;
}
