#pragma once

#include "input/BackKey.h"
#include "input/TouchDelegate.h"

namespace engine {

class Node;

// The input switches of a layer: whether it takes touches (as one targeted delegate, with a priority and
// swallowing) and whether it hears the back key. Both are off until switched on; they register only while the
// layer is on the stage, from its enter hook to its exit hook, and switching them while it is there takes effect
// at once.
class LayerInput : public TouchDelegate, public BackKeyDelegate
{
public:
    // Layers that take touches come after the game's buttons unless told otherwise.
    static constexpr int kDefaultTouchPriority = 0;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

protected:
    // The layer's enter and exit hooks call these; `self` is the layer as a node.
    void attachInput(Node* self);
    void detachInput();

private:
    void registerTouches();
    void registerBackKey();

    Node* attached_ = nullptr;
    bool touchEnabled_ = false;
    int touchPriority_ = kDefaultTouchPriority;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
    bool touchRegistered_ = false;
    bool backKeyRegistered_ = false;
};

} // namespace engine
