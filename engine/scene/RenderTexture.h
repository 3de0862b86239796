#pragma once

#include "core/Ptr.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

class Texture;

// A texture that nodes are drawn into: between begin and end, visiting a node draws it into the texture instead
// of the screen, as many times as wanted. The image is stored upside down (its first row is the bottom of what
// was drawn), so it is shown through a vertically flipped sprite. With the null renderer nothing is drawn and
// the texture stays blank but keeps its size.
class RenderTexture : public Node
{
public:
    static RenderTexture* create(int width, int height);

    // Width and height in points; the texture has the default content scale's pixels to a point.
    bool init(int width, int height);

    Texture* getTexture() const { return texture_.get(); }
    // A sprite of the texture, flipped vertically so it shows the picture the right way up.
    Sprite* getSprite() const { return sprite_.get(); }

    // Starts drawing into the texture, clearing it first (or keeping what is there).
    void begin();
    void beginWithClear(Color4F clear);
    // Draws a node with its own transform as though the texture were the window.
    void drawNode(Node* node);
    void end();
    void clear(Color4F color);

    // Draws the running scene into the texture at once: a screenshot.
    void drawRunningScene();

    // Shows the picture the right way up at this node's place.
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void startTarget(std::optional<Color4F> clear);

    Ptr<Texture> texture_;
    Ptr<Sprite> sprite_;
    bool drawing_ = false;
};

} // namespace engine
