#pragma once

#include "render/Renderer.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"

#include <string>

namespace engine {

class Texture;

// A node that shows a picture: a texture rectangle or a sprite frame, tinted by its colour and opacity, maybe
// flipped. Flip, colour and opacity belong to this sprite alone; its children keep their own. A null frame or a
// missing file gives an empty sprite (it draws nothing but works as a node), after one reported fault.
class Sprite : public Node
{
public:
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);

    // An empty sprite.
    bool init() override;
    bool init(const std::string& file);
    bool init(const std::string& file, Rect rect);
    bool init(Texture* texture);
    // rect in the texture's points.
    bool init(Texture* texture, Rect rect, bool rotated = false);
    bool init(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Shows another frame; null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame being shown (null when the picture did not come from one).
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);
    // The part of the texture shown, in its points; the content size becomes untrimmedSize (rect's size if none).
    void setTextureRect(Rect rect);
    void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
    Rect getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlippedX(bool flip) { setFlipX(flip); }
    void setFlippedY(bool flip) { setFlipY(flip); }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // The quad in this sprite's own points, before colour: where the picture lies and its texture coordinates.
    const Quad& localQuad() const { return quad_; }
    // The quad as drawn under a transform, coloured by colour and opacity (premultiplied).
    Quad worldQuad(const Affine& transform) const;

    void draw(Renderer& renderer, const Affine& transform) override;

protected:
    void updateQuad();

private:
    Ptr<Texture> texture_;
    Ptr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    // Where the picture sits inside the content box, in points (trimmed frames sit off the corner).
    Vec2 offset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    Quad quad_;
};

} // namespace engine
