#pragma once

#include "core/Geometry.h"
#include "fighter/CharacterBase.h"
#include "fighter/Names.h"
#include "fighter/Types.h"

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

// The row types of the rule tables that `CharacterBase` chooses by name or by kind. Each table is a constexpr
// array in the source file of its topic, written so that it reads like the rules it holds; the first row that
// matches wins, and where a rule has a default it is the table's last row (with empty `names`, see findRow).

// -- Transformations (_clones.cpp: kTransforms) ----------------------------------------------------------------

// The next form of a fighter; a name in no row keeps its form.
struct TransformRow
{
    std::string_view from = {};
    std::string_view to = {};
    // A fighter that joins the form's side, placed at the side's far end (empty for none).
    std::string_view companion = {};
};

// Every transformation row, in table order: the forms that fighters can turn into.
std::span<const TransformRow> transformRows();

// Where a transformation's companion joins, at which level.
constexpr engine::Vec2 kCompanionLeftSpawn{272, 80};
constexpr engine::Vec2 kCompanionRightSpawn{2800, 80};
constexpr unsigned kCompanionLevel = 4;

// -- Levels (CharacterBase.cpp, Hero.cpp: kLevels) --------------------------------------------------------------

// What reaching a level gives. `updateDataByLVOnly` adds every row up to the level (no chakra); a level-up by
// experience (`Hero::changeHPbar`) applies the one row whose `from` is the level, once `exp` reaches its
// threshold.
struct LevelRow
{
    float exp = 0;         // experience at which the level-up comes
    unsigned from = 0;     // the level it leaves; the next one is reached
    unsigned maxHP = 0;    // added to max HP (not to HP)
    unsigned attack = 0;   // added to the normal attack value
    int rebornTime = 0;    // seconds added to the reborn time
    unsigned ckrGrant = 0; // chakra given at once, above the caps' rule
    unsigned ckr2Grant = 0;
    int opensUltimate = 0; // 1 or 2: that ultimate becomes ready and the player's HUD shows it; 0 for none
};

// The five level-ups, in order: LV 1 to 2 opens ultimate 1 with 15000 chakra, LV 3 to 4 ultimate 2 with 25000.
inline constexpr LevelRow kLevels[] = {
    {.exp = 500, .from = 1, .maxHP = 500, .attack = 9, .rebornTime = 1, .ckrGrant = 15000, .opensUltimate = 1},
    {.exp = 1000, .from = 2, .maxHP = 1000, .attack = 18, .rebornTime = 2},
    {.exp = 1500, .from = 3, .maxHP = 2000, .attack = 27, .rebornTime = 3, .ckr2Grant = 25000, .opensUltimate = 2},
    {.exp = 2000, .from = 4, .maxHP = 2500, .attack = 36, .rebornTime = 4},
    {.exp = 2500, .from = 5, .maxHP = 3000, .attack = 45, .rebornTime = 5},
};

// -- Launches (_states.cpp: kLaunches) --------------------------------------------------------------------------

constexpr float kAnyHeight = -1;

// The backwards arc of `floatUP` by launch height; the last row (height kAnyHeight) is every other height.
struct LaunchRow
{
    float height = 0;
    float distance = 0; // points, away from the way the victim faces
    float seconds = 0;
    float arc = 0; // height of the jump
};

// -- Hit reactions (_hits.cpp: kCreepReactions, kFighterReactions) ----------------------------------------------

// What a hit kind does to its victim.
enum class Reaction : std::uint8_t
{
    None,
    Hurt,
    AirHurtElseHurt, // airHurt for a victim in the air, else a hurt with knock length 1
    AirHurt,
    Launch,        // floatUP
    PullAllTheWay, // absorb towards the attacker, all the way
    PullOneStep,   // absorb towards the attacker, one step
    Hold,          // hardHurt for holdMs
    Catch,         // the catch table, by the attacker's name and master
};

// What a reaction adds after itself, as bits; a table's source file says `using namespace reaction;`.
namespace reaction {
enum Extra : unsigned
{
    NoExtra = 0,
    Hearts = 1,         // "c_hit", "bc_hit": the hearts of "Threlmo", the stages of "Brastien"
    PullToMaster = 2,   // "ts_hit", after a hurt that started: the victim is placed before the master
    Slow = 4,           // "sl_hit": a walk speed of exactly 224 becomes 112, lifted by disableDebuff
    DamageOverTime = 8, // "ob_hit": the "dhBuff" burn, 1000 an "ob_hit", for 10 s
};
} // namespace reaction

// One row of the creep or fighter reaction table.
struct ReactionRow
{
    Names hitKinds = {};
    int knock = 0;                 // knock length to set (unless the victim is armoured); 0 leaves it
    bool knockEvenArmored = false; // set the knock length even on an armoured victim
    bool knockDirection = false;   // knockDirection becomes the attacker's charFlip
    bool ultimateRule = false;     // a victim in its first ultimate reacts only to an attacker in an ultimate
    bool faceAttacker = false;     // autoFlip towards the attacker first
    Reaction reaction = Reaction::None;
    float launchHeight = 0; // for Reaction::Launch
    Launch launch = Launch::NotInSkill;
    int holdMs = 0; // for Reaction::Hold
    HoldSwitches hold = {};
    unsigned extra = reaction::NoExtra; // reaction::Extra bits
};

// -- Catches (_hits.cpp: kCatches) ------------------------------------------------------------------------------

