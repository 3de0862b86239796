/*
 * Runs content descriptions in a Lua interpreter and reads back the tables they declare. The
 * constructor limits require to the content library, runs the prelude that defines the declaration
 * constructors, then registers the bindings, so descriptions can run only after it. Each
 * declaration is appended to the global __declarations, which forEachDeclaration and the look-ups
 * by name walk. ran_ keeps look-ups from running a unit file twice, while extraInputs_ collects
 * the files a result depends on. The free functions at the end read single fields and report
 * mistakes at the stamped file and line.
 */
#include "lua/state.h"

#include "lua/bindings.h"
#include "rig/puppet.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace assetgen {

namespace {

// Declaration constructors: kind "name" { fields } records the table with the
// file and line where it was written. A nested table may be stamped with at().
const char* kPrelude = R"lua(
local defs = {}
__declarations = defs
local function stamp(t, level)
  local info = debug.getinfo(level, 'Sl')
  rawset(t, '__file', info.source:sub(2))
  rawset(t, '__line', info.currentline)
  return t
end
function __declare(kind)
  return function(name)
    if type(name) ~= 'string' then
      error(kind .. ' expects a name in quotes, then a table', 2)
    end
    local info = debug.getinfo(2, 'Sl')
    return function(t)
      if type(t) ~= 'table' then error(kind .. ' "' .. name .. '" expects a table', 2) end
      t.__kind = kind
      t.name = name
      rawset(t, '__file', info.source:sub(2))
      rawset(t, '__line', info.currentline)
      defs[#defs + 1] = t
      return t
    end
  end
end
-- at(t) stamps t with the line that called the function calling at (a
-- library helper called from a description); up climbs further.
function at(t, up) local r = stamp(t, 4 + (up or 0)); return r end
for _, k in ipairs { 'fighter', 'unit', 'landscape', 'map', 'sheet', 'font', 'sound', 'tune', 'strings', 'pose', 'move', 'picture', 'towerset', 'voices', 'creep', 'guardian', 'loads', 'unitfile' } do
  _G[k] = __declare(k)
end
)lua";

// Message handler for lua_pcall. It passes text through unchanged and replaces an error value that
// has no text, such as a table, so that callers can build a std::string from the message without
// meeting a null pointer.
int traceback(lua_State* L)
{
    const char* msg = lua_tostring(L, 1);
    lua_pushstring(L, msg ? msg : "error of a non-string value");
    return 1;
}

// Carries the C++ callable through Lua as a light userdata. It only points at the caller's
// function, which outlives the call because lua_pcall returns before protect does.
struct Protected
{
    const std::function<void()>* body;
};

int runProtected(lua_State* L)
{
    auto* p = static_cast<Protected*>(lua_touserdata(L, 1));
    (*p->body)();
    return 0;
}

} // namespace

// Gives the path relative to the working directory, or the path as passed when it lies outside.
// From /work, /work/content/a.lua becomes content/a.lua, but /other/a.lua would need a leading
// ".." and so stays whole.
std::string displayPath(const fs::path& p)
{
    std::error_code ec;
    fs::path rel = fs::relative(p, fs::current_path(), ec);
    if (ec || rel.empty() || rel.native().starts_with(".."))
        rel = p;
    return rel.generic_string();
}

LuaState::LuaState(const fs::path& contentRoot) : L_(luaL_newstate()), root_(contentRoot)
{
    luaL_openlibs(L_);
    lua_getglobal(L_, "package");
    // The search path is replaced, not extended: require "parts" looks for lib/parts.lua under the
    // content root. loadedModules rebuilds file names by the same pattern, so the two must change
    // together.
    const std::string path = (root_ / kLibraryFolder / "?.lua").string();
    lua_pushstring(L_, path.c_str());
    lua_setfield(L_, -2, "path");
    lua_pushstring(L_, "");
    lua_setfield(L_, -2, "cpath");
    lua_pop(L_, 1);
    runString(kPrelude, "=prelude");
    // Lets a C function that receives only the lua_State find this object. The stored address
    // stays right because LuaState can't be copied or moved.
    lua_pushlightuserdata(L_, this);
    lua_setfield(L_, LUA_REGISTRYINDEX, "assetgen.state");
    registerBindings(L_);
    rig::registerRig(L_);
}

LuaState::~LuaState() { lua_close(L_); }

// Leaves the stack as it found it, on success and on failure. The handler sits below the chunk,
// which is why lua_pcall names it as -2.
void LuaState::runString(const std::string& code, const std::string& chunkName)
{
    lua_pushcfunction(L_, traceback);
    if (luaL_loadbuffer(L_, code.data(), code.size(), chunkName.c_str()) != 0) {
        // The text is copied before the pop, since Lua may free a string once it is off the stack.
        // The pop removes the message and the handler.
        std::string msg = lua_tostring(L_, -1);
        lua_pop(L_, 2);
        throw ContentError("", 0, msg);
    }
    if (lua_pcall(L_, 0, 0, -2) != 0) {
        std::string msg = lua_tostring(L_, -1);
        lua_pop(L_, 2);
        throw ContentError("", 0, msg);
    }
    lua_pop(L_, 1);
}

