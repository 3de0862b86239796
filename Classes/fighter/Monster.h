#pragma once

#include "fighter/CharacterBase.h"

#include <string>

// A summoned object: a creature, trap, mark, clay bomb, beast, shadow or other technique body (role Role::Mon)
// that a character places from one of its frames. It stands where its caster puts it, facing as the caster does,
// attacks through the hit events of its own frames, and its hits and kills are credited through its master links.
// Like a projectile it is in no list of the battle layer and nothing can hit it. It ends by its flight, by its
// frames' "setDetonation", by its AI or by its owner, always through `dealloc`.
//
// Placing is kPlacements, the AI tick kMonsterBrains (MonsterTables.h); `CharacterBase::setMon` places one.
// Sources: Monster.cpp (loading, flights, removal), Monster_ai.cpp (the tick).
class Monster : public CharacterBase
{
public:
    static Monster* create();
    ~Monster() override;

    using CharacterBase::init;
    // The sprite's init; anchored at its bottom centre; schedules the per-frame update.
    bool init() override;
    // Reads "Unit/Mon/{}.xml": the unit record, idle, walk, death and the normal attack.
    void setID(const std::string& name, Role role, Group group) override;
    // Stops, leaves its owner's summon list and the battle (some names play their death first).
    void dealloc() override;
    // The AI tick by name, every kAITickSeconds once started. // Monster_ai.cpp
    void setAI(float dt) override;

    // Idle at 5 a second looping, walk at 10 looping, death at 10 once, the normal attack at 10 once (returning
    // to idle except for the names that end in it).
    void initAction();
    // Flights ending in `dealloc`: straight along x over `seconds` (and back), or eased along x in 1 s.
    void setDirectMove(int distance, float seconds, bool comeBack);
    void setEaseIn(int distance, float rate);
    // A step of a shadow's removal: the hand removes its shadow, the shadow frees a "Tedrovin" master.
    void setResume();
};
