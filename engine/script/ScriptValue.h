#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ptr.h"
#include "core/Value.h"
#include "script/ScriptFunction.h"

#include <luajit-2.1/lua.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A fault in how the script called into C++: a wrong argument, a destroyed object. The binding's dispatcher turns
// it into a Lua error that names the script file and line of the call. Bound C++ code may throw it too.
class ScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace script_detail {

// What the helper knows of a bound class: its Lua name, its base, and how to tell its instances.
struct ClassInfo
{
    const char* name = nullptr;
    const ClassInfo* base = nullptr;
    bool (*isInstance)(Object*) = nullptr;
    int depth = 0;
};

template<class T> ClassInfo& classInfo()
{
    static ClassInfo info;
    return info;
}

// A wrong argument, before the dispatcher knows which function it was given to.
struct ArgumentError
{
    int index;
    std::string text;
};

// Pushes an engine object: the same userdata for the same object while the script holds it. An owned push makes
// the script keep the object alive until the engine holds it too (see releaseHandedOver) or the userdata is
// collected.
void pushObject(lua_State* L, Object* object, const ClassInfo* staticClass, bool owned);
// Lets go of the script's hold on objects that something in the engine now holds (a parent, the director, a
// running action), so that the engine alone decides when they go. Without this a Lua call-back kept by an object
// and reaching that object would keep it alive for good.
void releaseHandedOver();
// The object at a stack slot, or an ArgumentError naming what is wrong with it.
Object* toObject(lua_State* L, int index, const ClassInfo& expected);
// The bound class name of an engine object, else the Lua type name.
const char* typeName(lua_State* L, int index);
// Throws the ArgumentError "<expected> expected, got <type>".
[[noreturn]] void wrongType(lua_State* L, int index, const char* expected);
// A number in a table, by name or else by position, so that {x = 1, y = 2} and {1, 2} both read.
float field(lua_State* L, int table, const char* name, int position);

} // namespace script_detail

// Converts between Lua stack slots and C++ values, one version for each kind that bound functions take and
// return: numbers, booleans, texts, enums, geometry (as tables {x=, y=}, {width=, height=}, {r=, g=, b=}),
// engine objects, Lua functions and lists. `get` throws an ArgumentError, which only the binding's dispatcher
// (or code that catches it) may see.
template<class T, class Enable = void> struct ScriptValue;

template<> struct ScriptValue<bool>
{
    static bool get(lua_State* L, int i)
    {
        int type = lua_type(L, i);
        if (type != LUA_TBOOLEAN && type != LUA_TNIL)
            script_detail::wrongType(L, i, "boolean");
        return lua_toboolean(L, i) != 0;
    }
    static void push(lua_State* L, bool v) { lua_pushboolean(L, v); }
};

