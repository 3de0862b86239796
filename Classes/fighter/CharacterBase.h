#pragma once

#include "action/Action.h"
#include "core/Array.h"
#include "core/Geometry.h"
#include "core/Ptr.h"
#include "core/Value.h"
#include "fighter/Types.h"
#include "scene/Sprite.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class BitmapFontLabel;
class SpriteFrame;
} // namespace engine

class Bullet;
class CharacterBase;
class Effect;
class HPBar;
class Hero;

// How a frame list plays once it is built into an action (`createAnimation`).
enum class Playback : std::uint8_t
{
    Once,         // plays once and stops on its last step
    OnceThenIdle, // plays once, then calls `idle()`
    Forever,      // repeats until stopped
};

// Whether a change of HP or maximum HP goes through the HP bar, which also turns 0 HP into a death.
enum class BarRefresh : bool
{
    No = false,
    Yes = true,
};

// The chakra gauges that a gain is offered to (each only from the level that opens it).
enum class Gauges : std::uint8_t
{
    First = 1,
    Second = 2,
    Both = 3,
};

// Where a target search measures distances from.
enum class MeasureFrom : bool
{
    Self = false,
    Master = true, // the master's position when there is a master
};

// Whether a launch may also catch a character that is using a skill.
enum class Launch : bool
{
    NotInSkill = false,
    AlsoInSkill = true,
};

// How far a pull takes its victim.
enum class Pull : bool
{
    OneStep = false,  // 16 x 8 points towards the point, the running actions go on
    AllTheWay = true, // to the point in 0.2 s
};

// The four switches of a timed hold (`hardHurt`), named by what they do.
struct HoldSwitches
{
    bool hurtAction = false; // play the hurt action; without it a still pose is shown
    bool hidden = false;     // the victim disappears for the hold
    bool held = false;       // the attacker becomes the victim's sticker; also holds a victim in the air
    bool stunMark = false;   // show the "stun" effect
};

// The summon list: the summoned objects, marks, minions and marked projectiles a character placed, in placing
// order. Entries are weak: one whose object is gone reads null and is passed over; `removeMon` also sweeps them.
// Walk a copy when the walk may kill or remove entries.
using SummonList = std::vector<engine::Weak<CharacterBase>>;

// The one class from which everything that stands on the battlefield derives: fighters (`Hero` and the roster),
// creeps, towers, summoned objects and projectiles. It holds a character's data (read from its unit file by the
// subclass's `setID`), its action-state machine, the animation-event script that turns frame lists into actions,
// movement, the hit test, the damage formula, chakra, buffs, gear, targeting and the AI's movement helpers.
//
// The data members are public and carry the names the whole game uses for them: a hit reads and writes both
// attacker and victim, the battle layer writes the tower difference, the HUD reads the ready flags and the roster
// rewrites attack records. A helper that serves one topic lives in that topic's source file, file-local; the
// helpers that several topics share are declared here.
//
// Links: the parent node owns a character. `mainTarget` and the prepared actions retain; every other link to
// another node (attacker, sticker, masters, controller, effect slots, HP bar, shadow, summon list) is weak and
// reads null once that node is gone. Call-backs that may outlive the character (damage numbers, coin pop-ups,
// after-images) hold it weakly too. A unit may be removed in the middle of its own attack: it stays valid to the
// end of the frame, and its remaining events find it dead or gone.
//
// Unsigned amounts never wrap: a cool-down or an attack value lowered below 0 stops at 0.
//
// Note that the member `isVisible` (visible to the other side) hides the engine node's `isVisible()`; call
// `Node::isVisible()` for the sprite's own flag.
//
// Sources by topic: CharacterBase.cpp (model, accessors, level bonuses), _update.cpp (per-frame update, walk,
// idle), _states.cpp (attacks and reactions), _death.cpp, _animation.cpp (frame lists into actions),
// _events.cpp (event handlers), _clones.cpp, _hits.cpp, _damage.cpp, _buffs.cpp, _gear.cpp, _targeting.cpp,
// _aimove.cpp (lane movement and AI decisions), _bullets.cpp, _summons.cpp.
class CharacterBase : public engine::Sprite
{
public:
    CharacterBase();
    ~CharacterBase() override;

    // -- Identity ----------------------------------------------------------------------------------------------
    std::string name;             // selects the unit files and every per-name rule
    Role role = Role::Com;        // set by setID
    Group group = Group::Edrevan; // set by setID; flipped by mind control
    int charId = 0;               // character number: map icon, tower index, log lines
    State state = State::Walk;    // a new character starts walking with zero velocity

    // -- Counts --------------------------------------------------------------------------------------------------
    unsigned deathCount = 0;     // deaths counted; the player's HUD counter rises with it
    unsigned flogKillNum = 0;    // creeps whose kill was credited to this character
    engine::Value killNum{0u};   // fighters killed
    engine::Value coinValue{0u}; // coins held

    // -- Links -------------------------------------------------------------------------------------------------
    engine::Weak<CharacterBase> lastAttacker; // the last character that damaged this one; credited with the kill
    // Whom lastAttacker belonged to when it struck (its second master, else its master, else itself), so that a
    // kill or a burn tick after that unit has left is still credited. Set with lastAttacker by setLastAttacker.
    engine::Weak<CharacterBase> lastAttackerOwner;
    engine::Weak<CharacterBase> sticker;   // the attacker holding this one in a held hold; cleared by idle, death
    engine::Ptr<CharacterBase> mainTarget; // the AI's current target; only the searches replace it

