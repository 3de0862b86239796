#include "scene/Scene.h"

#include "scene/Director.h"

namespace engine {

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

// The layer takes input before its children at an equal priority, as it registers first.
void Layer::onEnter()
{
    attachInput(this);
    Node::onEnter();
}

void Layer::onExit()
{
    detachInput();
    Node::onExit();
}

} // namespace engine
