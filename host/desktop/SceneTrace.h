#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"

#include <string>

namespace desktop {

// Names each scene the director shows, once it shows: its class and the classes of its children, as in
// "scene GameScene (StartMenu)". A scene is named when no transition runs and no change is pending, so a fade
// names only the scene it leads to; a scene uncovered by a pop is named again. With `--trace` the host writes
// these lines to standard error, so that a script driving the window can tell which screen is up.
class SceneTrace
{
public:
    // The line for the scene shown now, when it is another than the one named last; else empty.
    std::string next();

    // "scene <class> (<child class>, ...)".
    static std::string describe(const engine::Scene& scene);

private:
    engine::Weak<engine::Scene> named_;
};

} // namespace desktop