    // -- Facing and hit state ------------------------------------------------------------------------------------
    bool charFlip = false;     // facing left (sprite flipped)
    bool attackHit = false;    // the running attack hit someone; a tower's shake-in-progress flag
    bool suppressHurt = false; // hurt, float and hold reactions skipped; an attacker's "caught one" flag
    bool isHealing = false;    // standing in the own base zone
    bool isVisible = true;     // false in stealth: hit tests, searches and the mini-map skip it

    // -- Buff amounts ----------------------------------------------------------------------------------------
    int healBuffValue = 0;   // HP (or chakra, for an aura) per heal-buff tick
    int dehealBuffValue = 0; // attack value of each damage-over-time tick
    int formAttackBonus = 0; // normal-attack bonus of a roster form
    int skillBuffValue = 0;  // bonus on skills 1 to 3 while a skill buff runs
    int specialState = 0;    // special-state code set by buffs (17, 18, ...); 0 when none

    // -- Effect slots (children of the character) ------------------------------------------------------------
    engine::Weak<engine::Sprite> heartEffect; // the hearts counter of "Threlmo"
    engine::Weak<Effect> healBuffEffect;      // "hBuff"
    engine::Weak<Effect> skillBuffEffect;     // skill and stance buffs
    engine::Weak<Effect> debuffEffect;        // "dhBuff"
    engine::Weak<Effect> healEffect;          // "hp_restore": base healing and the potion
    engine::Weak<Effect> speedupEffect;       // "speedUp": gear 0

    // -- Buff clocks: engine::clock::nowMs() of the first tick, 0 when none runs ----------------------------------
    std::int64_t healBuffTime = 0;
    std::int64_t dehealBuffTime = 0;

    // -- Reaction ------------------------------------------------------------------------------------------------
    int knockLength = 0;         // knock-back distance of the current reaction; 1 means "do not move"
    bool knockDirection = false; // pushed towards negative x

    // -- Forms and flags -----------------------------------------------------------------------------------------
    bool isFlyingForm = false;   // a form above the ground: normal attack refused, idle leaves skill-finished
    bool isFormActive = false;   // a form with its own normal attack
    bool isInvincible = false;   // hits are ignored
    bool formMarker = false;     // enemies' searches take this character at once
    bool isArmored = false;      // no hit reactions; damage still applies
    bool skipDeathCount = false; // the next death is not counted and rebirth takes 3 s
    bool isHeld = false;         // held in a still pose by a hold
    engine::Vec2 markPoint;      // teleport mark; (0, 0) when unset
    engine::Vec2 returnPoint;    // position before a teleport; (0, 0) when unset
    bool isAIDriven = false;     // the AI tick drives this character
    bool isControlled = false;   // mind-controlled by `controller`, fighting for the other side

    // -- Gear and life ------------------------------------------------------------------------------------------
    std::vector<GearType> gearArray; // owned gears in the order bought, at most kMaxGears
    bool canReborn = true;           // cleared by Random Deathmatch when a side has no rebirths left
    int replaceIndex = -1;           // Random Deathmatch replacement slot; -1 for none
    int rebornCountdown = 0;         // seconds left until rebirth
    int towerDiff = 0;               // own towers minus enemy towers, written by the battle layer
    bool isDefending = false;        // the side must defend its base, written by the battle layer

    // -- Attached nodes -----------------------------------------------------------------------------------------
    engine::Weak<HPBar> hpBar;           // child of the character; null for projectiles and most summons
    engine::Weak<engine::Sprite> shadow; // in the battle layer's shadow batch

    // -- Airborne and dodging --------------------------------------------------------------------------------
    float originY = 0;        // the ground y while jumping or floating; 0 on the ground
    float dodgeTargetY = 0;   // vertical target of the retreat's dodge; 0 when none
    float dodgeDirection = 0; // +1 up, -1 down

    // -- Bleed -----------------------------------------------------------------------------------------------
    int bleedSourceId = -1; // charId of the fighter whose hold bleeds this one; -1 when none
    int bleedDamage = 0;    // attack value of each bleed tick

    // -- Gear effects ------------------------------------------------------------------------------------------
    int gearCkrBonus = 0;      // percent of extra chakra from damage taken (gear 1: 25)
    int gearHealBonus = 0;     // extra potion heal (gear 7: 3000)
    int specialStateCount = 0; // stage counter of "Brastien"; hearts (0 to 5) of "Threlmo"
    bool hasGear02 = false;
    bool hasGear04 = false;
    bool hasGear08 = false;
    bool hasGear05 = false;
    bool isGear00Ready = false;
    bool isGear03Ready = false;
    bool isGear06Ready = false;
    bool isGear09Ready = false;

    // -- Stats ------------------------------------------------------------------------------------------------
    int walkSpeed = 0;         // speed units: kNormalWalkSpeed, kSlowWalkSpeed, kFastWalkSpeed
    int originalWalkSpeed = 0; // the unit's own speed, given back after slows and at the battle start
    engine::Value hp{0u};
    engine::Value maxHP{0u};
    engine::Value ckr{0u};   // chakra gauge 1 (first ultimate), up to kCkrCap
    engine::Value ckr2{0u};  // chakra gauge 2 (second ultimate), up to kCkr2Cap
    int def = 0;             // defence
    float exp = 0;           // experience
    unsigned lv = 1;         // level, 1 to kMaxLevel
    int height = 0;          // height in points: where the HP bar sits
    int rebornTime = 5;      // seconds until rebirth
    engine::Vec2 spawnPoint; // where the character is reborn

