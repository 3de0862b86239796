#pragma once

#include "scene/Scene.h"

namespace engine {
class Sprite;
}

// The battle's background picture, at z 0 of the battle scene under the battle layer. It does not scroll.
class BGLayer : public engine::Layer
{
public:
    // Where the picture stands: its lower-left corner.
    static constexpr float kBackgroundY = 192;

    // Autoreleased; null when init fails. BGLayer.cpp
    static BGLayer* create();
    ~BGLayer() override;
    // Adds "Maps/map_bg{}.png" of the map, lower-left corner at (0, kBackgroundY). BGLayer.cpp
    void initBg(int mapNumber);

    // Null until initBg.
    engine::Sprite* bgSprite = nullptr;
};
