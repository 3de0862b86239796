// Unit files written from a list of frames rather than drawn by the rig: the
// objects whose frames live in a shared sheet (the gear trap's in the skill
// effects, which every battle loads). Described in content/units/:
//   unitfile 'Unit/Mon/Traps.xml' {
//     record = { value = 3000, reach = { 0, 24 }, cd = 0 },
//     idle = { 'Traps_Idle_01', 'Traps_Idle_02' },          -- by slot name, as a fighter's kit
//     attack = { frames = { 'Traps_Attack_01', { 'setAttackBox', 'ts_hit' } }, data = { value =, reach = } },
//   }
// Every frame must be in a sheet that every battle loads (checked after the run).
#include "build/context.h"
#include "build/fighters.h"
#include "build/kit.h"
#include "formats/unitxml.h"

#include <optional>
#include <set>

namespace assetgen {

namespace {

struct UnitFileDesc
{
    std::string path;
    std::vector<UnitEntry> entries;
    Where where;
};

std::vector<UnitFileDesc> readUnitFiles(LuaState& lua)
{
    std::vector<UnitFileDesc> out;
    lua_State* L = lua.L();
    lua.forEachDeclaration("unitfile", [&](int t) {
        UnitFileDesc d;
        d.where = whereOf(L, t);
        d.path = needString(L, t, "name");
        if (!d.path.starts_with("Unit/") || !d.path.ends_with(".xml"))
            d.where.fail("a unit file is named \"Unit/....xml\"");
        int last = 0;
        for (const Slot& s : fighterSlots())
            if (lua_getfield(L, t, s.key), !lua_isnil(L, -1)) {
                last = std::max(last, s.entry);
                lua_pop(L, 1);
            } else {
                lua_pop(L, 1);
            }
        d.entries.resize(static_cast<size_t>(last + 1));
        if (!pushTable(L, t, "record"))
            d.where.fail("missing entry \"record\" (value = HP, reach = {0, height}, cd = walk speed)");
        d.entries[0].hasData = true;
        d.entries[0].data = readAttackRecord(L, lua_gettop(L));
        lua_pop(L, 1);
        for (const Slot& s : fighterSlots()) {
            if (!pushTable(L, t, s.key))
                continue;
            const int slot = lua_gettop(L);
            UnitEntry& e = d.entries[static_cast<size_t>(s.entry)];
            int list = slot;
            if (pushTable(L, slot, "frames"))
                list = lua_gettop(L);
            for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)); ++i) {
                lua_rawgeti(L, list, i);
                if (lua_isstring(L, -1)) {
                    e.frames.push_back({"f", lua_tostring(L, -1)});
                } else if (lua_istable(L, -1)) {
                    lua_rawgeti(L, -1, 1);
                    lua_rawgeti(L, -2, 2);
                    Event ev{lua_isstring(L, -2) ? lua_tostring(L, -2) : "",
                             lua_isstring(L, -1) ? lua_tostring(L, -1) : ""};
                    lua_pop(L, 2);
                    checkEvent(d.where, ev);
                    e.frames.push_back(ev);
                }
                lua_pop(L, 1);
            }
            if (s.attack && pushTable(L, slot, "data")) {
                e.hasData = true;
                e.data = readAttackRecord(L, lua_gettop(L));
                lua_pop(L, 1);
            }
            lua_settop(L, t);
        }
        out.push_back(std::move(d));
    });
    return out;
}

} // namespace

std::optional<std::vector<UnitEntry>> unitFileEntries(const fs::path& content, const std::string& unit)
{
    for (const fs::path& file : listFiles(content / "units", ".lua")) {
        LuaState lua(content);
        lua.runFile(file);
        for (UnitFileDesc& d : readUnitFiles(lua))
            if (fs::path(d.path).stem().string() == unit)
                return std::move(d.entries);
    }
    return std::nullopt;
}

void addUnitFileJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    std::vector<UnitFileDesc> all;
    for (const fs::path& file : listFiles(ctx.content / "units", ".lua")) {
        LuaState lua(ctx.content);
        lua.runFile(file);
        for (UnitFileDesc& d : readUnitFiles(lua))
            all.push_back(std::move(d));
    }
    // A unit that calls up another (a summon's own summon, a trap's shot) calls one of these.
    std::set<std::string> made;
    for (const UnitFileDesc& d : all)
        made.insert(d.path);
    for (const UnitFileDesc& d : all)
        for (const UnitEntry& e : d.entries)
            for (const Event& f : e.frames)
                if (const std::string why = unitCallError(f, made); !why.empty())
                    d.where.fail(d.path + ": " + why);
    for (const UnitFileDesc& d : all) {
        Job j;
        j.name = d.path;
        j.key = unitXml(fs::path(d.path).stem().string(), d.entries);
        j.outputs = {d.path};
        j.run = [xml = j.key, path = d.path, out = ctx.out] { writeFileAtomic(out / path, xml); };
        jobs.push_back(std::move(j));
    }
}

} // namespace assetgen
