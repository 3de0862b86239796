#pragma once

#include "fighter/Names.h"

#include <cstdint>
#include <string_view>

// The row types of the kill-reward tables (HPBar_rewards.cpp: kKillExp, kKillCoins, kCreditSkips).

// The kinds of victim that a death pays for; every other kind (clones, puppets, summons, objects,
// projectiles) is not credited.
enum class VictimKind : std::uint8_t
{
    Creep,
    Tower,
    Fighter, // a player or computer fighter that is not a guardian
    Guardian,
};

// Experience for a kill: to the killer, to a killer of the "Tazmel" family, and to each teammate.
struct KillExpRow
{
    VictimKind victim = {};
    float killer = 0;
    float familyKiller = 0;
    float teammate = 0;
};

inline constexpr Names kExpFamily = {"Tazmel", "SageTazmel"};

// Coins for a kill by victim kind and the battle's reward-variant flag. A row may ask for the victim's max HP (a
// creep's exact, a tower's lower bound); `perLevel` adds victim level x perLevel to the flag-set amounts.
struct KillCoinRow
{
    VictimKind victim = {};
    unsigned maxHPExactly = 0; // creeps: the row applies at exactly this max HP; 0 for any
    unsigned maxHPAtLeast = 0; // towers: the row applies from this max HP; 0 for any
    unsigned killerWithFlag = 0;
    unsigned killerWithoutFlag = 0;
    unsigned teammateWithFlag = 0;
    unsigned teammateWithoutFlag = 0;
    unsigned perLevel = 0; // added per victim level to both flag-set amounts
};

// The extra of the first kill of a battle.
constexpr unsigned kFirstBloodKiller = 250;
constexpr unsigned kFirstBloodTeammate = 125;

// Attacker names whose second master is passed over when the kill of that kind of victim is credited.
struct CreditSkipRow
{
    VictimKind victim = {};
    Names skipSecondMaster = {};
};

// The most hearts "Threlmo" holds.
constexpr int kMaxHearts = 5;
