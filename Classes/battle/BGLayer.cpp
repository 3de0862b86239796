// The battle's still background picture.
#include "battle/BGLayer.h"

#include "scene/Sprite.h"

#include <fmt/format.h>

BGLayer* BGLayer::create() { return engine::create<BGLayer>(); }

BGLayer::~BGLayer() = default;

void BGLayer::initBg(int mapNumber)
{
    engine::Sprite* picture = engine::Sprite::create(fmt::format("Maps/map_bg{}.png", mapNumber));
    // A missing picture has been logged by the engine; the battle goes on over the clear colour.
    if (!picture)
        return;
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(0, kBackgroundY);
    addChild(picture, 0);
    bgSprite = picture;
}
