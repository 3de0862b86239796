/*
 * Shows one mode as a picture, reports its mode to the mode menu when a touch on it ends, and can
 * lay a chain over itself. The chain is a child of the mode menu, not of the button, so the button
 * keeps only a weak link to it.
 */
#include "screens/ModeMenuButton.h"

#include "screens/GameModeLayer.h"

#include "audio/AudioEngine.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "render/Texture.h"

namespace {

constexpr const char* kConfirmSound = "Audio/Menu/confirm.ogg";
// Chains lie over every button.
constexpr int kLockMaskZ = 1000;

} // namespace

ModeMenuButton* ModeMenuButton::create(const std::string& picture) { return engine::create<ModeMenuButton>(picture); }

bool ModeMenuButton::init(const std::string& picture)
{
    // The texture is checked as well, so a sprite left without a picture counts as a failure.
    if (!Sprite::init(picture) || !getTexture())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ModeMenuButton::lock()
{
    GameModeLayer* layer = delegate_.get();
    // Set the delegate and the lock style before this call: without a layer it returns with
    // nothing done, and the style is read only when the mask is made.
    if (lockMask_ || !layer)
        return;
    engine::Sprite* mask = engine::Sprite::create(mode_pictures::lockMask(lockStyle_));
    // The position is copied once, so the button must already stand in its place; moving it later
    // leaves the chain behind.
    mask->setPosition(getPosition());
    layer->addChild(mask, kLockMaskZ);
    lockMask_ = mask;
}

engine::Rect ModeMenuButton::getRect() const
{
    const engine::Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

void ModeMenuButton::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void ModeMenuButton::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

bool ModeMenuButton::onTouchBegan(engine::Touch* touch) { return getRect().contains(touch->locationInNode(this)); }

void ModeMenuButton::onTouchEnded(engine::Touch*)
{
    engine::AudioEngine::shared().playEffect(kConfirmSound);
    if (GameModeLayer* layer = delegate_.get())
        layer->selectMode(mode_);
}
