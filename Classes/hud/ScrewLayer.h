#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <vector>

namespace engine {
class Touch;
}

class GearButton;

// The shop's grid: a layer the player drags up and down inside its clipping, with the scroll bar beside it. It
// takes every touch that reaches it (after the grid's items) and settles into its limits on release.
class ScrewLayer : public engine::Layer
{
public:
    // After the grid's items (−1).
    static constexpr int kTouchPriority = 0;
    static constexpr int kItemCount = 12;
    static constexpr int kRowBound = 3;
    // Drag limits: an upward move applies below kRowStep × rows; on release the list above
    // kRowStep × (rows − 1) settles at kSettleStep × rows, and below kLowestY comes back to it.
    static constexpr float kRowStep = 74;
    static constexpr float kSettleStep = 65;
    static constexpr float kLowestY = 76;
    // The bar moves between these.
    static constexpr float kBarLowest = 90;
    static constexpr float kBarHighest = 122;

    // Allocated, initialised and autoreleased; null when init fails. ScrewLayer.cpp
    static ScrewLayer* create();
    // The base layer; touches on at kTouchPriority, swallowed. ScrewLayer.cpp
    bool init() override;

    // Starts a drag. ScrewLayer.cpp
    bool onTouchBegan(engine::Touch* touch) override;
    // Moves the list and, the other way, the bar. ScrewLayer.cpp
    void onTouchMoved(engine::Touch* touch) override;
    // Settles the list and the bar into their limits. ScrewLayer.cpp
    void onTouchEnded(engine::Touch* touch) override;
    // As a lift. ScrewLayer.cpp
    void onTouchCancelled(engine::Touch* touch) override;

    // The grid items in the order built.
    std::vector<engine::Weak<GearButton>>& getGearBtnArray() { return buttons; }

    // Y of the previous drag position in window points; 0 means none yet.
    float lastY = 0;
    // kRowBound once the grid is built, 0 before.
    int rowBound = 0;
    int itemCount = kItemCount;
    // The scroll bar "screwBar", a child of the shop that the list moves.
    engine::Weak<engine::Sprite> bar;
    std::vector<engine::Weak<GearButton>> buttons;
};