template<class T> struct ScriptValue<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
{
    static T get(lua_State* L, int i)
    {
        if (lua_type(L, i) != LUA_TNUMBER)
            script_detail::wrongType(L, i, "number");
        lua_Number n = lua_tonumber(L, i);
        if constexpr (std::is_integral_v<T>) {
            // Out of range reads as the nearest end, and not a number as 0, rather than undefined behaviour.
            if (n != n)
                return T{};
            n = std::clamp<lua_Number>(n, static_cast<lua_Number>(std::numeric_limits<T>::lowest()),
                                       static_cast<lua_Number>(std::numeric_limits<T>::max()));
        }
        return static_cast<T>(n);
    }
    static void push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template<> struct ScriptValue<std::string>
{
    static std::string get(lua_State* L, int i)
    {
        std::size_t length = 0;
        if (lua_type(L, i) != LUA_TSTRING && lua_type(L, i) != LUA_TNUMBER)
            script_detail::wrongType(L, i, "string");
        const char* text = lua_tolstring(L, i, &length);
        return std::string(text, length);
    }
    static void push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template<> struct ScriptValue<const char*>
{
    // Valid while the argument stays on the stack, which is the length of the call.
    static const char* get(lua_State* L, int i)
    {
        if (lua_type(L, i) != LUA_TSTRING && lua_type(L, i) != LUA_TNUMBER)
            script_detail::wrongType(L, i, "string");
        return lua_tostring(L, i);
    }
    static void push(lua_State* L, const char* v) { lua_pushstring(L, v ? v : ""); }
};

template<> struct ScriptValue<Vec2>
{
    static Vec2 get(lua_State* L, int i)
    {
        return {script_detail::field(L, i, "x", 1), script_detail::field(L, i, "y", 2)};
    }
    static void push(lua_State* L, Vec2 v);
};

template<> struct ScriptValue<Size>
{
    static Size get(lua_State* L, int i)
    {
        return {script_detail::field(L, i, "width", 1), script_detail::field(L, i, "height", 2)};
    }
    static void push(lua_State* L, Size v);
};

template<> struct ScriptValue<Rect>
{
    static Rect get(lua_State* L, int i)
    {
        return {script_detail::field(L, i, "x", 1), script_detail::field(L, i, "y", 2),
                script_detail::field(L, i, "width", 3), script_detail::field(L, i, "height", 4)};
    }
    static void push(lua_State* L, const Rect& v);
};

template<> struct ScriptValue<Color3B>
{
    static Color3B get(lua_State* L, int i);
    static void push(lua_State* L, Color3B v);
};

template<> struct ScriptValue<Color4B>
{
    static Color4B get(lua_State* L, int i);
    static void push(lua_State* L, Color4B v);
};

template<> struct ScriptValue<Value>
{
    static Value get(lua_State* L, int i);
    static void push(lua_State* L, const Value& v);
};

template<> struct ScriptValue<ScriptFunction>
{
    static ScriptFunction get(lua_State* L, int i)
    {
        if (lua_type(L, i) != LUA_TFUNCTION)
            script_detail::wrongType(L, i, "function");
        return ScriptFunction(L, i);
    }
    static void push(lua_State* L, const ScriptFunction& f) { f.push(L); }
};

// Engine objects. A pointer argument must be a live object of the class or one derived from it; nil is refused,
// so a bound function never sees a null it did not expect.
template<class T> struct ScriptValue<T*, std::enable_if_t<std::is_base_of_v<Object, T>>>
{
    static T* get(lua_State* L, int i)
    {
        const script_detail::ClassInfo& expected = script_detail::classInfo<std::remove_cv_t<T>>();
        T* object = dynamic_cast<T*>(script_detail::toObject(L, i, expected));
        if (!object)
            script_detail::wrongType(L, i, expected.name ? expected.name : typeid(T).name());
        return object;
    }
    static void push(lua_State* L, T* v)
    {
        script_detail::pushObject(L, const_cast<std::remove_cv_t<T>*>(v),
                                  &script_detail::classInfo<std::remove_cv_t<T>>(), false);
    }
};

template<class T> struct ScriptValue<Ptr<T>>
{
    static Ptr<T> get(lua_State* L, int i) { return ScriptValue<T*>::get(L, i); }
    static void push(lua_State* L, const Ptr<T>& v) { ScriptValue<T*>::push(L, v.get()); }
};

template<class T> struct ScriptValue<std::vector<T>>
{
    static std::vector<T> get(lua_State* L, int i)
    {
        if (lua_type(L, i) != LUA_TTABLE)
            script_detail::wrongType(L, i, "table");
        std::vector<T> items;
        int slot = lua_gettop(L) + 1;
        for (std::size_t k = 1; k <= lua_objlen(L, i); ++k) {
            lua_rawgeti(L, i, static_cast<int>(k));
            try {
                items.push_back(ScriptValue<T>::get(L, slot));
            } catch (script_detail::ArgumentError& error) {
                lua_pop(L, 1);
                throw script_detail::ArgumentError{i, "item " + std::to_string(k) + ": " + error.text};
            }
            lua_pop(L, 1);
        }
        return items;
    }
    static void push(lua_State* L, const std::vector<T>& items)
    {
        lua_createtable(L, static_cast<int>(items.size()), 0);
        for (std::size_t k = 0; k < items.size(); ++k) {
            ScriptValue<T>::push(L, items[k]);
            lua_rawseti(L, -2, static_cast<int>(k + 1));
        }
    }
};

// The type a bound parameter is read into: references and constness dropped, so `const std::string&` reads a
// std::string and `Node*` a Node*.
template<class T> using ScriptStored = std::remove_cv_t<std::remove_reference_t<T>>;

template<class T> void pushScriptValue(lua_State* L, T&& value)
{
    ScriptValue<ScriptStored<T>>::push(L, std::forward<T>(value));
}

inline void pushScriptValue(lua_State* L, const char* value) { ScriptValue<const char*>::push(L, value); }

template<class... Args> bool ScriptFunction::operator()(Args&&... args) const
{
    lua_State* L = state();
    if (!L || !lua_checkstack(L, static_cast<int>(sizeof...(Args)) + 1))
        return false;
    push(L);
    (pushScriptValue(L, std::forward<Args>(args)), ...);
    return script_detail::protectedCall(L, static_cast<int>(sizeof...(Args)), 0);
}

template<class R, class... Args> std::optional<R> ScriptFunction::callForResult(Args&&... args) const
{
    lua_State* L = state();
    if (!L || !lua_checkstack(L, static_cast<int>(sizeof...(Args)) + 1))
        return std::nullopt;
    push(L);
    (pushScriptValue(L, std::forward<Args>(args)), ...);
    if (!script_detail::protectedCall(L, static_cast<int>(sizeof...(Args)), 1))
        return std::nullopt;
    std::optional<R> result;
    try {
        result = ScriptValue<R>::get(L, -1);
    } catch (const script_detail::ArgumentError& error) {
        script_detail::reportScriptError("a call-back gave back the wrong kind of result: " + error.text);
    }
    lua_pop(L, 1);
    return result;
}

} // namespace engine
