#pragma once

#include "foundation/RecordSeeds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The fighters the side builder draws from. The full roster is the save file's list of fighters in the same
// order: a draw is an index into it, so the order is part of the rules. The base roster leaves out the fighters
// whose sheets ship only with the full content; a battle draws from the full roster only when the sheet below
// is there.

constexpr std::size_t kFullRosterSize = std::size(records::kSeeds);

constexpr std::array<std::string_view, kFullRosterSize> kFullRoster = [] {
    std::array<std::string_view, kFullRosterSize> names{};
    for (std::size_t i = 0; i < kFullRosterSize; ++i)
        names[i] = records::kSeeds[i].name;
    return names;
}();

// The fighters of the full roster that the base roster leaves out.
constexpr std::string_view kFullContentOnly[] = {
    "Selvo",    "Volmeth",  "Marvolen", "JoninParvenol", "JoninDelgrath",    "Sylvore", "Bortheld", "Vestrowin",
    "Elvondra", "Stelvorn", "Masked",   "Grelmund",      "VortselKestrovan", "Palquen", "Pelgrast",
};

constexpr bool isFullContentOnly(std::string_view name)
{
    return std::find(std::begin(kFullContentOnly), std::end(kFullContentOnly), name) != std::end(kFullContentOnly);
}

constexpr std::size_t kBaseRosterSize = kFullRosterSize - std::size(kFullContentOnly);

constexpr std::array<std::string_view, kBaseRosterSize> kBaseRoster = [] {
    std::array<std::string_view, kBaseRosterSize> names{};
    std::size_t next = 0;
    for (std::string_view name : kFullRoster)
        if (!isFullContentOnly(name))
            names[next++] = name;
    return names;
}();

// Present only with the full content; its presence opens the full roster to the side builder.
constexpr const char* kFullRosterSheet = "Unit/Ninja/Palquen/Palquen.plist";

static_assert(kFullRosterSize == 83, "the full roster has 83 fighters");
static_assert(kBaseRosterSize == 68, "the base roster has 68 fighters");
static_assert(kBaseRoster.back() == "Plomvar", "every left-out name is on the full roster");