    // -- Owners ---------------------------------------------------------------------------------------------------
    engine::Weak<CharacterBase> master;     // owner of a clone, summon, object or projectile
    engine::Weak<CharacterBase> controller; // the character whose control technique holds this one
    engine::Weak<CharacterBase> secMaster;  // the master's master

    // -- The attack being performed ------------------------------------------------------------------------
    std::string currentAttackType;
    int currentAttackValue = 0;
    int currentAttackRangeX = 0;
    int currentAttackRangeY = 0;

    // -- Combat-power sums of the last findEnemy2 ------------------------------------------------------------
    int enemyCombatPoint = 0;
    int friendCombatPoint = 0;

    // -- Attack records from the unit data (entries 7 to 12 and 17 to 20) --------------------------------
    engine::Value nAttackValue{0u};
    std::string nAttackType;
    int nAttackRangeX = 0;
    int nAttackRangeY = 0;

    engine::Value sAttackValue1{0u};
    std::string sAttackType1;
    int sAttackRangeX1 = 0;
    int sAttackRangeY1 = 0;
    unsigned sAttackCD1 = 0;     // seconds
    bool isDoubleSkill1 = false; // the skill button takes a second press
    int sAttackCombatPoint1 = 0;

    engine::Value sAttackValue2{0u};
    std::string sAttackType2;
    int sAttackRangeX2 = 0;
    int sAttackRangeY2 = 0;
    unsigned sAttackCD2 = 0;
    bool isDoubleSkill2 = false;
    int sAttackCombatPoint2 = 0;

    engine::Value sAttackValue3{0u};
    std::string sAttackType3;
    int sAttackRangeX3 = 0;
    int sAttackRangeY3 = 0;
    unsigned sAttackCD3 = 0;
    bool isDoubleSkill3 = false;
    int sAttackCombatPoint3 = 0;

    engine::Value sAttackValue4{0u}; // first ultimate
    std::string sAttackType4;
    int sAttackRangeX4 = 0;
    int sAttackRangeY4 = 0;
    unsigned sAttackCD4 = 0;
    bool isDoubleSkill4 = false;
    int sAttackCombatPoint4 = 0;

    engine::Value sAttackValue5{0u}; // second ultimate
    std::string sAttackType5;
    int sAttackRangeX5 = 0;
    int sAttackRangeY5 = 0;
    unsigned sAttackCD5 = 0;
    int sAttackCombatPoint5 = 0;

    engine::Value spcAttackValue1{0u};
    std::string spcAttackType1;
    int spcAttackRangeX1 = 0;
    int spcAttackRangeY1 = 0;
    unsigned spcAttackCD1 = 0;

    engine::Value spcAttackValue2{0u};
    std::string spcAttackType2;
    int spcAttackRangeX2 = 0;
    int spcAttackRangeY2 = 0;
    unsigned spcAttackCD2 = 0;

    engine::Value spcAttackValue3{0u};
    std::string spcAttackType3;
    int spcAttackRangeX3 = 0;
    int spcAttackRangeY3 = 0;
    unsigned spcAttackCD3 = 0;

    engine::Value spcAttackValue6{0u}; // the action of gear 9
    std::string spcAttackType6;
    int spcAttackRangeX6 = 0;
    int spcAttackRangeY6 = 0;
    unsigned spcAttackCD6 = 0;

    engine::Value tempAttackValue1; // a form's saved normal-attack value; empty when none

    // -- The current attack frame and the last hit taken ------------------------------------------------------
    std::string effectType;    // hit kind of the current attack frame, e.g. "l_hit"
    bool hitFromLeft = false;  // the last hit came from an attacker facing right
    bool hitFromRight = false; // the last hit came from an attacker facing left; reverses a hurt move

    // -- On screen --------------------------------------------------------------------------------------------
    std::vector<engine::Weak<engine::BitmapFontLabel>> damageDisplays; // damage numbers showing, at most 6
    unsigned damageEffectCount = 0;                                    // hit sparks alive, at most 2
    SummonList monsterArray;                                           // summoned objects and minions

    // -- Movement -------------------------------------------------------------------------------------------
    engine::Vec2 velocity;     // points a second while walking
    engine::Vec2 nextPosition; // this frame's position before clamping

    // -- Prepared actions (Hero::initAction builds them) and running moves ------------------------------------
    engine::Ptr<engine::Action> idleAction;
    engine::Ptr<engine::Action> nAttackAction;
    engine::Ptr<engine::Action> walkAction;
    engine::Ptr<engine::Action> hurtAction;
    engine::Ptr<engine::Action> knockDownAction;
    engine::Ptr<engine::Action> airHurtAction;
    engine::Ptr<engine::Action> floatAction;
    engine::Ptr<engine::Action> deadAction;
    engine::Ptr<engine::Action> skill1Action;
    engine::Ptr<engine::Action> skill2Action;
    engine::Ptr<engine::Action> skill3Action;
    engine::Ptr<engine::Action> skill4Action;
    engine::Ptr<engine::Action> skill5Action;
    engine::Ptr<engine::Action> moveAction;    // the running dash
    engine::Ptr<engine::Action> floatUpAction; // the running launch
    engine::Ptr<engine::Action> jumpAction;    // the running jump

    // -- Cool-down states -----------------------------------------------------------------------------------
    bool isSkill1Ready = true;
    bool isSkill2Ready = true;
    bool isSkill3Ready = true;
    bool isItem1Ready = true;
    bool isSkill4Ready = false; // CKR at kUltimate1Cost or more, from LV 2
    bool isSkill5Ready = false; // CKR2 at kUltimate2Cost or more, from LV 4

