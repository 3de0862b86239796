#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class CharacterBase;

// The summon list as the roster reads it, and what a minion does once its master is gone.

// The live members of the summon list, and whether one of them has the name.
std::size_t countSummons(const CharacterBase& owner);
bool hasSummonNamed(const CharacterBase& owner, std::string_view name);

// A minion just made joins its maker: no hit reactions, and listed among the maker's summons. Null (nothing could
// be made) stays null.
void enlist(CharacterBase& maker, CharacterBase* minion);
template<class T> T* enlisted(CharacterBase& maker, T* minion)
{
    enlist(maker, minion);
    return minion;
}

// Every summon goes at once: the list is emptied, and each hears no more notifications and leaves its parent.
void dismissSummons(CharacterBase& owner);

// What a minion whose master is gone does once it stands.
enum class Orphaned : std::uint8_t
{
    Stays,  // it stands where it is
    Leaves, // it leaves the battle (`dealloc`)
};

// A minion whose master is gone (or never was) lets go of its target and stands idle; with `Leaves` it also leaves
// the battle. Each family says when a minion counts as masterless and which it does.
void standOrphaned(CharacterBase& minion, Orphaned then);

// A clone, puppet or summoned fighter whose maker has left stands idle and leaves the battle; true when it did.
// A body that the factory made as a fighter of its own has no maker to lose and is left alone.
bool leaveWithoutMaker(CharacterBase& minion);
