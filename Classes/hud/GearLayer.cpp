/*
 * Builds the shop screen and handles its buy and close buttons. init() creates the layers, labels,
 * grid and menus and leaves the grid empty; updatePlayerGear() has to run afterwards to fill in
 * gear, coins and selection. The buy button hands the current selection to the player's fighter
 * and refills the screen when the purchase succeeds. Closing updates the HUD, pops the scene and
 * clears the battle layer's shop-open flag, which the destructor clears too.
 */
#include "hud/GearLayer.h"

#include "audio/AudioEngine.h"
#include "battle/GameLayer.h"
#include "core/Language.h"
#include "core/StringTable.h"
#include "core/UserDefaults.h"
#include "fighter/CharacterBase.h"
#include "foundation/CCTips.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"
#include "hud/ScrewLayer.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/RenderTexture.h"
#include "scene/SpriteFrameCache.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;

// Draw order among the shop's own children, from the snapshot up to the tip. kPanelZ and
// kPanelTextZ count only inside the panel layer, so the panel's text at 2 still lies under the
// controls at 600.
constexpr int kSnapshotZ = 0;
constexpr int kDimZ = 1;
constexpr int kPanelLayerZ = 10;
constexpr int kPanelZ = 1;
constexpr int kPanelTextZ = 2;
constexpr int kControlsZ = 600;
constexpr int kTipZ = 5000;
constexpr float kListY = 76;
constexpr float kBarY = 126;
constexpr float kBarRight = 25;
constexpr float kCoinLabelY = 58;
constexpr float kCoinLabelRight = 2;
constexpr float kDescriptionY = 210;
constexpr float kDescriptionLeftOfEdge = 54;
constexpr Vec2 kBuyAt{78, 65};
constexpr float kClipInset = 4;
constexpr float kClipY = 85;
constexpr Vec2 kCloseFromCorner{12, 20};
// Gear types from this one on are shown but not sold.
constexpr int kFirstUnsold = 9;

bool voiceOn() { return engine::UserDefaults::shared().getBoolForKey("isVoice"); }

engine::Sprite* frameSprite(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }

CharacterBase* playerFighter()
{
    GameLayer* battle = getGameLayer();
    return battle != nullptr ? battle->getPlayer() : nullptr;
}

} // namespace

GearLayer* GearLayer::create(engine::RenderTexture* snapshot) { return engine::create<GearLayer>(snapshot); }

