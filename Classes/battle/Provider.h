#pragma once

#include "battle/Hero.h"
#include "fighter/Names.h"
#include "fighter/Types.h"

#include <cstdint>
#include <string>

// Which requested roles a name-table row answers.
enum class RoleMatch : std::uint8_t
{
    Any,
    CloneOnly, // Role::Clone: the clone class of the name
    NotClone,  // every other role
};

// One row of the factory's name table (Provider.cpp: kFighterClasses): the names of one class, in the order the
// table is searched; `make` is makeFighter<TheClass>.
struct ProviderRow
{
    Names names = {};
    RoleMatch roles = RoleMatch::Any;
    Hero* (*make)(const std::string& name, Role role, Group group) = nullptr;
};

// The maker of one class, as a row holds it: made, initialised and loaded through the virtual `setID`; null when
// the sprite cannot be made (the factory reports that in its own words).
template<class T> Hero* makeFighter(const std::string& name, Role role, Group group)
{
    T* fighter = engine::create<T>();
    if (fighter)
        fighter->setID(name, role, group);
    return fighter;
}

// The fighter factory: turns a fighter name, a role and a side into a loaded fighter of the class that the name
// stands for, autoreleased. The caller places, equips and adds it. Sources: Provider.cpp.
class Provider
{
public:
    // The class of the first matching row of kFighterClasses; a name in no row (the match is exact and
    // case-sensitive) gives a DefaultAI. Null (logged) only when the sprite cannot be made.
    static Hero* create(const std::string& name, Role role, Group group);
};
