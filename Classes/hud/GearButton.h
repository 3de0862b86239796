#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "fighter/Types.h"
#include "input/TouchDelegate.h"
#include "scene/Sprite.h"

#include <cstdint>
#include <string>

namespace engine {
class Touch;
}

class GearLayer;

// Where a gear button stands.
enum class GearButtonType : std::uint8_t
{
    Grid = 0,  // an item of the shop's grid
    Owned = 1, // an icon in the row of owned gear
};

// One gear of the shop: an item of the grid, which selects its type when touched, or an icon of the owned row.
// An owned grid item carries a mark and takes no touches.
class GearButton : public engine::Sprite, public engine::TouchDelegate
{
public:
    // After the engine's menus, before the grid's drag (0).
    static constexpr int kTouchPriority = -1;
    // The icon inside a grid item, and the scale of an owned-row icon.
    static constexpr engine::Vec2 kGridIconAt{20, 30};
    static constexpr float kOwnedIconScale = 0.75f;

    // Allocated, initialised and autoreleased; null when init fails. GearButton.cpp
    static GearButton* create(const std::string& frame);
    using Sprite::init;
    // The frame, or no picture and no size for the empty name; anchor (0, 0). GearButton.cpp
    bool init(const std::string& frame);
    // The type's icon, and the owned mark on an owned item. GearButton.cpp
    void setBtnType(GearType gear, GearButtonType type, bool isOwned);
    GearType getBtnType() const { return gearType; }
    void setDelegate(GearLayer* shop);
    // Selects the type when not owned and shows its description; a new selection plays the select sound.
    // GearButton.cpp
    void click();
    // (0, 0, width, height) in the button's own space. GearButton.cpp
    engine::Rect getRect() const;
    bool containsTouchLocation(engine::Touch* touch) const;

    // Registers for touches at kTouchPriority, swallowing what it claims. GearButton.cpp
    void onEnter() override;
    void onExit() override;
    // Claims a touch inside an item without an owned mark. GearButton.cpp
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    // Selects, even when the finger has left the item. GearButton.cpp
    void onTouchEnded(engine::Touch* touch) override;

    bool owned = false;
    GearType gearType = GearType::None;
    GearButtonType btnType = GearButtonType::Grid;
    // The "gear_so" mark of an owned grid item.
    engine::Weak<engine::Sprite> ownedMark;
    engine::Weak<GearLayer> delegate;
};
