#pragma once

#include "scene/Scene.h"

#include <string>

// The title scene that the start-up script creates and fills with the title menu. It adds nothing to the
// engine's scene but a last chance for the script: a handler registered on it before it is initialised runs once
// from `init` and is then forgotten.
class GameScene : public engine::Scene
{
public:
    static GameScene* create();
    bool init() override;

    // The kind of device the script runs on.
    static std::string getPlatform() { return "mobile"; }
};
