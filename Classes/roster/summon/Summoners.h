#pragma once

#include "roster/common/Tick.h"

#include <string>

// The summoners: fighters that make a summoned fighter with "setClone" and run a special state, and the summons
// themselves. Sources: Flight.cpp (the shared special states of the fliers), Fliers.cpp (their routines and
// summons), Dubrasse.cpp, Helvisma.cpp, Summons.cpp (the summons' routines).

// A buff's code 17 swaps in the special normal attack (entry 17); code 18 is the flight: above the others, fast,
// without hit reactions or normal attacks, dropping minions every 0.5 s (by name, `setMonPer`). The buff's timer
// ends either (`resumeAction`; a flight's end starts a fresh idle), and so do the frame event "setActionResume" and
// a death (`setActionResume`, without a fresh idle). Each end gives back whatever of the two is in place, whichever
// code came last, so that a flight replaced by a special attack still lands.
class FlightFighter : public RosterFighter
{
public:
    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;

    // In flight: the no-reaction flag, which only the flight sets.
    bool flying() const { return isArmored; }

private:
    void takeOff();
    void land();
    // What either end gives back.
    void endState();
};

// "Sorvanet", "Elvondra": summons a Centipede; drops spiders in flight under the name "Sorvanet".
class Sorvanet : public FlightFighter
{
public:
    void perform() override;
    Hero* createClone(int value) override;
};

// "Dremot", "Osve": Sorvanet's routine; summons a DremotClone.
class Dremot : public FlightFighter
{
public:
    void perform() override;
    Hero* createClone(int value) override;
};

// "Frel", "Pelgrast", "Vestrowin": its own routine; drops mice in flight under the name "Frel"; summons nothing.
class Frel : public FlightFighter
{
public:
    void perform() override;
};

// A summoned fighter that works the lane: creeps, then towers, within 288 of itself, else on toward the enemy
// base; it never fights enemy fighters. Without a master, or once its master has left, it stands and goes.
class LaneSummon : public RosterFighter
{
public:
    void perform() override;
};

class Centipede : public LaneSummon
{};

class DremotClone : public LaneSummon
{};

// "Dubrasse": a copy mode with two other skills that reveals hidden enemies nearby; summons a DogWall.
class Dubrasse : public RosterFighter
{
public:
    void changeAction() override;
    void resumeAction(float dt) override;
    Hero* createClone(int value) override;
    void perform() override;
};

// Stands where it was put and strikes whenever it may; its own AI tick does only that.
class DogWall : public RosterFighter
{
public:
    void setAI(float dt) override;
    void perform() override;
};

// "Parvenol2", "Glostrum", "AdultMildrev", "Helvisma", "Parvenol", "StelvornZelvane": a buff mode with a
// stronger, wider normal attack, speed, no hit reactions and a heal over time; summons a Slug.
class Helvisma : public RosterFighter
{
public:
    void changeAction() override;
    void resumeAction(float dt) override;
    Hero* createClone(int value) override;
    void perform() override;

    // In buff mode: the no-reaction flag, which only the buff mode sets.
    bool buffed() const { return isArmored; }

private:
    std::string savedAttackType; // the normal-attack type from before the buff mode
};

// Helvisma's summon: works the lane like a LaneSummon, with its two skills on creeps and towers.
class Slug : public RosterFighter
{
public:
    void perform() override;
};

namespace summon {

// A summoned fighter of class T and that name on the maker's side, without hit reactions; null when it cannot be
// made. It is not listed among the maker's summons: "setClone" places, equips and starts it.
template<class T> T* make(Hero& maker, const std::string& name)
{
    T* made = maker.createSummonHero<T>(name);
    if (made)
        made->isArmored = true;
    return made;
}

// A summon without a master, or whose master has left the battle, stands idle and leaves it; true when it did.
bool leftAlone(RosterFighter& summon);

} // namespace summon
