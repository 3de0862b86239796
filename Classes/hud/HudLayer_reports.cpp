/*
 * Shows kill reports one at a time, with a banner and a voice for streaks. setReport shows a
 * report at once when reportQueue is empty and otherwise only queues it; each report's own action
 * ends by calling setReportCache, which shows the next one. Shown entries stay in the queue until
 * none is waiting, because setReportCache counts them to find a killer's streak. createSPCReport
 * then picks the banner, and stopSPCReport and clearSPCReport end it.
 */
#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "core/UserDefaults.h"
#include "foundation/CCShake.h"
#include "hud/HudLayer.h"
#include "hud/HudTables.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace {

using engine::Vec2;

// The first matching row gives the banner of a streak.
constexpr std::array kStreakBanners{
    StreakBannerRow{1, 1, 0, 9, "DoubleKill_rpf.png", "Audio/Menu/kill2_1.ogg"},
    StreakBannerRow{1, 1, 10, 19, "KillingSpree_rpf.png", "Audio/Menu/kill2_2.ogg"},
    StreakBannerRow{1, 1, 20, 29, "Unstoppable_rpf.png", "Audio/Menu/kill2_3.ogg"},
    StreakBannerRow{1, 1, 30, kNoMostKills, "Godlike_rpf.png", "Audio/Menu/kill2_4.ogg"},
    StreakBannerRow{2, 2, 0, 9, "TripeKill_rpf.png", "Audio/Menu/kill3_1.ogg"},
    StreakBannerRow{2, 2, 10, 19, "Domination_rpf.png", "Audio/Menu/kill3_2.ogg"},
    StreakBannerRow{2, 2, 20, 29, "Rampage_rpf.png", "Audio/Menu/kill3_3.ogg"},
    StreakBannerRow{2, 2, 30, kNoMostKills, "Holyshit_rpf.png", "Audio/Menu/kill3_4.ogg"},
    StreakBannerRow{3, 3, 0, kNoMostKills, "Holyshit_rpf.png", "Audio/Menu/kill3_4.ogg"},
    StreakBannerRow{4, kNoMostEarlier, 0, kNoMostKills, "MonsterKill_rpf.png", "Audio/Menu/kill4.ogg"},
};

constexpr float kReportDrop = 80;
constexpr int kReportZ = 500;
constexpr float kPulseSeconds = 0.2f;
// Scaling by 1.0 changes nothing, so a report shown at once has no visible pulse, while one from
// the queue grows by a tenth and shrinks back.
constexpr float kFirstPulse = 1.0f;
constexpr float kNextPulse = 1.1f;
// Together with the pulse and its reverse a report stays for 0.2 + 0.2 + 2.0 = 2.4 s.
constexpr float kReportHold = 2.0f;
constexpr float kPortraitX = 50;
constexpr float kVerbGap = 12;
constexpr float kVictimGap = 14;
constexpr float kRayGap = 17;
constexpr float kBannerRight = 25;
constexpr float kBannerDrop = 125;
constexpr float kBannerSeconds = 0.8f;
constexpr float kBannerRise = 10;
// After the 0.8 s entrance this also makes 2.4 s, as long as the report above it.
constexpr float kBannerHold = 1.6f;
constexpr float kBigBannerScale = 2;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 4;

engine::Size winSize() { return engine::Director::shared().getWinSize(); }
// Worked out from the window size at each call. In a window of 480 by 320 it is (265, 195), 45
// points below the report's line.
Vec2 bannerPlace() { return {winSize().width / 2 + kBannerRight, winSize().height - kBannerDrop}; }

// A part of a report: a sprite of the frame at the left-centre anchor, or null when the frame is not loaded.
engine::Sprite* reportPart(engine::Sprite* root, const std::string& frame, float x)
{
    engine::SpriteFrame* found = engine::SpriteFrameCache::shared().findSpriteFrame(frame);
    if (found == nullptr)
        return nullptr;
    engine::Sprite* part = engine::Sprite::createWithSpriteFrame(found);
    part->setAnchorPoint({0, 0.5f});
    part->setPosition(x, 0);
    root->addChild(part);
    return part;
}

// A part that was not created counts as 0 wide.
float widthOf(const engine::Node* node) { return node != nullptr ? node->getContentSize().width : 0; }

} // namespace

