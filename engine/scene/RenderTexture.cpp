/*
 * Pairs a texture used as a drawing target with a sprite that shows it. A begin call, the drawNode
 * calls and end form one pass, which drawing_ marks as open; clear and drawRunningScene each run a
 * whole pass themselves. Without a working renderer a pass opens and closes but draws nothing.
 */
#include "scene/RenderTexture.h"

#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Director.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) { return engine::create<RenderTexture>(width, height); }

bool RenderTexture::init(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    float scale = Texture::defaultContentScale();
    // Fractions of a pixel are cut off: 101 points at scale 1.5 give 151 pixels.
    texture_ = engine::create<Texture>(int(width * scale), int(height * scale));
    if (!texture_)
        return false;
    texture_->setContentScale(scale);
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlipY(true);
    sprite_->setAnchorPoint({0, 0});
    setContentSize({float(width), float(height)});
    return true;
}

void RenderTexture::startTarget(std::optional<Color4F> clear)
{
    Renderer* renderer = Director::shared().getRenderer();
    drawing_ = true;
    if (renderer && !renderer->isNull())
        renderer->beginTarget(texture_.get(), clear);
}

void RenderTexture::begin() { startTarget(std::nullopt); }

void RenderTexture::beginWithClear(Color4F clear) { startTarget(clear); }

void RenderTexture::drawNode(Node* node)
{
    Renderer* renderer = Director::shared().getRenderer();
    if (drawing_ && node && renderer && !renderer->isNull())
        node->visit(*renderer, Affine{});
}

void RenderTexture::end()
{
    Renderer* renderer = Director::shared().getRenderer();
    if (drawing_ && renderer && !renderer->isNull())
        renderer->endTarget();
    drawing_ = false;
}

void RenderTexture::clear(Color4F color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::drawRunningScene()
{
    beginWithClear({0, 0, 0, 1});
    // If no scene is running, drawNode ignores the null and the texture stays opaque black.
    drawNode(Director::shared().getRunningScene());
    end();
}

// The sprite is not a child, so it is visited from here; its own colour and opacity tint the
// picture, not this node's.
void RenderTexture::draw(Renderer& renderer, const Affine& transform) { sprite_->visit(renderer, transform); }

} // namespace engine
