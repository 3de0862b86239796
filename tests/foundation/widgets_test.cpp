#include "foundation/CCScrewItem.h"
#include "foundation/CCScrewLayer.h"
#include "foundation/CCStrokeLabel.h"
#include "foundation/CCTips.h"

#include "core/FileUtils.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "text/SystemFontLabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A running scene to put widgets on, the test assets as the asset root, and English unless a test says otherwise.
class Widgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("LC_ALL", "en_GB.UTF-8", 1);
        engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/foundation/assets");
        scene_ = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene_);
        step();
    }
    void TearDown() override
    {
        engine::TouchDispatcher::shared().reset();
        engine::Director::shared().reset();
        engine::FileUtils::shared().setAssetRoot("");
        ::unsetenv("LC_ALL");
    }
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }
    static const engine::SystemFontLabel* labelOf(const CCTips* tips)
    {
        return tips->getChildrenCount() == 1
                   ? dynamic_cast<const engine::SystemFontLabel*>(tips->getChildren().front().get())
                   : nullptr;
    }

    engine::Scene* scene_ = nullptr;
};

constexpr int kFramesPerSecond = 60;

// The two toasts: where they stand, where they end up, how long they last and how they look.
TEST_F(Widgets, ToastsRiseOrSinkWaitAndGo)
{
    const struct
    {
        CCTips* (*make)(const std::string&);
        float startY, endY;
        int lifeFrames;
        float fontSize;
        engine::Color3B color;
    } kinds[] = {
        {CCTips::create, 50, 62, 132, 12, {255, 255, 255}},
        {CCTips::createeeeeee, 10, -12, 252, 13, {220, 240, 180}},
    };
    for (const auto& kind : kinds) {
        CCTips* first = kind.make("ComingSoon");
        CCTips* second = kind.make("ComingSoon");
        ASSERT_TRUE(first && second);
        scene_->addChild(first, 5000);
        scene_->addChild(second, 5000);
        EXPECT_EQ(first->getPosition(), engine::Vec2(285, kind.startY));
        const engine::SystemFontLabel* label = labelOf(first);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Coming soon!");
        EXPECT_EQ(label->getFontSize(), kind.fontSize);
        EXPECT_EQ(label->getColor(), kind.color);

        step(kFramesPerSecond / 5 + 1);
        EXPECT_NEAR(first->getPositionY(), kind.endY, 1e-3f);
        EXPECT_EQ(second->getPosition(), first->getPosition()) << "two toasts stand on top of each other";
        EXPECT_EQ(first->getOpacity(), 0);
        EXPECT_EQ(label->getOpacity(), 255) << "the text does not fade with its node";

        step(kind.lifeFrames - kFramesPerSecond / 5 - 3);
        EXPECT_EQ(scene_->getChildrenCount(), 2u) << "gone too early";
        step(3);
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
    }
}

