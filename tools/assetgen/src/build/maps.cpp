// Maps, backdrops, ground tile sets and towers, from content/maps/:
//   landscape 'meadow' { backdrop = function(w, h) end, ground = {...}, tower = {...} }
//   map '1' { landscape = 'meadow', towers = <lane layout>, data = 2 }
//   towerset '1' { sheet = 'Unit/Tower/Tower6.plist', prefix = '', hp =, centreHp =, look = {...} }
#include "build/context.h"
#include "draw/pen.h"
#include "formats/tmx.h"
#include "formats/unitxml.h"
#include "image/sheet.h"
#include "lua/state.h"

#include <cmath>
#include <map>
#include <set>

namespace assetgen {

namespace {

// Turns the Lua declarations of landscapes, maps and tower sets into build jobs that draw images
// and write map and unit files. addMapJobs loads a World once to validate the content and work out
// names and outputs. Each job then loads a fresh World when it runs, so jobs share no Lua state.
// Drawing goes through the global pen: its cairo context is pointed at a new image, Lua draws in
// points, and the context is cleared before the image is used. Layouts are in points with y up,
// and tmxFor converts them to file pixels.
constexpr int kMapW = 96, kMapH = 10, kTilePt = 32, kGroundRows = 6;
constexpr int kStripCols = 8; // the ground repeats every 8 tiles
constexpr double kBackdropW = 570, kBackdropH = 128;
constexpr int kIdleFrames = 4, kDeadFrames = 6;

// Holds plain values copied out of Lua, so a job can capture one and use it after the Lua state it
// was read from has gone.
struct MapDesc
{
    int number = 0;
    std::string landscape;
    // Key into World::towersets; loadWorld rejects a map whose set is not declared.
    int data = 1;
    struct Obj
    {
        std::string name;
        // In points with y up. For a tower, x and y are the centre of the box; a spawn is a bare
        // point with w and h at 0.
        double x, y, w, h;
    };
    std::vector<Obj> spawns, towers;
    Where where;
};

// The registry refs below mean something only in this lua state, so they must not be used with
// another World's.
struct World
{
    std::unique_ptr<LuaState> lua;
    std::map<std::string, int> landscapes; // name -> registry ref of the declaration
    std::vector<MapDesc> maps;
    std::map<int, int> towersets; // data set -> registry ref
};

std::vector<fs::path> mapFiles(const BuildContext& ctx) { return listFiles(ctx.content / "maps", ".lua"); }

// Reads the list under key from the table at index t and leaves the stack as it found it. Without
// sized, w and h are not looked up at all.
std::vector<MapDesc::Obj> objects(lua_State* L, int t, const char* key, const Where& w, bool sized)
{
    std::vector<MapDesc::Obj> out;
    if (!pushTable(L, t, key))
        w.fail(std::string("the lane layout needs \"") + key + "\"");
    const int list = lua_gettop(L);
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)); ++i) {
        lua_rawgeti(L, list, i);
        const int o = lua_gettop(L);
        // An unnamed third entry becomes "spawn3". The fallback applies to towers too, so an
        // unnamed centre tower fails the name check in loadWorld.
        MapDesc::Obj obj{stringOr(L, o, "name", "spawn" + std::to_string(i)), needNumber(L, o, "x"),
                         needNumber(L, o, "y"), sized ? needNumber(L, o, "w") : 0, sized ? needNumber(L, o, "h") : 0};
        out.push_back(obj);
        lua_settop(L, list);
    }
    lua_pop(L, 1);
    return out;
}

