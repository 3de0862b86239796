#pragma once

#include "fighter/CharacterBase.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {
class BitmapFontLabel;
}

// The base of every character that fights as a fighter: the player's fighter, the computer fighters, the
// guardians, and the clones, puppets and summoned fighters that fighters make. It loads the unit file into stats,
// attack records and the 13 prepared actions, makes the HP bar and the shadow, levels up by experience (kLevels),
// runs the AI tick that calls the fighter's own `perform()` every kAITickSeconds, and after a death either leaves
// (clones, puppets, summoned fighters) or counts down under a skull and is reborn at its spawn point.
//
// The roster classes derive from it and supply `perform()`; they may bind `aiCallback` to a form's own routine in
// their `setID` (after calling this one), and make their companions with the creation templates below, which take
// the maker's side. Sources: Hero.cpp (loading, actions, bar, shadow, levels), Hero_life.cpp (AI tick, death
// clean-up, countdown, rebirth).
class Hero : public CharacterBase
{
public:
    Hero();
    ~Hero() override;

    using CharacterBase::init;
    // The sprite's init; anchored at its bottom centre; schedules the per-frame update.
    bool init() override;
    // Loads the unit of that name from the first of the four fighter folders that has it; a second call (a
    // transformation) keeps HP and max HP and resets chakra and kills. Observes kAcceptAttackNotice.
    void setID(const std::string& name, Role role, Group group) override;
    // The bar by the fighter's relation to the player (kPlayerBar, kFriendBar, kFoeBar), at the height.
    void setHPbar() override;
    // At most one level-up a call, then the bar's background shows the level.
    void changeHPbar() override;
    // The ground shadow in the battle layer's shadow batch; once.
    void setShadows() override;
    // The base's tick, then `aiCallback` bound to `perform()` again.
    void doAI() override; // Hero_life.cpp
    // The death clean-up: minions go, companions leave for good, the others wait for rebirth. // Hero_life.cpp
    void dealloc() override;
    // Back at the spawn point with full HP, facing the enemy, idle, AI and update running. // Hero_life.cpp
    void reborn(float dt) override;
    // Runs `aiCallback`. // Hero_life.cpp
    void setAI(float dt) override;

    // The fighter's AI routine, one decision a tick.
    virtual void perform() = 0;
    // Whether the fighter may use each ultimate at all; true here (two forms say otherwise).
    virtual bool isEnableSkill04();
    virtual bool isEnableSkill05();

    // The 13 prepared actions from the frame lists.
    void initAction();
    // One second off the rebirth countdown (every 1 s). // Hero_life.cpp
    void countDown(float dt);
    // Logs the reference count of a fighter that a replacement took the place of. // Hero_life.cpp
    void checkRefCount(float dt);

    // Creation templates: T made, initialised and loaded (`setID` through its virtual slot), autoreleased; null
    // (after the log line "Initial Hero %s error") when the sprite cannot be made.
    template<class T> static T* create(const std::string& name, Role role, Group group)
    {
        static_assert(std::is_base_of_v<Hero, T>, "fighters derive from Hero");
        T* fighter = engine::create<T>();
        if (!fighter) {
            logCreateFailure(typeid(T).name());
            return nullptr;
        }
        fighter->setID(name, role, group);
        return fighter;
    }
    // A fighter of this one's side.
    template<class T> T* createHero(const std::string& name, Role role) { return create<T>(name, role, group); }
    template<class T> T* createCloneHero(const std::string& name) { return createHero<T>(name, Role::Clone); }
    template<class T> T* createFeldrimHero(const std::string& name) { return createHero<T>(name, Role::Feldrim); }
    template<class T> T* createSummonHero(const std::string& name) { return createHero<T>(name, Role::Summon); }

    // -- Hero's own members ------------------------------------------------------------------------------------
    engine::Weak<engine::Sprite> rebornSprite;         // skull and countdown while waiting for rebirth
    engine::Weak<engine::BitmapFontLabel> rebornLabel; // the seconds left, inside rebornSprite
    std::function<void()> aiCallback;                  // what the AI tick runs; `perform()` after `doAI`

private:
    static void logCreateFailure(const char* typeName);
};
