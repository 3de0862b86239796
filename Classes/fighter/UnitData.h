#pragma once

#include "core/Array.h"

#include <cstddef>

class CharacterBase;

// The two lists of one entry of a unit file as the data reader gives it: [data list, frame list]. Both read null
// past the end of a short file, so a loader takes what there is and leaves the rest empty.
namespace unitdata {

inline engine::Array* list(const engine::Array& units, std::size_t entry, std::size_t which)
{
    auto* pair = units.at<engine::Array>(entry);
    return pair ? pair->at<engine::Array>(which) : nullptr;
}

inline engine::Array* data(const engine::Array& units, std::size_t entry) { return list(units, entry, 0); }
inline engine::Array* frames(const engine::Array& units, std::size_t entry) { return list(units, entry, 1); }

// The entries every loader knows by number.
constexpr std::size_t kUnitEntry = 0; // unit record, idle frames
constexpr std::size_t kDeadEntry = 6;
constexpr std::size_t kNAttackEntry = 7;

// Takes the normal-attack record (type, value, reaches) of entry 7 into the unit; a short record leaves what it
// lacks as it was. Its cool-down and combat point are read and dropped.
void readNormalAttack(CharacterBase& unit, const engine::Array& units);

} // namespace unitdata
