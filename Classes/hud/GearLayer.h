#pragma once

#include "core/Ptr.h"
#include "fighter/Types.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "text/BitmapFontLabel.h"

#include <string>

namespace engine {
class RenderTexture;
}

class ScrewLayer;

// The item shop, pushed in its own scene over a snapshot of the battle while the battle stands still. It shows a
// dragged, clipped grid of the twelve gear types with prices and owned marks, the description of the selected
// type, the player's coins and owned gear, a buy button and a close button. Buying goes through the fighter core,
// which checks the price and the three-gear limit; closing refreshes the HUD's gear buttons and pops the scene.
//
// Positions name the panel "gears_bg": it stands at (W / 2, H / 2 − kPanelDrop) with content size (Bw, Bh).
class GearLayer : public engine::Layer
{
public:
    static constexpr float kPanelDrop = 12;
    // Opacity of the black layer over the snapshot.
    static constexpr int kDimOpacity = 150;
    static constexpr int kGridItems = 12;
    // Owned-row icons are kOwnedStep apart from kOwnedFirstX.
    static constexpr float kOwnedStep = 34;
    static constexpr float kOwnedFirstX = 13;
    // The description label's colour and line width: 76 points as it is seen, the label being scaled down.
    static constexpr engine::Color3B kDescriptionColour{55, 155, 11};
    static constexpr float kDescriptionWidth = 76;
    static constexpr float kDescriptionScale = 0.26f;

    // Allocated, initialised over the snapshot and autoreleased; null when init fails. GearLayer.cpp
    static GearLayer* create(engine::RenderTexture* snapshot);
    using Layer::init;
    // Builds the screen; the grid stays empty until updatePlayerGear. GearLayer.cpp
    bool init(engine::RenderTexture* snapshot);
    // Clears the battle layer's shop-open flag when there still is a battle layer. GearLayer.cpp
    ~GearLayer() override;

    // The owned row and the coins from the player's fighter, then the grid. GearLayer_list.cpp
    void updatePlayerGear();
    // Rebuilds the grid; the first type the player does not own is selected. GearLayer_list.cpp
    void updateGearList();
    // Buys the selected type through the fighter core; types not for sale show a tip. GearLayer.cpp
    void onGearBuy(engine::Object* sender);
    // Refreshes the HUD's gear buttons, pops the scene, clears the shop-open flag. GearLayer.cpp
    void onResume(engine::Object* sender);

    GearType getSelection() const { return selection; }
    void setSelection(GearType gear) { selection = gear; }
    // The description of the type from the string table; a missing key keeps the text. GearLayer.cpp
    void showDescription(GearType gear);

    // The row of owned-gear icons; replaced by every updatePlayerGear.
    engine::Weak<engine::Layer> ownedRow;
    engine::Weak<engine::BitmapFontLabel> coinLabel;
    engine::Weak<engine::BitmapFontLabel> descriptionLabel;
    // "gears_bg", which every other element is placed against.
    engine::Weak<engine::Sprite> panel;
    // The grid of item buttons.
    engine::Weak<ScrewLayer> list;
    // The type the buy button buys; None after construction and at the start of every grid rebuild.
    GearType selection = GearType::None;
};
