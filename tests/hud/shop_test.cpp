#include "HudStage.h"

#include "hud/GearButton.h"
#include "hud/GearLayer.h"
#include "hud/ScrewLayer.h"
#include "input/Menu.h"

namespace hud_test {
namespace {

// The shop opened from the HUD's avatar by touch, over the running battle.
class ShopTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        ASSERT_NE(buildBattle(), nullptr);
    }

    GearLayer* openShop()
    {
        tapOn(hud->gearButton.get());
        step(2);
        engine::Scene* running = engine::Director::shared().getRunningScene();
        if (running == nullptr)
            return nullptr;
        for (const engine::Ptr<engine::Node>& child : running->getChildren())
            if (auto* shop = dynamic_cast<GearLayer*>(child.get()))
                return shop;
        return nullptr;
    }

    // The shop's menus in the order built: the buy button, then the close button.
    static engine::Node* menuItem(GearLayer* shop, std::size_t which)
    {
        std::vector<engine::Menu*> menus;
        for (const engine::Ptr<engine::Node>& child : shop->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
                menus.push_back(menu);
        return menus.at(which)->getChildren().front().get();
    }
    static void tapBuy(GearLayer* shop) { tapOn(menuItem(shop, 0)); }
    static void tapClose(GearLayer* shop) { tapOn(menuItem(shop, 1)); }

    static GearButton* item(GearLayer* shop, int type)
    {
        return shop->list->getGearBtnArray().at(static_cast<std::size_t>(type)).get();
    }
};

TEST_F(ShopTest, OpensFromTheAvatarWithTheFirstFreeTypeSelected)
{
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(battle->isShopOpen());
    EXPECT_EQ(shop->getSelection(), GearType(0));
    EXPECT_EQ(shop->descriptionLabel->getString(), "First gear");
    EXPECT_FALSE(shop->ownedRow);
    ASSERT_EQ(shop->list->getGearBtnArray().size(), 12u);
    EXPECT_FALSE(item(shop, 0)->ownedMark);
    // The buy button sits by the coins at the bottom, not half a window up.
    const engine::Node* buyMenu = menuItem(shop, 0)->getParent();
    EXPECT_FLOAT_EQ(buyMenu->getPositionX(), shop->panel->getPositionX() + 78);
    EXPECT_FLOAT_EQ(buyMenu->getPositionY(), 65);
}

// A gear slot asks for the shop and starts no cool-down; a locked one does nothing.
// The description is scaled down to a quarter, so its line width is what the player sees: 76 points, whole words
// to a line across the text card, not a column a few letters wide.
TEST_F(ShopTest, DescriptionWrapsAtSeventySixPointsAsShown)
{
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    engine::BitmapFontLabel* text = shop->descriptionLabel.get();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->hasFont());
    // The test font has the letters A and B: a text of many short words.
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "AB ";
    text->setString(words);
    EXPECT_NEAR(text->layout().size.width * text->getScale(), 76, 0.5);
    float widest = 0;
    for (const engine::PlacedGlyph& glyph : text->layout().glyphs)
        widest = std::max(widest, (glyph.quad.origin.x + glyph.quad.size.width) * text->getScale());
    EXPECT_GT(widest, 50);
    EXPECT_LE(widest, 78);
}

TEST_F(ShopTest, GearSlotOpensTheShopUnlessLocked)
{
    ActionButton* slot = hud->gear2Button.get();
    slot->setLock();
    tapOn(slot);
    step(2);
    EXPECT_FALSE(battle->isShopOpen());
    slot->unLock();
    tapOn(slot);
    step(2);
    EXPECT_TRUE(battle->isShopOpen());
    EXPECT_TRUE(slot->isFree());
}

TEST_F(ShopTest, AvatarDoesNotOpenTheShopUnderTheInputLock)
{
    hud->isInputLocked = true;
    EXPECT_EQ(openShop(), nullptr);
    EXPECT_FALSE(battle->isShopOpen());
}

TEST_F(ShopTest, OwnedTypesAreMarkedAndIgnoreTouches)
{
    player()->setGearArray({GearType(0), GearType(1), GearType(2)});
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getSelection(), GearType(3));
    ASSERT_TRUE(shop->ownedRow);
    EXPECT_EQ(shop->ownedRow->getChildrenCount(), 3u);
    for (int type : {0, 1, 2})
        EXPECT_TRUE(item(shop, type)->ownedMark) << type;
    EXPECT_FALSE(item(shop, 1)->onTouchBegan(engine::create<engine::Touch>(1, centreOf(item(shop, 1)))));
}

