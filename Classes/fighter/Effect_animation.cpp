#include "action/Animate.h"
#include "action/Composite.h"
#include "fighter/CharacterBase.h"
#include "fighter/Effect.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "scene/Animation.h"

#include <vector>

engine::FiniteTimeAction* Effect::playFramesOnce(const std::string& prefix, unsigned count, float fps)
{
    std::vector<engine::SpriteFrame*> frames;
    for (unsigned i = 1; i <= count; ++i) {
        engine::SpriteFrame* frame = getSpriteFrameFormatted("{}{:02d}", prefix, i);
        if (!frame)
            continue; // a frame that no loaded sheet has is left out
        if (i == 1) {
            // The first frame is the effect's own picture at once; re-picturing centres the anchor.
            setSpriteFrame(frame);
            setAnchorPoint({0.5f, 0.5f});
        }
        frames.push_back(frame);
    }
    // The rate's quotient in double precision, stored as a float.
    auto delay = static_cast<float>(1.0 / static_cast<double>(fps));
    if (frames.empty()) {
        // Nothing to show: the effect still takes its time, so that a loop never spins on a zero-length step.
        return engine::create<engine::DelayTime>(delay * static_cast<float>(count == 0 ? 1 : count));
    }
    return engine::Animate::create(engine::create<engine::Animation>(frames, delay));
}

engine::Action* Effect::createEffectAnimation(const std::string& prefix, unsigned count, float fps, bool loop)
{
    engine::FiniteTimeAction* once = playFramesOnce(prefix, count, fps);
    if (loop)
        return engine::create<engine::RepeatForever>(once);
    return createSequence(once, CallFunc::create([this] { removeEffect(); }));
}

engine::FiniteTimeAction* Effect::createFontAnimation(const std::string& frameName, float delay)
{
    engine::FiniteTimeAction* hold = nullptr;
    if (engine::SpriteFrame* frame = ::getSpriteFrame(frameName)) {
        setSpriteFrame(frame);
        hold = engine::Animate::create(engine::create<engine::Animation>(std::vector{frame}, delay));
    } else {
        hold = engine::create<engine::DelayTime>(delay);
    }
    return createSequence(hold, CallFunc::create([this] { removeFontEffect(); }));
}

void Effect::removeEffect()
{
    if (CharacterBase* owner = owner_.get(); owner && owner->damageEffectCount > 0)
        --owner->damageEffectCount;
    stopAllActions();
    removeFromParent(true);
}

void Effect::removeFontEffect()
{
    stopAllActions();
    removeFromParent(true);
}
