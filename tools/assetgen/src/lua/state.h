#pragma once
// The Lua side of the content. Each worker owns one LuaState: the content
// library (content/lib/*.lua, reached through require) and the description
// files are run in it, and the drawing hooks of a look are called back from
// the rig. Descriptions are declared with constructors such as
//     fighter "Corsair" { ... }
// which stamp the table with the file and line of the declaration, so that a
// mistake found later is reported where it was written.
#include "core/error.h"
#include "core/fsutil.h"

#include <functional>
#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// The content folder's library that descriptions require (content/lib/NAME.lua).
inline constexpr const char* kLibraryFolder = "lib";

// Where a description table was written (its stamp), for error messages.
struct Where
{
    std::string file;
    int line = 0;
    [[noreturn]] void fail(const std::string& message) const { throw ContentError(file, line, message); }
};

class LuaState
{
public:
    explicit LuaState(const fs::path& contentRoot);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* L() const { return L_; }
    const fs::path& root() const { return root_; }

    // Runs a description file; its declarations are appended to the list
    // that declarations() reads.
    void runFile(const fs::path& file);
    void runString(const std::string& code, const std::string& chunkName);

    // Runs body so that a Lua error raised inside it (by a hook, or by a
    // binding) becomes a ContentError instead of unwinding further.
    void protect(const std::function<void()>& body);

    // Pushes the declared tables of one kind (in declaration order) and
    // calls visit with each on top of the stack.
    void forEachDeclaration(const std::string& kind, const std::function<void(int index)>& visit);

    // The content library files (content/lib/NAME.lua) that have been
    // required so far: the inputs, besides the description, of a job.
    std::vector<fs::path> loadedModules() const;

    // Pushes the look of the fighter, guardian or creep of that name, running
    // its description file once (which then counts as an input too: only the
    // file that declares it); pushes nil when no description declares the name.
    void pushLookOf(const std::string& name);
    // The names of every fighter in content/fighters and content/roster, sorted (each file then counts as an
    // input).
    std::vector<std::string> fighterNames();

private:
    // Pushes the look of a declared unit of that name; false (and nothing pushed) when none is declared.
    bool pushDeclaredLook(const std::string& name);

    lua_State* L_;
    fs::path root_;
    std::vector<fs::path> extraInputs_; // unit files whose units were looked up
    std::vector<fs::path> ran_;         // unit files run for a look-up
};

// The line of near's file, nearest to near's own line, that holds every one of
// the quoted words ('word' or "word"): where an unstamped table (a beat, an
// event) was written, found from the line of the table that holds it. near
// itself when no line holds them all.
Where lineOf(const Where& near, const std::vector<std::string>& words);

// Reading fields of a description table at stack index t.
Where whereOf(lua_State* L, int t);
std::optional<std::string> optString(lua_State* L, int t, const char* key);
std::string needString(lua_State* L, int t, const char* key);
std::optional<double> optNumber(lua_State* L, int t, const char* key);
double needNumber(lua_State* L, int t, const char* key);
double numberOr(lua_State* L, int t, const char* key, double fallback);
std::string stringOr(lua_State* L, int t, const char* key, const std::string& fallback);
bool boolOr(lua_State* L, int t, const char* key, bool fallback);
// Pushes t[key] and reports whether it is a table (pops and returns false if not).
bool pushTable(lua_State* L, int t, const char* key);
// Relative, '/'-separated path for messages and chunk names.
std::string displayPath(const fs::path& p);

} // namespace assetgen