// Runs the file on every call and doesn't note it in ran_, so a second call declares everything
// again; the look-ups below check ran_ themselves.
void LuaState::runFile(const fs::path& file)
{
    std::string chunk = "@"; // a chunk name that Lua reports as a file name
    chunk += displayPath(file);
    runString(readFile(file), chunk);
}

// The body runs in the stack frame of runProtected, where index 1 is the light userdata. Positive
// stack indices taken outside therefore don't mean the same slots inside, and values the body
// leaves behind are dropped.
void LuaState::protect(const std::function<void()>& body)
{
    Protected p{&body};
    lua_pushcfunction(L_, traceback);
    lua_pushcfunction(L_, runProtected);
    lua_pushlightuserdata(L_, &p);
    if (lua_pcall(L_, 1, 0, -3) != 0) {
        std::string msg = lua_tostring(L_, -1);
        lua_pop(L_, 2);
        throw ContentError("", 0, msg);
    }
    lua_pop(L_, 1);
}

void LuaState::forEachDeclaration(const std::string& kind, const std::function<void(int)>& visit)
{
    lua_getglobal(L_, "__declarations");
    const int list = lua_gettop(L_);
    // The count is taken once, so declarations that visit adds are not visited in this pass.
    const int n = static_cast<int>(lua_objlen(L_, list));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L_, list, i);
        lua_getfield(L_, -1, "__kind");
        const bool match = lua_isstring(L_, -1) && kind == lua_tostring(L_, -1);
        lua_pop(L_, 1);
        if (match)
            visit(lua_gettop(L_));
        // Drops the declared table together with whatever visit left above it.
        lua_settop(L_, list);
    }
    lua_pop(L_, 1);
}

