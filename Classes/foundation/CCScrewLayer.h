#pragma once

#include "scene/Scene.h"

// A layer of rows that the player drags up and down. It takes every touch (priority 1, swallowed) and moves by
// the finger's vertical travel; dragging up stops once the top is reached. On release it settles: past the
// start of the last row it snaps to the top (row count x row height), and below the lowest y it comes back up.
class CCScrewLayer : public engine::Layer
{
public:
    static constexpr int kTouchPriority = 1;

    // rowHeight in points; lowestY is where the layer settles at the bottom.
    static CCScrewLayer* create(int rowCount, int rowHeight, float lowestY);
    using Layer::init;
    bool init(int rowCount, int rowHeight, float lowestY);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // The highest position y the layer is dragged to.
    float upperLimit() const { return static_cast<float>(rowCount_ * rowHeight_); }

private:
    // 0 while no move has been seen since the touch began.
    float lastTouchY_ = 0;
    float lowestY_ = 0;
    int rowCount_ = 0;
    int rowHeight_ = 0;
};
