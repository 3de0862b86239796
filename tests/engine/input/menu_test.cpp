#include "InputFixture.h"

#include "input/Menu.h"

using namespace engine;
using namespace input_test;

namespace {

Node* picture(float width, float height)
{
    Node* node = create<Node>();
    node->setContentSize({width, height});
    return node;
}

// A menu in a layer of the running scene with one 40 x 20 item in the middle of the window, and a delegate at the
// game's earliest priority to catch what the menu lets through.
class MenuTest : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        layer = create<Layer>();
        normal = picture(40, 20);
        pressed = picture(40, 20);
        item = create<MenuItemSprite>(normal, pressed, [this](Object* sender) {
            record.push_back("fired");
            EXPECT_EQ(sender, item);
        });
        menu = Menu::create({item});
        layer->addChild(menu);
        scene->addChild(layer);
        below = probe("below");
        dispatcher.addTargetedDelegate(below, kGameFirstPriority, true);
    }

    static constexpr int kGameFirstPriority = -50;
    const Vec2 centre{285, 160};
    Layer* layer = nullptr;
    Node *normal = nullptr, *pressed = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    Ptr<Probe> below;
};

TEST_F(MenuTest, TapOnAnItemFiresItBeforeTheGamesDelegates)
{
    tap(1, centre + Vec2(19, 9));
    EXPECT_EQ(record, (Record{"fired"}));

    record.clear();
    tap(2, centre + Vec2(25, 0)); // beside the item: the menu leaves it
    EXPECT_EQ(record, (Record{"below began 2", "below ended 2"}));
}

TEST_F(MenuTest, PressShowsSelectedAndSlidingOffCancelsTheTap)
{
    dispatcher.touchBegan(1, centre);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    dispatcher.touchMoved(1, {10, 10});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    dispatcher.touchEnded(1, {10, 10});
    EXPECT_EQ(record, Record{});
}

// Every way in which a menu must let a touch pass: hidden itself or under a hidden parent, or switched off.
TEST_F(MenuTest, TakesNoTouchWhileItOrAParentIsHiddenOrItIsOff)
{
    struct Case
    {
        const char* what;
        std::function<void(bool)> off;
    };
    const Case cases[] = {
        {"hidden parent", [&](bool on) { layer->setVisible(!on); }},
        {"hidden scene", [&](bool on) { scene->setVisible(!on); }},
        {"hidden menu", [&](bool on) { menu->setVisible(!on); }},
        {"disabled menu", [&](bool on) { menu->setEnabled(!on); }},
        {"disabled item", [&](bool on) { item->setEnabled(!on); }},
        {"hidden item", [&](bool on) { item->setVisible(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.clear();
        c.off(true);
        tap(1, centre);
        EXPECT_EQ(record, (Record{"below began 1", "below ended 1"}));
        c.off(false);
        record.clear();
        tap(1, centre);
        EXPECT_EQ(record, (Record{"fired"}));
    }
}

// A call-back made for a member function does nothing once its target is gone.
class Target : public Node
{
public:
    void hit(Object*) { ++hits; }
    int hits = 0;
};

TEST_F(MenuTest, MenuOffTheStageTakesNothingAndAGoneTargetIsNotCalled)
{
    Ptr<Target> target = create<Target>();
    item->setCallback(menuCallback(target.get(), &Target::hit));
    tap(1, centre);
    EXPECT_EQ(target->hits, 1);
    Weak<Target> gone = target.get();
    target = nullptr;
    ReleasePool::shared().drain();
    ASSERT_FALSE(gone);
    tap(1, centre);

    record.clear();
    layer->removeFromParent();
    tap(1, centre);
    EXPECT_EQ(record, (Record{"below began 1", "below ended 1"}));
}

TEST_F(MenuTest, SwitchShowsTheStateTheProgramSets)
{
    item->selected(); // a switch shown "off" with no finger on it
    EXPECT_TRUE(pressed->isVisible());
    item->setCallback([this](Object*) {
        if (!item->isSelected())
            item->selected();
    });
    tap(1, centre);
    EXPECT_TRUE(item->isSelected()) << "the call-back's choice outlasts the lift";
}

TEST_F(MenuTest, ToggleStepsBeforeItsCallBack)
{
    auto* on = create<MenuItemSprite>(picture(30, 30), nullptr, nullptr);
    auto* off = create<MenuItemSprite>(picture(30, 30), nullptr, nullptr);
    std::size_t seen = 99;
    auto* toggle = create<MenuItemToggle>(std::vector<MenuItem*>{on, off}, [&](Object* sender) {
        seen = static_cast<MenuItemToggle*>(sender)->getSelectedIndex();
    });
    item->removeFromParent();
    menu->addChild(toggle);
    tap(1, centre);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);
    tap(1, centre);
    EXPECT_EQ(seen, 0u);
}

TEST_F(MenuTest, AlignmentCentresTheItemsWithPadding)
{
    auto* tall = create<MenuItemSprite>(picture(60, 30), nullptr, nullptr);
    menu->addChild(tall);
    menu->alignItemsVerticallyWithPadding(26);
    // 20 + 26 + 30 = 76 points from top to bottom, centred on the origin.
    EXPECT_EQ(item->getPosition(), Vec2(0, 28));
    EXPECT_EQ(tall->getPosition(), Vec2(0, -23));
    menu->alignItemsHorizontallyWithPadding(25);
    // 40 + 25 + 60 = 125 points from left to right.
    EXPECT_EQ(item->getPosition(), Vec2(-42.5f, 0));
    EXPECT_EQ(tall->getPosition(), Vec2(32.5f, 0));
}

} // namespace
