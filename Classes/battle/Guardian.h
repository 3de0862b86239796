#pragma once

#include "battle/Hero.h"

// A guardian: a strong computer fighter that comes to the aid of a side whose centre tower has fallen to 90 % of
// its HP, when the mode's reward variant and enableCustomSelect allow it. It arrives at level 6 beside its base,
// defends the base zone, and takes a second form through a special state of its own attacks. One class serves the
// four guardian names.
class Guardian : public Hero
{
public:
    // The base zone it defends and the distances its AI works with, in points.
    static constexpr float kLeftZoneEdge = 448;
    static constexpr float kRightZoneEdge = 2592;
    static constexpr float kStrikeReachX = 32;
    static constexpr float kStrikeReachY = 16;
    static constexpr float kHomeTolerance = 32;
    // Skill 1 comes when its own HP or the watched tower's falls below this share.
    static constexpr float kLowShare = 0.2f;
    // The second form: normal attack stronger, reach and the bar's height.
    static constexpr unsigned kFormAttackBonus = 700;
    static constexpr int kFormReachX = 0;
    static constexpr int kFormReachY = 48;
    static constexpr float kFormBarY = 120;

    ~Guardian() override;

    // Target in its zone, back to heal or defend, strike with skill 1 when something is low, skill 2 in the
    // second form, else the normal attack; home when nothing is near. Guardian.cpp
    void perform() override;
    // The second form: stronger normal attack, armour, no DEF for its victims, and new walk, normal-attack and
    // idle actions from special attacks 1 to 3 (kGuardianFormActions, an ActionBuildRow table in Guardian.cpp).
    // Nothing turns it back. Guardian.cpp
    void changeAction() override;
};