// Which masters a catch row asks of its attacker.
enum class MasterRule : std::uint8_t
{
    Any,   // whatever master, or none
    None,  // the attacker has no master
    Named, // the attacker's master is one of `masters`
};

// Where a caught victim is put.
enum class CatchPlace : std::uint8_t
{
    Stays,      // where it is
    OnAttacker, // at the attacker's position plus (dx, dy)
    InFront,    // dx in front of the attacker by its facing, dy below; the victim turns to face it
    ByFacing,   // dx the way the victim faces, dy below its own position
};

// A catching hit ("ct_hit") by attacker name (empty: any name) and master. The catch is tried only while the
// attacker has not caught one yet (its suppressHurt), except for the names that catch every victim.
struct CatchRow
{
    Names attackers = {};
    MasterRule masterRule = MasterRule::Any;
    Names masters = {};
    int knock = 0;
    int holdMs = 0;
    HoldSwitches hold = {};
    CatchPlace place = CatchPlace::Stays;
    float dx = 0;
    float dy = 0;
    float recatchAfter = 0;  // seconds until reCatched; 0 for none
    bool bleeds = false;     // the shadow hand: the holder waits for its victim, which bleeds
    bool marksCaught = true; // sets the attacker's suppressHurt after a successful hold
};

// -- Buffs (_buffs.cpp: kBuffKinds, kSpecialStateEnds, kHealAuras) ----------------------------------------------

// What a buff kind (the current attack's type) starts.
enum class BuffKind : std::uint8_t
{
    HealOverTime,      // "hBuff"
    Skill,             // "sBuff", "rsBuff", "hsBuff", "dcBuff"
    SpecialState,      // "cBuff"
    SpecialWithEffect, // "tBuff"
    GroupState,        // "gBuff"
    Stealth,           // "stBuff"
    Aura,              // "GroupHeal", "GroupBuff"
};

struct BuffKindRow
{
    Names types = {};
    BuffKind kind = {};
};

// How a "cBuff" special state of a name and code ends.
enum class SpecialEnd : std::uint8_t
{
    Nothing,              // the fighter ends it itself
    AfterDuration,        // resumeAction once after the duration
    RebuildAttackThenEnd, // the normal attack is rebuilt from its frames, then resumeAction after the duration
    ResetForm,            // formMarker cleared, hurt action rebuilt, skill buff ended, resumeAction after it
};

constexpr int kAnyCode = INT_MIN;

// A row of the "cBuff" rules: names (empty: any other name) and code (kAnyCode: any code).
struct SpecialStateRow
{
    Names names = {};
    int code = kAnyCode;
    SpecialEnd end = SpecialEnd::AfterDuration;
};

// Whom a heal-buff tick serves, by the caster's name.
enum class HealTarget : std::uint8_t
{
    Nobody, // the timer runs and ends, nothing is healed
    Self,
    AlliesHP,     // living fighters of the side, the caster included
    AlliesChakra, // fighters of the side not of the caster's name, as chakra on both gauges
    OwnCreeps,    // living creeps of the caster's side
};

struct HealAuraRow
{
    Names names = {};
    HealTarget target = HealTarget::Nobody;
    float reachX = 0; // |dx| at most this, plus half the caster's width when `plusHalfWidth`
    bool plusHalfWidth = false;
    float reachY = 0;             // |dy| at most this; 0 for no vertical test
    std::string_view effect = {}; // shown on a healed fighter that is visible
    float effectUp = 0;           // the effect's height above the healed one's centre
    std::int64_t lastsMs = 10000;
};

// -- Damage (_damage.cpp: kCloneChakra, kDamageFonts) -----------------------------------------------------------

// The share of the damage a clone takes that its master gains as chakra, by the clone's name.
struct CloneChakraRow
{
    std::string_view name = {};
    unsigned percent = 0;
};

// The font of a damage number by how lucky its bonus roll was.
struct DamageFontRow
{
    unsigned bonusUpTo = 0;
    std::string_view font = {};
};

// -- The animation-event script (_animation.cpp: kEventKeys, _events.cpp: kSkillEffectLayers) -------------------

// Where a skill effect goes in the battle layer.
enum class EffectLayer : std::uint8_t
{
    SkillBatch, // the skill-effect batch node
    UnderAll,   // the battle layer at z -500
    ByDepth,    // the battle layer at z = -y
};

struct SkillEffectLayerRow
{
    Names names = {};
    EffectLayer layer = {};
};

// What a frame list's record appends to the action it builds, by its key. One handler a row; the kind of the
// handler says how the record's text is read (text, integer, boolean, or not at all).
struct EventKeyRow
{
    using TextHandler = void (CharacterBase::*)(const std::string&);
    using IntHandler = void (CharacterBase::*)(int);
    using BoolHandler = void (CharacterBase::*)(bool);
    using FrameHandler = void (CharacterBase::*)(engine::SpriteFrame*);
    using PlainHandler = void (CharacterBase::*)();

    std::string_view key = {};
    TextHandler text = nullptr;
    IntHandler number = nullptr;
    BoolHandler flag = nullptr;
    FrameHandler lastFrame = nullptr; // called with the last frame of the run the record ends
    PlainHandler plain = nullptr;     // a virtual one dispatches as usual
    bool delay = false;               // a delay of value / 100 s, no call-back
    bool collider = false;            // a `getCollider` call-back goes first
    bool skippedWhenFast = false;     // createAnimation2 appends nothing for it
};
