/*
 * Gives Lua the action classes, from the common bases through movement, scaling, rotation and
 * fades to the actions that wrap or combine others. Small templates bind the classes whose create
 * functions share a shape, and bindAction calls them with each C++ class, its base and its Lua
 * name. Every base is bound before the classes that name it. Sequence, Spawn and reverse work on
 * the Lua stack directly and push their result as owned, so the script keeps the new action alive
 * until the engine holds it too.
 */
#include "action/Action.h"
#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "scene/Node.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

#include <vector>

namespace engine::bindings {

namespace {

// The parts of a sequence or spawn, given one by one or as one list: Sequence.create(a, b, c) or
// Sequence.create({a, b, c}).
std::vector<FiniteTimeAction*> parts(lua_State* L)
{
    // Only a lone table counts as the list form; a lone action is a userdata and goes to the loop
    // below. A bad entry in a list is reported by its place, such as "item 2: ...".
    if (lua_gettop(L) == 1 && lua_istable(L, 1))
        return ScriptValue<std::vector<FiniteTimeAction*>>::get(L, 1);
    std::vector<FiniteTimeAction*> list;
    for (int i = 1; i <= lua_gettop(L); ++i)
        list.push_back(ScriptValue<FiniteTimeAction*>::get(L, i));
    // With no arguments the list is empty, and it goes to the composite like that.
    return list;
}

template<class T> int createComposite(lua_State* L)
{
    // The owned push matters because nothing in the engine need hold the new action yet;
    // releaseHandedOver later drops the script's hold once something does.
    pushOwnedObject(L, create<T>(parts(L)));
    return 1;
}

// Binds an action made from a duration and a point, given as (seconds, x, y) or (seconds, {x=, y=}).
template<class T, class Base> void bindMotion(lua_State* L, const char* name)
{
    ScriptClass<T, Base>(L, name)
        .constructor("create", [](float seconds, Vec2 to) { return create<T>(seconds, to); })
        .constructor("create", [](float seconds, float x, float y) { return create<T>(seconds, Vec2(x, y)); });
}

template<class T, class Base> void bindJump(lua_State* L, const char* name)
{
    // The point may be a table or two numbers, so the forms take four and five arguments; height
    // and jumps are required in both. A jump count of -1 reads as 0, and 2.7 as 2.
    ScriptClass<T, Base>(L, name)
        .constructor("create", [](float seconds, Vec2 to, float height,
                                  unsigned jumps) { return create<T>(seconds, to, height, jumps); })
        .constructor("create", [](float seconds, float x, float y, float height, unsigned jumps) {
            return create<T>(seconds, Vec2(x, y), height, jumps);
        });
}

template<class T, class Base> void bindScale(lua_State* L, const char* name)
{
    // Takes either a single scale or separate ones for x and y.
    ScriptClass<T, Base>(L, name)
        .constructor("create", [](float seconds, float scale) { return create<T>(seconds, scale); })
        .constructor("create", [](float seconds, float x, float y) { return create<T>(seconds, x, y); });
}

template<class T> void bindBySeconds(lua_State* L, const char* name)
{
    ScriptClass<T, ActionInterval>(L, name).constructor("create", [](float seconds) { return create<T>(seconds); });
}

template<class T> void bindByAngle(lua_State* L, const char* name)
{
    ScriptClass<T, ActionInterval>(L, name).constructor(
        "create", [](float seconds, float degrees) { return create<T>(seconds, degrees); });
}

} // namespace

void bindAction(lua_State* L)
{
    ScriptClass<Action>(L, "Action")
        .method("getTag", &Action::getTag)
        .method("setTag", &Action::setTag)
        .method("isDone", &Action::isDone)
        .method("getTarget", &Action::getTarget);
    ScriptClass<FiniteTimeAction, Action>(L, "FiniteTimeAction")
        .method("getDuration", &FiniteTimeAction::getDuration)
        // The reverse is a new action, which the script keeps like one it made; nil when there is none.
        .raw("reverse", [](lua_State* L) {
            pushOwnedObject(L, ScriptValue<FiniteTimeAction*>::get(L, 1)->reverse());
            return 1;
        });
    // These two add no functions of their own, but they give Lua a closer class for actions whose
    // exact C++ type is not bound: a pushed object takes the most derived bound class it belongs
    // to.
    ScriptClass<ActionInterval, FiniteTimeAction>(L, "ActionInterval");
    ScriptClass<ActionInstant, FiniteTimeAction>(L, "ActionInstant");

    bindMotion<MoveBy, ActionInterval>(L, "MoveBy");
    bindMotion<MoveTo, MoveBy>(L, "MoveTo");
    bindJump<JumpBy, MoveBy>(L, "JumpBy");
    bindJump<JumpTo, JumpBy>(L, "JumpTo");
    bindScale<ScaleTo, ActionInterval>(L, "ScaleTo");
    bindScale<ScaleBy, ScaleTo>(L, "ScaleBy");
    bindByAngle<RotateTo>(L, "RotateTo");
    bindByAngle<RotateBy>(L, "RotateBy");
    // The opacity is clamped to 0 to 255 and then cut, not rounded as colour channels are: 300
    // reads as 255 and 127.9 as 127.
    ScriptClass<FadeTo, ActionInterval>(L, "FadeTo").constructor("create", [](float seconds, std::uint8_t opacity) {
        return create<FadeTo>(seconds, opacity);
    });
    ScriptClass<FadeIn, FadeTo>(L, "FadeIn").constructor("create", [](float s) { return create<FadeIn>(s); });
    ScriptClass<FadeOut, FadeTo>(L, "FadeOut").constructor("create", [](float s) { return create<FadeOut>(s); });
    bindBySeconds<DelayTime>(L, "DelayTime");

    // Bound raw because the number of parts varies, while a constructor lambda has a fixed list of
    // parameters.
    ScriptClass<Sequence, ActionInterval>(L, "Sequence").raw("create", createComposite<Sequence>);
    ScriptClass<Spawn, ActionInterval>(L, "Spawn").raw("create", createComposite<Spawn>);
    ScriptClass<Repeat, ActionInterval>(L, "Repeat")
        .constructor("create", [](FiniteTimeAction* action, unsigned times) { return create<Repeat>(action, times); });
    // Its base here is Action, not FiniteTimeAction, so it does not take getDuration or reverse
    // from there.
    ScriptClass<RepeatForever, Action>(L, "RepeatForever").constructor("create", [](FiniteTimeAction* action) {
        return create<RepeatForever>(action);
    });
    ScriptClass<ActionEase, ActionInterval>(L, "ActionEase");
    ScriptClass<EaseIn, ActionEase>(L, "EaseIn").constructor("create", [](FiniteTimeAction* action, float rate) {
        return create<EaseIn>(action, rate);
    });
    ScriptClass<EaseOut, EaseIn>(L, "EaseOut").constructor("create", [](FiniteTimeAction* action, float rate) {
        return create<EaseOut>(action, rate);
    });

    // A call-back step: the Lua function gets the node the action runs on.
    ScriptClass<CallbackAction, ActionInstant>(L, "CallFunc").constructor("create", [](ScriptFunction function) {
        // The closure holds its own copy of the function, so the action can call it long after
        // create has returned. The node is pushed without ownership, and results of the Lua
        // function are dropped.
        return create<CallbackAction>(std::function<void(Node*)>([function](Node* node) { function(node); }));
    });
}

} // namespace engine::bindings
