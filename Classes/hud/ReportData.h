#pragma once

#include <cstdint>
#include <string>

// One kill report waiting in the HUD's queue or shown in the current burst of reports.
struct ReportData
{
    // The fighter credited with the kill, after the credit has followed summon, master and controller links.
    std::string killer;
    // The victim fighter's name, or kTowerVictim for any tower.
    std::string victim;
    // Set to 0 and 1 when queued; nothing reads them.
    std::int32_t reserved0 = 0;
    std::int32_t reserved1 = 1;
    // The killer's kill count: with this kill for a fighter kill, as it stands for a tower kill.
    std::uint32_t killCount = 0;
    // The report has been put on screen.
    bool shown = false;
};

// The victim name of every tower's report, and the portrait it shows.
constexpr const char* kTowerVictim = "Tower";
