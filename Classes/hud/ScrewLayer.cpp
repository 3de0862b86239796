/*
 * Scrolls the shop's grid by the finger's vertical travel and moves the bar the opposite way.
 * lastY links the calls of one drag: the first move only records it, later moves apply the
 * difference, and the release clears it and settles both positions.
 */
#include "hud/ScrewLayer.h"

#include "hud/GearButton.h"
#include "input/Touch.h"

#include <algorithm>

ScrewLayer* ScrewLayer::create() { return engine::create<ScrewLayer>(); }

bool ScrewLayer::init()
{
    if (!Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool ScrewLayer::onTouchBegan(engine::Touch* /*touch*/)
{
    lastY = 0;
    return true;
}

void ScrewLayer::onTouchMoved(engine::Touch* touch)
{
    const float y = touch->getLocation().y;
    if (lastY == 0) {
        lastY = y;
        return;
    }
    const float dy = y - lastY;
    const auto rows = static_cast<float>(rowBound);
    // Tested before the move, so one step can carry the list past the limit, 222 for 3 rows;
    // onTouchEnded settles it.
    if (getPositionY() < kRowStep * rows || dy < 0)
        setPositionY(getPositionY() + dy);
    if (engine::Sprite* scroll = bar.get()) {
        float b = scroll->getPositionY();
        if ((b > kBarLowest || dy < 0) && b <= kBarHighest)
            b -= dy;
        scroll->setPositionY(std::clamp(b, kBarLowest, kBarHighest));
    }
    lastY = y;
}

void ScrewLayer::onTouchEnded(engine::Touch* /*touch*/)
{
    lastY = 0;
    const auto rows = static_cast<float>(rowBound);
    // With 3 rows, a list above 148 goes to 195. While rowBound is 0 the result is 0, which the
    // kLowestY test then raises to 76, so that test has to come second.
    if (getPositionY() > kRowStep * rows - kRowStep)
        setPositionY(kSettleStep * rows);
    if (getPositionY() < kLowestY)
        setPositionY(kLowestY);
    if (engine::Sprite* scroll = bar.get())
        scroll->setPositionY(std::clamp(scroll->getPositionY(), kBarLowest, kBarHighest));
}

void ScrewLayer::onTouchCancelled(engine::Touch* touch) { onTouchEnded(touch); }
