#pragma once

#include "core/Ptr.h"
#include "scene/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A frame animation: frames shown in turn, each for the same delay in seconds, for a number of loops. A null
// frame is left out.
class Animation : public Object
{
public:
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the shared frame cache; a missing frame is left out.
    void addSpriteFrameWithName(const std::string& name);
    // A sprite frame of a whole image file; a missing file is left out.
    void addSpriteFrameWithFileName(const std::string& file);

    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Puts back the frame that the sprite showed before, once the animation ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // Seconds of one loop.
    float getDuration() const { return delay_ * frames_.size(); }

private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// The shared animations by name.
class AnimationCache
{
public:
    static AnimationCache& shared();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none of that name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    // Takes out animations that nothing but the cache holds.
    void removeUnusedAnimations();
    void removeAllAnimations();
    std::size_t count() const { return animations_.size(); }

private:
    std::map<std::string, Ptr<Animation>> animations_;
};

} // namespace engine
