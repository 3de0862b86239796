#pragma once

#include "core/Ptr.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <string>

namespace engine {

class Texture;

// A parent for many sprites of one texture. The renderer gathers draws of a page across any nodes already, so this
// node is a plain parent that keeps the texture loaded and says which one its children should use.
class SpriteBatchNode : public Node
{
public:
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture* texture);

    bool init() override { return true; }
    // False (after one reported fault) when the file is missing or broken.
    bool init(const std::string& file);
    bool init(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // Children should be sprites of this node's texture; another one is drawn all the same, after a log line.
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

private:
    Ptr<Texture> texture_;
    BlendFunc blend_;
};

} // namespace engine
