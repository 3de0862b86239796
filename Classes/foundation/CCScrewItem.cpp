/*
 * Listens for touches only between onEnter and onExit, and claims one by testing it against its
 * own box. The release is not tested again, so the linked node appears even when the finger has
 * slid off.
 */
#include "foundation/CCScrewItem.h"

#include "input/Touch.h"
#include "input/TouchDispatcher.h"

CCScrewItem* CCScrewItem::create(const std::string& file) { return engine::create<CCScrewItem>(file); }

void CCScrewItem::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void CCScrewItem::onExit()
{
    Sprite::onExit();
    engine::TouchDispatcher::shared().removeDelegate(this);
}

engine::Rect CCScrewItem::getRect2() const
{
    // Starts at 0, 0 because the touch is converted into this node's space before the test.
    const engine::Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

bool CCScrewItem::containsTouchLocation(engine::Touch* touch) const
{
    return getRect2().contains(touch->locationInNode(this));
}

bool CCScrewItem::onTouchBegan(engine::Touch* touch) { return containsTouchLocation(touch); }

void CCScrewItem::onTouchEnded(engine::Touch*)
{
    if (engine::Node* linked = linked_.get())
        linked->setVisible(true);
}
