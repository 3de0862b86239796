#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The kinds that every part of a battle shares: what a character is, which side it fights on, what it is doing,
// what a button or an attack request asks for, and the shop's gear. Their values are fixed: the unit data, the
// HUD's buttons and the game modes store and compare them as numbers.

// What a character is; one byte.
enum class Role : std::uint8_t
{
    Com = 0,     // computer-controlled fighter, also the four guardians
    Player = 1,  // the fighter the user controls
    Hero = 2,    // never a character's role: the search kind for enemy fighters
    Flog = 3,    // lane creep, and the search kind for creeps
    Tower = 4,   // tower, and the search kind for towers
    Bullet = 5,  // projectile
    Clone = 6,   // clone of a fighter
    Feldrim = 7, // puppet minion
    Mon = 8,     // summoned object or trap (also the flames of the "Velkhoma" trap)
    Summon = 9,  // summoned fighter
};

// The side; one byte. The left side's base is at the map's left end.
enum class Group : std::uint8_t
{
    Edrevan = 0,  // the left side
    Dunvorth = 1, // the right side
};

// The action state; 16 bits.
enum class State : std::uint16_t
{
    Dead = 0,
    Idle = 1,
    Walk = 2, // also the state a new character is constructed in
    NAttack = 3,
    SAttack = 4,  // skill 1, 2 or 3
    OAttack1 = 5, // first ultimate
    OAttack2 = 6, // second ultimate
    Hurt = 7,     // hurt, hard hurt (a hold) and absorb (a pull)
    KnockDown = 8,
    Float = 9, // launched into the air
    Jump = 10,
    AirHurt = 11, // hit while airborne
};

// The kind of a HUD button and of an attack request.
enum class ABType : std::uint8_t
{
    NAttack = 0,
    Item1 = 1,    // the potion
    GearItem = 2, // an owned active gear
    GearSlot = 3, // the gear slot: opens the shop
    Skill1 = 4,
    Skill2 = 5,
    Skill3 = 6,
    Skill4 = 7, // first ultimate
    Skill5 = 8, // second ultimate
};

// The shop's gear kinds; 9 to 11 are not sold, 12 is none.
enum class GearType : std::uint8_t
{
    Gear00 = 0, // active: speed-up and stealth
    Gear01,     // passive: more chakra from damage taken
    Gear02,     // passive: victims gain less chakra, the holder gains some from its hits
    Gear03,     // active: trap
    Gear04,     // passive: normal attack +160, normal attacks ignore DEF
    Gear05,     // passive: skill cool-downs -5 s, larger damage bonus
    Gear06,     // active: substitution
    Gear07,     // passive: stronger potion
    Gear08,     // passive: max HP +6000, damage taken -25 %
    Gear09,     // not sold: special attack 6
    Gear10,     // not sold, no effect
    Gear11,     // not sold, no effect
    None = 12,
};

// The key type of a character's action map. The map is never filled, so no value of it is ever used.
enum class ActionFlag : int
{
};

// One attack record of the unit data, read in this order by `CharacterBase::readData`.
struct AttackData
{
    std::string type;    // key "attackType"
    unsigned value = 0;  // key "attackValue"
    int rangeX = 0;      // key "attackRangeX": horizontal reach in points
    int rangeY = 0;      // key "attackRangeY": vertical reach in points
    unsigned cd = 0;     // key "cd": cool-down in whole seconds
    int combatPoint = 0; // key "combatPoint": weight in the AI's combat-power sums
};

// Walk speeds, in speed units; a unit moves kPointsPerSpeedUnit points a second.
constexpr int kNormalWalkSpeed = 224;
constexpr int kSlowWalkSpeed = 112;
constexpr int kFastWalkSpeed = 320;
constexpr float kPointsPerSpeedUnit = 480.0f / 1280.0f;

// The two base zones, in map points: the left side's base lies at or left of the first, the right's at or right
// of the second.
constexpr float kLeftBaseEdge = 352;
constexpr float kRightBaseEdge = 2720;

// Chakra: what each ultimate costs (and the gauge level at which it is ready) and where each gauge stops.
constexpr unsigned kUltimate1Cost = 15000;
constexpr unsigned kUltimate2Cost = 25000;
constexpr unsigned kCkrCap = 45000;
constexpr unsigned kCkr2Cap = 50000;

constexpr unsigned kMaxLevel = 6;
constexpr std::size_t kMaxGears = 3;
constexpr unsigned kPotionPrice = 50;
constexpr unsigned kCheapGearPrice = 500;
constexpr unsigned kGearPrice = 1000;

// Seconds between two AI ticks of a character.
constexpr float kAITickSeconds = 0.1f;

// The notifications that characters post, with the character as the object.
inline const std::string kAcceptAttackNotice = "acceptAttack";
inline const std::string kUpdateMapNotice = "updateMap";

constexpr Group otherGroup(Group group) { return group == Group::Edrevan ? Group::Dunvorth : Group::Edrevan; }

// A gear whose value divides by 3 is the cheap kind.
constexpr unsigned gearPrice(GearType gear)
{
    return static_cast<unsigned>(gear) % 3 == 0 ? kCheapGearPrice : kGearPrice;
}

constexpr bool isForSale(GearType gear) { return gear < GearType::Gear09; }

// Points a second of a walk speed given in speed units.
constexpr float pointsPerSecond(int walkSpeed) { return static_cast<float>(walkSpeed) * kPointsPerSpeedUnit; }
