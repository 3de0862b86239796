#include "screens/ScreenChange.h"

#include "core/FileUtils.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/SpriteFrameCache.h"
#include "scene/Transition.h"

namespace {

// The cover over the battle: its layers' z order, the dimming's opacity and the title's distance from the
// window's upper-left corner.
constexpr int kSnapshotZ = 0;
constexpr int kDimZ = 1;
constexpr int kBarZ = 2;
constexpr int kTitleZ = 3;
constexpr int kDimOpacity = 150;
constexpr float kTitleInset = 2;

} // namespace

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

void addBattleCover(engine::Node& screen, engine::RenderTexture* snapshot, const char* titleFrame)
{
    const engine::Size win = engine::Director::shared().getWinSize();
    if (snapshot != nullptr && snapshot->getTexture() != nullptr) {
        engine::Sprite* picture = engine::Sprite::createWithTexture(snapshot->getTexture());
        picture->setAnchorPoint({0, 0});
        picture->setFlipY(true);
        screen.addChild(picture, kSnapshotZ);
    }
    screen.addChild(engine::LayerColor::create({0, 0, 0, kDimOpacity}, win.width, win.height), kDimZ);
    screen.addChild(background("menu_bar2.png"), kBarZ);
    engine::Sprite* topBar = background("menu_bar3.png");
    topBar->setPositionY(win.height - topBar->getContentSize().height);
    screen.addChild(topBar, kBarZ);

    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(titleFrame);
    title->setAnchorPoint({0, 0});
    title->setPosition(kTitleInset, win.height - title->getContentSize().height - kTitleInset);
    screen.addChild(title, kTitleZ);
}

} // namespace screens
