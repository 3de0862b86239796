#pragma once

#include <memory>
#include <optional>
#include <string>

struct lua_State;

namespace engine {

// A Lua function held from C++: a menu item's call-back, a call-back step of an action, a node's handler. Copies
// share one reference to the function. Once the script state is closed it holds nothing and calling it does
// nothing, so an engine object that outlives the state stays safe.
class ScriptFunction
{
public:
    ScriptFunction() = default;
    // Holds the function at a stack slot of the state.
    ScriptFunction(lua_State* L, int index);

    explicit operator bool() const;
    // Pushes the function (nil when it is gone) onto the state it lives in.
    void push(lua_State* L) const;
    // The state that holds the function, or null once it is closed.
    lua_State* state() const;

    // Calls the function with the arguments (numbers, booleans, texts, engine objects). A script error is reported
    // with its file and line and gives false; it never reaches the caller.
    template<class... Args> bool operator()(Args&&... args) const;
    // The same, giving the function's first result as an R; nothing after an error or a result of another kind
    // (which is reported too).
    template<class R, class... Args> std::optional<R> callForResult(Args&&... args) const;

private:
    struct Reference;
    std::shared_ptr<Reference> ref_;
};

namespace script_detail {
// Calls the function under the stack's top `argumentCount` values with a traceback handler. On success the
// results are left on the stack; a failure is reported with its file, line and stack, and leaves nothing.
bool protectedCall(lua_State* L, int argumentCount, int resultCount);
// Reports a script error: the first line as a script problem, the stack below it as plain log lines.
void reportScriptError(const std::string& message);
// Marks a state as the main thread that held functions refer to.
void openStateToken(lua_State* L);
} // namespace script_detail

} // namespace engine

// The call operator is defined with the value conversions it uses.
#include "script/ScriptValue.h"
