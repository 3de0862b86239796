#pragma once

#include "battle/GameLayer.h"

#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <cmath>

// Running a battle in a test: steps of the engine on the simulated clock, and a battle scene put together in the
// loading screen's order.
namespace battle_run {

// Steps the engine frame by frame, 60 frames a second.
inline void step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine::Director::shared().stepLogic();
}
inline void play(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

// The loading screen's order: the battle layer with its totals at 0 places its fighters, `background(layer)`
// makes what stands beneath it (null for nothing), the HUD's queue runs, then the scene runs one frame. Null when
// the fighters cannot be placed.
template<class Background> GameLayer* buildBattle(Background&& background)
{
    engine::Scene* scene = engine::create<engine::Scene>();
    GameLayer* layer = GameLayer::create();
    layer->setTotalKills(0);
    layer->setTotalTime(0);
    if (!layer->initHeros())
        return nullptr;
    engine::Node* beneath = background(*layer);
    layer->invokeAllCallbacks();
    if (beneath)
        scene->addChild(beneath, 0);
    scene->addChild(layer, 1);
    engine::Director::shared().runWithScene(scene);
    step(1);
    return layer;
}

} // namespace battle_run
