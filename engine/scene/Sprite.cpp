/*
 * Draws a rectangular region of a texture as one quad. The texture, region, turn, trim offset,
 * flips and content size are turned by updateQuad into corners kept in the node's own space, so
 * each setter here that changes one of them ends by calling it. Drawing then only moves a copy of
 * those corners by the node's transform and adds the tint, which is why colour and opacity need no
 * rebuild.
 */
#include "scene/Sprite.h"

#include "core/Log.h"
#include "render/Texture.h"
#include "scene/SpriteFrameCache.h"

#include <utility>

namespace engine {

Sprite* Sprite::create(const std::string& file) { return engine::create<Sprite>(file); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return engine::create<Sprite>(SpriteFrameCache::shared().spriteFrameByName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return engine::create<Sprite>(frame); }

Sprite* Sprite::createWithTexture(Texture* texture) { return engine::create<Sprite>(texture); }

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) { return engine::create<Sprite>(texture, rect); }

bool Sprite::init()
{
    setAnchorPoint({0.5f, 0.5f});
    updateQuad();
    return true;
}

// The plain init runs first, so when the image cannot be loaded the sprite is still usable: it
// succeeds with no texture and draws nothing.
bool Sprite::init(const std::string& file)
{
    init();
    if (Texture* texture = TextureCache::shared().addImage(file))
        return init(texture);
    return true;
}

bool Sprite::init(const std::string& file, Rect rect)
{
    init();
    if (Texture* texture = TextureCache::shared().addImage(file))
        return init(texture, rect);
    return true;
}

bool Sprite::init(Texture* texture) { return init(texture, texture ? Rect({}, texture->getContentSize()) : Rect()); }

bool Sprite::init(Texture* texture, Rect rect, bool rotated)
{
    init();
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame)
{
    init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return init(SpriteFrameCache::shared().spriteFrameByName(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    frame_ = frame;
    // A null frame empties the picture but leaves the content size alone, so whatever is placed by
    // that size does not shift.
    if (!frame) {
        texture_ = nullptr;
        rect_ = {};
        offset_ = {};
        updateQuad();
        return;
    }
    texture_ = frame->getTexture();
    Rect rect = frame->getRect();
    Size original = frame->getOriginalSize();
    rect_ = rect;
    rotated_ = frame->isRotated();
    // Lower-left corner of the trimmed picture inside the untrimmed box; the frame's offset is
    // measured from centre to centre. A 60 by 40 picture cut from 100 by 80 with offset (5, -10)
    // starts at (25, 10).
    offset_ = {(original.width - rect.size.width) / 2 + frame->getOffset().x,
               (original.height - rect.size.height) / 2 + frame->getOffset().y};
    setContentSize(original);
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& name)
{
    setSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    if (!frame || frame->getTexture() != texture_.get())
        return false;
    // Another frame object also matches if it cuts the same region with the same turn from this
    // texture.
    return frame_.get() == frame || (frame->getRect() == rect_ && frame->isRotated() == rotated_);
}

void Sprite::setTexture(Texture* texture)
{
    // The region stays as it was and now cuts the new texture; a sprite whose region is still
    // empty shows nothing until it is given one.
    texture_ = texture;
    updateQuad();
}

void Sprite::setTextureRect(Rect rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize)
{
    rect_ = rect;
    rotated_ = rotated;
    // With no frame offset to go by, the picture is centred in the untrimmed box; when both sizes
    // are equal the offset is zero.
    offset_ = {(untrimmedSize.width - rect.size.width) / 2, (untrimmedSize.height - rect.size.height) / 2};
    // The size must be set before updateQuad, which mirrors flipped pictures within the content
    // box.
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setFlipX(bool flip)
{
    flipX_ = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip)
{
    flipY_ = flip;
    updateQuad();
}

// Positions in the content box and texture coordinates for the four corners, turned and flipped. A turned
// picture lies on the sheet 90 degrees clockwise: its top-left corner is the sheet region's top-right.
void Sprite::updateQuad()
{
    quad_ = {};
    if (!texture_)
        return;
    Size content = getContentSize();
    float x0 = offset_.x, y0 = offset_.y;
    float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    // Mirrors the trimmed picture's place within the content box: in a width of 100, a span of 25
    // to 85 becomes 15 to 75. The pair computes both values before either variable is overwritten.
    if (flipX_)
        std::tie(x0, x1) = std::pair(content.width - x1, content.width - x0);
    if (flipY_)
        std::tie(y0, y1) = std::pair(content.height - y1, content.height - y0);
    quad_.bl.position = {x0, y0};
    quad_.br.position = {x1, y0};
    quad_.tl.position = {x0, y1};
    quad_.tr.position = {x1, y1};

    Size texSize = texture_->getContentSize();
    // The region's size is that of the upright picture, so a turned one takes up swapped sides on
    // the sheet: 60 by 40 is stored as 40 by 60.
    float regionW = rotated_ ? rect_.size.height : rect_.size.width;
    float regionH = rotated_ ? rect_.size.width : rect_.size.height;
    float left = rect_.origin.x / texSize.width, right = (rect_.origin.x + regionW) / texSize.width;
    float top = rect_.origin.y / texSize.height, bottom = (rect_.origin.y + regionH) / texSize.height;
    struct UV
    {
        float u, v;
    };
    // Corners of the picture as seen: top-left, top-right, bottom-left, bottom-right.
    UV tl{left, top}, tr{right, top}, bl{left, bottom}, br{right, bottom};
    if (rotated_)
        std::tie(tl, tr, bl, br) = std::tuple(UV{right, top}, UV{right, bottom}, UV{left, top}, UV{left, bottom});
    // The corners are already named as seen, so flips work alike for turned and upright pictures.
    // The positions above moved the box; swapping the coordinates mirrors the image inside it.
    if (flipX_)
        std::swap(tl, tr), std::swap(bl, br);
    if (flipY_)
        std::swap(tl, bl), std::swap(tr, br);
    quad_.tl.u = tl.u, quad_.tl.v = tl.v;
    quad_.tr.u = tr.u, quad_.tr.v = tr.v;
    quad_.bl.u = bl.u, quad_.bl.v = bl.v;
    quad_.br.u = br.u, quad_.br.v = br.v;
}

Quad Sprite::worldQuad(const Affine& transform) const
{
    Quad quad = quad_;
    unsigned alpha = getOpacity();
    Color3B tint = getColor();
    // The colour is multiplied by the opacity: a channel of 200 at opacity 128 becomes 100. The
    // unsigned alpha keeps the product from being cut to eight bits before the division.
    Color4B color{std::uint8_t(tint.r * alpha / 255), std::uint8_t(tint.g * alpha / 255),
                  std::uint8_t(tint.b * alpha / 255), std::uint8_t(alpha)};
    for (Vertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        corner->position = transform.apply(corner->position);
        corner->color = color;
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const Affine& transform)
{
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    renderer.drawQuad(texture_.get(), worldQuad(transform), blend_);
}

} // namespace engine
