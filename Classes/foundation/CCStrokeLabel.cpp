/*
 * Bakes a label and its outline into one texture and shows that as a child sprite. The label is
 * borrowed as a brush: it is moved, recoloured and drawn repeatedly, and it keeps the text colour,
 * centred anchor and last position afterwards.
 */
#include "foundation/CCStrokeLabel.h"

#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/RenderTexture.h"
#include "text/SystemFontLabel.h"

#include <cmath>

namespace {

// The outline's passes: one every 15 degrees around the circle.
constexpr int kStepDegrees = 15;
constexpr int kFullTurn = 360;
constexpr float kRadiansPerDegree = 0.017453292f;

} // namespace

CCStrokeLabel* CCStrokeLabel::create(engine::SystemFontLabel* label, engine::Color3B strokeColor,
                                     engine::Color3B textColor, float strokeSize)
{
    // The fields are filled before init, which reads them all; its result is ignored, so the
    // caller gets a node even on failure.
    CCStrokeLabel* node = engine::make<CCStrokeLabel>();
    node->label_ = label;
    node->strokeColor_ = strokeColor;
    node->textColor_ = textColor;
    node->strokeSize_ = strokeSize;
    node->init();
    return node;
}

bool CCStrokeLabel::init()
{
    // Held weakly: if the label has gone, a repeated init fails here and leaves the earlier
    // outline showing.
    engine::SystemFontLabel* label = label_.get();
    if (!label)
        return false;
    // A second `init` (after a new stroke size) replaces the outline it made before.
    if (sprite_) {
        sprite_->removeFromParent();
        sprite_.reset();
    }
    const float s = strokeSize_;
    const engine::Size size = label->getContentSize();
    // Room for the stroke on both sides, fractions dropped: a width of 100.5 with a stroke of 2
    // gives 104.
    const int width = static_cast<int>(size.width + 2 * s);
    const int height = static_cast<int>(size.height + 2 * s);
    engine::RenderTexture* canvas = width > 0 && height > 0 ? engine::RenderTexture::create(width, height) : nullptr;
    if (!canvas) {
        addChild(label);
        return false;
    }

    // Kept for the last pass, so that the text is not summed onto the stroke like the outline
    // passes.
    const engine::BlendFunc ownBlend = label->getBlendFunc();
    label->setColor(strokeColor_);
    label->setBlendFunc(engine::blend::kAdditive);
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 centre(width / 2.0f, height / 2.0f);
    canvas->begin();
    for (int degrees = 0; degrees < kFullTurn; degrees += kStepDegrees) {
        const float a = static_cast<float>(degrees) * kRadiansPerDegree;
        // Angle 0 shifts the label straight up by the stroke size, 90 degrees straight to the
        // right.
        label->setPosition(centre.x + std::sin(a) * s, centre.y + std::cos(a) * s);
        canvas->drawNode(label);
    }
    label->setColor(textColor_);
    label->setBlendFunc(ownBlend);
    label->setPosition(centre);
    canvas->drawNode(label);
    canvas->end();

    canvas->getTexture()->setAliasTexParameters();
    sprite_ = engine::Sprite::createWithTexture(canvas->getTexture());
    if (!sprite_)
        return false;
    setContentSize(sprite_->getContentSize());
    sprite_->setPosition(0, 0);
    // A render texture is stored upside down.
    sprite_->setFlipY(true);
    addChild(sprite_);
    return true;
}
