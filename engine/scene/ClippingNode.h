#pragma once

#include "core/Ptr.h"
#include "scene/Node.h"

namespace engine {

// Shows its children only inside the shape of a stencil node (or outside it, inverted). The shape is where the
// stencil's pixels are more opaque than the alpha threshold, so a sprite with a round picture clips to a circle.
// Clipping nodes nest: an inner one clips inside the outer one's shape too. The stencil is drawn in this node's
// space but is not a child.
class ClippingNode : public Node
{
public:
    static constexpr float kDefaultAlphaThreshold = 0.5f;

    static ClippingNode* create(Node* stencil = nullptr);

    bool init() override { return true; }
    bool init(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    // 0 to 1: pixels of alpha above it belong to the shape; 1 or more lets every drawn pixel count.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    Ptr<Node> stencil_;
    float alphaThreshold_ = kDefaultAlphaThreshold;
    bool inverted_ = false;
};

} // namespace engine
