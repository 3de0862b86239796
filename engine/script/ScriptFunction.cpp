/*
 * Holds Lua functions in the registry by reference number and runs calls under a traceback
 * handler. The references taken from one state share a token, kept in a registry userdata. Closing
 * the state finalizes that userdata, which nulls the token's state pointer, so a reference that
 * outlives the state pushes nil and skips its unref.
 */
#include "script/ScriptFunction.h"

#include "core/Log.h"

#include <new>

namespace engine {

namespace {

char kStateTokenKey;

// Tells the references of a state whether it is still open: the state's own userdata clears it when closed.
struct StateToken
{
    lua_State* state = nullptr;
};

struct TokenHolder
{
    std::shared_ptr<StateToken> token;
};

int closeToken(lua_State* L)
{
    auto* holder = static_cast<TokenHolder*>(lua_touserdata(L, 1));
    holder->token->state = nullptr;
    // Lua frees the userdata's memory without running C++ destructors, so the shared pointer
    // placed there is destroyed by hand.
    holder->~TokenHolder();
    return 0;
}

std::shared_ptr<StateToken> tokenOf(lua_State* L)
{
    lua_pushlightuserdata(L, &kStateTokenKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (auto* holder = static_cast<TokenHolder*>(lua_touserdata(L, -1))) {
        lua_pop(L, 1);
        // The registry still holds the userdata after the pop, so the holder stays valid.
        return holder->token;
    }
    lua_pop(L, 1);
    // The first function held from a state names its main thread; later ones may come from coroutines.
    auto token = std::make_shared<StateToken>(StateToken{L});
    lua_pushlightuserdata(L, &kStateTokenKey);
    new (lua_newuserdata(L, sizeof(TokenHolder))) TokenHolder{token};
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, closeToken);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return token;
}

// The message handler of every protected call: the error text with the Lua stack below it.
int traceback(lua_State* L)
{
    const char* message = lua_tostring(L, 1);
    // Level 1 leaves this handler itself out of the trace.
    luaL_traceback(L, L, message ? message : "(error object is not a string)", 1);
    return 1;
}

} // namespace

struct ScriptFunction::Reference
{
    std::shared_ptr<StateToken> token;
    int ref = LUA_NOREF;

    ~Reference()
    {
        if (token->state)
            luaL_unref(token->state, LUA_REGISTRYINDEX, ref);
    }
};

ScriptFunction::ScriptFunction(lua_State* L, int index)
{
    auto reference = std::make_shared<Reference>();
    reference->token = tokenOf(L);
    // tokenOf leaves the stack balanced, so a negative index still names the caller's slot.
    lua_pushvalue(L, index);
    reference->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    ref_ = std::move(reference);
}

ScriptFunction::operator bool() const { return state() != nullptr; }

lua_State* ScriptFunction::state() const { return ref_ ? ref_->token->state : nullptr; }

void ScriptFunction::push(lua_State* L) const
{
    if (state())
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_->ref);
    else
        lua_pushnil(L);
}

namespace script_detail {

// Called from the main thread before any function is held, this keeps a coroutine, which may be
// collected earlier, from becoming the token's state.
void openStateToken(lua_State* L) { tokenOf(L); }

void reportScriptError(const std::string& message)
{
    std::size_t end = message.find('\n');
    reportProblem(Problem::Script, "script error: " + message.substr(0, end));
    if (end != std::string::npos)
        logLine(message.substr(end + 1));
}

bool protectedCall(lua_State* L, int argumentCount, int resultCount)
{
    // With 5 values and 2 arguments the function is at 3; the handler takes slot 3 and moves it to
    // 4. Results or the error text then start at 4, and removing the handler shifts them down to
    // 3.
    int function = lua_gettop(L) - argumentCount;
    lua_pushcfunction(L, traceback);
    lua_insert(L, function);
    int status = lua_pcall(L, argumentCount, resultCount, function);
    lua_remove(L, function);
    releaseHandedOver();
    if (status == 0)
        return true;
    const char* text = lua_tostring(L, -1);
    reportScriptError(text ? text : "(error object is not a string)");
    lua_pop(L, 1);
    return false;
}

} // namespace script_detail

} // namespace engine
