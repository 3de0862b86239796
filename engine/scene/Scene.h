#pragma once

#include "input/LayerInput.h"
#include "scene/Node.h"

namespace engine {

// The root of what the director shows. Its size is the window's.
class Scene : public Node
{
public:
    bool init() override;
    // A transition scene sends the enter and exit hooks of the scenes it shows itself.
    virtual bool isTransition() const { return false; }
};

// A window-sized node, the usual parent of a screen's content. It can take touches and hear the back key
// (`LayerInput`), both off until switched on.
class Layer : public Node, public LayerInput
{
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
};

} // namespace engine
