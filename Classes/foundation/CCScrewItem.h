#pragma once

#include "core/Ptr.h"
#include "input/TouchDelegate.h"
#include "scene/Sprite.h"

// A touchable picture for a drag-scroll layer: it claims touches that land on it (priority 0, swallowed) and,
// when the finger lifts, shows the node it is linked to.
class CCScrewItem : public engine::Sprite, public engine::TouchDelegate
{
public:
    static constexpr int kTouchPriority = 0;

    static CCScrewItem* create(const std::string& file);
    using Sprite::init;

    // The node to show; not owned, and forgotten when it goes.
    void setLinkedNode(engine::Node* node) { linked_ = node; }
    engine::Node* getLinkedNode() const { return linked_.get(); }

    void onEnter() override;
    void onExit() override;
    // The item's own box, in its own space.
    engine::Rect getRect2() const;
    bool containsTouchLocation(engine::Touch* touch) const;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    engine::Weak<engine::Node> linked_;
};
