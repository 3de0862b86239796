// String tables, from content/strings/*.lua:
//   strings 'Config/strings-en.xml' { ComingSoon = '...', Gear0 = '...', quotes = { '...', ... } }
// The list "quotes" becomes Quote0, Quote1, ... in order. Keys are written sorted.
#include "build/context.h"
#include "formats/plist.h"
#include "lua/state.h"

#include <map>

namespace assetgen {

namespace {

// Turns each strings declaration into one finished string table and a job that writes it. All
// reading and checking happens while jobs are being listed, so a bad table fails before any job
// runs. The finished XML serves both as the job's key and as the text written, and no Lua is
// needed later.
constexpr int kQuotes = 128;
constexpr int kGears = 12;

// The map sorts keys as text, so Quote10 comes before Quote2.
std::vector<std::pair<std::string, std::string>> readTable(lua_State* L, int t)
{
    const Where w = whereOf(L, t);
    std::map<std::string, std::string> entries;
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        // The key's type is tested first because lua_tostring would turn a number key into a
        // string in place and upset lua_next.
        if (lua_type(L, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L, -2);
            if (key == "quotes") {
                if (!lua_istable(L, -1))
                    w.fail("\"quotes\" is a list of texts");
                const int n = static_cast<int>(lua_objlen(L, -1));
                for (int i = 1; i <= n; ++i) {
                    lua_rawgeti(L, -1, i);
                    if (!lua_isstring(L, -1))
                        w.fail("quote " + std::to_string(i) + " is not a text");
                    // Lua counts from 1 and the keys from 0, so the first text becomes Quote0.
                    entries["Quote" + std::to_string(i - 1)] = lua_tostring(L, -1);
                    lua_pop(L, 1);
                }
            } else if (lua_type(L, -1) == LUA_TSTRING && !key.starts_with("__") && key != "name") {
                entries[key] = lua_tostring(L, -1);
            }
        }
        // Pops the value but keeps the key, which lua_next needs to go on.
        lua_pop(L, 1);
    }
    std::map<std::string, bool> seen;
    // Quotes past the required 128 are still written, but are not checked for repeats.
    for (int i = 0; i < kQuotes; ++i) {
        auto it = entries.find("Quote" + std::to_string(i));
        if (it == entries.end())
            w.fail("missing quote " + std::to_string(i + 1) + " of " + std::to_string(kQuotes));
        if (seen[it->second])
            w.fail("quote " + std::to_string(i + 1) + " repeats an earlier one: \"" + it->second + "\"");
        seen[it->second] = true;
    }
    for (const char* k : {"ComingSoon", "LoginFailed"})
        if (!entries.count(k))
            w.fail(std::string("missing entry \"") + k + "\"");
    for (int g = 0; g < kGears; ++g)
        if (!entries.count("Gear" + std::to_string(g)))
            w.fail("missing entry \"Gear" + std::to_string(g) + "\"");
    return {entries.begin(), entries.end()};
}

} // namespace

void addStringJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    for (const fs::path& file : listFiles(ctx.content / "strings", ".lua")) {
        // A fresh state per file keeps one file's declarations out of the next one's loop.
        LuaState lua(ctx.content);
        lua.runFile(file);
        lua.forEachDeclaration("strings", [&](int t) {
            const std::string path = needString(lua.L(), t, "name");
            const std::string xml = stringTablePlist(readTable(lua.L(), t));
            Job j;
            j.name = path;
            j.key = xml;
            j.outputs = {path};
            j.run = [xml, path, out = ctx.out] { writeFileAtomic(out / path, xml); };
            jobs.push_back(std::move(j));
        });
    }
}

} // namespace assetgen
