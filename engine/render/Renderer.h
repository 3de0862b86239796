#pragma once

#include "core/Geometry.h"

namespace engine {

// Where nodes draw. The real back end draws with OpenGL ES 2; the null back end, used with no window, draws
// nothing, and the director then skips visiting the scene at all.
class Renderer
{
public:
    virtual ~Renderer() = default;
    virtual bool isNull() const = 0;
    virtual void beginFrame(Color4F clear) = 0;
    virtual void endFrame() = 0;
};

} // namespace engine
