#pragma once

#include "scene/Node.h"
#include "script/ScriptFunction.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The Lua host: one script state with the engine's bindings and those that the game adds, kept from the first
// use until `reset`. It runs script files found through its own search paths and the file utilities, calls
// global functions and registered handlers by id, and reports every script error with its file and line to the
// log and as a script problem; no error reaches the C++ caller, which sees false instead.
class ScriptEngine
{
public:
    // Registers classes or functions in a state.
    using Binder = std::function<void(lua_State*)>;

    static ScriptEngine& shared();
    ~ScriptEngine();

    // Adds a binder that runs, after the engine's own bindings, in every state opened from now on and in the
    // state already open. The game registers its script-callable classes here.
    static void addBindings(Binder binder);

    // The state, opened on first use.
    lua_State* state();

    // Folders (relative to the asset search paths) searched for script files and modules, before the names as
    // given.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Runs a script file to its end; false when it is missing or fails.
    bool runScriptFile(const std::string& name);
    // Runs Lua code; the chunk name stands for a file name in error texts.
    bool runString(const std::string& code, const std::string& chunkName = "string");

    bool hasGlobalFunction(const std::string& name);
    // Calls a global function with the arguments (numbers, booleans, texts, engine objects); false when it is
    // missing or fails.
    template<class... Args> bool callGlobalFunction(const std::string& name, Args&&... args);

    // A registry of Lua functions by id (never 0), for handlers that C++ keeps as a number, such as a node's.
    int registerHandler(ScriptFunction function);
    void unregisterHandler(int id);
    ScriptFunction getHandler(int id) const;
    template<class... Args> bool executeHandler(int id, Args&&... args);
    // Calls the handler registered on the node; false when it has none.
    template<class... Args> bool executeNodeHandler(const Node* node, Args&&... args);

    // Runs a full garbage collection, so that objects the script no longer reaches are let go now.
    void collectGarbage();
    // Closes the state: held functions go quiet and objects the script kept are let go. The next use opens a
    // fresh state with the same bindings.
    void reset();

private:
    ScriptEngine();
    void open();
    // Full path of a script file, or empty.
    std::string findScript(const std::string& name) const;
    static int loadModule(lua_State* L);
    // Runs a module found by loadModule and reports one that gives no value.
    static int runModule(lua_State* L);

    lua_State* state_ = nullptr;
    std::vector<std::string> searchPaths_;
    std::map<int, ScriptFunction> handlers_;
    int lastHandler_ = 0;
};

template<class... Args> bool ScriptEngine::callGlobalFunction(const std::string& name, Args&&... args)
{
    lua_State* L = state();
    lua_getglobal(L, name.c_str());
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        lua_pop(L, 1);
        script_detail::reportScriptError("no global function '" + name + "'");
        return false;
    }
    ScriptFunction function(L, -1);
    lua_pop(L, 1);
    return function(std::forward<Args>(args)...);
}

template<class... Args> bool ScriptEngine::executeHandler(int id, Args&&... args)
{
    ScriptFunction function = getHandler(id);
    return function && function(std::forward<Args>(args)...);
}

template<class... Args> bool ScriptEngine::executeNodeHandler(const Node* node, Args&&... args)
{
    return node && node->getScriptHandler() != 0 &&
           executeHandler(node->getScriptHandler(), std::forward<Args>(args)...);
}

} // namespace engine
