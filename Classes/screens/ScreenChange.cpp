#include "screens/ScreenChange.h"

#include "core/FileUtils.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"
#include "scene/Transition.h"

namespace screens {

bool isChanging()
{
    const engine::Director& director = engine::Director::shared();
    return director.isSceneChanging() || director.isInTransition();
}

bool fadeTo(engine::Scene* scene, float seconds)
{
    if (!scene || isChanging())
        return false;
    engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(seconds, scene));
    return true;
}

engine::Scene* sceneWith(engine::Node* layer)
{
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(layer, 0);
    return scene;
}

engine::Sprite* picture(const std::string& name)
{
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findSpriteFrame(name))
        return engine::Sprite::createWithSpriteFrame(frame);
    if (engine::FileUtils::shared().isFileExist(name))
        return engine::Sprite::create(name);
    return engine::Sprite::createWithSpriteFrameName(name);
}

engine::Sprite* background(const std::string& name)
{
    engine::Sprite* sprite = picture(name);
    const float width = sprite->getContentSize().width;
    if (width > 0)
        sprite->setScaleX(engine::Director::shared().getWinSize().width / width);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    return sprite;
}

} // namespace screens