    // -- Frame lists of the unit data (entries 0 to 12, 17, 18, 19, 16, 15, 20) ----------------------------------
    engine::Ptr<engine::Array> idleArray;
    engine::Ptr<engine::Array> walkArray;
    engine::Ptr<engine::Array> hurtArray;
    engine::Ptr<engine::Array> airHurtArray;
    engine::Ptr<engine::Array> knockDownArray;
    engine::Ptr<engine::Array> floatArray;
    engine::Ptr<engine::Array> deadArray;
    engine::Ptr<engine::Array> nAttackArray;
    engine::Ptr<engine::Array> skill1Array;
    engine::Ptr<engine::Array> skill2Array;
    engine::Ptr<engine::Array> skill3Array;
    engine::Ptr<engine::Array> skill4Array;
    engine::Ptr<engine::Array> skill5Array;
    engine::Ptr<engine::Array> spcAttack1Array;
    engine::Ptr<engine::Array> spcAttack2Array;
    engine::Ptr<engine::Array> spcAttack3Array;
    engine::Ptr<engine::Array> extraArray2;
    engine::Ptr<engine::Array> extraArray1;
    engine::Ptr<engine::Array> spcAttack6Array;

    // -- The action map: created empty, cleared by clearActionData, never filled --------------------------------
    int actionCount = 0;
    std::unordered_map<ActionFlag, engine::Ptr<engine::Action>> actionMap;

    // ===========================================================================================================
    // Virtual operations, in slot order after the engine sprite's own.
    // ===========================================================================================================

    // The engine's per-frame call: effects follow, base zone, walking, HP bar (dt in seconds). // _update.cpp
    void update(float dt) override;
    // Also drops `mainTarget`, so that units that target each other are freed with the battle.
    // CharacterBase.cpp
    void cleanup() override;

    // Loads the unit of that name; the base does nothing. // CharacterBase.cpp
    virtual void setID(const std::string& name, Role role, Group group);
    // Makes the HP bar; the base does nothing. // CharacterBase.cpp
    virtual void setHPbar();
    // Applies a level-up that the experience reached; the base does nothing. // CharacterBase.cpp
    virtual void changeHPbar();
    // Makes the ground shadow; the base does nothing. // CharacterBase.cpp
    virtual void setShadows();

    // Plain accessors of the members of the same meaning. // CharacterBase.cpp
    virtual int getCharId() const;
    virtual void setCharId(int id);
    virtual State getState() const;
    virtual void setState(State newState);
    virtual int getKnockLength() const;
    virtual void setKnockLength(int length);
    virtual bool getKnockDirection() const;
    virtual void setKnockDirection(bool towardsLeft);
    virtual int getWalkSpeed() const;
    virtual void setWalkSpeed(int speed);
    virtual int getDEF() const;
    virtual void setDEF(int value);
    virtual float getEXP() const;
    virtual void setEXP(float value);
    virtual unsigned getLV() const;
    virtual void setLV(unsigned level);
    virtual int getHeight() const;
    virtual void setHeight(int points);
    virtual int getRebornTime() const;
    virtual void setRebornTime(int seconds);
    virtual engine::Vec2 getSpawnPoint() const;
    virtual void setSpawnPoint(engine::Vec2 point);
    virtual CharacterBase* getMaster() const;
    virtual void setMaster(CharacterBase* owner);
    virtual CharacterBase* getController() const;
    virtual void setController(CharacterBase* holder);
    virtual CharacterBase* getSecMaster() const;
    virtual void setSecMaster(CharacterBase* owner);

    // The death sequence: tells the mode handler first, ends in `dealloc`. // _death.cpp
    virtual void dead();
    // Marks the character AI-driven and runs `setAI` every kAITickSeconds. // _states.cpp
    virtual void doAI();
    // Enters a roster special state; the base does nothing. // _states.cpp
    virtual void changeAction();
    // Ends a special state (a scheduled step); the base clears `specialState`. // _states.cpp
    virtual void resumeAction(float dt);
    // Ends a special state from a frame event; the base does nothing. // _states.cpp
    virtual void setActionResume();
    // Removal after death or at the end of a flight; the base does nothing. // _states.cpp
    virtual void dealloc();
    // Rebirth (a scheduled step): passes the character to the mode handler's onCharacterReborn. // _states.cpp
    virtual void reborn(float dt);
    // The AI tick; the base does nothing. // _states.cpp
    virtual void setAI(float dt);
    // The zone tick every 1 s: the enemy base's edge drains, standing idle heals. // _gear.cpp
    virtual void setRestore2(float dt);
    // A new companion (clone, puppet, summoned fighter) for the "setClone" value; the base makes none. // _clones.cpp
    virtual Hero* createClone(int value);
    // findEnemy2(Role::Hero). // _targeting.cpp
    virtual bool findHeroHalf();
    // Asked once a hit's geometry test has passed, before any reaction or damage; false skips the hit. // _hits.cpp
    virtual bool onAcceptAttack(CharacterBase* attacker);
    // Asked after the reaction of a reach hit; false cancels its damage. // _hits.cpp
    virtual bool onHit(CharacterBase* attacker);
    // Asked when a projectile's box touches this character; false cancels its damage. // _hits.cpp
    virtual bool onBulletHit(CharacterBase* projectile);
    // A trap name that `setTrap` does not lay itself; the base does nothing. // _bullets.cpp
    virtual void onSetTrap(const std::string& trapName);

