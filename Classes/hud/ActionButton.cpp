#include "hud/ActionButton.h"

#include "hud/HudLayer.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "scene/SpriteFrameCache.h"

ActionButton* ActionButton::create(const std::string& frame) { return engine::create<ActionButton>(frame); }

bool ActionButton::init(const std::string& frame)
{
    if (!Sprite::init(engine::SpriteFrameCache::shared().spriteFrameByName(frame)))
        return false;
    setAnchorPoint({0, 0});
    return true;
}

void ActionButton::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void ActionButton::onExit()
{
    // A finger held on the attack when a screen is pushed over the battle never lifts here: let go now.
    if (abType == ABType::NAttack && engine::TouchDispatcher::shared().isRegistered(this))
        if (HudLayer* hud = delegate.get())
            hud->attackButtonRelease();
    engine::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

void ActionButton::setDelegate(HudLayer* hud) { delegate = hud; }

engine::Rect ActionButton::getRect() const
{
    const engine::Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

bool ActionButton::containsTouchLocation(engine::Touch* touch) const
{
    return getRect().contains(touch->locationInNode(this));
}

bool ActionButton::onTouchBegan(engine::Touch* touch)
{
    HudLayer* hud = delegate.get();
    // A hidden button (a gear item not owned yet) is not on screen and takes no touch.
    if (!Node::isVisible() || !containsTouchLocation(touch) || (hud != nullptr && hud->isInputLocked))
        return false;
    click();
    return true;
}

void ActionButton::onTouchEnded(engine::Touch* /*touch*/)
{
    if (abType != ABType::NAttack)
        return;
    if (HudLayer* hud = delegate.get())
        hud->attackButtonRelease();
}

void ActionButton::onTouchCancelled(engine::Touch* touch) { onTouchEnded(touch); }
