/*
 * Refills the shop from the player's fighter: the row of owned gear, the coin label, then the grid
 * of items. updatePlayerGear() ends by calling updateGearList(), which resets the selection and
 * picks a new one while it builds the buttons. What is shown is a copy of the fighter's state at
 * that moment, so a change of gear or coins appears only after another call.
 */
#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/GearButton.h"
#include "hud/GearLayer.h"
#include "hud/ScrewLayer.h"
#include "scene/Director.h"

#include <algorithm>

namespace {

using engine::Vec2;

constexpr int kOwnedRowZ = 800;
constexpr Vec2 kOwnedRowInset{8, 64};
constexpr int kColumns = 3;
constexpr Vec2 kCellStep{46, -60};
constexpr float kCellInset = 6;

CharacterBase* playerFighter()
{
    GameLayer* battle = getGameLayer();
    return battle != nullptr ? battle->getPlayer() : nullptr;
}

} // namespace

void GearLayer::updatePlayerGear()
{
    CharacterBase* hero = playerFighter();
    engine::Sprite* board = panel.get();
    const engine::Size win = engine::Director::shared().getWinSize();
    // Must match the centre init() gives the panel, or the owned row would no longer line up with
    // the panel's left edge.
    const Vec2 B{win.width / 2, win.height / 2 - kPanelDrop};
    const float Bw = board != nullptr ? board->getContentSize().width : 0;
    if (hero != nullptr && !hero->getGearArray().empty()) {
        if (engine::Layer* old = ownedRow.get())
            old->removeFromParent();
        engine::Layer* row = engine::create<engine::Layer>();
        row->setAnchorPoint({0, 0});
        // Counts the icons really added, so a failed creation leaves no gap. The third icon stands
        // at 34 * 2 + 13 = 81.
        float b = 0;
        for (GearType gear : hero->getGearArray()) {
            GearButton* icon = GearButton::create("");
            if (icon == nullptr)
                continue;
            // False although the gear is owned: true would lay the owned mark over the icon.
            icon->setBtnType(gear, GearButtonType::Owned, false);
            icon->setPosition(kOwnedStep * b + kOwnedFirstX, 0);
            icon->setDelegate(this);
            row->addChild(icon);
            ++b;
        }
        row->setPosition(B.x - Bw / 2 + kOwnedRowInset.x, kOwnedRowInset.y);
        addChild(row, kOwnedRowZ);
        ownedRow = row;
    }
    if (coinLabel)
        coinLabel->setString(std::to_string(hero != nullptr ? hero->getCoin() : 0u));
    updateGearList();
}

void GearLayer::updateGearList()
{
    ScrewLayer* grid = list.get();
    if (grid == nullptr)
        return;
    // The buttons leave the grid before the array is cleared, because the array is what tells
    // which children to remove.
    for (const engine::Weak<GearButton>& entry : grid->getGearBtnArray())
        if (GearButton* button = entry.get())
            button->removeFromParent();
    grid->getGearBtnArray().clear();
    selection = GearType::None;
    grid->rowBound = ScrewLayer::kRowBound;

    CharacterBase* hero = playerFighter();
    const std::vector<GearType> owned = hero != nullptr ? hero->getGearArray() : std::vector<GearType>{};
    for (int i = 0; i < grid->itemCount; ++i) {
        const int r = i / kColumns;
        const int c = i - kColumns * r;
        // The price picture follows the column alone: items 0, 3, 6 and 9 show "value_500", the
        // others "value_1000".
        GearButton* button = GearButton::create(c == 0 ? "value_500" : "value_1000");
        if (button == nullptr)
            continue;
        const auto gear = static_cast<GearType>(i);
        const bool isOwned = std::find(owned.begin(), owned.end(), gear) != owned.end();
        // With types 0 and 1 owned, type 2 is selected. When every type is owned the selection
        // stays None and the description keeps its text.
        if (selection == GearType::None && !isOwned) {
            selection = gear;
            showDescription(gear);
        }
        // Rows run downwards from the grid's origin: item 5 has r = 1 and c = 2, so it stands at x
        // = 46 * 2 + 6 = 98, y = -60.
        button->setPosition(kCellStep.x * static_cast<float>(c) + kCellInset, kCellStep.y * static_cast<float>(r));
        button->setAnchorPoint({0, 0});
        button->setBtnType(gear, GearButtonType::Grid, isOwned);
        button->setDelegate(this);
        grid->getGearBtnArray().emplace_back(button);
        grid->addChild(button);
    }
}
