/*
 * Assembles the bar from two child sprites, a fill over a background, and lets the fill's frame be
 * swapped later. The frame's name alone decides which background and fill offset are used, and
 * that choice is made once, in `init`; `changeBar` leaves both as they were.
 */
#include "fighter/HPBar.h"

#include "fighter/CharacterBase.h"
#include "foundation/ActionHelpers.h"

#include <string_view>

namespace {

// The fighters' frames begin so; they sit on the fighters' background.
constexpr std::string_view kFighterFramePrefix = "hp";
constexpr const char* kFighterBackground = "hp_bottom.png";
constexpr const char* kCreepBackground = "flog_bar_buttom.png";
constexpr engine::Vec2 kFighterFillAt{15, 1};
constexpr engine::Vec2 kCreepFillAt{1, 1};
constexpr int kFillZ = 1;
constexpr int kBackgroundZ = -1;
constexpr engine::Vec2 kLowerLeft{0, 0};

// A sprite of the frame; an empty one (which still works as a node) when the frame is not loaded.
engine::Sprite* spriteOf(const char* frameName)
{
    if (engine::SpriteFrame* frame = ::getSpriteFrame(frameName))
        return engine::Sprite::createWithSpriteFrame(frame);
    return engine::create<engine::Sprite>();
}

} // namespace

HPBar* HPBar::create(const char* frameName) { return engine::create<HPBar>(frameName); }

bool HPBar::init(const char* frameName)
{
    if (!engine::Sprite::init() || !frameName)
        return false;
    std::string_view name(frameName);
    // `substr` stops at the end of the name, so one shorter than the prefix simply compares
    // unequal.
    bool fighterFrame = name.substr(0, kFighterFramePrefix.size()) == kFighterFramePrefix;

    fill_ = spriteOf(frameName);
    // With the anchor at the left edge, the x scaling in `loseHP` shrinks the fill towards the
    // left instead of towards its middle.
    fill_->setAnchorPoint(kLowerLeft);
    fill_->setPosition(fighterFrame ? kFighterFillAt : kCreepFillAt);
    addChild(fill_.get(), kFillZ);

    background_ = spriteOf(fighterFrame ? kFighterBackground : kCreepBackground);
    background_->setAnchorPoint(kLowerLeft);
    addChild(background_.get(), kBackgroundZ);
    return true;
}

void HPBar::setDelegate(CharacterBase* owner) { owner_ = owner; }

CharacterBase* HPBar::getDelegate() const { return owner_.get(); }

void HPBar::changeBar(const char* frameName)
{
    // A null name counts as a frame that is not loaded.
    engine::SpriteFrame* frame = frameName ? ::getSpriteFrame(frameName) : nullptr;
    if (fill_ && frame)
        fill_->setSpriteFrame(frame);
}
