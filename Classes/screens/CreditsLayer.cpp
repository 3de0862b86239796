/*
 * Builds the credits page once in init, layer by layer, and leaves the clouds moving by repeating
 * actions that need no update code. The back key is switched on only when the entering transition
 * has finished, and the first press switches it off again before control passes to the script.
 */
#include "screens/CreditsLayer.h"

#include "screens/ScreenChange.h"

#include "action/Composite.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

#include "foundation/ActionHelpers.h"

namespace {

constexpr const char* kMusic = "Audio/Music/credits_music.ogg";
constexpr const char* kBackToTitle = "CreditsLayer_BackToStartMenu";

// The names lie above the background but below the clouds, so a cloud can pass over them; bars and
// title cover both.
constexpr int kBackgroundZ = -5;
constexpr int kNamesZ = 0;
constexpr int kCloudZ = 1;
constexpr int kBarZ = 2;
constexpr int kTitleZ = 3;

// The clouds sway kCloudSway points sideways and back, each way in kCloudSwaySeconds; the lower one stands
// kCloudMargin above the bottom, the upper one as far below the top.
constexpr float kCloudSway = 15;
constexpr float kCloudSwaySeconds = 1;
constexpr float kCloudMargin = 15;
constexpr float kTitleMargin = 2;

// The two pictures of names, their centres from the window's middle.
constexpr engine::Vec2 kFirstNamesFromCentre{-20, 80};
constexpr engine::Vec2 kSecondNamesFromCentre{15, -60};

// Sways a node by `sway` and back, forever.
void sway(engine::Node* node, engine::Vec2 sway)
{
    // The move is relative and its reverse undoes it, so the node returns to its start every two
    // seconds and does not wander off over time.
    engine::MoveBy* out = engine::create<engine::MoveBy>(kCloudSwaySeconds, sway);
    node->runAction(engine::create<engine::RepeatForever>(createSequence(out, out->reverse())));
}

// With the anchor at the lower left, a position given to the sprite is that of its lower left
// corner; the placing sums in init count on this.
engine::Sprite* corner(const char* name, engine::Vec2 at)
{
    engine::Sprite* sprite = screens::picture(name);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    return sprite;
}

} // namespace

CreditsLayer* CreditsLayer::create() { return engine::create<CreditsLayer>(); }

bool CreditsLayer::init()
{
    if (!Layer::init())
        return false;
    const engine::Size win = engine::Director::shared().getWinSize();
    addChild(screens::background("blue_bg.png"), kBackgroundZ);

    engine::Sprite* low = corner("cloud.png", {0, kCloudMargin});
    low->setFlipX(true);
    low->setFlipY(true);
    // Each cloud starts flush with its side of the window and sways outward, this one left and the
    // upper one right, so no gap opens at the edge.
    sway(low, {-kCloudSway, 0});
    addChild(low, kCloudZ);

    engine::Sprite* high = corner("cloud.png", {0, 0});
    const engine::Size cloud = high->getContentSize();
    // In a window of 480 x 320, a cloud of 100 x 40 would stand at (380, 265), its top edge 15
    // below the window's.
    high->setPosition(win.width - cloud.width, win.height - (cloud.height + kCloudMargin));
    sway(high, {kCloudSway, 0});
    addChild(high, kCloudZ);

    addChild(screens::background("menu_bar2.png"), kBarZ);
    engine::Sprite* top = screens::background("menu_bar3.png");
    top->setPositionY(win.height - top->getContentSize().height);
    addChild(top, kBarZ);

    engine::Sprite* title = corner("staff_title.png", {0, 0});
    title->setPosition(kTitleMargin, win.height - title->getContentSize().height - kTitleMargin);
    addChild(title, kTitleZ);

    const engine::Vec2 mid{win.width / 2, win.height / 2};
    engine::Sprite* first = screens::picture("credits01.png");
    first->setPosition(mid + kFirstNamesFromCentre);
    addChild(first, kNamesZ);
    engine::Sprite* second = screens::picture("credits02.png");
    second->setPosition(mid + kSecondNamesFromCentre);
    addChild(second, kNamesZ);

    if (engine::UserDefaults::shared().getBoolForKey("isBGM"))
        engine::AudioEngine::shared().playBackgroundMusic(kMusic, true);
    return true;
}

void CreditsLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    setBackKeyEnabled(true);
}

void CreditsLayer::onBackKey()
{
    // Switched off before the call, so a second press cannot run the script function again.
    setBackKeyEnabled(false);
    engine::ScriptEngine::shared().callGlobalFunction(kBackToTitle);
}
