#pragma once

#include <cstdio>
#include <fmt/format.h>
#include <string>

class CharacterBase;

// Developer output: one "{}"-formatted line on standard output, apart from the engine's log.
template<class... Args> void printFormatted(fmt::format_string<Args...> pattern, Args&&... args)
{
    fmt::print(stdout, pattern, std::forward<Args>(args)...);
    std::fputc('\n', stdout);
}

namespace Debug {

// One line for a hit, for a developer following a fight: who hit whom, through which unit, for how much. Creeps on
// either side are left out. Nothing in the game calls it.
void PrintDamgeInfo(CharacterBase* victim, CharacterBase* unit, CharacterBase* attacker, int attackValue,
                    unsigned damage, const std::string& attackType);

} // namespace Debug
