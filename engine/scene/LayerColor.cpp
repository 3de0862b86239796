/*
 * Draws a rectangle of one colour as a single quad. The colour is kept as the node's tint and
 * opacity, and draw() joins the two into premultiplied vertex colours, which suit the blend mode
 * set by init().
 */
#include "scene/LayerColor.h"

#include "scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) { return engine::create<LayerColor>(color); }

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    return engine::create<LayerColor>(color, width, height);
}

bool LayerColor::init() { return init(Color4B{0, 0, 0, 0}); }

bool LayerColor::init(Color4B color)
{
    // The window's size is read once, here; a later setWinSize() does not resize the layer.
    Size window = Director::shared().getWinSize();
    return init(color, window.width, window.height);
}

bool LayerColor::init(Color4B color, float width, float height)
{
    if (!Layer::init())
        return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    blend_ = blend::kPremultiplied;
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& transform)
{
    Size size = getContentSize();
    unsigned alpha = getOpacity();
    Color3B tint = getColor();
    // The products are worked out as unsigned, so they do not overflow 8 bits, and the division
    // rounds down: a tint of 200 at alpha 128 gives 25600 / 255 = 100.
    Color4B color{std::uint8_t(tint.r * alpha / 255), std::uint8_t(tint.g * alpha / 255),
                  std::uint8_t(tint.b * alpha / 255), std::uint8_t(alpha)};
    Quad quad;
    quad.bl.position = transform.apply({0, 0});
    quad.br.position = transform.apply({size.width, 0});
    quad.tl.position = transform.apply({0, size.height});
    quad.tr.position = transform.apply({size.width, size.height});
    for (Vertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr})
        corner->color = color;
    renderer.drawQuad(nullptr, quad, blend_);
}

} // namespace engine
