#pragma once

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

// A window-sized node, the usual parent of a screen's content.
class Layer : public Node
{
public:
    bool init() override;
};

} // namespace engine
