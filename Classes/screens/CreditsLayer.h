#pragma once

#include "scene/Scene.h"

// The credits page: a background, two drifting clouds, a bar at the top and at the bottom, the staff title and
// two pictures of names, with its own music. Its one control is the back key, which hands over to the start-up
// script's "CreditsLayer_BackToStartMenu"; it answers once.
class CreditsLayer : public engine::Layer
{
public:
    static CreditsLayer* create();
    bool init() override;

    // The back key works from the end of the fade in.
    void onEnterTransitionDidFinish() override;
    void onBackKey() override;
};
