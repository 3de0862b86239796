/*
 * Registers the scene graph with Lua: Node, then Scene, Layer and LayerColor, and last the
 * Director module that runs scenes. Much of Node is bound as plain member pointers, while lambdas
 * serve calls with several argument forms, script handlers and timers. Two kinds of Lua function
 * are attached to a node: its script handler, which the script engine keeps under a number stored
 * in the node, and timers, which the Scheduler keeps under the node and a text key.
 */
#include "action/Action.h"
#include "core/Scheduler.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

namespace engine::bindings {

// A Lua function called every `seconds` (once after them when `once`), with the time since its last call.
static std::string scheduleScript(Node& node, ScriptFunction function, float seconds, bool once)
{
    // One counter serves the timers of all nodes. It is raised before use, so the first key is
    // "script.1" and the next "script.2", whichever nodes they belong to.
    static unsigned lastTimer = 0;
    // A fresh key for each call means that scheduling the same function twice gives two separate
    // timers, each to be stopped by its own key.
    std::string key = "script." + std::to_string(++lastTimer);
    // The closure holds a copy of the function, since the scheduler calls it after this method has
    // returned.
    auto call = [function](float dt) { function(dt); };
    // The numbers are interval, repeat count and delay. scheduleScriptOnce(f, 2) passes 0, 0, 2:
    // no repeats after a delay of 2 seconds. scheduleScript(f, 0.5) passes 0.5, kRepeatForever, 0.
    // The last argument is true for a node that is not running, so its timer starts out paused.
    if (once)
        Scheduler::shared().schedule(&node, key, call, 0, 0, seconds, !node.isRunning());
    else
        Scheduler::shared().schedule(&node, key, call, seconds, Node::kRepeatForever, 0, !node.isRunning());
    // The script must keep this key if it wants to stop the timer later; unscheduleScript passes
    // it on together with the node it is called on, so that has to be the same node.
    return key;
}

// Binds the Node methods, which Scene, Layer and LayerColor build on by naming Node or a class
// derived from it as their base.
static void bindNode(lua_State* L)
{
    // A member pointer cannot name one of several overloads without a cast and loses default
    // arguments, so the lambdas spell out each form a script may use. addChild, for example, takes
    // a child, then optionally z, then optionally a tag; a tag therefore needs a z before it.
    ScriptClass<Node>(L, "Node")
        .constructor("create", [] { return create<Node>(); })
        // Hierarchy.
        .method("addChild", [](Node& self, Node* child) { self.addChild(child); })
        .method("addChild", [](Node& self, Node* child, int z) { self.addChild(child, z); })
        .method("addChild", [](Node& self, Node* child, int z, int tag) { self.addChild(child, z, tag); })
        .method("removeChild", [](Node& self, Node* child) { self.removeChild(child); })
        .method("removeChild", [](Node& self, Node* child, bool cleanup) { self.removeChild(child, cleanup); })
        .method("removeChildByTag", [](Node& self, int tag) { self.removeChildByTag(tag); })
        .method("removeAllChildren", [](Node& self) { self.removeAllChildren(); })
        .method("removeFromParent", [](Node& self) { self.removeFromParent(); })
        .method("removeFromParent", [](Node& self, bool cleanup) { self.removeFromParent(cleanup); })
        .method("reorderChild", &Node::reorderChild)
        .method("getChildByTag", &Node::getChildByTag)
        .method("getChildren", &Node::getChildren)
        .method("getChildrenCount", [](Node& self) { return static_cast<int>(self.getChildrenCount()); })
        .method("getParent", &Node::getParent)
        .method("isRunning", &Node::isRunning)
        .method("getZOrder", &Node::getZOrder)
        .method("setZOrder", &Node::setZOrder)
        .method("getTag", &Node::getTag)
        .method("setTag", &Node::setTag)
        .method("getName", &Node::getName)
        .method("setName", [](Node& self, const std::string& name) { self.setName(name); })
        // Placement, in the parent's points.
        .method("setPosition", [](Node& self, float x, float y) { self.setPosition(x, y); })
        .method("setPosition", [](Node& self, Vec2 position) { self.setPosition(position); })
        .method("getPosition", [](Node& self) { return self.getPosition(); })
        .method("getPositionX", &Node::getPositionX)
        .method("getPositionY", &Node::getPositionY)
        .method("setPositionX", &Node::setPositionX)
        .method("setPositionY", &Node::setPositionY)
        .method("setAnchorPoint",
                [](Node& self, float x, float y) {
                    // Gathers two loose numbers into one value, so setAnchorPoint(0.5, 0.5)
                    // amounts to setAnchorPoint(vec2(0.5, 0.5)).
                    self.setAnchorPoint({x, y});
                })
        .method("setAnchorPoint", [](Node& self, Vec2 anchor) { self.setAnchorPoint(anchor); })
        .method("getAnchorPoint", &Node::getAnchorPoint)
        .method("setContentSize",
                [](Node& self, float width, float height) {
                    // Likewise, setContentSize(100, 40) amounts to setContentSize(size(100, 40)).
                    self.setContentSize({width, height});
                })
        .method("setContentSize", [](Node& self, Size size) { self.setContentSize(size); })
        .method("getContentSize", &Node::getContentSize)
        .method("getBoundingBox", &Node::getBoundingBox)
        .method("setScale", [](Node& self, float scale) { self.setScale(scale); })
        .method("setScale", [](Node& self, float x, float y) { self.setScaleX(x), self.setScaleY(y); })
        .method("getScale", &Node::getScale)
        .method("setScaleX", &Node::setScaleX)
        .method("setScaleY", &Node::setScaleY)
        .method("getScaleX", &Node::getScaleX)
        .method("getScaleY", &Node::getScaleY)
        .method("setRotation", &Node::setRotation)
        .method("getRotation", &Node::getRotation)
        .method("setVisible", &Node::setVisible)
        .method("isVisible", &Node::isVisible)
        .method("setOpacity", &Node::setOpacity)
        .method("getOpacity", &Node::getOpacity)
        .method("setColor", &Node::setColor)
        .method("getColor", &Node::getColor)
        .method("convertToNodeSpace", &Node::convertToNodeSpace)
        .method("convertToWorldSpace", &Node::convertToWorldSpace)
        // Actions.
        .method("runAction", &Node::runAction)
        .method("stopAllActions", &Node::stopAllActions)
        .method("stopAction", &Node::stopAction)
        .method("stopActionByTag", &Node::stopActionByTag)
        .method("getActionByTag", &Node::getActionByTag)
        .method("getNumberOfRunningActions",
                [](Node& self) { return static_cast<int>(self.getNumberOfRunningActions()); })
        .method("pauseActions", &Node::pauseActions)
        .method("resumeActions", &Node::resumeActions)
        .method("pauseSchedulerAndActions", &Node::pauseSchedulerAndActions)
        .method("resumeSchedulerAndActions", &Node::resumeSchedulerAndActions)
        // The node's script handler: a Lua function that C++ calls through the script engine.
        .method("registerScriptHandler",
                [](Node& self, ScriptFunction handler) {
                    // The node stores only the number under which the engine keeps the Lua
                    // function; 0 stands for no handler.
                    ScriptEngine& engine = ScriptEngine::shared();
                    // A node has room for one number, so the earlier handler is given up first.
                    // Otherwise its number would be overwritten and nothing here could unregister
                    // it any more.
                    if (self.getScriptHandler() != 0)
                        engine.unregisterHandler(self.getScriptHandler());
                    self.setScriptHandler(engine.registerHandler(std::move(handler)));
                })
        .method("unregisterScriptHandler",
                [](Node& self) {
                    // The number has to be read before it is reset below, or the engine would be
                    // handed 0 instead of the registered handler.
                    ScriptEngine::shared().unregisterHandler(self.getScriptHandler());
                    // Back to 0, so that a later registerScriptHandler does not unregister the
                    // same number a second time.
                    self.setScriptHandler(0);
                })
        .method("getScriptHandler", &Node::getScriptHandler)
        // Lua timers, which wait like the node's own while it is off the running scene. Each returns the key that
        // `unscheduleScript` takes.
        .method("scheduleScript", [](Node& self, ScriptFunction f,
                                     float interval) { return scheduleScript(self, std::move(f), interval, false); })
        .method("scheduleScriptOnce", [](Node& self, ScriptFunction f,
                                         float delay) { return scheduleScript(self, std::move(f), delay, true); })
        .method("unscheduleScript",
                [](Node& self, const std::string& key) { Scheduler::shared().unschedule(&self, key); })
        .constant("INVALID_TAG", Node::kInvalidTag);
}

static void bindDirector(lua_State* L)
{
    // Looks the director up on each call instead of capturing a reference when the bindings are
    // made.
    auto director = []() -> Director& { return Director::shared(); };
    // getVisibleSize returns getWinSize, so the two names give a script the same size; only the
    // origin has a call of its own. The frame count goes out as double, which is exact for whole
    // numbers up to 2^53.
    ScriptModule(L, "Director")
        .function("getRunningScene", [=] { return director().getRunningScene(); })
        .function("runWithScene", [=](Scene* scene) { director().runWithScene(scene); })
        .function("replaceScene", [=](Scene* scene) { director().replaceScene(scene); })
        .function("pushScene", [=](Scene* scene) { director().pushScene(scene); })
        .function("popScene", [=] { director().popScene(); })
        .function("popToRootScene", [=] { director().popToRootScene(); })
        .function("getSceneCount", [=] { return static_cast<int>(director().getSceneCount()); })
        .function("getWinSize", [=] { return director().getWinSize(); })
        .function("getVisibleSize", [=] { return director().getWinSize(); })
        .function("getVisibleOrigin", [=] { return director().getVisibleOrigin(); })
        .function("pause", [=] { director().pause(); })
        .function("resume", [=] { director().resume(); })
        .function("isPaused", [=] { return director().isPaused(); })
        .function("getTotalFrames", [=] { return static_cast<double>(director().getTotalFrames()); })
        .function("setDisplayStats", [=](bool on) { director().setDisplayStats(on); })
        // Asks the host to leave its loop (`end` is a Lua keyword).
        .function("exit", [=] { director().end(); });
}

// Binds from base to derived: Node before Scene and Layer, and Layer before LayerColor. A class
// added here fits that order when it comes after its base.
void bindScene(lua_State* L)
{
    bindNode(L);
    // Adds only a constructor of its own; the class has no further methods bound here.
    ScriptClass<Scene, Node>(L, "Scene").constructor("create", [] { return create<Scene>(); });
    // Touch and back key input are switched separately, and only touches have a priority and a
    // swallowing flag.
    ScriptClass<Layer, Node>(L, "Layer")
        .constructor("create", [] { return create<Layer>(); })
        .method("setTouchEnabled", &Layer::setTouchEnabled)
        .method("isTouchEnabled", &Layer::isTouchEnabled)
        .method("setTouchPriority", &Layer::setTouchPriority)
        .method("setSwallowsTouches", &Layer::setSwallowsTouches)
        .method("setBackKeyEnabled", &Layer::setBackKeyEnabled)
        .method("isBackKeyEnabled", &Layer::isBackKeyEnabled);
    // The size is optional, but width and height come together: create(color) or create(color,
    // 200, 50). A color made by color4 without a fourth argument is opaque, with alpha 255.
    ScriptClass<LayerColor, Layer>(L, "LayerColor")
        .constructor("create", [](Color4B color) { return LayerColor::create(color); })
        .constructor("create",
                     [](Color4B color, float width, float height) { return LayerColor::create(color, width, height); })
        .method("changeWidth", &LayerColor::changeWidth)
        .method("changeHeight", &LayerColor::changeHeight)
        .method("changeWidthAndHeight", &LayerColor::changeWidthAndHeight);
    // The director's functions take and return the scenes bound above.
    bindDirector(L);
}

} // namespace engine::bindings
