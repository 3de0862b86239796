#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ptr.h"

#include <climits>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

// A node of the scene graph: a position, an anchor, a scale, a rotation, an opacity and a list of children
// drawn in z order (equal z in order of arrival). A node's timers and actions run only while it is part of the
// running scene. Opacity, colour and flip belong to the node alone and do not pass to its children.
//
// Ownership: a parent owns its children. Removing a child hands it to the release pool, so it stays valid until
// the end of the frame even when it removes itself from its own call-back.
class Node : public Object
{
public:
    // A timer's call-back. A timer is known by its node and this member function; an overridden virtual function
    // is the same timer whichever class names it.
    using Selector = void (Node::*)(float);
    static constexpr unsigned kRepeatForever = UINT_MAX;
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Hierarchy.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    bool isAncestorOf(const Node* node) const;

    int getZOrder() const { return z_; }
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placement, in the parent's points.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // Layers and scenes place their lower-left corner at their position, whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return size_; }
    void setScale(float scale) { setScaleX(scale), setScaleY(scale); }
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkew(float degreesX, float degreesY);
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // The box that this node covers in its parent's space.
    Rect getBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // Life on the stage. The engine calls these when the node joins or leaves the running scene, also when a
    // pushed scene pops back; overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the node's timers and actions and those of its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Timers.
    template<class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0)
    {
        scheduleSelector(static_cast<Selector>(selector), interval, repeat, delay);
    }
    template<class T> void scheduleOnce(void (T::*selector)(float), float delay)
    {
        scheduleSelector(static_cast<Selector>(selector), 0, 0, delay);
    }
    template<class T> void unschedule(void (T::*selector)(float))
    {
        unscheduleSelector(static_cast<Selector>(selector));
    }
    template<class T> bool isScheduled(void (T::*selector)(float)) const
    {
        return isSelectorScheduled(static_cast<Selector>(selector));
    }
    // Calls `update` once a frame, before the timers.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    void unscheduleAllSelectors();
    void scheduleSelector(Selector selector, float interval, unsigned repeat, float delay);
    void unscheduleSelector(Selector selector);
    bool isSelectorScheduled(Selector selector) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // Pauses and resumes the actions alone; the timers run on.
    void pauseActions();
    void resumeActions();
    // Pauses and resumes both timers and actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing. `visit` draws the node and its children in z order; `draw` draws the node itself.
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    virtual void draw(Renderer& renderer, const Affine& transform);

    // The script handler registered on this node (0 when none).
    int getScriptHandler() const { return scriptHandler_; }
    void setScriptHandler(int handler) { scriptHandler_ = handler; }
    // Told the handler of each node that is destroyed, so that the script host can let its function go; the
    // scene graph itself knows nothing of scripts. Null (the default) when no script host is running.
    using ScriptHandlerRelease = void (*)(int handler);
    static void setScriptHandlerRelease(ScriptHandlerRelease release);

protected:
    void sortChildren();
    void visitChildren(Renderer& renderer, const Affine& transform, bool negativeZ);
    // Position, anchor and size as a sprite's subclass sees them changing.
    virtual void transformChanged() {}

    std::vector<Ptr<Node>> children_;
    Node* parent_ = nullptr;
    bool childrenDirty_ = false;

private:
    void detachChild(std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int z_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    int scriptHandler_ = 0;
};

} // namespace engine
