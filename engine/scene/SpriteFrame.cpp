/*
 * Holds a texture rectangle in points with its trimming data and gives it back in pixels.
 */
#include "scene/SpriteFrame.h"

namespace engine {

bool SpriteFrame::init(Texture* texture, Rect rect) { return init(texture, rect, false, {}, rect.size); }

bool SpriteFrame::init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
{
    if (!texture)
        return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

Rect SpriteFrame::getRectInPixels() const
{
    // Needs a successful init. At scale 2, a width of 30 points gives 60 pixels.
    float scale = texture_->getContentScale();
    return {rect_.origin * scale, rect_.size * scale};
}

} // namespace engine
