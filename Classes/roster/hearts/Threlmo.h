#pragma once

#include "roster/common/Tick.h"

// A fighter who keeps up to five extra hearts. He gains them by striking and killing (the fighter core's rules),
// spends one on each of his three masks, which his first ultimate makes, and one to live through a killing blow
// by firing his second ultimate. An attacker without a master gets half its blow back. His routine first looks
// for the fallen to strike with skill 1. Sources: Threlmo.cpp.
class Threlmo : public RosterFighter
{
public:
    // The masks in the order they are made: each when the ones before it are there and it is not.
    static constexpr const char* kMasks[] = {"MaskGlemor", "MaskWislen", "MaskVuldro"};

    // Hero's level step, then the player's ultimate locks of levels 2 and 4.
    void changeHPbar() override;
    // The core's death, then the counter shows the hearts and the player's first ultimate is free from level 2.
    void dead() override;
    // The special state's look; the core's damage takes a quarter off every blow while it runs.
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;
    // The first missing mask for a heart; null with no heart or all three masks out.
    Hero* createClone(int value) override;
    // An attacker of its own (no master) gets half its attack back; he still takes the hit.
    bool onHit(CharacterBase* attacker) override;
    void perform() override;
    // The first ultimate is his only with more than one heart.
    bool isEnableSkill04() override;

    // The heart counter shows the current count.
    void showHearts();
};

// One of Threlmo's three masks: a puppet that fights on its own, never following him. "MaskGlemor" goes for
// creeps first, the other two for fighters. Its removal frees the player's first ultimate while Threlmo still has a
// heart. Sources: Threlmo.cpp.
class Mask : public RosterFighter
{
public:
    void dealloc() override;
    void perform() override;
};