std::vector<fs::path> LuaState::loadedModules() const
{
    std::vector<fs::path> out;
    lua_getglobal(L_, "package");
    lua_getfield(L_, -1, "loaded");
    lua_pushnil(L_);
    while (lua_next(L_, -2) != 0) {
        // The type is tested before lua_tostring, which would turn a number key into a string in
        // place and confuse lua_next.
        if (lua_type(L_, -2) == LUA_TSTRING) {
            const fs::path p = root_ / kLibraryFolder / (std::string(lua_tostring(L_, -2)) + ".lua");
            // package.loaded also lists the standard libraries, such as string; only names with a
            // file in the library folder count.
            if (fs::exists(p))
                out.push_back(p);
        }
        lua_pop(L_, 1);
    }
    lua_pop(L_, 2);
    out.insert(out.end(), extraInputs_.begin(), extraInputs_.end());
    // lua_next has no fixed order, so sorting makes the list repeatable and lets unique remove
    // duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> LuaState::fighterNames()
{
    std::vector<std::string> names;
    for (const fs::path& f : listFiles(root_ / "fighters", ".lua")) {
        if (std::find(ran_.begin(), ran_.end(), f) == ran_.end()) {
            ran_.push_back(f);
            runFile(f);
        }
        // Tested apart from ran_, because pushLookOf can have run a file without recording it as
        // an input.
        if (std::find(extraInputs_.begin(), extraInputs_.end(), f) == extraInputs_.end())
            extraInputs_.push_back(f);
    }
    forEachDeclaration("fighter", [&](int t) { names.push_back(stringOr(L_, t, "name", "")); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The first declaration that matches wins. A unit declared without a look still returns true, with
// nil pushed.
bool LuaState::pushDeclaredLook(const std::string& name)
{
    lua_getglobal(L_, "__declarations");
    const int list = lua_gettop(L_);
    for (int i = 1; i <= static_cast<int>(lua_objlen(L_, list)); ++i) {
        lua_rawgeti(L_, list, i);
        const int t = lua_gettop(L_);
        lua_getfield(L_, t, "__kind");
        const std::string kind = lua_isstring(L_, -1) ? lua_tostring(L_, -1) : "";
        lua_pop(L_, 1);
        if ((kind == "fighter" || kind == "guardian" || kind == "creep") && stringOr(L_, t, "name", "") == name) {
            lua_getfield(L_, t, "look");
            // Moves the look into the slot of the list, so that cutting the stack back to that
            // slot leaves exactly one new value.
            lua_replace(L_, list);
            lua_settop(L_, list);
            return true;
        }
        lua_settop(L_, list);
    }
    lua_pop(L_, 1);
    return false;
}

void LuaState::pushLookOf(const std::string& name)
{
    if (pushDeclaredLook(name))
        return;
    // Not loaded: run the files that name it until one declares it. Only that
    // file is an input: the picture changes with that unit and no other.
    for (const char* folder : {"fighters", "guardians", "creeps"})
        for (const fs::path& f : listFiles(root_ / folder, ".lua")) {
            // A file already run is skipped before it is read, and a file that doesn't contain the
            // quoted name is never run.
            if (std::find(ran_.begin(), ran_.end(), f) != ran_.end() ||
                readFile(f).find("'" + name + "'") == std::string::npos)
                continue;
            // Noted before the run, so a file that turns out not to declare the name isn't run
            // again by a later look-up.
            ran_.push_back(f);
            runFile(f);
            if (pushDeclaredLook(name)) {
                extraInputs_.push_back(f);
                return;
            }
        }
    // Every path that returns leaves exactly one value for the caller to pop.
    lua_pushnil(L_);
}

Where lineOf(const Where& near, const std::vector<std::string>& words)
{
    std::vector<std::string> wanted;
    for (const std::string& w : words)
        if (!w.empty())
            wanted.push_back(w);
    std::error_code ec;
    // Without a file or a word to look for, the search has nothing to improve on; the error code
    // overload keeps a failed file query from throwing.
    if (near.file.empty() || wanted.empty() || !fs::is_regular_file(near.file, ec))
        return near;
    const std::string text = readFile(near.file);
    Where best = near;
    int bestDistance = -1, line = 1;
    // The <= lets a last line without a newline be examined too.
    for (size_t start = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view row(text.data() + start, end - start);
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
            return row.find("'" + w + "'") != std::string_view::npos ||
                   row.find("\"" + w + "\"") != std::string_view::npos;
        });
        // Nearest wins; at equal distance the earlier line, as a table is written before what holds it.
        const int distance = std::abs(line - near.line);
        if (all && (bestDistance < 0 || distance < bestDistance)) {
            best.line = line;
            bestDistance = distance;
        }
        start = end + 1;
    }
    return best;
}

Where whereOf(lua_State* L, int t)
{
    Where w;
    lua_getfield(L, t, "__file");
    if (lua_isstring(L, -1))
        w.file = lua_tostring(L, -1);
    lua_pop(L, 1);
    lua_getfield(L, t, "__line");
    w.line = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return w;
}

std::optional<std::string> optString(lua_State* L, int t, const char* key)
{
    lua_getfield(L, t, key);
    std::optional<std::string> out;
    // lua_type is strict where lua_isstring would also accept a number.
    if (lua_type(L, -1) == LUA_TSTRING)
        out = lua_tostring(L, -1);
    else if (!lua_isnil(L, -1)) {
        // Popping first keeps the stack balanced when fail throws, and keeps a negative t pointing
        // at the table.
        lua_pop(L, 1);
        whereOf(L, t).fail(std::string("expected text for \"") + key + "\"");
    }
    lua_pop(L, 1);
    return out;
}

std::string needString(lua_State* L, int t, const char* key)
{
    auto v = optString(L, t, key);
    if (!v)
        whereOf(L, t).fail(std::string("missing entry \"") + key + "\" (text)");
    return *v;
}

std::optional<double> optNumber(lua_State* L, int t, const char* key)
{
    lua_getfield(L, t, key);
    std::optional<double> out;
    // Text that looks like a number, such as "12", is rejected rather than converted.
    if (lua_type(L, -1) == LUA_TNUMBER)
        out = lua_tonumber(L, -1);
    else if (!lua_isnil(L, -1)) {
        lua_pop(L, 1);
        whereOf(L, t).fail(std::string("expected a number for \"") + key + "\"");
    }
    lua_pop(L, 1);
    return out;
}

double needNumber(lua_State* L, int t, const char* key)
{
    auto v = optNumber(L, t, key);
    if (!v)
        whereOf(L, t).fail(std::string("missing entry \"") + key + "\" (a number)");
    return *v;
}

// The fallback covers only an absent entry; one of the wrong type still throws.
double numberOr(lua_State* L, int t, const char* key, double fallback)
{
    return optNumber(L, t, key).value_or(fallback);
}
std::string stringOr(lua_State* L, int t, const char* key, const std::string& fallback)
{
    return optString(L, t, key).value_or(fallback);
}

// An explicit false overrides a fallback of true. Other types aren't rejected and follow Lua's
// truth rule, so 0 counts as true.
bool boolOr(lua_State* L, int t, const char* key, bool fallback)
{
    lua_getfield(L, t, key);
    const bool out = lua_isnil(L, -1) ? fallback : lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return out;
}

// On true the caller must pop the table. A value of another type is treated like an absent one,
// without an error.
bool pushTable(lua_State* L, int t, const char* key)
{
    lua_getfield(L, t, key);
    if (lua_istable(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

} // namespace assetgen
