#pragma once

#include "roster/common/Tick.h"

// The pattern fighters: classes whose only rule of their own is their AI routine, each the common pattern with its
// own buy list and rows. All names of a class run the same routine. Sources: PatternFighters.cpp.

// Exactly the common pattern.
class Gromdle : public RosterFighter
{
public:
    void perform() override;
};

// Closes in with the speed-up gear for its ultimates; skills 2 and 3 on fighters only while a skill buff runs.
class Olimbre : public RosterFighter
{
public:
    void perform() override;
};

// Keeps 96 to 128 points from its target for its two ranged skills.
class Orvendal : public RosterFighter
{
public:
    void perform() override;
};

// Takes on a fighter only near it or with the speed-up gear ready; skill 3 while revealed and armoured.
class Ovrel : public RosterFighter
{
public:
    void perform() override;
};

// Ultimate 2 from a long, low window without the DEF gate; three skills at middle range.
class Venthalor : public RosterFighter
{
public:
    void perform() override;
};

// Heals itself with skill 1 by its own HP; leaves fighters for towers while its side trails in towers.
class Fiomeld : public RosterFighter
{
public:
    void perform() override;
};

// Ultimate 2 at any distance; skill 1 only on a target that is free and unarmoured.
class Quendral : public RosterFighter
{
public:
    void perform() override;
};
