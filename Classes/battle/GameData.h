#pragma once

#include "fighter/Types.h"

// The flags a game mode sets for its battles. The battle layer copies them when it is built, so a mode can be
// chosen again for the next battle while this one runs; the mode puts them back to these values at game over.
struct GameData
{
    // The item shop may open.
    bool gearAllowed = true;
    // The battle's alternative rules for rewards, music, guardians, the potion's cool-down and the score.
    bool rewardVariant = true;
    // The player's fighter was drawn at random (special ranks on the result screen).
    bool randomPlayer = false;
    // Four against four: the first fighter of each side stands at its side's fixed point.
    bool fourASide = false;
    // Five against five: the first two fighters of each side stand at its side's fixed point.
    bool fiveASide = false;
    // One more fighter follows the two sides in the fighter list.
    bool extraFighter = false;
    // The player's side.
    Group playerGroup = Group::Edrevan;
};
