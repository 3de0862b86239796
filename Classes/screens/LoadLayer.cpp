#include "screens/LoadLayer.h"

#include "screens/ScreenChange.h"

#include "battle/BGLayer.h"
#include "battle/GameLayer.h"
#include "battle/IGameModeHandler.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"
#include "hud/HudLayer.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "render/Texture.h"
#include "scene/Animation.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "scene/Transition.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace {

constexpr int kBackgroundZ = -5;
constexpr int kFigureZ = 0;
constexpr int kCloudZ = 1;

constexpr float kCloudSway = 15;
constexpr float kCloudSwaySeconds = 1;
constexpr float kCaptionBlinkSeconds = 1;
// The caption's position from the lower right corner.
constexpr engine::Vec2 kCaptionFromRight{43, 45};

// The walking figures stand in a row from kFiguresFromRight points left of the right edge, kFigureStep apart,
// kFiguresY above the bottom.
constexpr float kFiguresFromRight = 240;
constexpr float kFigureStep = 23;
constexpr float kFiguresY = 30;
constexpr int kWalkFrames = 6;
constexpr float kWalkFrameSeconds = 0.1f;
// Fighters whose figure stands still on its first walk frame.
constexpr const char* kStillFigures[] = {"Pelthira", "Pestrav"};

// Walking figures by the size of the fighter list; any other size allows kDefaultWalkers.
constexpr std::pair<std::size_t, int> kWalkersBySize[] = {{2, 0}, {4, 2}, {5, 4},  {6, 3},
                                                          {8, 4}, {9, 4}, {10, 5}, {11, 5}};
constexpr int kDefaultWalkers = 2;

constexpr const char* kGuardianSheets[] = {"Unit/Guardian/Ubro/Ubro.plist", "Unit/Guardian/Trabelm/Trabelm.plist",
                                           "Unit/Guardian/Murzhelt/Murzhelt.plist",
                                           "Unit/Guardian/Ostrag/Ostrag.plist"};
constexpr const char* kGuardianSounds[] = {"Ubro", "Trabelm", "Murzhelt", "Ostrag"};
constexpr const char* kCreepSheets[] = {"Unit/Flog/GrubmelFlog.plist", "Unit/Flog/FemaleDruloFlog.plist",
                                        "Unit/Flog/PavreltFlog.plist", "Unit/Flog/DubrasseFlog.plist",
                                        "Unit/Flog/DruloFlog.plist",   "Unit/Flog/GrelmundFlog.plist"};
constexpr const char* kSharedSounds[] = {"Effect", "Ougis"};
// Pictures not drawn for this many seconds when the battle is put together leave the GPU before its own arrive.
constexpr double kIdleBeforeBattle = 1;

// Starts decoding the pictures of the sprites and batches below `node` that are yet to reach the GPU.
void decodeAheadBelow(const engine::Node& node)
{
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->getTexture())
            sprite->getTexture()->decodeAhead();
        else if (const auto* batch = dynamic_cast<const engine::SpriteBatchNode*>(child.get());
                 batch && batch->getTexture())
            batch->getTexture()->decodeAhead();
        decodeAheadBelow(*child);
    }
}

// Sways a node by `sway` and back, forever.
void sway(engine::Node* node, engine::Vec2 sway)
{
    engine::MoveBy* out = engine::create<engine::MoveBy>(kCloudSwaySeconds, sway);
    node->runAction(engine::create<engine::RepeatForever>(createSequence(out, out->reverse())));
}

} // namespace

LoadLayer* LoadLayer::create() { return engine::create<LoadLayer>(); }

int LoadLayer::walkerLimit(std::size_t entries)
{
    for (const auto& [size, walkers] : kWalkersBySize)
        if (size == entries)
            return walkers;
    return kDefaultWalkers;
}

bool LoadLayer::init()
{
    if (!Layer::init())
        return false;
    const engine::Size win = engine::Director::shared().getWinSize();

    engine::Sprite* low = screens::picture("cloud.png");
    low->setFlipX(true);
    low->setFlipY(true);
    low->setAnchorPoint({0, 0});
    low->setPosition(0, 0);
    addChild(low, kCloudZ);
    sway(low, {-kCloudSway, 0});

    engine::Sprite* high = screens::picture("cloud.png");
    const engine::Size cloud = high->getContentSize();
    high->setAnchorPoint({0, 0});
    high->setPosition(win.width - cloud.width, win.height - cloud.height);
    addChild(high, kCloudZ);
    sway(high, {kCloudSway, 0});

    if (IGameModeHandler* mode = getGameModeHandler()) {
        const GameData* flags = mode->getGameData();
        showTeamWalkers_ = flags->gearAllowed;
        loadGuardians_ = flags->rewardVariant;
    }
    return true;
}

void LoadLayer::preloadAudio()
{
    addChild(screens::background(enableCustomSelect ? "red_bg.png" : "blue_bg.png"), kBackgroundZ);
    preloadIMG();
}

