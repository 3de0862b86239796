// The ultimate cut-in: the battle freezes and dims around the user while the HUD shows its banner.
#include "battle/GameLayer.h"

#include "fighter/CharacterBase.h"
#include "hud/HudLayer.h"

#include "audio/AudioEngine.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"

#include <fmt/format.h>

namespace {

// Pauses or resumes every child of the layer, then the layer itself.
void freezeBattle(engine::Node& layer, bool frozen)
{
    // A copy: nothing may change the child list meanwhile, but a copy costs little and is safe.
    const std::vector<engine::Ptr<engine::Node>> children = layer.getChildren();
    for (const engine::Ptr<engine::Node>& child : children)
        frozen ? child->pauseSchedulerAndActions() : child->resumeSchedulerAndActions();
    frozen ? layer.pauseSchedulerAndActions() : layer.resumeSchedulerAndActions();
}

} // namespace

void GameLayer::setOugis(CharacterBase* user)
{
    HudLayer* hud = getHudLayer();
    if (!user || (hud && hud->ougisLayer) || ougisUser)
        return;
    ougisUser = user;
    freezeBattle(*this, true);
    updateViewPoint(kCutInCameraStep);

    const engine::Size window = engine::Director::shared().getWinSize();
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimAlpha}, window.width, window.height);
    if (dim) {
        dim->setPosition(-getPositionX(), 0);
        addChild(dim, kDimLayerZ);
        ougisDimLayer = dim;
    }
    if (user->getParent() == this)
        reorderChild(user, kOugisUserZ);
    if (engine::UserDefaults::shared().getBoolForKey("isVoice"))
        engine::AudioEngine::shared().playEffect(fmt::format("Audio/Ougis/{}_ougis.ogg", user->getName()));
    if (hud)
        hud->setOugis(user->getName(), user->getGroup());
}

void GameLayer::removeOugis()
{
    if (CharacterBase* user = ougisUser.get(); user && user->getParent() == this)
        reorderChild(user, -static_cast<int>(user->getPositionY()));
    freezeBattle(*this, false);
    if (engine::LayerColor* dim = ougisDimLayer.get())
        dim->removeFromParent();
    ougisDimLayer = nullptr;
    ougisUser = nullptr;
}
