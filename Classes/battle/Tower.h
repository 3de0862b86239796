#pragma once

#include "fighter/CharacterBase.h"

#include <string>

// A tower: a character that stands still on its side's half of the lane, can be hit and destroyed, and has no AI
// and no attacks. The battle layer places the towers from the map's group "meta"; a side that has lost all its
// towers loses the battle. Hit test, HP bar and kill rewards treat it by its Role.
class Tower : public CharacterBase
{
public:
    static constexpr unsigned kCoins = 50;
    // The two towers (meta objects 1 and 4) whose HP the layout sets, whatever their data says.
    static constexpr unsigned kLayoutTowerHP = 50000;
    static constexpr unsigned kBigLayoutTowerHP = 80000;

    // Allocated, initialised and autoreleased; null when init fails. Tower.cpp
    static Tower* create();
    ~Tower() override;

    // The engine sprite's init, centred anchor, the per-frame update. Tower.cpp
    bool init() override;
    // The HP bar in the colour of its relation to the player, at the tower's height. Tower.cpp
    void setHPbar() override;
    // The end of its death: out of the list, its mini-map icon marked, the towers recounted, out of the scene.
    // Tower.cpp
    void dealloc() override;

    using CharacterBase::setID;
    // Loads the tower's data file (the map-8 and map-11 variants, the centre or the plain one), its frames and
    // actions, and observes attacks. Tower.cpp
    void setID(const std::string& name, Role role, Group group, bool map8, bool map11);
    // Dead action played once, idle action looping: kTowerActions (TowerTables.h). Tower.cpp
    void initAction();
};