    // ===========================================================================================================
    // Model: accessors, predicates, attack records and level bonuses. // CharacterBase.cpp
    // ===========================================================================================================

    // A copy: a transformation may change the name while the caller holds it.
    std::string getName() const { return name; }
    // Also names the engine node, for logs.
    void setName(const std::string& newName);
    Role getRole() const { return role; }
    void setRole(Role newRole) { role = newRole; }
    Group getGroup() const { return group; }
    void setGroup(Group newGroup) { group = newGroup; }

    unsigned getHP() const { return hp.asUnsigned(); }
    // The holder itself, whose text form the HUD shows.
    const engine::Value& getHP_Value() const { return hp; }
    void setHP(unsigned value) { hp = value; }
    // With BarRefresh::Yes the HP bar follows (`updateHpBar`), and 0 HP kills through it.
    void setHPValue(unsigned value, BarRefresh refresh);
    unsigned getMaxHP() const { return maxHP.asUnsigned(); }
    void setMaxHP(unsigned value) { maxHP = value; }
    void setMaxHPValue(unsigned value, BarRefresh refresh);
    unsigned getCKR() const { return ckr.asUnsigned(); }
    unsigned getCKR2() const { return ckr2.asUnsigned(); }
    // Stores the amount; no other effect.
    void setCKR(unsigned value) { ckr = value; }
    void setCKR2(unsigned value) { ckr2 = value; }
    unsigned getCoin() const { return coinValue.asUnsigned(); }
    const engine::Value& getCoin_Value() const { return coinValue; }
    unsigned getKillNum() const { return killNum.asUnsigned(); }
    void setKillNum(unsigned value) { killNum = value; }

    unsigned getNAttackValue() const { return nAttackValue.asUnsigned(); }
    void setNAttackValue(unsigned value) { nAttackValue = value; }
    unsigned getSAttackValue1() const { return sAttackValue1.asUnsigned(); }
    unsigned getSAttackValue2() const { return sAttackValue2.asUnsigned(); }
    unsigned getSAttackValue3() const { return sAttackValue3.asUnsigned(); }
    unsigned getSAttackValue4() const { return sAttackValue4.asUnsigned(); }
    unsigned getSAttackValue5() const { return sAttackValue5.asUnsigned(); }
    void setSAttackValue1(unsigned value) { sAttackValue1 = value; }
    void setSAttackValue2(unsigned value) { sAttackValue2 = value; }
    void setSAttackValue3(unsigned value) { sAttackValue3 = value; }
    void setSAttackValue4(unsigned value) { sAttackValue4 = value; }
    void setSAttackValue5(unsigned value) { sAttackValue5 = value; }
    unsigned getSpcAttackValue1() const { return spcAttackValue1.asUnsigned(); }
    unsigned getSpcAttackValue2() const { return spcAttackValue2.asUnsigned(); }
    void setSpcAttackValue1(unsigned value) { spcAttackValue1 = value; }
    void setSpcAttackValue2(unsigned value) { spcAttackValue2 = value; }
    void setSpcAttackValue3(unsigned value) { spcAttackValue3 = value; }
    void setSpcAttackValue6(unsigned value) { spcAttackValue6 = value; }
    const std::string& getSpcAttack2Type() const { return spcAttackType2; }
    void setSAttackType1(const std::string& type) { sAttackType1 = type; }
    // The type of the attack being performed.
    void setAttackType(const std::string& type) { currentAttackType = type; }
    unsigned getTempAttackValue1() const { return tempAttackValue1.asUnsigned(); }
    void setTempAttackValue1(unsigned value) { tempAttackValue1 = value; }
    // True when a value other than 0 is saved.
    bool hasTempAttackValue1() const { return tempAttackValue1.asUnsigned() != 0; }
    const std::string& getEffectType() const { return effectType; }

    const std::vector<GearType>& getGearArray() const { return gearArray; }
    void setGearArray(const std::vector<GearType>& gears) { gearArray = gears; }
    SummonList& getMonsterArray() { return monsterArray; }
    // True when some entry of the summon list is still there.
    bool hasMonsterArrayAny() const;

    engine::Action* getDeadAction() const { return deadAction.get(); }
    // The setters retain the new action and let go of the old; the running action is not changed.
    void setIdleAction(engine::Action* action) { idleAction = action; }
    void setNAttackAction(engine::Action* action) { nAttackAction = action; }
    void setWalkAction(engine::Action* action) { walkAction = action; }
    void setHurtAction(engine::Action* action) { hurtAction = action; }
    void setKnockDownAction(engine::Action* action) { knockDownAction = action; }
    void setAirHurtAction(engine::Action* action) { airHurtAction = action; }
    void setFloatAction(engine::Action* action) { floatAction = action; }
    void setDeadAction(engine::Action* action) { deadAction = action; }
    void setSkill1Action(engine::Action* action) { skill1Action = action; }
    void setSkill2Action(engine::Action* action) { skill2Action = action; }
    void setSkill3Action(engine::Action* action) { skill3Action = action; }
    void setSkill4Action(engine::Action* action) { skill4Action = action; }
    void setSkill5Action(engine::Action* action) { skill5Action = action; }
    // Count to 0 and the action map emptied: the first step of every unit loader.
    void clearActionData();

