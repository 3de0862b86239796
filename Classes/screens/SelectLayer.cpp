#include "screens/SelectLayer.h"

#include "screens/LoadLayer.h"

#include "battle/IGameModeHandler.h"
#include "battle/SelectionPicks.h"
#include "foundation/GameGlobals.h"

#include "audio/AudioEngine.h"
#include "core/String.h"
#include "scene/Director.h"
#include "scene/Transition.h"
#include "script/ScriptEngine.h"

namespace {

constexpr const char* kConfirmSound = "Audio/Menu/confirm.ogg";

std::optional<std::string> copied(const char* name) { return name ? std::optional<std::string>(name) : std::nullopt; }

SelectionPicks picksOf(const SelectLayer& layer)
{
    SelectionPicks picks;
    picks.player = layer.getSelectHero();
    for (std::size_t i = 0; i < SelectLayer::kComPicks && i < SelectionPicks::kTeammatePicks; ++i)
        picks.teammates[i] = layer.getComSelect(i);
    if (engine::Array* list = layer.getSelectList())
        for (std::size_t i = 0; i < list->count(); ++i)
            if (auto* name = list->at<engine::String>(i))
                picks.selectable.push_back(name->str());
    return picks;
}

} // namespace

SelectLayer* SelectLayer::create() { return engine::create<SelectLayer>(); }

SelectLayer::~SelectLayer()
{
    selectList_ = nullptr;
    IGameModeHandler* mode = getGameModeHandler();
    if (!mode)
        return;
    if (mode->getSelectLayer() == this)
        mode->setSelectLayer(nullptr);
    if (!started_)
        mode->resetCheats();
}

void SelectLayer::setSelectHero(const char* name) { selectHero_ = copied(name); }

void SelectLayer::setComSelect(std::size_t index, const char* name) { comSelect_.at(index) = copied(name); }

void SelectLayer::setSelectList(engine::Array* list) { selectList_ = list; }

void SelectLayer::onGameStart()
{
    if (started_)
        return;
    started_ = true;
    setBackKeyEnabled(false);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.stopBackgroundMusic(true);
    audio.playEffect(kConfirmSound);

    engine::Scene* scene = engine::create<engine::Scene>();
    LoadLayer* loading = LoadLayer::create();
    if (IGameModeHandler* mode = getGameModeHandler()) {
        mode->setSelectLayer(this);
        mode->onInitHeros();
    }
    if (!loading)
        return;
    loading->preloadAudio();
    scene->addChild(loading, 0);
    engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(kLoadingFade, scene));
}

void SelectLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    setBackKeyEnabled(!started_);
}

void SelectLayer::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    setBackKeyEnabled(false);
}

void SelectLayer::onBackKey()
{
    setBackKeyEnabled(false);
    engine::ScriptEngine::shared().callGlobalFunction(kBackToTitle);
}

void SelectLayer::installSelectionHooks()
{
    SelectionAccess& access = selectionAccess();
    access.read = [](const SelectLayer& layer) { return picksOf(layer); };
    access.setPlayer = [](SelectLayer& layer, const std::string& name) { layer.setSelectHero(name.c_str()); };
}