// Touching an item selects it on the lift even when the finger has moved off; the list does not move.
TEST_F(ShopTest, ItemSelectsOnTheLiftAndTheListStays)
{
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const float listY = shop->list->getPositionY();
    GearButton* fourth = item(shop, 4);
    const engine::Vec2 at = centreOf(fourth);
    engine::TouchDispatcher::shared().touchBegan(3, at);
    engine::TouchDispatcher::shared().touchMoved(3, at + engine::Vec2{0, 30});
    engine::TouchDispatcher::shared().touchMoved(3, at + engine::Vec2{0, 60});
    engine::TouchDispatcher::shared().touchEnded(3, at + engine::Vec2{0, 60});
    EXPECT_EQ(shop->getSelection(), GearType(4));
    EXPECT_EQ(shop->descriptionLabel->getString(), "Fifth gear");
    EXPECT_FLOAT_EQ(shop->list->getPositionY(), listY);
}

TEST_F(ShopTest, DragMovesTheListAndSettlesIntoItsLimits)
{
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ScrewLayer* list = shop->list.get();
    EXPECT_FLOAT_EQ(list->bar->getPositionY(), 126);
    // Between the items of the first row and the edge of the window: the list itself takes it.
    engine::TouchDispatcher::shared().touchBegan(4, {2, 2});
    engine::TouchDispatcher::shared().touchMoved(4, {2, 2});
    engine::TouchDispatcher::shared().touchMoved(4, {2, 102});
    EXPECT_FLOAT_EQ(list->getPositionY(), 176);
    EXPECT_FLOAT_EQ(list->bar->getPositionY(), 122);
    engine::TouchDispatcher::shared().touchMoved(4, {2, 202});
    EXPECT_FLOAT_EQ(list->getPositionY(), 276);
    // Past 222 only downward moves apply.
    engine::TouchDispatcher::shared().touchMoved(4, {2, 252});
    EXPECT_FLOAT_EQ(list->getPositionY(), 276);
    engine::TouchDispatcher::shared().touchEnded(4, {2, 252});
    EXPECT_FLOAT_EQ(list->getPositionY(), 195);
    EXPECT_FLOAT_EQ(list->bar->getPositionY(), 90);

    engine::TouchDispatcher::shared().touchBegan(5, {2, 252});
    engine::TouchDispatcher::shared().touchMoved(5, {2, 252});
    engine::TouchDispatcher::shared().touchMoved(5, {2, 2});
    engine::TouchDispatcher::shared().touchEnded(5, {2, 2});
    EXPECT_FLOAT_EQ(list->getPositionY(), 76);
}

TEST_F(ShopTest, BuyingChargesOnceAndMovesTheSelection)
{
    player()->setCoin(3000);
    hud->coinLabel->setString("3000");
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapOn(item(shop, 4));
    tapBuy(shop);
    EXPECT_EQ(player()->getCoin(), 2000u);
    EXPECT_EQ(shop->coinLabel->getString(), "2000");
    EXPECT_EQ(hud->coinLabel->getString(), "2000");
    ASSERT_TRUE(shop->ownedRow);
    ASSERT_EQ(shop->ownedRow->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(shop->ownedRow->getChildren()[0]->getPositionX(), 13);
    EXPECT_EQ(shop->getSelection(), GearType(0));
    EXPECT_TRUE(item(shop, 4)->ownedMark);

    // Types not for sale show a tip and take nothing.
    shop->setSelection(GearType(10));
    tapBuy(shop);
    EXPECT_EQ(player()->getCoin(), 2000u);
}

TEST_F(ShopTest, CloseRefreshesTheHudAndPopsOnce)
{
    player()->setCoin(3000);
    hud->coinLabel->setString("3000");
    GearLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapOn(item(shop, 3));
    tapBuy(shop);
    engine::Scene* shopScene = engine::Director::shared().getRunningScene();
    const std::size_t scenes = engine::Director::shared().getSceneCount();
    // Two fingers on the close button before the pop takes effect: one pop.
    engine::TouchDispatcher::shared().touchBegan(1, centreOf(menuItem(shop, 1)));
    engine::TouchDispatcher::shared().touchEnded(1, centreOf(menuItem(shop, 1)));
    shop->onResume(nullptr);
    step(2);
    EXPECT_EQ(engine::Director::shared().getSceneCount(), scenes - 1);
    EXPECT_NE(engine::Director::shared().getRunningScene(), shopScene);
    EXPECT_FALSE(battle->isShopOpen());
    EXPECT_EQ(hud->gear1Button->getGearType(), GearType(3));
    EXPECT_TRUE(hud->getItem4Button()->Node::isVisible());
}

// The shop may outlive the battle layer: its destructor then has no flag to clear.
TEST_F(ShopTest, OutlivesTheBattle)
{
    engine::Ptr<GearLayer> shop = GearLayer::create(nullptr);
    ASSERT_TRUE(shop);
    engine::Director::shared().reset();
    step(1);
    EXPECT_EQ(getGameLayer(), nullptr);
    shop = nullptr;
}

} // namespace
} // namespace hud_test