// Landscapes and tower sets are gathered before maps, because each map is checked against both.
World loadWorld(const BuildContext& ctx)
{
    World w;
    w.lua = std::make_unique<LuaState>(ctx.content);
    // All files run before any declaration is read, so a map may name a landscape declared in a
    // later file.
    for (const fs::path& f : mapFiles(ctx))
        w.lua->runFile(f);
    lua_State* L = w.lua->L();
    w.lua->forEachDeclaration("landscape", [&](int t) {
        lua_getfield(L, t, "backdrop");
        if (!lua_isfunction(L, -1))
            whereOf(L, t).fail("a landscape needs backdrop = function(w, h) ... end");
        lua_pop(L, 1);
        if (!pushTable(L, t, "ground"))
            whereOf(L, t).fail("a landscape needs a ground table");
        lua_pop(L, 1);
        // luaL_ref pops what it stores, so a copy is pushed and the table at t stays in place.
        lua_pushvalue(L, t);
        // The right side of the assignment is evaluated first, so the ref takes the copy before
        // needString uses the stack. A repeated name replaces the earlier ref.
        w.landscapes[needString(L, t, "name")] = luaL_ref(L, LUA_REGISTRYINDEX);
    });
    w.lua->forEachDeclaration("towerset", [&](int t) {
        needString(L, t, "sheet");
        lua_pushvalue(L, t);
        w.towersets[std::stoi(needString(L, t, "name"))] = luaL_ref(L, LUA_REGISTRYINDEX);
    });
    w.lua->forEachDeclaration("map", [&](int t) {
        MapDesc m;
        m.where = whereOf(L, t);
        const std::string n = needString(L, t, "name");
        // atoi gives 0 for a name that does not start with a number, which the next check turns
        // into a located error.
        m.number = std::atoi(n.c_str());
        if (m.number <= 0)
            m.where.fail("a map is named by its number, from 1 up");
        m.landscape = needString(L, t, "landscape");
        if (!w.landscapes.count(m.landscape))
            m.where.fail("unknown landscape \"" + m.landscape + "\"");
        m.data = static_cast<int>(numberOr(L, t, "data", 1));
        if (!w.towersets.count(m.data))
            m.where.fail("no towerset '" + std::to_string(m.data) + "' for data = " + std::to_string(m.data));
        if (!pushTable(L, t, "towers"))
            m.where.fail("missing entry \"towers\" (a lane layout)");
        const int lane = lua_gettop(L);
        m.spawns = objects(L, lane, "spawns", m.where, false);
        m.towers = objects(L, lane, "towers", m.where, true);
        lua_pop(L, 1);
        if (m.spawns.size() != 6)
            m.where.fail("a map has six spawn points, three a side");
        // The count is tested first, so indexes 1 and 4 exist when the names are compared. With
        // three towers a side, these are the second of each.
        if (m.towers.size() != 6 || m.towers[1].name != "EdrevanCenter" || m.towers[4].name != "DunvorthCenter")
            m.where.fail("a map has six towers with the centre towers second on each side");
        w.maps.push_back(std::move(m));
    });
    // After sorting, index i must hold number i + 1. That catches duplicates as well as gaps: 1,
    // 2, 2 fails at the third map, and 1, 3 at the second.
    std::sort(w.maps.begin(), w.maps.end(), [](auto& a, auto& b) { return a.number < b.number; });
    for (size_t i = 0; i < w.maps.size(); ++i)
        if (w.maps[i].number != static_cast<int>(i + 1))
            w.maps[i].where.fail(
                "maps are numbered 1, 2, 3 ... without gaps (the game stops at the first missing one)");
    return w;
}

// Calls fn(table index) with the declaration behind ref on the stack.
void withRef(lua_State* L, int ref, const std::function<void(int)>& fn)
{
    // One value is popped afterwards, so fn must leave the stack at the height it found.
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    fn(lua_gettop(L));
    lua_pop(L, 1);
}

// Pushes field key of the declaration behind ref.
void pushField(lua_State* L, int ref, const char* key)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_getfield(L, -1, key);
    // Drops the table from under the field, so exactly one value is left and the call can stand in
    // an argument list being pushed.
    lua_remove(L, -2);
}

// Takes w and h in points, while the image is sized in pixels. The body must push its own Lua
// values, since stack indexes do not carry into protect().
Image drawPoints(LuaState& lua, double w, double h, const std::function<void(lua_State*)>& body)
{
    Image img(static_cast<int>(w * kPixelsPerPoint), static_cast<int>(h * kPixelsPerPoint));
    draw::pen().cr = img.cr();
    lua.protect([&] {
        cairo_save(img.cr());
        cairo_scale(img.cr(), kPixelsPerPoint, kPixelsPerPoint);
        body(lua.L());
        cairo_restore(img.cr());
    });
    draw::pen().cr = nullptr;
    return img;
}

Image backdrop(World& w, const std::string& landscape)
{
    return drawPoints(*w.lua, kBackdropW, kBackdropH, [&](lua_State* L) {
        // loadWorld has checked the landscape of every map, so this lookup finds an entry and does
        // not add a zero ref.
        withRef(L, w.landscapes[landscape], [&](int t) {
            lua_getfield(L, t, "backdrop");
            lua_pushnumber(L, kBackdropW);
            lua_pushnumber(L, kBackdropH);
            lua_call(L, 2, 0);
        });
    });
}

