#pragma once

#include "core/Ptr.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The battle layer's lists of fighters, creeps and towers. The scene owns the units; a list only links them, so
// an entry reads null once its unit is gone, and a walk by index survives deaths that change the list. A unit
// leaves its list before it leaves its parent.
template<class T> using UnitList = std::vector<engine::Weak<T>>;

// Drops every entry of the unit, and every entry whose unit is gone.
template<class T, class U> void removeUnit(UnitList<T>& list, const U* unit)
{
    std::erase_if(list, [unit](const engine::Weak<T>& entry) { return !entry || entry.get() == unit; });
}

template<class T, class U> bool containsUnit(const UnitList<T>& list, const U* unit)
{
    return std::any_of(list.begin(), list.end(), [unit](const engine::Weak<T>& entry) { return entry.get() == unit; });
}

// The units still alive, as plain pointers, for a walk during which the list itself may change.
template<class T> std::vector<T*> liveUnits(const UnitList<T>& list)
{
    std::vector<T*> units;
    units.reserve(list.size());
    for (const engine::Weak<T>& entry : list)
        if (T* unit = entry.get())
            units.push_back(unit);
    return units;
}
