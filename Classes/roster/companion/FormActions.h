#pragma once

#include "fighter/CharacterBase.h"

#include <vector>

// The steps that the circle, hearts and companion fighters take in and out of their forms beside the roster's
// common ones: an attack bonus that is given back exactly, a fresh idle of a free fighter, and the foes that the
// damage turned onto others reaches.
namespace companions {

// The common fresh idle when idle, walking or in a normal attack.
void freshIdleIfFree(CharacterBase& self);

// Adds the bonus to the normal-attack value unless one is on already; true when it was added.
bool addAttackBonus(CharacterBase& self, int bonus);
// Takes the bonus that is on back off the normal-attack value (not below 0); true when there was one.
bool takeAttackBonus(CharacterBase& self);

// The other side's player and computer fighters that are alive, in the battle layer's order; a copy, so that
// the blows dealt while walking it may kill and remove.
std::vector<engine::Ptr<CharacterBase>> livingFoes(const CharacterBase& self);

} // namespace companions