void HudLayer::setReport(const std::string& killer, const std::string& victim, unsigned killCount)
{
    // Read before the entry is added, since it decides both whether to show the report now and how
    // the entry is marked.
    const bool wasEmpty = reportQueue.empty();
    if (wasEmpty) {
        float width = 0;
        engine::Sprite* report = createReport(killer, victim, width);
        report->setPosition(winSize().width / 2 - width / 2, winSize().height - kReportDrop);
        addChild(report, kReportZ);
        auto* pulse = engine::create<engine::ScaleBy>(kPulseSeconds, kFirstPulse);
        engine::Weak<HudLayer> self = this;
        report->runAction(
            engine::Sequence::create({pulse, pulse->reverse(), engine::create<engine::DelayTime>(kReportHold),
                                      engine::create<engine::CallbackAction>([self] {
                                          if (HudLayer* hud = self.get())
                                              hud->setReportCache();
                                      })}));
        reportSprite = report;
    }
    ReportData entry;
    entry.killer = killer;
    entry.victim = victim;
    entry.killCount = killCount;
    // An entry shown at once is marked so, which keeps setReportCache from showing it again but
    // lets it count towards a streak.
    entry.shown = wasEmpty;
    reportQueue.push_back(std::move(entry));
}

// Returns an empty root sprite with the parts as children, not yet placed or added; the caller
// uses the width to centre it. With portraits 40 wide and a verb 60 wide, the verb starts at 50 +
// 40 + 12 = 102, the victim at 102 + 60 + 14 = 176, and the width is 120 + 60 + 40 = 220.
engine::Sprite* HudLayer::createReport(const std::string& killer, const std::string& victim, float& width)
{
    engine::Sprite* root = engine::create<engine::Sprite>();
    const bool tower = victim == kTowerVictim;
    // A portrait or verb that is not loaded is left out; the parts after it keep their places.
    engine::Sprite* portrait = reportPart(root, fmt::format("{}_select.png", killer), kPortraitX);
    const float verbX = kPortraitX + widthOf(portrait) + kVerbGap;
    engine::Sprite* verb = reportPart(root, tower ? "destroy.png" : "slain.png", verbX);
    engine::Sprite* prey = reportPart(root, fmt::format("{}_select.png", victim), verbX + widthOf(verb) + kVictimGap);
    // Added after the victim's portrait, so the ray is drawn over it, 3 points further right.
    reportPart(root, "ray.png", verbX + widthOf(verb) + kRayGap);
    width = 3 * widthOf(portrait) + widthOf(verb) + widthOf(prey);
    return root;
}

