#include "foundation/CCScrewLayer.h"

#include "input/Touch.h"

CCScrewLayer* CCScrewLayer::create(int rowCount, int rowHeight, float lowestY)
{
    return engine::create<CCScrewLayer>(rowCount, rowHeight, lowestY);
}

bool CCScrewLayer::init(int rowCount, int rowHeight, float lowestY)
{
    if (!Layer::init())
        return false;
    rowCount_ = rowCount;
    rowHeight_ = rowHeight;
    lowestY_ = lowestY;
    // The layer's own touch switch registers it while it is on the stage.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool CCScrewLayer::onTouchBegan(engine::Touch*)
{
    lastTouchY_ = 0;
    return true;
}

void CCScrewLayer::onTouchMoved(engine::Touch* touch)
{
    const float y = touch->getLocation().y;
    if (lastTouchY_ != 0) {
        const float dy = y - lastTouchY_;
        // Tested before the move, so one long move may carry the layer past the top.
        const bool atTop = getPositionY() >= upperLimit();
        if (!atTop || dy < 0)
            setPositionY(getPositionY() + dy);
    }
    lastTouchY_ = y;
}

void CCScrewLayer::onTouchEnded(engine::Touch*)
{
    lastTouchY_ = 0;
    if (getPositionY() > static_cast<float>((rowCount_ - 1) * rowHeight_))
        setPositionY(upperLimit());
    if (getPositionY() < lowestY_)
        setPositionY(lowestY_);
}
