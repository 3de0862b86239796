#include "hud/HudLayer.h"

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/JoyStick.h"
#include "hud/MiniIcon.h"
#include "render/Texture.h"
#include "scene/Director.h"

namespace {
constexpr const char* kUITexture = "UI.png";
} // namespace

HudLayer* HudLayer::create() { return engine::create<HudLayer>(); }

HudLayer::~HudLayer() = default;

bool HudLayer::init()
{
    if (!Layer::init())
        return false;
    uiTexture = engine::TextureCache::shared().addImage(kUITexture);
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(uiTexture.get());
    if (batch == nullptr)
        batch = engine::create<engine::SpriteBatchNode>();
    uiBatch = batch;
    addChild(batch, 0);
    return true;
}

void HudLayer::onEnter()
{
    // The result screen has ended the battle: the HUD stays asleep for the battle layer's last moment.
    GameLayer* battle = getGameLayer();
    if (battle != nullptr && battle->isLeaving())
        return;
    Layer::onEnter();
    // Back from a screen pushed during a cut-in: entering woke every child, but the HUD stays frozen until the
    // cut-in ends.
    if (engine::Layer* cutIn = ougisLayer.get())
        for (const engine::Ptr<engine::Node>& child : getChildren())
            if (child.get() != cutIn)
                child->pauseSchedulerAndActions();
}

void HudLayer::onExit()
{
    Layer::onExit();
    GameLayer* battle = getGameLayer();
    if (battle != nullptr && battle->isLeaving()) {
        reportQueue.clear();
        towerIcons.clear();
    }
}

CharacterBase* HudLayer::player()
{
    GameLayer* battle = getGameLayer();
    return battle != nullptr ? battle->getPlayer() : nullptr;
}

engine::Vec2 HudLayer::layoutScale()
{
    const engine::Size win = engine::Director::shared().getWinSize();
    return {win.width / kReferenceWidth, win.height / kReferenceHeight};
}
