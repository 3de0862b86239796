#pragma once

#include "fighter/CharacterBase.h"

#include <string>

// The steps that the circle, hearts and companion fighters take in and out of their forms, written once: the
// three moving actions rebuilt from one set of frame lists, a fresh idle, an attack bonus that is given back
// exactly, the HUD's skill-button locks of the player, the summon list by name and the damage turned onto others.
namespace companions {

// The idle, walk and normal-attack frame lists that a form moves with; idle at 5 frames a second and walk at 10
// both loop, the normal attack plays once at 10 and returns to idle.
struct Frames
{
    engine::Ptr<engine::Array> CharacterBase::*idle;
    engine::Ptr<engine::Array> CharacterBase::*walk;
    engine::Ptr<engine::Array> CharacterBase::*attack;
};

// The usual lists: unit-data entries 0, 1 and 7.
inline constexpr Frames kNormal{&CharacterBase::idleArray, &CharacterBase::walkArray, &CharacterBase::nAttackArray};
// The special attacks 1 to 3: unit-data entries 17, 18 and 19.
inline constexpr Frames kSpecial{&CharacterBase::spcAttack1Array, &CharacterBase::spcAttack2Array,
                                 &CharacterBase::spcAttack3Array};

inline constexpr std::uint16_t kIdleFps = 5;
inline constexpr std::uint16_t kMoveFps = 10;

// Rebuilds the three moving actions from the lists; the running action goes on.
void wear(CharacterBase& self, const Frames& frames);
// Rebuilds only the normal attack, from one list at 10 frames a second.
void wearAttack(CharacterBase& self, engine::Ptr<engine::Array> CharacterBase::*list);
// Walk, then idle: the idle action that is current now starts afresh.
void freshIdle(CharacterBase& self);
// freshIdle when idle, walking or in a normal attack.
void freshIdleIfFree(CharacterBase& self);

// Adds the bonus to the normal-attack value unless one is on already; true when it was added.
bool addAttackBonus(CharacterBase& self, int bonus);
// Takes the bonus that is on back off the normal-attack value (not below 0); true when there was one.
bool takeAttackBonus(CharacterBase& self);

// The HUD's skill buttons 1 to 3, when the fighter is the player's.
enum class Lock : std::uint8_t
{
    Keep,
    Locked,
    Unlocked,
};
void setSkillLocks(const CharacterBase& self, Lock skill1, Lock skill2, Lock skill3);

// The live members of the summon list, and those with the name.
std::size_t countSummons(const CharacterBase& self);
bool hasSummon(const CharacterBase& self, const std::string& summonName);

// The other side's player and computer fighters that are alive, in the battle layer's order; a copy, so that
// the blows dealt while walking it may kill and remove.
std::vector<engine::Ptr<CharacterBase>> livingFoes(const CharacterBase& self);

// The ground point of the other (its ground-y while airborne) minus the position of self.
engine::Vec2 groundOffset(const CharacterBase& self, const CharacterBase& other);

} // namespace companions