bool GearLayer::init(engine::RenderTexture* snapshot)
{
    if (!Layer::init())
        return false;
    // Effects started in the battle would otherwise go on sounding over the shop.
    engine::AudioEngine::shared().stopAllEffects();
    const engine::Size win = engine::Director::shared().getWinSize();

    // The snapshot is optional: without one the shop still opens, with only the dim layer behind
    // the panel.
    if (snapshot != nullptr && snapshot->getTexture() != nullptr) {
        engine::Sprite* picture = engine::Sprite::createWithTexture(snapshot->getTexture());
        picture->setAnchorPoint({0, 0});
        // A render texture stores its rows bottom-up, so without the flip the battle would appear
        // upside down.
        picture->setFlipY(true);
        addChild(picture, kSnapshotZ);
    }
    addChild(engine::LayerColor::create({0, 0, 0, kDimOpacity}, win.width, win.height), kDimZ);

    engine::Layer* panelLayer = engine::create<engine::Layer>();
    engine::Sprite* board = frameSprite("gears_bg");
    // The panel's centre, which most positions below start from. In a window 320 points high its y
    // is 160 - 12 = 148.
    const Vec2 B{win.width / 2, win.height / 2 - kPanelDrop};
    const engine::Size Bs = board->getContentSize();
    board->setPosition(B);
    panelLayer->addChild(board, kPanelZ);
    panel = board;
    // The "0" is only a placeholder until updatePlayerGear() writes the player's coins.
    if (engine::BitmapFontLabel* coins = engine::BitmapFontLabel::create("0", "Fonts/arial.fnt")) {
        coins->setAnchorPoint({0, 0});
        coins->setPosition(B.x + kCoinLabelRight, kCoinLabelY);
        panelLayer->addChild(coins, kPanelTextZ);
        coinLabel = coins;
    }
    addChild(panelLayer, kPanelLayerZ);

    engine::Sprite* mask = frameSprite("screwMask");
    mask->setAnchorPoint({0, 0});
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);

    ScrewLayer* grid = ScrewLayer::create();
    grid->setAnchorPoint({0, 0});
    grid->setPositionY(kListY);
    grid->itemCount = kGridItems;
    // This link is weak and does not own the grid; adding the grid to the clip further down is
    // what keeps it alive.
    list = grid;

    engine::Sprite* bar = frameSprite("screwBar");
    bar->setAnchorPoint({0.5f, 0});
    bar->setPosition(B.x + kBarRight, kBarY);
    grid->bar = bar;
    // Added to the shop and not to the clip, so the mask does not cut the bar.
    addChild(bar, kControlsZ);

    const std::string firstText = CCTips::textFor("Gear0");
    // The wrap width applies before scaling: 76 / 0.26 is about 292 units, which the scale brings
    // back to 76 points on screen.
    if (engine::BitmapFontLabel* text = engine::BitmapFontLabel::create(
            firstText, "Fonts/1.fnt", kDescriptionWidth / kDescriptionScale, engine::TextAlign::Left)) {
        // Anchored at the top edge, so a longer description grows downwards from kDescriptionY.
        text->setAnchorPoint({0.5f, 1});
        text->setScale(kDescriptionScale);
        text->setColor(kDescriptionColour);
        text->setPosition(B.x + Bs.width / 2 - kDescriptionLeftOfEdge, kDescriptionY);
        panelLayer->addChild(text, kPanelTextZ);
        descriptionLabel = text;
    }

    auto* buy = engine::create<engine::MenuItemSprite>(frameSprite("gearBuy_btn"), frameSprite("gearBuy_btn2"),
                                                       engine::menuCallback(this, &GearLayer::onGearBuy));
    engine::Menu* buyMenu = engine::Menu::create({buy});
    // Beside the coins at the bottom of the panel: only its x follows the panel.
    buyMenu->setPosition(B.x + kBuyAt.x, kBuyAt.y);
    addChild(buyMenu, kControlsZ);

    clip->setPosition(B.x - Bs.width / 2 + kClipInset, kClipY);
    clip->addChild(grid);
    addChild(clip, kControlsZ);

    auto* close = engine::create<engine::MenuItemSprite>(frameSprite("close_btn1.png"), frameSprite("close_btn2.png"),
                                                         engine::menuCallback(this, &GearLayer::onResume));
    engine::Menu* closeMenu = engine::Menu::create({close});
    // Measured from the window's centre, not from the lowered panel centre B. The button's y is
    // therefore 20 - 12 = 8 points below the panel's real top edge.
    closeMenu->setPosition(win.width / 2 + Bs.width / 2 - kCloseFromCorner.x,
                           win.height / 2 + Bs.height / 2 - kCloseFromCorner.y);
    addChild(closeMenu, kControlsZ);
    return true;
}

GearLayer::~GearLayer()
{
    // The battle may have gone before its shop's scene.
    if (GameLayer* battle = getGameLayer())
        battle->setShopOpen(false);
}

void GearLayer::onGearBuy(engine::Object* /*sender*/)
{
    if (voiceOn())
        engine::AudioEngine::shared().playEffect("Audio/Menu/confirm.ogg");
    // Of the grid's types 0 to 11, those from 9 to 11 end here with a tip and never reach the
    // fighter.
    if (static_cast<int>(selection) >= kFirstUnsold) {
        if (CCTips* tip = CCTips::create("ComingSoon"))
            addChild(tip, kTipZ);
        return;
    }
    CharacterBase* hero = playerFighter();
    // A false from setGear() leaves the shop as it was. After a purchase the refresh also rebuilds
    // the grid, which moves the selection on to the first type still not owned.
    if (hero != nullptr && hero->setGear(selection))
        updatePlayerGear();
}

void GearLayer::onResume(engine::Object* /*sender*/)
{
    GameLayer* battle = getGameLayer();
    if (battle != nullptr)
        if (HudLayer* hud = battle->getHudLayer())
            hud->updateGears();
    // Only the shop's own scene is popped, once: a second tap before the pop takes effect pops nothing more.
    engine::Director& director = engine::Director::shared();
    engine::Scene* running = director.getRunningScene();
    if (running != nullptr && running->isAncestorOf(this) && !director.isSceneChanging())
        director.popScene();
    // Runs even when the pop above was skipped, so the flag does not depend on which tap closed
    // the shop.
    if (battle != nullptr)
        battle->setShopOpen(false);
}

void GearLayer::showDescription(GearType gear)
{
    engine::BitmapFontLabel* label = descriptionLabel.get();
    if (label == nullptr)
        return;
    const engine::StringTable table = engine::StringTable::read(CCTips::stringTableFile(engine::currentLanguage()));
    // The number is not padded here: type 3 looks up "Gear3", while its icon frame is "gear_03".
    if (const std::string* text = table.find(fmt::format("Gear{}", static_cast<int>(gear))))
        label->setString(*text);
}
