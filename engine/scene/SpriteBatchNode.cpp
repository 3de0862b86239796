/*
 * Keeps one texture loaded for a group of child sprites and logs a line when a sprite from another
 * page is added, leaving the children themselves to Node.
 */
#include "scene/SpriteBatchNode.h"

#include "core/Log.h"
#include "render/Texture.h"
#include "scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) { return engine::create<SpriteBatchNode>(file); }

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture)
{
    return engine::create<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(const std::string& file) { return init(TextureCache::shared().addImage(file)); }

bool SpriteBatchNode::init(Texture* texture)
{
    texture_ = texture;
    return texture != nullptr;
}

void SpriteBatchNode::setTexture(Texture* texture) { texture_ = texture; }

void SpriteBatchNode::addChild(Node* child, int z, int tag)
{
    auto* sprite = dynamic_cast<Sprite*>(child);
    // Pages are compared, not textures, so sprites of two textures sharing a page pass quietly.
    // The child is added whatever the outcome.
    if (texture_ && sprite && sprite->getTexture() && sprite->getTexture()->page() != texture_->page())
        log("a batch node of %s takes a sprite of another texture", texture_->getPath().c_str());
    Node::addChild(child, z, tag);
}

} // namespace engine
