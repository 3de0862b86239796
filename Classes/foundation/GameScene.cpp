#include "foundation/GameScene.h"

#include "script/ScriptEngine.h"

GameScene* GameScene::create() { return engine::create<GameScene>(); }

bool GameScene::init()
{
    if (!Scene::init())
        return false;
    if (getScriptHandler() != 0) {
        engine::ScriptEngine::shared().executeNodeHandler(this);
        // Forgotten, not unregistered: the script engine still holds the function under its id.
        setScriptHandler(0);
    }
    return true;
}
