#pragma once

#include "input/MenuItem.h"
#include "scene/Scene.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A layer of menu items that follows one finger at a time: the item under the finger shows selected, and the one
// under it when it lifts is activated. A menu takes touches before the game's own delegates (its priority is
// lower than any the game uses) and swallows them, but takes none while it, or any node above it, is hidden, or
// while it is disabled.
//
// A new menu covers the window with its origin at the window's centre, so an item at (0, 0) sits in the middle.
class Menu : public Layer
{
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(std::initializer_list<MenuItem*> items = {});
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the items up around the menu's origin, in their drawing order, with `padding` points between them.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    static constexpr float kDefaultPadding = 5;

    // The enabled, visible item under a location in window points.
    MenuItem* itemAt(Vec2 location);
    bool isShownOnScreen() const;
    std::vector<MenuItem*> items();
    void stopTracking();

    bool enabled_ = true;
    Weak<MenuItem> selected_;
    bool tracking_ = false;
};

} // namespace engine