// Takes the finished report away and shows the oldest waiting one. If a killer's three victims are
// reported in quick succession, the first report gets no banner, the second finds one earlier kill
// and the third finds two.
void HudLayer::setReportCache()
{
    if (engine::Sprite* old = reportSprite.get())
        old->removeFromParent();
    reportSprite = nullptr;
    auto next = std::find_if(reportQueue.begin(), reportQueue.end(), [](const ReportData& r) { return !r.shown; });
    if (next == reportQueue.end()) {
        // Emptying the queue ends every streak and lets the next setReport show its report at
        // once.
        reportQueue.clear();
        return;
    }
    float width = 0;
    engine::Sprite* report = createReport(next->killer, next->victim, width);
    report->setPosition(winSize().width / 2 - width / 2, winSize().height - kReportDrop);
    addChild(report, kReportZ);
    auto* pulse = engine::create<engine::ScaleBy>(kPulseSeconds, kNextPulse);
    engine::Weak<HudLayer> self = this;
    report->runAction(engine::Sequence::create({pulse, pulse->reverse(), engine::create<engine::DelayTime>(kReportHold),
                                                engine::create<engine::CallbackAction>([self] {
                                                    if (HudLayer* hud = self.get())
                                                        hud->setReportCache();
                                                })}));
    reportSprite = report;

    // A destroyed tower gets no banner, and the count below leaves towers out as well.
    if (next->victim != kTowerVictim) {
        const std::string& killer = next->killer;
        const auto earlier =
            static_cast<int>(std::count_if(reportQueue.begin(), reportQueue.end(), [&](const ReportData& r) {
                // The entry being shown is not counted, because its shown flag is set only at the
                // end of this method.
                return r.shown && r.killer == killer && r.victim != kTowerVictim;
            }));
        if (earlier >= 1) {
            // Has to come before createSPCReport, which overwrites spcReportSprite: the old banner
            // would otherwise stay on screen with nothing left to remove it.
            clearSPCReport();
            engine::Sprite* banner = createSPCReport(next->killCount, earlier);
            banner->setPosition(bannerPlace());
            addChild(banner, kReportZ);
            // One earlier kill gives a banner that fades in while rising 10 points; from two on it
            // starts at double size, shrinks to normal and shakes.
            if (earlier == 1) {
                banner->runAction(engine::Sequence::create(
                    {engine::Spawn::create({engine::create<engine::FadeIn>(kBannerSeconds),
                                            engine::create<engine::MoveBy>(kBannerSeconds, Vec2{0, kBannerRise})}),
                     engine::create<engine::DelayTime>(kBannerHold), engine::create<engine::CallbackAction>([self] {
                         if (HudLayer* hud = self.get())
                             hud->clearSPCReport();
                     })}));
            } else {
                banner->setScale(kBigBannerScale);
                banner->runAction(engine::Sequence::create({engine::create<engine::ScaleTo>(kBannerSeconds, 1.0f),
                                                            engine::create<engine::CallbackAction>([self] {
                                                                if (HudLayer* hud = self.get())
                                                                    hud->stopSPCReport();
                                                            })}));
                // The shake never ends by itself; stopSPCReport stops it when the shrinking is
                // done.
                banner->runAction(
                    engine::create<engine::RepeatForever>(CCShake::create(kShakeSeconds, kShakeStrength)));
                // Puts the banner back on its place at intervals while it shakes.
                schedule(&HudLayer::updateSPCReprot, kBannerRecentre);
            }
        }
    }
    next->shown = true;
}

// The result is not null: when no row or picture fits, it is an empty sprite, so the caller can
// place it and run actions without a test. Two earlier kills with a count of 15 match the row {2,
// 2, 10, 19}, which gives Domination_rpf.png.
engine::Sprite* HudLayer::createSPCReport(unsigned killCount, int earlier)
{
    const auto row = std::find_if(kStreakBanners.begin(), kStreakBanners.end(), [&](const StreakBannerRow& r) {
        return earlier >= r.minEarlier && earlier <= r.maxEarlier && killCount >= r.minKills && killCount <= r.maxKills;
    });
    engine::Sprite* banner = nullptr;
    if (row != kStreakBanners.end()) {
        // A banner picture that is not loaded gives an empty sprite: the voice still plays.
        engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findSpriteFrame(row->picture);
        banner = frame != nullptr ? engine::Sprite::createWithSpriteFrame(frame) : engine::create<engine::Sprite>();
        if (engine::UserDefaults::shared().getBoolForKey("isVoice"))
            engine::AudioEngine::shared().playEffect(row->voice);
    } else
        banner = engine::create<engine::Sprite>();
    spcReportSprite = banner;
    return banner;
}

void HudLayer::stopSPCReport()
{
    engine::Sprite* banner = spcReportSprite.get();
    if (banner == nullptr)
        return;
    // Must come before the new sequence is started, because it stops everything that runs on the
    // banner, the endless shake included.
    banner->stopAllActions();
    unschedule(&HudLayer::updateSPCReprot);
    // The shake can leave the banner off its place, so position and scale are set afresh for the
    // hold.
    banner->setPosition(bannerPlace());
    banner->setScale(1);
    engine::Weak<HudLayer> self = this;
    banner->runAction(engine::Sequence::create(
        {engine::create<engine::DelayTime>(kBannerHold), engine::create<engine::CallbackAction>([self] {
             if (HudLayer* hud = self.get())
                 hud->clearSPCReport();
         })}));
}

void HudLayer::updateSPCReprot(float /*dt*/)
{
    if (engine::Sprite* banner = spcReportSprite.get())
        banner->setPosition(bannerPlace());
}

// Can be called with no banner showing; setReportCache relies on this before each new one.
void HudLayer::clearSPCReport()
{
    if (engine::Sprite* banner = spcReportSprite.get()) {
        banner->stopAllActions();
        banner->removeFromParent();
    }
    spcReportSprite = nullptr;
}