// Draws one repeat of the ground, 8 by 6 tiles or 256 x 192 points, through the "scenery" module's
// ground function.
Image tileset(World& w, const std::string& landscape)
{
    const double sw = kStripCols * kTilePt, sh = kGroundRows * kTilePt;
    return drawPoints(*w.lua, sw, sh, [&](lua_State* L) {
        cairo_rectangle(draw::pen().cr, 0, 0, sw, sh);
        cairo_clip(draw::pen().cr);
        lua_getglobal(L, "require");
        lua_pushstring(L, "scenery");
        lua_call(L, 1, 1);
        lua_getfield(L, -1, "ground");
        lua_pushnumber(L, sw);
        lua_pushnumber(L, sh);
        pushField(L, w.landscapes[landscape], "ground");
        lua_call(L, 3, 0);
        // Removes the module table, which stayed beneath the function during the call.
        lua_pop(L, 1);
    });
}

std::string tmxFor(const MapDesc& m)
{
    TmxMap t;
    t.width = kMapW, t.height = kMapH;
    t.tileW = t.tileH = static_cast<int>(kTilePt * kPixelsPerPoint);
    t.tilesetName = m.landscape;
    t.tilesetImage = "tiles_" + m.landscape + ".png";
    t.columns = kStripCols;
    t.imageW = kStripCols * t.tileW, t.imageH = kGroundRows * t.tileH;
    // Tile 0 is empty in TMX, so the four rows above the ground stay blank.
    t.tiles.assign(static_cast<size_t>(kMapW * kMapH), 0);
    // Tile numbers start at 1 and run along the strip's rows. Row 4, column 9 gives 1 + 0 + 1 = 2;
    // the last cell, row 9, column 95, gives 1 + 40 + 7 = 48, the last tile in the image.
    for (int r = kMapH - kGroundRows; r < kMapH; ++r)
        for (int c = 0; c < kMapW; ++c)
            t.tiles[static_cast<size_t>(r * kMapW + c)] = 1 + (r - (kMapH - kGroundRows)) * kStripCols + c % kStripCols;
    // Points with y up to file pixels with y down.
    const double H = kMapH * kTilePt;
    // Numbering runs on across both groups, spawns 1 to 6 and towers 7 to 12, so no id repeats
    // within a map.
    int id = 1;
    std::vector<TmxObject> spawns, towers;
    for (const auto& s : m.spawns)
        spawns.push_back({id++, s.name, s.x * kPixelsPerPoint, (H - s.y) * kPixelsPerPoint, 0, 0});
    // Moves from the centre to the top left corner. With H = 320, a tower at y = 100 with h = 40
    // starts at 320 - 100 - 20 = 200 points from the top.
    for (const auto& s : m.towers)
        towers.push_back({id++, s.name, (s.x - s.w / 2) * kPixelsPerPoint, (H - s.y - s.h / 2) * kPixelsPerPoint,
                          s.w * kPixelsPerPoint, s.h * kPixelsPerPoint});
    t.groups = {{"object", spawns}, {"meta", towers}};
    return tmxXml(t);
}

std::string dataSuffix(int set) { return set == 1 ? "" : std::to_string(set); }

// Draws 20 frames, four idle and six dead for each of the two kinds, into one sheet, and writes
// one unit file per kind.
void buildTowers(World& w, const fs::path& out, int set)
{
    lua_State* L = w.lua->L();
    std::string sheet, prefix;
    long hp = 0, centreHp = 0;
    withRef(L, w.towersets[set], [&](int t) {
        sheet = needString(L, t, "sheet");
        prefix = stringOr(L, t, "prefix", "");
        hp = static_cast<long>(needNumber(L, t, "hp"));
        centreHp = static_cast<long>(needNumber(L, t, "centreHp"));
    });
    std::vector<TrimmedFrame> frames;
    for (const bool big : {false, true}) {
        const std::string base = (big ? "Center" : "Tower") + prefix;
        const double bw = big ? 80 : 64, bh = big ? 134 : 112;
        for (int phase = 0; phase < 2; ++phase) {
            const int count = phase == 0 ? kIdleFrames : kDeadFrames;
            for (int i = 0; i < count; ++i) {
                // Pixels of slack on each side, so drawing that overhangs the frame is not cut
                // off. A small tower's 128 x 224 frame sits at (60, 60) in a 248 x 344 image, and
                // box records that place.
                const int margin = 60;
                Image img(static_cast<int>(bw * 2) + 2 * margin, static_cast<int>(bh * 2) + 2 * margin);
                draw::pen().cr = img.cr();
                w.lua->protect([&] {
                    cairo_save(img.cr());
                    // Puts the origin at the middle of the frame's bottom edge. It comes before
                    // the scale, so these are pixels.
                    cairo_translate(img.cr(), margin + bw, margin + bh * 2);
                    cairo_scale(img.cr(), kPixelsPerPoint, kPixelsPerPoint);
                    lua_getglobal(L, "require");
                    lua_pushstring(L, "towers");
                    lua_call(L, 1, 1);
                    lua_getfield(L, -1, "draw");
                    pushField(L, w.towersets[set], "look");
                    lua_pushboolean(L, big);
                    // Idle progress is 0, 0.25, 0.5, 0.75 and stops short of 1. Dead progress
                    // below runs from 1/6 to a full 1. The one not in play is 0.
                    lua_pushnumber(L, phase == 0 ? double(i) / count : 0);
                    lua_pushnumber(L, phase == 0 ? 0 : double(i + 1) / count);
                    lua_call(L, 4, 0);
                    lua_pop(L, 1);
                    cairo_restore(img.cr());
                });
                draw::pen().cr = nullptr;
                char num[16];
                // The unit file entries below spell the same names as "_0" plus one digit, so the
                // two agree only up to nine frames a phase.
                std::snprintf(num, sizeof num, "_%02d", i + 1);
                const Rect box{margin, margin, static_cast<int>(bw * 2), static_cast<int>(bh * 2)};
                frames.push_back(trimFrame({base + (phase == 0 ? "_Idle" : "_Dead") + num, std::move(img), box}));
            }
        }
        // The unit file of this kind of tower: record and idle frames in entry 0, dead frames in entry 6.
        std::vector<UnitEntry> entries(7);
        entries[0].hasData = true;
        entries[0].data = {"", big ? centreHp : hp, 0, static_cast<int>(bh), 0, 0};
        for (int i = 0; i < kIdleFrames; ++i)
            entries[0].frames.push_back({"f", base + "_Idle_0" + std::to_string(i + 1)});
        for (int i = 0; i < kDeadFrames; ++i)
            entries[6].frames.push_back({"f", base + "_Dead_0" + std::to_string(i + 1)});
        const std::string file =
            std::string("Unit/Tower/") + (big ? "CenterData" : "TowerData") + dataSuffix(set) + ".xml";
        writeFileAtomic(out / file, unitXml(base, entries));
    }
    writeSheet(out, sheet, frames, TextureColours::Palette);
}

} // namespace

