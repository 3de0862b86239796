#pragma once

#include "core/Ptr.h"
#include "scene/Sprite.h"

#include <string_view>

class CharacterBase;

// The fill frames of the HP bars: the player's, a friend's, a foe's, and the creeps' own pair. A frame whose name
// starts with "hp" sits on the fighters' background, any other on the creeps'.
inline constexpr const char* kPlayerBar = "hp_bar.png";
inline constexpr const char* kFriendBar = "hp_bar_b.png";
inline constexpr const char* kFoeBar = "hp_bar_r.png";
inline constexpr const char* kCreepBar = "flog_bar.png";
inline constexpr const char* kCreepFoeBar = "flog_bar_r.png";

// The small health bar over a fighter, creep, tower or summoned object, and the place where a death becomes its
// consequences. Every change of HP meant to be shown goes through `loseHP` with the HP ratio; at 0 it credits the
// kill (through summon, master and controller links), pays experience and coins to the killer and its side,
// queues the kill report, keeps the kill counters, applies the hearts of "Threlmo" and then calls the owner's
// `dead()`. It also calls in a side's guardian when its centre tower first falls to 90 %.
//
// The owner link is weak: a kill by a unit that has since left is still credited through the links it had.
// Sources: HPBar.cpp (the bar), HPBar_rewards.cpp (the death: killer, rewards, reports, hearts).
class HPBar : public engine::Sprite
{
public:
    // Null when the sprite cannot be made.
    static HPBar* create(const char* frameName);

    using engine::Sprite::init;
    // The fill from the frame (lower-left anchor, z 1) over the matching background (z -1).
    bool init(const char* frameName);

    // The character whose HP the bar shows.
    void setDelegate(CharacterBase* owner);
    CharacterBase* getDelegate() const;
    // The background, into which fighters swap their level frames, and the fill.
    engine::Sprite* getHPBottom() const { return background_.get(); }
    engine::Sprite* getHPBAR() const { return fill_.get(); }
    // Shows another fill frame (a change of side); nothing when the frame is not loaded.
    void changeBar(const char* frameName);
    // Shows an HP ratio (0 to 1) over 0.2 s; at 0 or below performs the death. // HPBar_rewards.cpp
    void loseHP(float ratio);

private:
    // The guardian trigger of the two centre towers, for every ratio. // HPBar_rewards.cpp
    void checkGuardians(float ratio);

    engine::Weak<CharacterBase> owner_;
    engine::Ptr<engine::Sprite> background_;
    engine::Ptr<engine::Sprite> fill_;
};
