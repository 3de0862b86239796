#pragma once

#include "core/Ptr.h"
#include "scene/Sprite.h"

#include <string>

namespace engine {
class Action;
class FiniteTimeAction;
} // namespace engine

class CharacterBase;

// A short sprite animation that the fighter core shows for a character, its owner: hit sparks, word pop-ups,
// skill effects, smoke, stun, heals, gear and buffs. From its name alone (kEffects) it chooses its frames, rate,
// anchor, scale, rotation, position and end, and starts its own action; unless it loops it removes itself when
// done. It never adds itself anywhere: the caller adds it to a batch, the battle layer or the owner, and adds
// nothing when `create` gives null.
//
// The owner link is weak: an effect whose owner has gone (a clone's smoke, a removed victim's spark) never
// touches it again. Sources: Effect.cpp (create, dispatch), Effect_animation.cpp (the two builders, the ends).
class Effect : public engine::Sprite
{
public:
    // Null (after the log line "Create effect failed by name %s") for a name in no row.
    static Effect* create(const std::string& name, CharacterBase* owner);

    using engine::Sprite::init;
    bool init(const std::string& name, CharacterBase* owner);

    // Frames "{prefix}{:02d}" from 1 to count at fps, once then `removeEffect`, or forever; the first frame also
    // becomes this sprite's own picture. // Effect_animation.cpp
    engine::Action* createEffectAnimation(const std::string& prefix, unsigned count, float fps, bool loop);
    // One word frame held `delay` seconds, then `removeFontEffect`. // Effect_animation.cpp
    engine::FiniteTimeAction* createFontAnimation(const std::string& frameName, float delay);

    // End steps. removeEffect also lowers the owner's live hit-effect count (never below 0) while the owner is
    // there. // Effect_animation.cpp
    void removeEffect();
    void removeFontEffect();

    CharacterBase* getOwner() const;

private:
    // The frames played once, with no end step; the first frame becomes this sprite's picture.
    // Effect_animation.cpp
    engine::FiniteTimeAction* playFramesOnce(const std::string& prefix, unsigned count, float fps);

    engine::Weak<CharacterBase> owner_;
};