    // HP over max HP in single precision; 0 (not a NaN) for a maximum HP of 0.
    float getHpPercent() const;
    // Hands the HP bar getHpPercent() (which pays a kill at 0); nothing without a bar.
    void updateHpBar();
    // Fills an attack record from one data list; position i answers only its own key, a short list leaves the
    // remaining fields as they were, and numbers read as their leading decimal digits.
    static void readData(engine::Array* dataList, AttackData& record);
    // The stat bonuses of every level passed, for a fighter created at a level above 1 (kLevels).
    void updateDataByLVOnly();

    bool isPlayer() const { return role == Role::Player; }
    bool isNotPlayer() const { return !isPlayer(); }
    bool isCom() const { return role == Role::Com; }
    bool isNotCom() const { return !isCom(); }
    // A full fighter: the player or a computer fighter.
    bool isPlayerOrCom() const { return isPlayer() || isCom(); }
    bool isFlog() const { return role == Role::Flog; }
    bool isNotFlog() const { return !isFlog(); }
    bool isTower() const { return role == Role::Tower; }
    bool isNotTower() const { return !isTower(); }
    bool isBullet() const { return role == Role::Bullet; }
    bool isNotBullet() const { return !isBullet(); }
    bool isClone() const { return role == Role::Clone; }
    bool isNotClone() const { return !isClone(); }
    bool isFeldrim() const { return role == Role::Feldrim; }
    bool isNotFeldrim() const { return !isFeldrim(); }
    bool isMon() const { return role == Role::Mon; }
    bool isNotMon() const { return !isMon(); }
    bool isSummon() const { return role == Role::Summon; }
    bool isNotSummon() const { return !isSummon(); }
    bool isEdrevanGroup() const { return group == Group::Edrevan; }
    bool isDunvorthGroup() const { return group == Group::Dunvorth; }
    // The name is one of the four guardians' ("Ubro", "Trabelm", "Murzhelt", "Ostrag"), exactly.
    bool isGuardian() const;
    bool isNotGuardian() const { return !isGuardian(); }
    // Idle, walking or in a normal attack: a new action may start.
    bool isFreeState() const { return state == State::Idle || state == State::Walk || state == State::NAttack; }

    // ===========================================================================================================
    // Shared steps that several topics use; each is written once.
    // ===========================================================================================================

    // Back on the ground after a hold, a death or an escape in the air: y = originY, originY = 0, reordered.
    void land(); // _update.cpp
    // Re-sorts this character in the battle layer by depth: z = -y, truncated. // _update.cpp
    void reorderInBattle();
    // The player, or within half a window width of the player's fighter (sounds and effects play). // _events.cpp
    bool isInView() const;
    // Hidden from the other side: half transparent for the player's side, invisible otherwise; HP bar and shadow
    // hidden, `isVisible` cleared (stealth, gear 0, gear 6). // _gear.cpp
    void hideFromEnemies();
    // Seen again: opacity 255, visible, `isVisible` set, HP bar and shadow shown. // _gear.cpp
    void showAgain();
    // Stealth ends: "Pelthira" and "Sorvanet" first drop their pending stealth end, then `showAgain`. // _gear.cpp
    void endStealth();
    // Ends the stealth of every hidden enemy fighter, not hurt or dead, whose x minus this one's is below 288
    // ("hsBuff", the "Velkhoma" trap). // _buffs.cpp
    void revealHiddenEnemies();
    // A reward: coins into the purse, the pop-up "+amount" at `shownAt` when one is given, and for the player
    // the HUD's coin label, so that label and purse agree. // _gear.cpp
    void earnCoins(unsigned amount, CharacterBase* shownAt);
    // Experience unless at the top level, then `changeHPbar` (which may level up); for the player the HUD's
    // experience gauge follows. // _gear.cpp
    void gainExp(float amount);

    // ===========================================================================================================
    // Per-frame update and movement. // _update.cpp
    // ===========================================================================================================

    // Starts or continues walking along a unit direction (or (0, 0)); refused outside Idle, Walk and (for
    // computer fighters) NAttack.
    void walk(engine::Vec2 direction);
    // Back to standing, clearing the reaction state; the player holding the attack button attacks again.
    void idle();
    // Turns round when facing the same way as the other.
    void autoFlip(CharacterBase* other);
    // The base-healing tick, once, 1 s after the update asks for it: +800 HP and the heal effect.
    void setRestore(float dt);
    // Unit vector towards the other; (1, 0) when both stand at the same point.
    engine::Vec2 getDirByMoveTo(CharacterBase* other) const;
    // The target's position (its ground y while it is airborne) minus this one's; needs a target.
    engine::Vec2 getDistanceToTarget() const;
    // The target's position minus this one's, airborne or not; needs a target.
    engine::Vec2 getDistanceToTargetAndIgnoreOriginY() const;
    // Places the HP bar as the update does, at y = height.
    void updateHpBarPosition(float dt);
    // Always false.
    bool checkHasMovement() const { return false; }

    // ===========================================================================================================
    // Attacks and hit reactions. // _states.cpp
    // ===========================================================================================================

    // The one entry for attacks: copies the chosen record into the current attack and starts it; a computer
    // fighter (or an AI-driven player) pays for an ultimate here.
    void attack(ABType type);
    void nAttack();
    void sAttack(ABType type); // skills 1 to 3
    void oAttack(ABType type); // the two ultimates; payment and readiness are the caller's
    // Scheduled once after each skill's cool-down: sets its ready flag.
    void enableSkill1(float dt);
    void enableSkill2(float dt);
    void enableSkill3(float dt);

