#include "HudStage.h"

namespace hud_test {
namespace {

class ReportTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        ASSERT_NE(buildBattle(), nullptr);
    }

    // The banner picture on screen: the frame name its sprite shows, or empty.
    std::string banner() const
    {
        engine::Sprite* sprite = hud->spcReportSprite.get();
        if (sprite == nullptr || sprite->getSpriteFrame() == nullptr)
            return {};
        for (const char* name : {"DoubleKill_rpf.png", "KillingSpree_rpf.png", "TripeKill_rpf.png",
                                 "Domination_rpf.png", "Rampage_rpf.png", "Holyshit_rpf.png", "MonsterKill_rpf.png"})
            if (engine::SpriteFrameCache::shared().findSpriteFrame(name) == sprite->getSpriteFrame())
                return name;
        return "?";
    }
};

TEST_F(ReportTest, OneKillShowsAtOnceAndEndsTheBurst)
{
    hud->setReport("Dummy", "Dummy", 1);
    ASSERT_TRUE(hud->reportSprite);
    EXPECT_EQ(hud->reportQueue.size(), 1u);
    play(2.5);
    EXPECT_FALSE(hud->reportSprite);
    EXPECT_TRUE(hud->reportQueue.empty());
    EXPECT_EQ(banner(), "");
}

// A streak within one burst: the banners by the earlier kills of the same killer, towers not counted.
TEST_F(ReportTest, StreakBannersCountTheKillersEarlierKills)
{
    hud->setReport("A", "B", 1);
    hud->setReport("A", "C", 2);
    hud->setReport("A", kTowerVictim, 2);
    hud->setReport("Z", "C", 1);
    hud->setReport("A", "D", 12);
    hud->setReport("A", "E", 25);
    hud->setReport("A", "F", 26);
    hud->setReport("A", "G", 27);
    // Each 2.4 s the next report shows, with the banner it brings; the tower and the other killer bring none.
    const std::vector<std::string> expected{
        "DoubleKill_rpf.png", "", "", "Domination_rpf.png", "Holyshit_rpf.png", "MonsterKill_rpf.png",
        "MonsterKill_rpf.png"};
    play(0.05);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        play(2.4);
        EXPECT_EQ(banner(), expected[i]) << i;
    }
    play(5);
    EXPECT_TRUE(hud->reportQueue.empty());
    EXPECT_FALSE(hud->spcReportSprite);
    EXPECT_FALSE(hud->reportSprite);
}

TEST_F(ReportTest, MissingPortraitsAreLeftOut)
{
    float width = -1;
    engine::Sprite* report = hud->createReport("Nobody", kTowerVictim, width);
    // The verb, the tower's portrait and the ray; the killer's missing portrait is not there.
    EXPECT_EQ(report->getChildrenCount(), 3u);
    const float verb = engine::SpriteFrameCache::shared().findSpriteFrame("destroy.png")->getOriginalSize().width;
    EXPECT_FLOAT_EQ(width, 2 * verb);
}

TEST_F(ReportTest, CutInSlidesFromTheUsersSide)
{
    hud->setOugis(kFighter, Group::Dunvorth);
    ASSERT_TRUE(hud->ougisLayer);
    play(0.5);
    const engine::Size win = engine::Director::shared().getWinSize();
    // backdrop, line, up, art, down
    const auto& parts = hud->ougisLayer->getChildren();
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_FLOAT_EQ(parts[3]->getPositionX(), win.width);
    const float h = parts[0]->getContentSize().height;
    EXPECT_FLOAT_EQ(parts[3]->getPositionY(), win.height / 2 + 10 - h / 2);
    EXPECT_TRUE(static_cast<engine::Sprite*>(parts[0].get())->isFlipX());
    EXPECT_FALSE(static_cast<engine::Sprite*>(parts[3].get())->isFlipX());
    // A second request while one shows is ignored.
    engine::Layer* first = hud->ougisLayer.get();
    hud->setOugis(kFighter, Group::Edrevan);
    EXPECT_EQ(hud->ougisLayer.get(), first);
    play(0.6);
    EXPECT_FALSE(hud->ougisLayer);
}

TEST_F(ReportTest, OpeningBannerKeepsItsLastFrame)
{
    hud->playGameOpeningAnimation();
    ASSERT_TRUE(hud->openingSprite);
    play(0.35);
    EXPECT_EQ(hud->openingSprite->getSpriteFrame(),
              engine::SpriteFrameCache::shared().findSpriteFrame("gameStart_004.png"));
}

} // namespace
} // namespace hud_test
