#pragma once

#include "roster/common/Tick.h"

#include <cstdint>
#include <string>
#include <string_view>

// The puppet family: the puppeteers `Pellidor`, `Mendrel` and `Mirdra`, and the puppets (Role::Feldrim minions)
// that they and every form of `Liventh` make through the "setClone" event. A puppet keeps near its master, strikes
// what comes near the master, acts only while the master is active, and tells the master when it leaves, so that
// the master's button locks follow the puppet's life. A puppet whose master is gone stands idle and leaves.
//
// Sources: Puppets.cpp (the seven follow-the-master puppets), Puppeteers.cpp (Pellidor and Mendrel), Mirdra.cpp
// (Mirdra and her guarding puppet Parents), PuppetTick.cpp (the minions' vocabulary); the player's skill-button
// locks are the roster's common ones (common/SkillLocks).

// What a minion's tick ended with; left on the minion so that a tick's choice can be read back.
enum class Step : std::uint8_t
{
    None,         // nothing acted
    Stand,        // no master: stood idle
    ToMaster,     // walked back toward the master
    MarchOn,      // no target: marched on toward the enemy base with its master
    Stop,         // no target: stopped walking or attacking (`idle()`)
    Approach,     // walked toward the target
    Attack,       // its own attack (`attack`)
    MastersSkill, // turned to the target and had the master use a skill
};

struct MinionDecision
{
    Step step = Step::None;
    ABType attack = ABType::NAttack;
};

// A minion that follows its master; it remembers its last tick's step.
class Minion : public RosterFighter
{
public:
    MinionDecision lastStep;
};

// The three follow-the-master routines that the seven puppets share.
enum class PuppetRoutine : std::uint8_t
{
    Wintrel,       // leash 240 / 224, reach on d, the master's skill 2 on fighters
    Grivolt,       // leash 224, reach on the ground vector, its own skill 1 from 96 points
    ThirdVornsted, // leash 64 before anything else, reach 48 x 16, its own skill 1
};

// What a puppet's removal tells its master before it leaves the battle.
enum class Farewell : std::uint8_t
{
    EndsMastersState,    // the master's `setActionResume()`
    FreesFirstUltimate,  // the master's `unlockSkill4Button()`
    FreesSecondUltimate, // the master's `unlockSkill5Button()`
};

// Runs a follow-the-master routine for one tick; says its farewell to the master, if there still is one.
void runPuppet(Minion& puppet, PuppetRoutine routine);
void sayFarewell(CharacterBase& puppet, Farewell farewell);

// A follow-the-master puppet: its routine and what its removal tells the master.
template<PuppetRoutine routine, Farewell farewell> class Puppet : public Minion
{
public:
    void perform() override { runPuppet(*this, routine); }
    // Tells the master first, then leaves the battle and the master's summon list.
    void dealloc() override
    {
        sayFarewell(*this, farewell);
        Hero::dealloc();
    }
};

// The puppets, with their maker and "setClone" value.
class Wintrel : public Puppet<PuppetRoutine::Wintrel, Farewell::EndsMastersState> // Pellidor, 0
{};
class PhendroxET : public Puppet<PuppetRoutine::Wintrel, Farewell::EndsMastersState> // Mendrel, 0
{};
class Grivolt : public Puppet<PuppetRoutine::Grivolt, Farewell::FreesFirstUltimate> // Pellidor, 15
{};
class ThrelmoET : public Puppet<PuppetRoutine::Grivolt, Farewell::FreesFirstUltimate> // Mendrel, 15
{};
class Quorv : public Puppet<PuppetRoutine::ThirdVornsted, Farewell::FreesSecondUltimate> // Pellidor, 20
{};
class StelvornET : public Puppet<PuppetRoutine::ThirdVornsted, Farewell::FreesFirstUltimate> // Mendrel, 20
{};
class ThirdVornsted : public Puppet<PuppetRoutine::ThirdVornsted, Farewell::FreesFirstUltimate> // Liventh
{};

struct PuppetTrio;

// The puppeteers whose skill 1, ultimate 1 and ultimate 2 make the three puppets of their trio. Skill 1 also
// begins a special state in which the player's skill 2 may be used; the skill-1 puppet ends it when it leaves,
// and a computer master's skill 2 is started by that puppet. The routine never makes a puppet that is present.
class Puppeteer : public RosterFighter
{
public:
    // Hero's loading, then the skill-2 lock queued for when the HUD exists.
    void setID(const std::string& name, Role role, Group group) override;
    // The player's skill 1 locked and skill 2 unlocked.
    void changeAction() override;
    // The player's skill 1 unlocked and skill 2 locked again; the code cleared. Also without a running state.
    void setActionResume() override;
    // Hero's clean-up (which removes the puppets), then both ultimate buttons unlocked.
    void dealloc() override;
    // The puppet of the "setClone" value (0, 15, 20); null for any other value.
    Hero* createClone(int value) override;
    void perform() override;
    // The player's skill-2 button locked.
    void tryLockSkillButton();

protected:
    explicit Puppeteer(const PuppetTrio& trio) : trio(trio) {}

private:
    const PuppetTrio& trio;
};

// Locks an ultimate button while the puppet of that ultimate lives.
class Pellidor : public Puppeteer
{
public:
    Pellidor();
};

// The same puppeteer with three other puppets and no ultimate locks.
class Mendrel : public Puppeteer
{
public:
    Mendrel();
};

// The puppeteer with one guarding puppet, `Parents`: while it lives her skills 2 and 3 are hers (the puppet starts
// them for a computer Mirdra) and skill 1 is locked; each puppet standing at her side takes a quarter off the blows
// she takes. Her ultimate 1 waits for an ally of her side.
class Mirdra : public RosterFighter
{
public:
    // Hero's loading, then the skill-2 and skill-3 locks queued for when the HUD exists.
    void setID(const std::string& name, Role role, Group group) override;
    // The player's skill 1 locked, skills 2 and 3 unlocked.
    void changeAction() override;
    // The player's skill 1 unlocked, skills 2 and 3 locked; the code cleared. Also without a running state.
    void setActionResume() override;
    // Her puppet, whatever the value.
    Hero* createClone(int value) override;
    void perform() override;
    // The player's skill-2 and skill-3 buttons locked.
    void tryLockSkillButton();
};

// Mirdra's puppet: outside its special state it keeps within 9 points of her and strikes only what comes within
// 48 x 32; in it, a faster chaser of enemy fighters with strikes of 2460 that ignores creeps and towers.
class Parents : public Minion
{
public:
    static constexpr unsigned kFormAttack = 2460;
    static constexpr int kFormWalkSpeed = 460;
    static constexpr int kReachX = 16;
    static constexpr int kReachY = 48;

    // The chasing form; entering it again keeps the normal attack saved the first time.
    void changeAction() override;
    // Leaves the chasing form; nothing when it does not run.
    void setActionResume() override;
    // The master's `setActionResume()`, then Hero's clean-up.
    void dealloc() override;
    void perform() override;
};
