/*
 * Keeps the tree of nodes, places each node in its parent's space, and passes stage events and
 * drawing down the tree. A parent holds counted references to its children, and a child's link
 * back is cleared when it is detached or the parent is destroyed. Entering the stage resumes a
 * node's timers and actions and leaving it pauses them, while cleanup() ends them. A visit sorts
 * the children if needed and multiplies transforms from the parent down.
 */
#include "scene/Node.h"

#include "action/Action.h"
#include "action/ActionManager.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Shared by all nodes and raised at each add or reorder, so that siblings of equal z keep a
// definite order.
unsigned g_arrival = 0;
Node::ScriptHandlerRelease g_releaseScriptHandler = nullptr;
} // namespace

Node::Node() = default;

Node::~Node()
{
    if (scriptHandler_ != 0 && g_releaseScriptHandler)
        g_releaseScriptHandler(scriptHandler_);
    // Nothing registered for this node may stay behind once its address is no longer valid.
    // onExit() leaves a node paused, so the pause is lifted as well.
    Scheduler::shared().unscheduleAll(this);
    ActionManager::shared().removeAllActionsFromTarget(this);
    ActionManager::shared().resumeTarget(this);
    // A child held elsewhere outlives this node and must not keep a link to it.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void Node::setScriptHandlerRelease(ScriptHandlerRelease release) { g_releaseScriptHandler = release; }

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag)
{
    ENGINE_ASSERT(child != nullptr, "addChild of null");
    ENGINE_ASSERT(!child || child->parent_ == nullptr, "child already has a parent");
    if (!child || child->parent_ || child == this)
        return;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenDirty_ = true;
    // On a running node the child enters at once; otherwise it waits for this node's own
    // onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(std::size_t index, bool cleanup)
{
    Ptr<Node> child = children_[index];
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its timers and actions, paused if it was on the stage, and
    // they go on when it enters again.
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    // Keep the child alive to the end of the frame: it may be removing itself from its own call-back.
    child->retain();
    child->autorelease();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // Taken from the back, so that no erase has to shift the children that remain.
    while (!children_.empty())
        detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z)
{
    if (!child || child->parent_ != this)
        return;
    child->z_ = z;
    // A fresh number puts the child after its equals even when z stays the same: with A, B, C at z
    // 0 and numbers 1, 2, 3, reordering A to 0 gives it 4 and the order B, C, A.
    child->arrival_ = ++g_arrival;
    childrenDirty_ = true;
}

void Node::setZOrder(int z)
{
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

Node* Node::getChildByTag(int tag) const
{
    // Where several children share a tag, the first in the current order is found, and sorting can
    // change which one that is.
    for (auto& child : children_)
        if (child->tag_ == tag)
            return child.get();
    return nullptr;
}

bool Node::isAncestorOf(const Node* node) const
{
    // The walk starts at the node itself, so a node counts as its own ancestor; null gives false.
    for (; node; node = node->parent_)
        if (node == this)
            return true;
    return false;
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
    transformChanged();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    anchor_ = anchor;
    transformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
    transformChanged();
}

void Node::setContentSize(Size size)
{
    size_ = size;
    transformChanged();
}

void Node::setScaleX(float scale)
{
    scaleX_ = scale;
    transformChanged();
}

void Node::setScaleY(float scale)
{
    scaleY_ = scale;
    transformChanged();
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    transformChanged();
}

void Node::setSkew(float degreesX, float degreesY)
{
    skewX_ = degreesX;
    skewY_ = degreesY;
    transformChanged();
}

Affine Node::nodeToParentTransform() const
{
    Vec2 anchorPts = getAnchorPointInPoints();
    Vec2 pos = position_;
    // Makes up for the anchor offset taken off at the end, so that an unscaled, unrotated node has
    // its bottom-left corner at the position.
    if (ignoreAnchor_)
        pos += anchorPts;
    // The minus makes positive degrees turn clockwise with y pointing up: at 90, c is 0 and s is
    // -1, so (1, 0) goes to (0, -1).
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    Affine t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, pos.x, pos.y};
    if (skewX_ != 0 || skewY_ != 0) {
        Affine skew{1,
                    std::tan(skewY_ * std::numbers::pi_v<float> / 180.0f),
                    std::tan(skewX_ * std::numbers::pi_v<float> / 180.0f),
                    1,
                    0,
                    0};
        // Multiplied on the right, the skew acts on a point before scale and rotation. A skewX of
        // 45 degrees moves a point at y = 10 by 10 along x.
        t = t * skew;
    }
    // Move the anchor to the origin before scaling and rotating.
    t.tx -= t.a * anchorPts.x + t.c * anchorPts.y;
    // The anchor thus lands on the position: at scale 2, with position (100, 50) and the anchor at
    // (10, 20) points, the translation is (80, 10), and (10, 20) maps to (100, 50).
    t.ty -= t.b * anchorPts.x + t.d * anchorPts.y;
    return t;
}

Affine Node::nodeToWorldTransform() const
{
    Affine t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const
{
    Affine t = nodeToParentTransform();
    // The box is in the parent's space. Any corner may be the outermost once the node is turned: a
    // 100 x 50 node rotated by 90 degrees has a box 50 wide and 100 high.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({0, size_.height}),
                       t.apply({size_.width, size_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Node::onEnter()
{
    // Set before the children are walked, so that a child added by a call-back enters through
    // addChild(); it is not in the copy below.
    running_ = true;
    resumeSchedulerAndActions();
    // A copy is walked because a call-back may add or remove children, which would upset a loop
    // over children_ itself. The copy also keeps each child alive, and the parent check skips one
    // that was removed meanwhile.
    auto children = children_;
    for (auto& child : children)
        if (child->parent_ == this)
            child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    auto children = children_;
    for (auto& child : children)
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    auto children = children_;
    for (auto& child : children)
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children are told, so that a child added by their call-backs does not
    // enter a node that is leaving.
    running_ = false;
    auto children = children_;
    for (auto& child : children)
        if (child->parent_ == this)
            child->onExit();
}

void Node::cleanup()
{
    // Ends the timers and actions of the whole subtree for good, where onExit() only pauses them.
    stopAllActions();
    unscheduleAllSelectors();
    auto children = children_;
    for (auto& child : children)
        child->cleanup();
}

// Work set up while the node is off the stage starts paused, and onEnter() resumes it; timers and
// actions below follow the same rule.
void Node::scheduleUpdate(int priority) { Scheduler::shared().scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::scheduleSelector(Selector selector, float interval, unsigned repeat, float delay)
{
    Scheduler::shared().schedule(this, selector, interval, repeat, delay, !running_);
}

void Node::unscheduleSelector(Selector selector) { Scheduler::shared().unschedule(this, selector); }

bool Node::isSelectorScheduled(Selector selector) const { return Scheduler::shared().isScheduled(this, selector); }

void Node::unscheduleAllSelectors() { Scheduler::shared().unscheduleAll(this); }

Action* Node::runAction(Action* action)
{
    ENGINE_ASSERT(action != nullptr, "runAction of null");
    ActionManager::shared().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const
{
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

void Node::pauseActions() { ActionManager::shared().pauseTarget(this); }
void Node::resumeActions() { ActionManager::shared().resumeTarget(this); }

void Node::pauseSchedulerAndActions()
{
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
}

void Node::sortChildren()
{
    // Adding and reordering set the flag. Removing a child keeps the others in order and needs no
    // sort.
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::visitChildren(Renderer& renderer, const Affine& transform, bool negativeZ)
{
    for (auto& child : children_) {
        if ((child->z_ < 0) != negativeZ)
            continue;
        child->visit(renderer, transform);
    }
}

void Node::visit(Renderer& renderer, const Affine& parentTransform)
{
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible_)
        return;
    sortChildren();
    Affine transform = parentTransform * nodeToParentTransform();
    // Children of negative z go under the node's own drawing, the rest over it: for children at
    // -1, 0 and 2 the order is -1, this node, 0, 2.
    visitChildren(renderer, transform, true);
    draw(renderer, transform);
    visitChildren(renderer, transform, false);
}

void Node::draw(Renderer&, const Affine&) {}

} // namespace engine
