#include "screens/GameOver.h"

#include "battle/GameLayer.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "foundation/HostBridge.h"
#include "screens/ScreenChange.h"

#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "render/Texture.h"
#include "scene/Animation.h"
#include "scene/Director.h"
#include "scene/RenderTexture.h"
#include "scene/SpriteFrameCache.h"

namespace {

// Above the cover over the battle (screens::addBattleCover).
constexpr int kPanelZ = 4;
// The panel stands this far below the window's centre and grows from kPanelStartScale to full size.
constexpr float kPanelDrop = 6;
constexpr float kPanelStartScale = 0.5f;
constexpr float kPanelGrowSeconds = 0.2f;

} // namespace

GameOver* GameOver::create(engine::RenderTexture* snapshot)
{
    // The host shows its advertisement; what it does with the call is its own affair.
    HostBridge::shared().showAd();
    return engine::create<GameOver>(snapshot);
}

bool GameOver::init(engine::RenderTexture* snapshot)
{
    if (!Layer::init())
        return false;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.stopAllEffects();
    audio.stopBackgroundMusic(true);
    const engine::Size win = engine::Director::shared().getWinSize();
    screens::addBattleCover(*this, snapshot, "result_title.png");

    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("gameover_bg.png");
    board->setScale(kPanelStartScale);
    board->setPosition(win.width / 2, win.height / 2 - kPanelDrop);
    addChild(board, kPanelZ);
    panel = board;
    engine::Weak<GameOver> self = this;
    board->runAction(createSequence(engine::create<engine::ScaleTo>(kPanelGrowSeconds, 1.0f), CallFunc::create([self] {
                                        if (GameOver* screen = self.get())
                                            screen->listResult();
                                    })));
    return true;
}

GameOver::~GameOver()
{
    engine::AnimationCache::shared().removeAllAnimations();
    engine::SpriteFrameCache::shared().removeUnusedSpriteFrames();
    engine::TextureCache::shared().removeUnusedTextures();
}

void GameOver::onBackToMenu(engine::Object* /*sender*/)
{
    engine::Director& director = engine::Director::shared();
    // Only this screen's own scene is popped, once: a second tap before the pop takes effect does nothing.
    engine::Scene* running = director.getRunningScene();
    if (running == nullptr || !running->isAncestorOf(this) || director.isSceneChanging())
        return;
    engine::AudioEngine::shared().playEffect("Audio/Menu/confirm.ogg");
    if (GameLayer* battle = getGameLayer())
        battle->setLeaving(true);
    director.popScene();
}

void GameOver::onUPloadBtn(engine::Object* /*sender*/) {}
