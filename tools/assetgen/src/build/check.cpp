// The last step of a run: every frame a unit can come to show must lie in a
// sheet that the game loads for it. For a fighter that is its own two sheets,
// the row of content/units/loading.lua that names it and the sheets of every
// battle; the frames of the summons and projectiles its events name (their
// unit files "Unit/Mon/<name>.xml" and "Unit/Projectile/<name>.xml") count as
// its own. A missing frame is reported at the unit's declaration.
#include "build/check.h"

#include "build/fighters.h"
#include "formats/plist.h"
#include "formats/unitxml.h"

#include <map>
#include <set>
#include <tinyxml2.h>

namespace assetgen {

namespace {

using Rows = std::map<std::string, std::vector<std::string>>;

Rows readRows(const fs::path& content)
{
    Rows rows;
    const fs::path file = content / "units" / "loading.lua";
    if (!fs::exists(file))
        return rows;
    LuaState lua(content);
    lua.runFile(file);
    lua_State* L = lua.L();
    lua.forEachDeclaration("loads", [&](int t) {
        const std::string name = needString(L, t, "name");
        if (rows.count(name))
            whereOf(L, t).fail("a second row for \"" + name + "\" (the first one applies)");
        auto& list = rows[name];
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, t)); ++i) {
            lua_rawgeti(L, t, i);
            if (!lua_isstring(L, -1))
                whereOf(L, t).fail("a row lists sheet paths");
            list.push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    });
    return rows;
}

using SheetCache = std::map<std::string, std::set<std::string>>;

// Frame names of a written sheet (empty when it does not exist).
const std::set<std::string>& framesOf(SheetCache& cache, const fs::path& out, const std::string& sheet)
{
    auto it = cache.find((out / sheet).string());
    if (it != cache.end())
        return it->second;
    std::set<std::string>& names = cache[(out / sheet).string()];
    if (fs::exists(out / sheet)) {
        const PlistValue v = parsePlist(readFile(out / sheet));
        if (const PlistValue* frames = v.at("frames"); frames && frames->dict())
            for (const auto& [k, unused] : *frames->dict())
                names.insert(k);
    }
    return names;
}

// The "f" records of a written unit file, and the unit files its setMon, setBullet and setTrap events call.
void framesOfUnit(const fs::path& path, std::set<std::string>& frames, std::set<std::string>& calls)
{
    tinyxml2::XMLDocument doc;
    if (!fs::exists(path) || doc.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS)
        return;
    for (auto* entry = doc.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        for (auto* list = entry->FirstChildElement("frame"); list; list = list->NextSiblingElement("frame"))
            for (auto* r = list->FirstChildElement(); r; r = r->NextSiblingElement()) {
                const char* text = r->GetText() ? r->GetText() : "";
                if (std::string(r->Name()) == "f")
                    frames.insert(text);
                else if (const char* k = r->Attribute("k"); k) {
                    const std::string key = k;
                    // A trap is a projectile or a summoned object, as its fighter's class makes it.
                    if (key == "setMon" || key == "setTrap")
                        calls.insert("Unit/Mon/" + std::string(text) + ".xml");
                    if (key == "setBullet" || key == "setTrap")
                        calls.insert("Unit/Projectile/" + std::string(text) + ".xml");
                }
            }
}

} // namespace

void checkLoadedFrames(const BuildContext& ctx)
{
    const Rows rows = readRows(ctx.content);
    SheetCache cache;
    // Objects whose unit files list frames of the shared sheets.
    for (const fs::path& file : listFiles(ctx.content / "units", ".lua")) {
        LuaState lua(ctx.content);
        lua.runFile(file);
        lua.forEachDeclaration("unitfile", [&](int t) {
            std::set<std::string> needed, calls;
            framesOfUnit(ctx.out / needString(lua.L(), t, "name"), needed, calls);
            const auto shared = rows.find("*");
            for (const std::string& f : needed) {
                bool found = false;
                if (shared != rows.end())
                    for (const std::string& sh : shared->second)
                        found = found || framesOf(cache, ctx.out, sh).count(f);
                if (!f.empty() && !found)
                    whereOf(lua.L(), t).fail("the frame \"" + f + "\" is in no sheet that every battle loads");
            }
        });
    }
    std::vector<fs::path> files = listFiles(ctx.content / "fighters", ".lua");
    for (const char* more : {"guardians", "creeps"})
        for (const fs::path& f : listFiles(ctx.content / more, ".lua"))
            files.push_back(f);
    for (const fs::path& file : files) {
        const LoadedKits loaded = loadFighterFile(ctx.content, file);
        for (const Kit& k : loaded.kits) {
            std::vector<std::string> sheets = {k.sheetPath()};
            if (k.family == "Ninja") {
                sheets.push_back("Unit/Ninja/" + k.name + "/" + k.name + "_Skill.plist");
                if (auto it = rows.find(k.name); it != rows.end())
                    sheets.insert(sheets.end(), it->second.begin(), it->second.end());
            }
            if (auto it = rows.find("*"); it != rows.end())
                sheets.insert(sheets.end(), it->second.begin(), it->second.end());
            std::set<std::string> needed, calls, seen;
            framesOfUnit(ctx.out / k.unitPath(), needed, calls);
            // Summons and projectiles, and theirs in turn.
            while (!calls.empty()) {
                const std::string next = *calls.begin();
                calls.erase(calls.begin());
                if (seen.insert(next).second)
                    framesOfUnit(ctx.out / next, needed, calls);
            }
            for (const std::string& f : needed) {
                if (f.empty())
                    continue;
                bool found = false;
                for (const std::string& s : sheets)
                    found = found || framesOf(cache, ctx.out, s).count(f);
                if (!found)
                    k.where.fail(k.name + " can show the frame \"" + f + "\", which no sheet loaded for it holds");
            }
        }
    }
}

} // namespace assetgen