    // The reactions that the hit test chooses. Each may refuse; the booleans say whether it started.
    bool hurt();
    // A timed hold of ms milliseconds.
    bool hardHurt(int ms, HoldSwitches switches);
    void airHurt();
    // A launch of the given height (64, 128 or another value); lands in `knockDown`.
    void floatUP(float height, Launch launch);
    // A pull towards the point.
    void absorb(engine::Vec2 point, Pull pull);
    void knockDown();
    // The end of a hide set up by the hit test: visible again (scheduled once).
    void reCatched(float dt = 0);
    // A holder goes away once nobody it holds is still held (scheduled every 0.1 s).
    void getSticker(float dt);
    // Resumes the actions that a freeze paused.
    void resumePauseStuff(float dt);
    // Calls the virtual `dealloc` (scheduled by traps).
    void removeSelf(float dt);
    // The per-frame wait of a character that died in the air: plays the death once the launch has landed.
    void checkActionFinish(float dt);
    // The special-state action swap of "Delgrath" and "Brastien"; `setActionResume2` undoes it.
    void changeAction2();
    // DEF down by the amount, not below 0.
    void resetDefenseValue(int amount);

    // HUD locks of the ultimate buttons; only the player's fighter has any.
    void lockOugisButtons();
    void unlockOugisButtons();
    void lockSkill4Button();
    void unlockSkill4Button();
    void lockSkill5Button();
    void unlockSkill5Button();

    // ===========================================================================================================
    // The animation-event script. // _animation.cpp builds, _events.cpp handles
    // ===========================================================================================================

    // The action that plays a frame list at fps frames a second and runs its events on this character; null for
    // a null or empty list. Not run: callers store it or run it.
    engine::Action* createAnimation(engine::Array* frames, std::uint16_t fps, Playback playback);
    // The fast normal attack of gear 0: each frame 0.04 s shorter, and no word effects.
    engine::Action* createAnimation2(engine::Array* frames, std::uint16_t fps, Playback playback);

    // Event handlers, bound to the record's value when the action is built.
    void setAttackBox(const std::string& hitKind); // posts kAcceptAttackNotice with this character
    void setSound(const std::string& path);
    void setDSound(const std::string& path); // only when the attack has hit someone
    void setMove(int distance);
    void setSkillEffect(const std::string& effectName);
    void setJump(bool forward);
    void getCollider();      // schedules `stopMove` every frame
    void stopMove(float dt); // stops a dash at the map margin or at the first enemy fighter in reach
    void setCharge(int distance);
    void setChargeB(int distance);
    void setFontEffect(const std::string& effectName);
    void setCommand(const std::string& commandName);
    void setActionResume2();
    // An after-image of the frame, 0.1 s later for 0.1 s.
    void setShadow(engine::SpriteFrame* frame);
    void enableShadow(engine::Sprite* afterImage);
    void disableShadow(engine::Sprite* afterImage);
    void setOugis(); // the ultimate cut-in
    void stopJump(int hundredths);
    void setCharFlip();

    // ===========================================================================================================
    // Clones and transformations. // _clones.cpp
    // ===========================================================================================================

    // The "setClone" event: the class's companion, placed and started; a value of 1 or more is its life in s.
    void setClone(int value);
    // The scheduled end of a companion's life: its `dead`.
    void removeClone(float dt);
    // The "setTransform" event: the next form of kTransforms, keeping HP, max HP and the normal attack. A name
    // without a row keeps its form and goes on observing kAcceptAttackNotice.
    void setTransform();
    // Takes every fighter whose master is this one off the battle layer's hero list.
    void removeAllClones();

    // ===========================================================================================================
    // Hit test. // _hits.cpp
    // ===========================================================================================================

    // The kAcceptAttackNotice observer; the object is the attacking character.
    void acceptAttack(engine::Object* attacker);
    // The bounding box in the parent's space.
    engine::Rect setHitBox() const;
    // The front upper quarter (towers are hit by a normal attack that touches it).
    engine::Rect setHalfBox() const;
    // Clears the scene-shake flag and a tower's shake-in-progress flag.
    void disableShack();
    // The bleed tick every 1 s during a shadow-hand hold, and its end.
    void lostBlood(float dt);
    void removeLostBlood(float dt);

    // ===========================================================================================================
    // Damage, chakra and damage display. // _damage.cpp
    // ===========================================================================================================

    // Records the attacker and whom it belongs to (lastAttacker, lastAttackerOwner).
    void setLastAttacker(CharacterBase* attacker);
    // One hit from the attacker with its current hit kind and attack value.
    void setDamage(CharacterBase* attacker);
    // One blow: bonus, DEF and reductions, HP (which may kill), chakra, then the number and the spark. The
    // facing flag is passed on and not used.
    void setDamage(CharacterBase* attacker, const std::string& hitKind, int attackValue, bool facing);
    // Adds to the gauges that the level opens, up to their caps; sets the ultimate-ready flags.
    void increaseAllCkrs(unsigned amount, Gauges gauges);
    void setDamgeDisplay(int value, const std::string& fontFile);
    void removeDamageDisplay(engine::BitmapFontLabel* label);
    // The hit spark of that kind, at most two alive; a spark that cannot be made is not counted.
    void setDamgeEffect(const std::string& hitKind);
    // The coin pop-up "+amount" at this character.
    void setCoinDisplay(int amount);
    void removeCoinDisplay(engine::Node* popup);
    // Hides the HP bar (a tower's, 2 s after its last hit).
    void disableHpBar(float dt);

    // ===========================================================================================================
    // Buffs. // _buffs.cpp
    // ===========================================================================================================

