#pragma once

#include "core/Geometry.h"
#include "fighter/Names.h"
#include "fighter/Types.h"

#include <cstdint>
#include <string_view>

// The row types of the summoned-object tables: where each name is placed and what follows
// (CharacterBase_summons.cpp: kPlacements, kMounted, kSummonOrders, kRepeatedSummons), and how each name's AI
// tick behaves (Monster_ai.cpp: kMonsterBrains).

// The caster's height a placement starts from.
enum class PlaceFrom : std::uint8_t
{
    Ground,      // the caster's originY when airborne, else its y
    Y,           // the caster's y
    OriginY,     // the caster's originY, even when it is 0
    OriginOrLow, // the caster's originY when airborne, else its y - 4
};

// What follows a placement, as bits; a table's source file says `using namespace place;`.
namespace place {
enum Then : unsigned
{
    Nothing = 0,
    List = 1,                // joins the caster's summon list
    Attack = 2,              // starts its normal attack
    AI = 4,                  // starts its AI tick
    Smoke = 8,               // the effect "smk" at it
    PierceDef = 16,          // its hits ignore DEF (hasGear04)
    AtMostThree = 32,        // not placed when the caster's summon list already holds more than 2
    HiddenFromFoes = 64,     // hidden when the caster is not on the player's side
    HoldCaster = 128,        // the caster is held still (suppressHurt, actions stopped) first
    StopCaster = 256,        // the caster's actions stop
    ListOnMaster = 512,      // joins the caster's master's summon list instead (when it has one)
    ReadySkill1 = 1024,      // the caster's skill 1 becomes ready
    LockSkill1 = 2048,       // the player's skill-1 button is locked
    PlaceAfterAttack = 4096, // its position is set after its attack starts
    AnchorByFacing = 8192,   // anchor (1, 0) when the caster faces left, else (0, 0)
};
} // namespace place

// How a placed object moves off.
enum class PlaceFlight : std::uint8_t
{
    None,
    Direct, // Monster::setDirectMove
    Eased,  // Monster::setEaseIn
    Homing, // follows the caster's target when it is in front, else flies straight on
};

constexpr engine::Vec2 kNoAnchor{-1, -1};

// One row of the placing table; the last row (empty names) is every other name. The position is `ahead` points
// (plus `aheadWidths` caster widths) in front of the caster by its facing, and `up` above `from`.
struct Placement
{
    Names names = {};
    float ahead = 32;
    float aheadWidths = 0;
    PlaceFrom from = PlaceFrom::Ground;
    float up = 0;
    engine::Vec2 anchor = kNoAnchor;         // kNoAnchor keeps the sprite's
    unsigned then = place::List | place::AI; // place::Then bits
    PlaceFlight flight = PlaceFlight::None;
    int distance = 0;
    float seconds = 0; // Direct
    bool comeBack = false;
    float rate = 0; // Eased
};

// Bodies that ride on their caster as its child, behind it.
struct MountRow
{
    std::string_view name = {};
    engine::Vec2 at = {}; // in the caster's own space
};
constexpr int kMountZ = -1000;
// Objects drawn under every character.
inline constexpr Names kDeepPlacements = {"CircleMark", "Grelvasse"};
constexpr int kDeepZ = -5000;

// When a summon obeys its caster's "setMonAttack".
enum class OrderWhen : std::uint8_t
{
    Always,
    CalmOnFirst,     // order 1 only while the summon's specialState is 0
    CasterAttacking, // only while the caster is in its normal attack; every entry uses `onFirst`
};

// The caster's order to its summons (entries named "Traps" never obey), by the caster's name.
struct SummonOrderRow
{
    Names casters = {};
    Names summons = {};               // empty: every entry
    ABType onFirst = ABType::Skill1;  // for order 1
    ABType onSecond = ABType::Skill2; // for order 2
    OrderWhen when = OrderWhen::Always;
};

// What a repeating placer places, by the caster's name.
struct RepeatedSummonRow
{
    std::string_view caster = {};
    std::string_view summon = {};
    std::string_view sound = {};
};

// The AI's search, by the object's name.
enum class MonsterSearch : std::uint8_t
{
    FightersThenCreeps,
    Fighters,
    FightersThenTowers,
    KeepTarget, // no search: the target given at placement
    Seize,      // the shadow: reaches for an enemy fighter, then places its hand
};

// What the object does within reach of its target.
enum class MonsterStrike : std::uint8_t
{
    FaceAttackStop, // turns, attacks, stops its AI
    FaceAttackKeep, // turns, attacks, keeps ticking
    FightersOnly,   // attacks and stops only when the target is a fighter
    Trap,           // attacks within 32 x 32, keeps ticking
    Reach,          // within 48 x 32 of a fighter: removed
};

struct MonsterBrain
{
    Names names = {};
    MonsterSearch search = MonsterSearch::FightersThenCreeps;
    MonsterStrike strike = MonsterStrike::FaceAttackStop;
    bool stands = false;   // never walks towards its target
    bool advances = false; // without a target it walks on towards the enemy base, else it idles
};
