#pragma once
// Unit data files. The root holds one element per entry, in entry order; an
// entry holds a <data> list of items keyed by their first attribute, and a
// <frame> list of <f> frame names and events keyed by their first attribute:
//   <unit><entry>
//     <data><i k="attackType">n_hit</i><i k="attackValue">400</i>...</data>
//     <frame><f>Hero_Attack_01</f><e k="setAttackBox">n_hit</e>...</frame>
//   </entry>...</unit>
#include "build/kit.h"

#include <string>
#include <vector>

namespace assetgen {

struct UnitEntry
{
    bool hasData = false;
    AttackRecord data;
    std::vector<Event> frames; // key "f" for a frame name
};

std::string unitXml(const std::string& name, const std::vector<UnitEntry>& entries);
// The entries of a kit: unit record in entry 0, then each slot; count entries in all.
std::vector<UnitEntry> kitEntries(const Kit& kit, int count);

} // namespace assetgen