    // The "setBuff" event: the buff that the current attack's type names (kBuffKinds); the value is its amount,
    // the current vertical reach its duration in seconds.
    void setBuff(int value);
    // Replaces the heal and skill buff effects by the effect of that kind.
    void setBuffEffect(const std::string& kind);
    // Removes one effect slot ("hBuff", "sBuff", "dhBuff"), or all three with "all".
    void removeBuffEffect(const std::string& kind);
    void healBuff(float dt);      // every 1 s for 10 s (15 s for "Helvisma")
    void dehealBuff(float dt);    // every 1 s for 10 s: damage over time
    void disableBuff(float dt);   // the end of a timed buff
    void disableDebuff(float dt); // every 3 s once a slow began: the slow is lifted
    // Removes the restore and speed-up effects (their animation's last step).
    void disableEffect();

    // ===========================================================================================================
    // Items, gear and coins. // _gear.cpp
    // ===========================================================================================================

    // Buys a gear: false with kMaxGears owned or too few coins.
    bool setGear(GearType gear);
    // Uses an active gear (0, 3, 6, 9); the ready flags are the callers' test.
    void useGear(GearType gear);
    // The potion; ABType::Item1 is the only value.
    void setItem(ABType item);
    void enableItem1(float dt);
    void enableGear00(float dt);
    void enableGear03(float dt);
    void enableGear06(float dt);
    void enableGear09(float dt);
    void disableGear1(float dt); // the speed-up check every 3 s
    void disableGear2(float dt); // the end of the substitution's hiding
    void addCoin(unsigned amount);
    void setCoin(unsigned amount) { coinValue = amount; }
    // Coins down by the amount, not below 0.
    void minusCoin(unsigned amount);
    // HP up by the amount, not above max HP, through the HP bar.
    void increaseHpAndUpdateUI(unsigned amount);

    // ===========================================================================================================
    // Targeting. // _targeting.cpp
    // ===========================================================================================================

    // The nearest enemy of the kind (Role::Hero, Role::Flog or Role::Tower) within reach (0 means 288) becomes
    // `mainTarget`; true when one did.
    bool findEnemy(Role kind, int reach, MeasureFrom from);
    bool notFindHero(int reach, MeasureFrom from) { return !findEnemy(Role::Hero, reach, from); }
    bool notFindFlog(int reach, MeasureFrom from) { return !findEnemy(Role::Flog, reach, from); }
    bool notFindTower(int reach, MeasureFrom from) { return !findEnemy(Role::Tower, reach, from); }
    // Refills both combat-power sums; the nearest enemy of the kind within 288 points, away from the map's
    // edges, becomes `mainTarget`.
    bool findEnemy2(Role kind);
    bool notFindFlogHalf() { return !findEnemy2(Role::Flog); }
    bool findTowerHalf() { return findEnemy2(Role::Tower); }
    // The guardian's search of its own base zone; with markedOnly it changes nothing and is false.
    bool findTargetEnemy(Role kind, bool markedOnly);
    // An enemy standing in the own base zone becomes `mainTarget`.
    bool checkBase();
    // The combat power the searches add up: HP, ready skills' combat points, ultimates the chakra pays for.
    static int combatPower(const CharacterBase& fighter);

    // ===========================================================================================================
    // Lane movement and AI decisions. // _aimove.cpp
    // ===========================================================================================================

    void stepOn();    // walks towards the enemy base
    bool stepBack();  // walks home; false at the home edge or while controlled
    bool stepBack2(); // walks home dodging up and down the lane
    // May drink a potion; true when the character should retreat.
    bool checkRetri();
    bool needBackToTowerToRestoreHP(bool allowed);
    bool needBackToDefendTower(bool allowed);
    // Idles while healing below full HP, else pushes on.
    void checkHealingState();
    void tryUseGear6();
    // Buys the first gear with none owned, the second with one, the third with two.
    void tryBuyGear(GearType first, GearType second, GearType third);
    // Faces along the direction's x (right when above 0).
    void changeSide(engine::Vec2 direction);
    // Moves to the other side and recolours HP bars by their relation to the player.
    void changeGroup();
    // Recolours the HP bars of a list (heroes, towers or creeps) relative to this character.
    // An entry that is gone is passed over.
    template<class List> void changeGroupBy(const List& list)
    {
        for (const auto& entry : list)
            if (CharacterBase* unit = entry)
                recolourBar(unit);
    }
    // The bar frame of one entry by its relation to this character.
    void recolourBar(CharacterBase* entry) const;

    // ===========================================================================================================
    // Projectiles. // _bullets.cpp
    // ===========================================================================================================

    // The "setBullet" event: fires the named projectile (kBulletKinds).
    void setBullet(const std::string& bulletName);
    // The two side shots of a "HugeSRK", 0.2 s after it.
    void setBulletGroup(float dt);
    // The "setTrap" event: "Velkhoma" lays its flames, any other name goes to `onSetTrap`.
    void setTrap(const std::string& trapName);

    // ===========================================================================================================
    // Summoned objects. // _summons.cpp
    // ===========================================================================================================

    // The "setMon" event: places the named object (kPlacements).
    void setMon(const std::string& monsterName);
    // The "setMonAttack" event: orders the summons to attack (kSummonOrders).
    void setMonAttack(int order);
    // Places one "Spider" or "Mouse" (kRepeatedSummons); scheduled by two forms.
    void setMonPer(float dt);
    // Drops every entry equal to the object, and every entry that is gone.
    void removeMon(CharacterBase* object);
    // Removes every entry of that name from the list and from the battle.
    void removeAllMonAndCleanup(const std::string& monsterName);
};
