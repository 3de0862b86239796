#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "scene/Node.h"

namespace engine {
class Sprite;
class SystemFontLabel;
} // namespace engine

// A text with a coloured outline, drawn once into a texture: the source label is drawn 24 times around a circle
// of the stroke size in the stroke colour, added on top of each other, then once in the text colour at the
// centre. The node shows the result; the source label itself is never added to it (unless no texture could be
// made, when it stands in plainly).
class CCStrokeLabel : public engine::Node
{
public:
    // Always gives the node, whether or not the outline could be made.
    static CCStrokeLabel* create(engine::SystemFontLabel* label, engine::Color3B strokeColor, engine::Color3B textColor,
                                 float strokeSize);

    // Builds the outlined texture; false when none could be made.
    bool init() override;

    float getStrokeSize() const { return strokeSize_; }
    // Takes effect at the next `init`.
    void setStrokeSize(float size) { strokeSize_ = size; }
    engine::Sprite* getOutlineSprite() const { return sprite_.get(); }

private:
    engine::Ptr<engine::Sprite> sprite_;
    engine::Weak<engine::SystemFontLabel> label_;
    engine::Color3B strokeColor_;
    engine::Color3B textColor_;
    float strokeSize_ = 0;
};
