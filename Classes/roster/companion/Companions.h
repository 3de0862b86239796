#pragma once

#include "roster/common/Tick.h"

// Two fighters that fight beside a companion they call up: `Tolvey` with `Bostrel`, and `Plomvar` (also in its
// transformed form "BlackPlomvar") with `WhitePlomvar`. Both pairs run the same code and differ only in their
// names. The fighter starts in its normal form with skill 1 alone (the player's skills 2 and 3 are locked); the
// companion form (special state 17) swaps its moves and opens skills 2 and 3, and lasts until the companion leaves,
// the fighter dies or a frame ends it; the rally (special state 18) adds 360 to the normal attack and sends every
// companion into its skill 2 until the buff runs out. The companion's own state adds the same 360.
// Sources: Companions.cpp.

// The fighter's side of the pair.
class CompanionCaller : public RosterFighter
{
public:
    // The special-state codes of the companion form and of the rally.
    static constexpr int kCompanionForm = 17;
    static constexpr int kRally = 18;
    static constexpr int kRallyBonus = 360;
    static constexpr float kFormHpBarY = 65;

    // Hero's load, then the skill-button locks queued for the moment the HUD is built.
    void setID(const std::string& name, Role role, Group group) override;
    void changeAction() override;
    // The rally's timed end: its bonus comes off and the companion form's attack comes back. In the form
    // "BlackPlomvar" also the capture's timed end, as a mind controller's.
    void resumeAction(float dt) override;
    // The end of the companion form (a frame, the companion leaving, the fighter's death): the normal form.
    void setActionResume() override;
    // The companion, at full HP, without hit reactions.
    Hero* createClone(int value) override;
    void perform() override;

    // The player's skills 2 and 3 locked: the fighter starts with skill 1 alone.
    void tryLockSkillButton();
    // Whether its companion is in the battle: the companion form.
    bool companionOut() const;

protected:
    // The companion's name, and a new one of its class on this side.
    virtual const char* companionName() const = 0;
    virtual Hero* makeCompanion() = 0;
};

// The companion's side: follows its master within 240 points, fights what comes within 256 of the master, and
// leaves its master's companion form when it leaves.
class Companion : public RosterFighter
{
public:
    static constexpr int kBonus = 360;

    // Any code: the bonus and the special moves.
    void changeAction() override;
    void resumeAction(float dt) override;
    // The master leaves the companion form first.
    void dealloc() override;
    void perform() override;
};

class Tolvey : public CompanionCaller
{
protected:
    const char* companionName() const override;
    Hero* makeCompanion() override;
};

class Plomvar : public CompanionCaller
{
protected:
    const char* companionName() const override;
    Hero* makeCompanion() override;
};

class Bostrel : public Companion
{};

class WhitePlomvar : public Companion
{};
