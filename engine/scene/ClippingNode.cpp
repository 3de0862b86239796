/*
 * Clips a node's own drawing and its children to a stencil's shape through a fixed order of calls:
 * the stencil is drawn between beginClip() and useClip(), the content between useClip() and
 * endClip(). The life-cycle calls are passed on to the stencil by hand.
 */
#include "scene/ClippingNode.h"

#include "render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) { return engine::create<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil)
{
    stencil_ = stencil;
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    // The old stencil must exit before the assignment, which may drop the last reference to it.
    if (stencil_ && isRunning())
        stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning())
        stencil_->onEnter();
}

// The stencil is no child, but it lives on the stage with this node so that its own actions run.
void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    if (stencil_)
        stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform)
{
    if (!isVisible())
        return;
    if (!stencil_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    renderer.beginClip(alphaThreshold_, inverted_);
    // The stencil gets this node's transform multiplied in, as a child would; Node::visit() below
    // does that multiplication itself.
    stencil_->visit(renderer, parentTransform * nodeToParentTransform());
    renderer.useClip();
    Node::visit(renderer, parentTransform);
    renderer.endClip();
}

} // namespace engine