void LoadLayer::preloadIMG()
{
    IGameModeHandler* mode = getGameModeHandler();
    const std::vector<HeroData> heroes = mode ? mode->getHerosArray() : std::vector<HeroData>{};
    const int walkers = walkerLimit(heroes.size());
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const std::string& name = heroes[i].name;
        if (std::find(loadedNames_.begin(), loadedNames_.end(), name) == loadedNames_.end()) {
            perloadCharIMG(name);
            loadedNames_.push_back(name);
        }
        const int index = static_cast<int>(i);
        if (index == 0 || (index < walkers && showTeamWalkers_))
            setLoadingAnimation(name, index);
    }

    if (loadGuardians_) {
        for (const char* sheet : kGuardianSheets)
            addSpriteFramesIfExists(sheet);
        for (const char* group : kGuardianSounds)
            KTools::prepareFileOGG(group, false);
    }
    for (const char* sheet : kCreepSheets)
        addSpriteFramesIfExists(sheet);
    for (const char* group : kSharedSounds)
        KTools::prepareFileOGG(group, false);

    const engine::Size win = engine::Director::shared().getWinSize();
    engine::Sprite* caption = screens::picture("loading_font.png");
    caption->setPosition(win.width - kCaptionFromRight.x, kCaptionFromRight.y);
    addChild(caption, kFigureZ);
    engine::FadeOut* fade = engine::create<engine::FadeOut>(kCaptionBlinkSeconds);
    caption->runAction(engine::create<engine::RepeatForever>(createSequence(fade, fade->reverse())));

    scheduleOnce(&LoadLayer::playBGM, kMusicDelay);
    scheduleOnce(&LoadLayer::onLoadFinish, kAssemblyDelay);
    // The fade draws the screen it leaves and this one: their pictures decode side by side.
    if (engine::Scene* leaving = engine::Director::shared().getRunningScene())
        decodeAheadBelow(*leaving);
    decodeAheadBelow(*this);
}

void LoadLayer::setLoadingAnimation(const std::string& name, int index)
{
    engine::SpriteFrame* first = getSpriteFrameFormatted("{}_Walk_01", name);
    if (!first) {
        // The fighter's sheet lacks its walk: leave its place in the row empty.
        engine::reportProblem(engine::Problem::MissingAsset, fmt::format("frame {}_Walk_01", name));
        return;
    }
    engine::Sprite* figure = engine::Sprite::createWithSpriteFrame(first);
    const engine::Size win = engine::Director::shared().getWinSize();
    figure->setAnchorPoint({0, 0});
    figure->setPosition(win.width - kFiguresFromRight + kFigureStep * static_cast<float>(index), kFiguresY);

    engine::Animation* walk = engine::create<engine::Animation>();
    walk->setDelayPerUnit(kWalkFrameSeconds);
    const bool still = std::any_of(std::begin(kStillFigures), std::end(kStillFigures),
                                   [&name](const char* stillName) { return name == stillName; });
    if (!still)
        for (int frame = 1; frame <= kWalkFrames; ++frame)
            walk->addSpriteFrame(getSpriteFrameFormatted("{}_Walk_{:02d}", name, frame));
    addChild(figure, kFigureZ);
    figure->runAction(engine::create<engine::RepeatForever>(engine::Animate::create(walk)));
}

void LoadLayer::playBGM(float) { engine::AudioEngine::shared().playBackgroundMusic(kMusic, false); }

void LoadLayer::onLoadFinish(float)
{
    engine::Scene* scene = engine::create<engine::Scene>();
    setHudLayer(HudLayer::create());
    setGameLayer(GameLayer::create());
    if (!hudLayer_ || !gameLayer_) {
        engine::log("LoadLayer: the battle layers could not be made");
        return;
    }
    gameLayer_->setHudLayer(hudLayer_.get());
    gameLayer_->setTotalKills(0);
    gameLayer_->setTotalTime(0);
    if (!gameLayer_->initHeros()) {
        // The fault has been named; back to the menus with nothing of the battle kept.
        const engine::Ptr<GameLayer> battle = gameLayer_;
        setGameLayer(nullptr);
        setHudLayer(nullptr);
        battle->abandonBattle();
        return;
    }
    setBGLayer(BGLayer::create());
    if (bgLayer_)
        bgLayer_->initBg(gameLayer_->getMapNumber());
    hudLayer_->initHeroInterface();
    gameLayer_->invokeAllCallbacks();

    if (bgLayer_)
        scene->addChild(bgLayer_.get(), kBackgroundZ);
    scene->addChild(gameLayer_.get(), kBattleZ);
    scene->addChild(hudLayer_.get(), kHudZ);
    // What the screens before may still hold (the selection's pictures, the menus') makes room, and the pictures
    // that the battle shows from its first frame decode side by side before the fade draws them.
    engine::TexturePage::emptyIdlePages(kIdleBeforeBattle, 0, kIdleBeforeBattle);
    decodeAheadBelow(*scene);
    engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(kBattleFade, scene));
}

void LoadLayer::setGameLayer(GameLayer* layer) { gameLayer_ = layer; }
void LoadLayer::setBGLayer(BGLayer* layer) { bgLayer_ = layer; }
void LoadLayer::setHudLayer(HudLayer* layer) { hudLayer_ = layer; }
