#pragma once

#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <string>

// What the menu screens share: moving on to the next screen through a black fade, pictures that may come from a
// loaded sheet or from a file of their own, and the cover of the screens shown over the battle.
namespace screens {

// True while the screen is being changed: a change was asked for this frame, or a fade runs.
bool isChanging();

// Fades from the running scene into `scene` over `seconds`. While the screen is already being changed this one
// is dropped, so a second tap that lands before the first change has begun, or a call during the fade, does no
// harm. True when the change was asked for.
bool fadeTo(engine::Scene* scene, float seconds);

// A new scene holding `layer` at z 0; null when the layer is null.
engine::Scene* sceneWith(engine::Node* layer);

// A sprite of the frame of that name when a loaded sheet has it, else of the image file of that name; an empty
// sprite (after one reported fault) when neither exists.
engine::Sprite* picture(const std::string& name);

// A window-wide picture (a frame or a file, as `picture` finds it): its lower-left corner at the origin,
// stretched across the window.
engine::Sprite* background(const std::string& name);

// The layers under a screen shown over the battle, added to `screen`: the battle's snapshot (when it has a
// texture) at z 0, a black dimming at z 1, the bottom and top bars at z 2, and the title frame in the upper-left
// corner at z 3.
void addBattleCover(engine::Node& screen, engine::RenderTexture* snapshot, const char* titleFrame);

} // namespace screens
