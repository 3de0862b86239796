#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ptr.h"
#include "render/Texture.h"

namespace engine {

// A named picture on a sheet: a rectangle of a texture, maybe trimmed of its transparent border and maybe stored
// turned 90 degrees clockwise. The offset and original size put the trimmed picture back where the untrimmed one
// would be, so a trimmed frame draws at the same place. All in points unless named otherwise.
class SpriteFrame : public Object
{
public:
    // The whole rectangle, untrimmed and not turned.
    bool init(Texture* texture, Rect rect);
    // rect: the trimmed picture as it is seen (before turning); offset: from the centre of the original to the
    // centre of the trimmed picture, y up; originalSize: the untrimmed size.
    bool init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    Rect getRectInPixels() const;
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