// Without maps no jobs are added, not even for tower sets. Otherwise each tower set gets a job
// whether or not a map uses it, while a tile set is made only for landscapes in use.
void addMapJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    World w = loadWorld(ctx);
    if (w.maps.empty())
        return;
    std::set<std::string> used;
    for (const auto& m : w.maps)
        used.insert(m.landscape);
    // Draw functions require their modules lazily; load them now so they count as inputs.
    w.lua->protect([&] {
        for (const char* module : {"scenery", "towers"}) {
            lua_getglobal(w.lua->L(), "require");
            lua_pushstring(w.lua->L(), module);
            lua_call(w.lua->L(), 1, 0);
        }
    });
    std::vector<fs::path> inputs = w.lua->loadedModules();
    for (const auto& f : mapFiles(ctx))
        inputs.push_back(f);
    // Every job gets the same full input list, all map files and loaded modules. fn and ctx are
    // captured by value because the job outlives this call.
    auto job = [&](std::string name, std::vector<std::string> outputs, std::function<void(World&)> fn) {
        Job j;
        j.name = std::move(name);
        j.inputs = inputs;
        j.outputs = std::move(outputs);
        j.run = [fn, ctx] {
            World world = loadWorld(ctx);
            fn(world);
        };
        jobs.push_back(std::move(j));
    };
    const fs::path out = ctx.out;
    for (const std::string& l : used)
        job("Maps/tiles_" + l + ".png", {"Maps/tiles_" + l + ".png"},
            [l, out](World& world) { tileset(world, l).savePng((out / ("Maps/tiles_" + l + ".png")).string()); });
    for (const MapDesc& m : w.maps) {
        const std::string n = std::to_string(m.number);
        job("Maps/" + n + ".tmx", {"Maps/" + n + ".tmx", "Maps/map_bg" + n + ".png"}, [m, n, out](World& world) {
            backdrop(world, m.landscape).savePng((out / ("Maps/map_bg" + n + ".png")).string());
            writeFileAtomic(out / ("Maps/" + n + ".tmx"), tmxFor(m));
        });
    }
    for (const auto& entry : w.towersets) {
        const int set = entry.first, ref = entry.second;
        const std::string s = dataSuffix(set);
        std::string sheet;
        withRef(w.lua->L(), ref, [&](int t) { sheet = needString(w.lua->L(), t, "sheet"); });
        auto outs = sheetOutputs(sheet);
        // These names must match the ones buildTowers writes, which is why both use dataSuffix.
        outs.push_back("Unit/Tower/TowerData" + s + ".xml");
        outs.push_back("Unit/Tower/CenterData" + s + ".xml");
        job(sheet, outs, [set, out](World& world) { buildTowers(world, out, set); });
    }
}

} // namespace assetgen
