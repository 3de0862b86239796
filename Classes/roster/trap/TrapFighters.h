#pragma once

#include "roster/common/Tick.h"

#include <string>

// The trap fighters: two fighters that answer the trap event of their frames with objects of their own. Sources:
// TrapFighters.cpp.

// Throws three "Velmorix" projectiles around itself; heals with its first ultimate when hurt.
class Lusmere : public RosterFighter
{
public:
    void perform() override;
    // "Velmorix" only; other names do nothing.
    void onSetTrap(const std::string& trapName) override;
};

// Puts a "PemsaBom" on every enemy fighter near it. Its leaving ends every hold in the battle.
class Tedrovin : public RosterFighter
{
public:
    void perform() override;
    void dealloc() override;
    // "PemsaBom" only; other names do nothing.
    void onSetTrap(const std::string& trapName) override;
};
