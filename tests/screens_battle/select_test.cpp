/*
 * Tests the selection layer's hand-off to the game mode: starting builds the teams once and moves
 * on to loading, while leaving gives the mode back its earlier state. The layer is driven
 * directly, through Lua or by the back key, and results are read from the probing mode, the global
 * cheat level and the noted script calls. Leaving is part of what is tested, so a scene is
 * replaced and the release pool drained before such results are read.
 */
#include "BattleScreensFixture.h"

#include "screens/LoadLayer.h"
#include "screens/SelectLayer.h"

#include "scene/Transition.h"

namespace screens_battle_test {
namespace {

class Selection : public BattleScreensTest
{
protected:
    // A selection layer shown through a fade, as the script shows it, once the fade is over.
    SelectLayer* showSelection()
    {
        // The fade lasts 1.0 s, so 1.1 s of steps end with the layer's own scene running.
        SelectLayer* layer = SelectLayer::create();
        engine::Scene* scene = engine::create<engine::Scene>();
        scene->addChild(layer);
        engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(1.0f, scene));
        stepSeconds(1.1f);
        return layer;
    }
    void leaveSelection()
    {
        // The frames carry out the scene change, and draining the pool lets go of objects still
        // waiting there, so that the layer's parting work is done when this returns.
        engine::Director::shared().replaceScene(engine::create<engine::Scene>());
        step(2);
        engine::ReleasePool::shared().drain();
    }
    void backKey() { engine::BackKeyDispatcher::shared().dispatchBackKey(); }
    template<class T> T* runningLayer() const
    {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        // During a fade the running scene is the transition itself, so null also means "not there
        // yet".
        if (!scene || scene->isTransition())
            return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }
};

TEST_F(Selection, StartsOnceAndMovesOnToTheLoadingScreen)
{
    mode.list({"Dummy", "Dummy"});
    SelectLayer* layer = showSelection();
    layer->onGameStart();
    // The second call must neither build the teams again nor start another change.
    layer->onGameStart();
    EXPECT_EQ(mode.teamBuilds, 1);
    EXPECT_EQ(mode.getSelectLayer(), layer);
    stepSeconds(SelectLayer::kLoadingFade + 0.1f);
    EXPECT_NE(runningLayer<LoadLayer>(), nullptr);
    EXPECT_EQ(mode.getSelectLayer(), nullptr) << "the layer lets go of the mode as it goes";
}

TEST_F(Selection, TheModeBuildsItsSidesFromThePicksTheScriptGave)
{
    // Makes onInitHeros build one fighter a side from the picks; otherwise the mode would keep a
    // list written by the test.
    mode.buildSides = true;
    writeFighter("Walker");
    struct Case
    {
        const char* script;
        const char* player;
    };
    const Case cases[] = {
        // The player's pick, from a string that is gone by the hand-off; the list is not consulted for it.
        {"local name = 'Dum' .. 'my'; layer:setSelectHero(name); name = nil; collectgarbage()\n"
         "layer:setSelectList({'Walker'})",
         "Dummy"},
        // No pick: drawn from the list, never a free slot, and written back as the pick.
        {"layer:setSelectHero('Walker'); layer:setSelectHero(nil)\n"
         "layer:setSelectList({'None', 'Dummy', 'None'})",
         "Dummy"},
    };
    for (const Case& c : cases) {
        engine::ScriptEngine& script = engine::ScriptEngine::shared();
        ASSERT_TRUE(script.runString(std::string("layer = SelectLayer.create()\n") + c.script +
                                         "\nlayer:setCom1Select('Walker')\nlayer:onGameStart()",
                                     "probe.lua"))
            << (problems.empty() ? "" : problems.back());
        ASSERT_FALSE(mode.getHerosArray().empty());
        EXPECT_EQ(mode.getHerosArray()[0].name, c.player) << c.script;
        ASSERT_NE(mode.getSelectLayer(), nullptr);
        EXPECT_EQ(mode.getSelectLayer()->getSelectHero(), std::optional<std::string>(c.player));
        // The script's Com1 is index 0 here.
        EXPECT_EQ(mode.getSelectLayer()->getComSelect(0), std::optional<std::string>("Walker"));
        // The script's global holds the layer too. It has to be dropped before the scene is left,
        // or the layer would live on into the next case.
        script.runString("layer = nil; collectgarbage()", "probe.lua");
        leaveSelection();
    }
}

TEST_F(Selection, LeavingWithoutABattleRestoresTheCheatLevelAndStartingKeepsIt)
{
    mode.forced = kForcedCheats;
    mode.list({"Dummy", "Dummy"});
    for (bool start : {false, true}) {
        Cheats = 2;
        // The level 2 is saved before init() overwrites it with the forced one. Leaving brings
        // back 2, while a started battle still needs the forced level.
        mode.setOldCheats(Cheats);
        mode.init();
        SelectLayer* layer = showSelection();
        if (start)
            layer->onGameStart();
        stepSeconds(SelectLayer::kLoadingFade + 0.1f);
        leaveSelection();
        EXPECT_EQ(Cheats, start ? kForcedCheats : 2) << (start ? "started" : "left");
        // Ends the round that started a battle, which has kept the forced level until now.
        mode.resetCheats();
    }
}

TEST_F(Selection, TheBackKeyCallsTheScriptOnceAndNotAfterTheStart)
{
    mode.list({"Dummy", "Dummy"});
    showSelection();
    backKey();
    backKey();
    EXPECT_EQ(scriptCalls(), std::vector<std::string>{"back"});

    // Emptied so that the second half sees only calls made after a start; none is expected, either
    // right away or half a second later.
    scriptCalls().clear();
    SelectLayer* layer = showSelection();
    layer->onGameStart();
    backKey();
    stepSeconds(0.5f);
    backKey();
    EXPECT_EQ(scriptCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace screens_battle_test
