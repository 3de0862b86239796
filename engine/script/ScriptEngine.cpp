#include "script/ScriptEngine.h"

#include "action/ActionManager.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "core/Scheduler.h"
#include "scene/Director.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<ScriptEngine::Binder>& gameBinders()
{
    static std::vector<ScriptEngine::Binder> binders;
    return binders;
}

// The engine's bindings, in the order their classes build on each other.
constexpr void (*kEngineBinders[])(lua_State*) = {
    bindings::bindCore,  bindings::bindScene, bindings::bindAction, bindings::bindTransition, bindings::bindSprite,
    bindings::bindInput, bindings::bindMenu,  bindings::bindLabel,  bindings::bindAudio,
};

// Binding faults (a class bound before its base) are the program's, not the script's: reported, not thrown.
void runBinder(lua_State* L, const ScriptEngine::Binder& binder)
{
    int top = lua_gettop(L);
    try {
        binder(L);
    } catch (const std::exception& e) {
        script_detail::reportScriptError(std::string("binding failed: ") + e.what());
    }
    lua_settop(L, top);
}

// print() goes to the engine's log, one line a call with the values separated by tabs.
int printToLog(lua_State* L)
{
    std::string line;
    int count = lua_gettop(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        const char* text = lua_tostring(L, -1);
        if (i > 1)
            line += '\t';
        line += text ? text : "?";
        lua_pop(L, 1);
    }
    logLine(line);
    return 0;
}

// A module name "screens.select" names the file "screens/select.lua".
std::string moduleFile(std::string name)
{
    std::replace(name.begin(), name.end(), '.', '/');
    return name + ".lua";
}

} // namespace

ScriptEngine& ScriptEngine::shared()
{
    static ScriptEngine engine;
    return engine;
}

ScriptEngine::ScriptEngine()
{
    // Closing the state at exit releases the objects the script kept, so the singletons that those objects
    // call on when they go must outlive this one: made first, they are destroyed last.
    ReleasePool::shared();
    ActionManager::shared();
    Scheduler::shared();
    Director::shared();
    Node::setScriptHandlerRelease([](int id) { shared().unregisterHandler(id); });
}

ScriptEngine::~ScriptEngine()
{
    Node::setScriptHandlerRelease(nullptr);
    reset();
}

void ScriptEngine::addBindings(Binder binder)
{
    gameBinders().push_back(binder);
    if (shared().state_)
        runBinder(shared().state_, binder);
}

lua_State* ScriptEngine::state()
{
    if (!state_)
        open();
    return state_;
}

void ScriptEngine::open()
{
    state_ = luaL_newstate();
    lua_State* L = state_;
    luaL_openlibs(L);
    openScriptBinding(L);
    lua_register(L, "print", printToLog);

    // Modules are found like script files: `require "screens.select"`.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_pushcfunction(L, loadModule);
    lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
    lua_pop(L, 2);

    for (auto binder : kEngineBinders)
        runBinder(L, binder);
    for (const Binder& binder : gameBinders())
        runBinder(L, binder);
}

int ScriptEngine::loadModule(lua_State* L)
{
    const std::string file = moduleFile(luaL_checkstring(L, 1));
    std::string path = shared().findScript(file);
    std::optional<std::string> code = path.empty() ? std::nullopt : FileUtils::shared().readFile(path);
    if (!code) {
        // This loader is the last one asked: the require fails, and its error's first line names only the module.
        reportAssetFault(file, "script module not found on the script search paths");
        lua_pushfstring(L, "\n\tno file '%s' on the script search paths", file.c_str());
        return 1;
    }
    const std::string chunk = "@" + file;
    if (luaL_loadbuffer(L, code->data(), code->size(), chunk.c_str()) != 0)
        return lua_error(L);
    // The module runs through runModule, which checks that it gave its value.
    lua_pushstring(L, file.c_str());
    lua_pushcclosure(L, runModule, 2);
    return 1;
}

int ScriptEngine::runModule(lua_State* L)
{
    // Upvalues: the module's chunk and its file. The arguments are require's, passed on.
    const int arguments = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, arguments, 1);
    // Every module of ours ends by returning its table; one that gives nothing was most likely cut short, and the
    // error that follows in the caller would not name it.
    if (lua_isnil(L, -1))
        reportAssetFault(lua_tostring(L, lua_upvalueindex(2)), "script module gave no value (is the file cut short?)");
    return 1;
}

void ScriptEngine::addSearchPath(const std::string& folder)
{
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) == searchPaths_.end())
        searchPaths_.push_back(folder);
}

std::string ScriptEngine::findScript(const std::string& name) const
{
    FileUtils& files = FileUtils::shared();
    if (!name.empty() && name.front() != '/') {
        for (const std::string& folder : searchPaths_) {
            std::string path = files.fullPathForFilename(folder + "/" + name);
            if (!path.empty())
                return path;
        }
    }
    return files.fullPathForFilename(name);
}

bool ScriptEngine::runScriptFile(const std::string& name)
{
    std::string path = findScript(name);
    std::optional<std::string> code = path.empty() ? std::nullopt : FileUtils::shared().readFile(path);
    if (!code) {
        reportAssetFault(name, "script file not found");
        return false;
    }
    return runString(*code, name);
}

bool ScriptEngine::runString(const std::string& code, const std::string& chunkName)
{
    lua_State* L = state();
    std::string chunk = "@" + chunkName;
    if (luaL_loadbuffer(L, code.data(), code.size(), chunk.c_str()) != 0) {
        script_detail::reportScriptError(lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    return script_detail::protectedCall(L, 0, 0);
}

bool ScriptEngine::hasGlobalFunction(const std::string& name)
{
    lua_State* L = state();
    lua_getglobal(L, name.c_str());
    bool found = lua_type(L, -1) == LUA_TFUNCTION;
    lua_pop(L, 1);
    return found;
}

int ScriptEngine::registerHandler(ScriptFunction function)
{
    handlers_[++lastHandler_] = std::move(function);
    return lastHandler_;
}

void ScriptEngine::unregisterHandler(int id) { handlers_.erase(id); }

ScriptFunction ScriptEngine::getHandler(int id) const
{
    auto it = handlers_.find(id);
    return it == handlers_.end() ? ScriptFunction() : it->second;
}

void ScriptEngine::collectGarbage()
{
    if (state_)
        lua_gc(state_, LUA_GCCOLLECT, 0);
}

void ScriptEngine::reset()
{
    handlers_.clear();
    if (state_) {
        lua_State* L = state_;
        state_ = nullptr;
        lua_close(L);
    }
}

} // namespace engine
