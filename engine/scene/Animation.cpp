/*
 * Collects sprite frames into animations and keeps shared animations by name. The ways to add a
 * frame all end in addSpriteFrame(), which leaves out nulls, and the cache holds a counted
 * reference to each animation until its entry goes.
 */
#include "scene/Animation.h"

#include "render/Texture.h"
#include "scene/SpriteFrameCache.h"

namespace engine {

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    delay_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame)
        frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name)
{
    addSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

void Animation::addSpriteFrameWithFileName(const std::string& file)
{
    if (Texture* texture = TextureCache::shared().addImage(file))
        addSpriteFrame(create<SpriteFrame>(texture, Rect({}, texture->getContentSize())));
}

AnimationCache& AnimationCache::shared()
{
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    // A name already in use gets the new animation and the cache lets go of the old one; a null
    // leaves the entry as it was.
    if (animation)
        animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const
{
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeUnusedAnimations()
{
    // A count of 1 is the map's own reference; an animation held elsewhere too has 2 or more and
    // stays.
    std::erase_if(animations_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void AnimationCache::removeAllAnimations() { animations_.clear(); }

} // namespace engine