TEST_F(Widgets, ToastTextFollowsTheDeviceLanguage)
{
    EXPECT_EQ(CCTips::stringTableFile(engine::LanguageType::Indonesian), "Config/strings-in.xml");
    EXPECT_EQ(CCTips::stringTableFile(engine::LanguageType::Chinese), "Config/strings-en.xml");
    ::setenv("LC_ALL", "id_ID.UTF-8", 1);
    EXPECT_EQ(labelOf(CCTips::create("ComingSoon"))->getString(), "Segera hadir!");
    // A key the table lacks, or a table that is missing, shows an empty toast that still goes away.
    EXPECT_EQ(labelOf(CCTips::create("LoginFailed"))->getString(), "");
    engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/foundation/none");
    CCTips* empty = CCTips::createeeeeee("ComingSoon");
    EXPECT_EQ(labelOf(empty)->getString(), "");
    scene_->addChild(empty);
    step(260);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

// Drags and releases, in window points; the layer starts at the position given.
TEST_F(Widgets, ScrewLayerDragsAndSettles)
{
    CCScrewLayer* layer = CCScrewLayer::create(5, 100, -50);
    scene_->addChild(layer);
    auto& touches = engine::TouchDispatcher::shared();

    const struct
    {
        float startY;
        float moves[3];
        float dragged, settled;
    } cases[] = {
        {0, {200, 200, 620}, 420, 500},   // the first move only marks the finger; past the last row snaps to the top
        {0, {200, 200, 580}, 380, 380},   // within the rows it stays
        {0, {200, 200, 120}, -80, -50},   // below the bottom it comes back up
        {500, {100, 100, 300}, 500, 500}, // at the top, dragging up does nothing
        {500, {300, 300, 100}, 300, 300}, // dragging down always works
        {0, {0, 50, 150}, 100, 100},      // a move at y 0 marks nothing, so the next one only marks
        {450, {100, 100, 400}, 750, 500}, // one move may carry it past the top
    };
    for (const auto& c : cases) {
        layer->setPositionY(c.startY);
        touches.touchBegan(1, {10, 10});
        for (float y : c.moves)
            touches.touchMoved(1, {10, y});
        EXPECT_EQ(layer->getPositionY(), c.dragged) << "from " << c.startY;
        touches.touchEnded(1, {10, c.moves[2]});
        EXPECT_EQ(layer->getPositionY(), c.settled) << "from " << c.startY;
    }
}

TEST_F(Widgets, ScrewItemClaimsItsOwnBoxAndShowsItsLink)
{
    CCScrewItem* item = engine::create<CCScrewItem>();
    item->setContentSize({40, 20});
    item->setAnchorPoint({0, 0});
    item->setPosition(100, 100);
    engine::Node* link = engine::create<engine::Node>();
    link->setVisible(false);
    item->setLinkedNode(link);
    scene_->addChild(item);
    scene_->addChild(link);
    EXPECT_EQ(item->getRect2(), engine::Rect(0, 0, 40, 20));

    auto& touches = engine::TouchDispatcher::shared();
    touches.touchBegan(1, {150, 110}); // outside
    touches.touchEnded(1, {150, 110});
    EXPECT_FALSE(link->isVisible());
    touches.touchBegan(2, {120, 110});
    touches.touchEnded(2, {120, 110});
    EXPECT_TRUE(link->isVisible());

    link->removeFromParent();
    step();
    touches.touchBegan(3, {120, 110});
    touches.touchEnded(3, {120, 110}); // the link is gone: nothing to show, nothing to crash
    EXPECT_EQ(item->getLinkedNode(), nullptr);
}

TEST_F(Widgets, StrokeLabelMakesItsTextureAroundTheLabel)
{
    engine::SystemFontLabel* label = engine::SystemFontLabel::create("Tazmel", "Sans", 12);
    ASSERT_NE(label, nullptr);
    label->setContentSize({100, 20});
    label->setColor({10, 20, 30});
    const engine::BlendFunc blend = label->getBlendFunc();
    CCStrokeLabel* outlined = CCStrokeLabel::create(label, {0, 0, 0}, {250, 240, 230}, 2);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->getContentSize(), engine::Size(104, 24));
    ASSERT_NE(outlined->getOutlineSprite(), nullptr);
    EXPECT_TRUE(outlined->getOutlineSprite()->isFlipY());
    EXPECT_EQ(outlined->getChildrenCount(), 1u);
    EXPECT_EQ(label->getParent(), nullptr) << "the source label is only drawn";
    EXPECT_EQ(label->getColor(), engine::Color3B(250, 240, 230));
    EXPECT_EQ(label->getBlendFunc(), blend);

    // A new size takes effect at the next `init`, whose outline replaces the old one.
    outlined->setStrokeSize(3);
    EXPECT_EQ(outlined->getContentSize(), engine::Size(104, 24));
    EXPECT_TRUE(outlined->init());
    EXPECT_EQ(outlined->getContentSize(), engine::Size(106, 26));
    EXPECT_EQ(outlined->getChildrenCount(), 1u);
}

} // namespace
