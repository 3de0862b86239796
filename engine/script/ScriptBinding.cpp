/*
 * Puts C++ functions and classes into a Lua state. addFunction stores each function as a closure
 * over a BoundFunction, and further overloads of that name join the same record. A call from Lua
 * enters dispatch, which picks an overload by argument count and turns C++ exceptions into Lua
 * errors. Class tables chain to their base's table, so bases must be defined first.
 */
#include "script/ScriptBinding.h"

#include "script/ScriptObject.h"

#include <cxxabi.h>

#include <new>
#include <vector>

namespace engine {

namespace script_detail {

namespace {

// A bound function with its overloads, owned by the Lua state as the dispatcher's upvalue.
struct BoundFunction
{
    std::string name;
    bool isMethod = false;
    std::vector<Overload> overloads;
};

template<class T> int destroyUserdata(lua_State* L)
{
    static_cast<T*>(lua_touserdata(L, 1))->~T();
    return 0;
}

template<class T, class... Args> T* newUserdata(lua_State* L, Args&&... args)
{
    void* memory = lua_newuserdata(L, sizeof(T));
    // The object is built before the metatable with __gc is attached, so the collector cannot
    // destroy memory that holds no object yet. The userdata is left on top of the stack.
    T* object = new (memory) T{std::forward<Args>(args)...};
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &destroyUserdata<T>);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    return object;
}

const Overload* choose(const BoundFunction& function, int argumentCount)
{
    for (const Overload& overload : function.overloads) {
        // A negative arity accepts whatever count is given. The first match in binding order wins,
        // so such an overload hides those bound after it.
        if (overload.arity < 0 || overload.arity == argumentCount)
            return &overload;
    }
    return nullptr;
}

std::string arityText(const BoundFunction& function, int argumentCount)
{
    // Arity and stack count include self, but the message counts as the script's author does: a
    // method of arity 3 "takes 2". Negative arities do not get here, because choose accepts them.
    int self = function.isMethod ? 1 : 0;
    std::string counts;
    for (const Overload& overload : function.overloads)
        counts += (counts.empty() ? "" : " or ") + std::to_string(overload.arity - self);
    if (function.isMethod && argumentCount == 0)
        return "'" + function.name + "' needs an object: call it with ':'";
    return "'" + function.name + "' takes " + counts + " argument(s), got " + std::to_string(argumentCount - self);
}

std::string argumentText(const BoundFunction& function, const ArgumentError& error)
{
    if (function.isMethod && error.index == 1)
        return "calling '" + function.name + "' on bad self (" + error.text + ")";
    // Self is stack index 1, so index 3 of a method is shown as argument #2.
    int shown = error.index - (function.isMethod ? 1 : 0);
    return "bad argument #" + std::to_string(shown) + " to '" + function.name + "' (" + error.text + ")";
}

// Every bound call goes through here. Errors are turned into Lua errors only after the C++ frames that saw them
// are left; a Lua error raised by a nested call passes through untouched.
int dispatch(lua_State* L)
{
    const auto& function = *static_cast<const BoundFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    {
        std::string error;
        int argumentCount = lua_gettop(L);
        const Overload* overload = choose(function, argumentCount);
        if (!overload) {
            error = arityText(function, argumentCount);
        } else {
            try {
                return overload->call(L);
            } catch (const ArgumentError& e) {
                error = argumentText(function, e);
            } catch (const std::exception& e) {
                error = "'" + function.name + "': " + e.what();
            } catch (...) {
                // A Lua error is a foreign exception to C++: let it go on unwinding.
                if (!abi::__cxa_current_exception_type())
                    throw;
                error = "'" + function.name + "': unknown C++ exception";
            }
        }
        luaL_where(L, 1);
        // Lua copies the text, so the string can be destroyed at the end of this block, before
        // lua_error leaves the function without returning.
        lua_pushlstring(L, error.data(), error.size());
        lua_concat(L, 2);
    }
    return lua_error(L);
}

} // namespace

void defineClass(lua_State* L, ClassInfo& info, const ClassInfo* base)
{
    if (base && !isClassDefined(L, *base))
        throw ScriptError(std::string("class ") + info.name + " is bound before its base");
    info.base = base;
    info.depth = base ? base->depth + 1 : 0;

    // The class table holds functions and constants; a missing name is looked up in the base's table.
    lua_newtable(L);
    if (base) {
        lua_createtable(L, 0, 1);
        pushMethods(L, *base);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    defineObjectClass(L, info, lua_gettop(L));
    lua_setglobal(L, info.name);
}

void pushMethods(lua_State* L, const ClassInfo& info)
{
    // Leaves the methods table alone on the stack; the metatable beneath it is removed.
    pushClassMetatable(L, info);
    lua_getfield(L, -1, "__methods");
    lua_remove(L, -2);
}

void pushModule(lua_State* L, const char* name)
{
    lua_getglobal(L, name);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    // lua_setglobal pops a value, so a copy is pushed to leave the table on the stack for the
    // caller.
    lua_pushvalue(L, -1);
    lua_setglobal(L, name);
}

void setField(lua_State* L, const char* name) { lua_setfield(L, -2, name); }

void addFunction(lua_State* L, const std::string& owner, const char* name, bool isMethod, Overload overload)
{
    // The caller must have the target table on top of the stack, and it is there again on return.
    int table = lua_gettop(L);
    lua_pushstring(L, name);
    // A raw read skips the base lookup. Otherwise an overload meant for a derived class would be
    // added to the function inherited from its base.
    lua_rawget(L, table);
    if (lua_tocfunction(L, -1) == dispatch && lua_getupvalue(L, -1, 1)) {
        auto& function = *static_cast<BoundFunction*>(lua_touserdata(L, -1));
        // Pops the upvalue and the function. The record stays valid because the closure in the
        // table still holds it.
        lua_pop(L, 2);
        // Binding the same count again replaces the older overload.
        for (Overload& existing : function.overloads) {
            if (existing.arity == overload.arity) {
                existing = std::move(overload);
                return;
            }
        }
        function.overloads.push_back(std::move(overload));
        return;
    }
    lua_pop(L, 1);
    lua_pushstring(L, name);
    auto* function = newUserdata<BoundFunction>(L);
    function->name = owner + name;
    function->isMethod = isMethod;
    function->overloads.push_back(std::move(overload));
    // The userdata on top becomes upvalue 1, where dispatch looks for it. The key pushed earlier
    // then lies below the closure, as lua_rawset expects.
    lua_pushcclosure(L, dispatch, 1);
    lua_rawset(L, table);
}

} // namespace script_detail

void openScriptBinding(lua_State* L)
{
    // Run this before binding classes derived from Object, since defineClass throws when a base is
    // not defined yet.
    script_detail::openStateToken(L);
    script_detail::openObjects(L);
    ScriptClass<Object, Object>(L, "Object");
}

} // namespace engine
