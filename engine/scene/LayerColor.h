#pragma once

#include "render/Renderer.h"
#include "scene/Scene.h"

namespace engine {

// A layer filled with one colour, the usual overlay that dims what is under it. Its opacity is the fill's alpha.
class LayerColor : public Layer
{
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    // The window's size.
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    BlendFunc blend_;
};

} // namespace engine
