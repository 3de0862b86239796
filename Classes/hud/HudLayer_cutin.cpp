/*
 * Shows the banner of an ultimate and the opening animation of a battle. setOugis pauses the HUD's
 * children, slides five pictures in on a layer of their own and lets that layer's timer call
 * removeOugis, which takes the layer away, resumes the children and tells the battle. ougisLayer
 * links the two: while it is set, no second banner can start. Pictures that are not loaded are
 * skipped, and the timer runs all the same.
 */
#include "action/Animate.h"
#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Motion.h"
#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"
#include "scene/Animation.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace {

using engine::Vec2;

constexpr float kSlideSeconds = 0.3f;
// The eight line frames take 0.8 s, so they are still changing after the 0.3 s slide; the four
// opening frames take 0.4 s.
constexpr float kFrameSeconds = 0.1f;
constexpr int kCutLineFrames = 8;
constexpr int kOpeningFrames = 4;
// Negative, so the banner is drawn behind the HUD widgets that are added with z 0 or more.
constexpr int kCutInZ = -100;
constexpr int kOpeningZ = 5000;
constexpr float kOpeningOffsetX = 32;

// One sprite of the banner: where it slides from and to, and its anchor.
struct Slide
{
    Vec2 anchor;
    Vec2 from;
    Vec2 to;
    bool flipped;
};

// Frames of a sequence "prefix{n}" from first to last; a frame that is not loaded is left out.
std::vector<engine::SpriteFrame*> framesOf(const char* pattern, int count)
{
    std::vector<engine::SpriteFrame*> frames;
    // fmt::runtime leaves the pattern unchecked until it is used, so it must have a place for one
    // integer. "CutLine_{:02d}.png" gives CutLine_01.png first.
    for (int i = 1; i <= count; ++i)
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::shared().findSpriteFrame(fmt::format(fmt::runtime(pattern), i)))
            frames.push_back(frame);
    return frames;
}

} // namespace

void HudLayer::setOugis(const std::string& name, Group group)
{
    if (ougisLayer)
        return;
    // Has to come before the banner's layer is added: paused along with the others, that layer
    // would never reach the end of its timer.
    for (const engine::Ptr<engine::Node>& child : getChildren())
        child->pauseSchedulerAndActions();

    engine::Layer* layer = engine::create<engine::Layer>();
    ougisLayer = layer;
    GameLayer* battle = getGameLayer();
    // The player's side chooses the backdrop picture, while the group alone chooses the edge the
    // banner enters from.
    const bool ownSide = battle == nullptr || battle->getPlayerGroup() == group;
    const engine::Size win = engine::Director::shared().getWinSize();
    const float W = win.width;
    const float H = win.height;

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    const std::array<std::string, 5> pictures{ownSide ? "CutBg.png" : "CutBg2.png", "CutLine_01.png", "CutLineUP.png",
                                              fmt::format("{}_ulti", name), "CutLineDown.png"};
    engine::SpriteFrame* backdropFrame = cache.findSpriteFrame(pictures[0]);
    // Used only by the right-hand layout, to line bottom-anchored pictures up with the centred
    // backdrop. With H = 320 and h = 100, CutLineDown rests at 160 − 50 = 110 and the portrait at
    // 120.
    const float h = backdropFrame != nullptr ? backdropFrame->getOriginalSize().height : 0;
    const float midY = std::floor(H / 2);

    // The rows match the pictures array index by index, and that order is also the drawing order:
    // the portrait covers the lines, and CutLineDown covers the portrait.
    std::array<Slide, 5> slides{};
    if (group == Group::Edrevan)
        slides = {Slide{{0, 0}, {-48, 0}, {0, 0}, false}, Slide{{0, 0}, {-48, 0}, {0, 0}, false},
                  Slide{{0, 0}, {-48, 2}, {-1, 1}, false}, Slide{{0, 0}, {-200, 10}, {0, 10}, false},
                  Slide{{0, 0}, {-48, 0}, {0, 0}, false}};
    else
        slides = {Slide{{1, 0.5f}, {std::floor(W + 48), midY}, {std::floor(W), midY}, true},
                  Slide{{1, 0.5f}, {W + 48, H / 2}, {W, H / 2}, true},
                  Slide{{1, 0.5f}, {W + 48, H / 2 + 2}, {W + 1, H / 2 + 1}, true},
                  Slide{{1, 0}, {W + 200, H / 2 + 10 - h / 2}, {W, H / 2 + 10 - h / 2}, false},
                  Slide{{1, 0}, {W + 48, H / 2 - h / 2}, {W, H / 2 - h / 2}, true}};

    for (std::size_t i = 0; i < slides.size(); ++i) {
        // A picture that is not loaded is left out of the banner.
        engine::SpriteFrame* frame = cache.findSpriteFrame(pictures[i]);
        if (frame == nullptr)
            continue;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(slides[i].anchor);
        sprite->setPosition(slides[i].from);
        sprite->setFlipX(slides[i].flipped);
        layer->addChild(sprite);
        sprite->runAction(engine::create<engine::MoveTo>(kSlideSeconds, slides[i].to));
        // Index 1 is CutLine_01.png, the one picture that also plays a frame sequence while it
        // moves.
        if (i == 1) {
            const std::vector<engine::SpriteFrame*> lines = framesOf("CutLine_{:02d}.png", kCutLineFrames);
            if (!lines.empty())
                sprite->runAction(engine::Animate::create(engine::create<engine::Animation>(lines, kFrameSeconds)));
        }
    }
    layer->setPosition(0, 0);
    addChild(layer, kCutInZ);
    // The timer holds the HUD weakly, so it neither keeps it alive nor calls into one that is
    // gone.
    engine::Weak<HudLayer> self = this;
    layer->runAction(engine::Sequence::create(
        {engine::create<engine::DelayTime>(kCutInSeconds), engine::create<engine::CallbackAction>([self] {
             if (HudLayer* hud = self.get())
                 hud->removeOugis();
         })}));
}

// The layer goes first, so the loop resumes only the remaining children, and ougisLayer is already
// null when the battle is told, so a new banner could start from there.
void HudLayer::removeOugis()
{
    if (engine::Layer* layer = ougisLayer.get())
        layer->removeFromParent();
    ougisLayer = nullptr;
    for (const engine::Ptr<engine::Node>& child : getChildren())
        child->resumeSchedulerAndActions();
    if (GameLayer* battle = getGameLayer())
        battle->removeOugis();
}

void HudLayer::playGameOpeningAnimation()
{
    const std::vector<engine::SpriteFrame*> frames = framesOf("gameStart_00{}.png", kOpeningFrames);
    engine::SpriteFrame* first = engine::SpriteFrameCache::shared().findSpriteFrame("gameStart_001.png");
    // Without its first picture the opening is skipped and openingSprite stays as it was.
    if (first == nullptr)
        return;
    engine::Sprite* banner = engine::Sprite::createWithSpriteFrame(first);
    const engine::Size win = engine::Director::shared().getWinSize();
    banner->setPosition(win.width / 2 + kOpeningOffsetX, win.height / 2);
    addChild(banner, kOpeningZ);
    if (!frames.empty())
        banner->runAction(engine::Animate::create(engine::create<engine::Animation>(frames, kFrameSeconds)));
    openingSprite = banner;
}
