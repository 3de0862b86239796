// Interface and effect sheets and loose pictures, described in content/ui/
// and content/effects/ (and the frames of the objects in content/units/):
//   sheet 'UI.plist' { frames = { {name=, w=, h=, draw=function(w, h) end}, ... } }
// (several files may each add frames to one sheet)
//   picture 'Maps/map_bg1.png' { w = 570, h = 128, draw = function(w, h) end }
// Sizes are points; drawing is in points with y down from the top-left, at
// 2 pixels to a point. Sheet frames are trimmed; a frame may draw a little
// past its box (a glow), and its source size stays the box.
#include "build/context.h"
#include "draw/pen.h"
#include "image/sheet.h"
#include "lua/state.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace assetgen {

namespace {

constexpr int kMarginPx = 8;

struct FrameDesc
{
    std::string name;
    double w = 0, h = 0;
    int draw = LUA_NOREF;
    Where where;
};

struct SheetDesc
{
    std::string path; // relative .plist or .png
    bool picture = false;
    std::vector<FrameDesc> frames; // a picture has exactly one
};

FrameDesc readFrame(lua_State* L, int t, const Where& fallback)
{
    FrameDesc f;
    f.where = whereOf(L, t);
    if (f.where.file.empty())
        f.where = fallback;
    f.name = needString(L, t, "name");
    f.w = needNumber(L, t, "w");
    f.h = needNumber(L, t, "h");
    if (f.w <= 0 || f.h <= 0 || f.w > 2048 || f.h > 2048)
        f.where.fail("\"" + f.name + "\": size must be 1 to 2048 points");
    lua_getfield(L, t, "draw");
    if (!lua_isfunction(L, -1))
        f.where.fail("\"" + f.name + "\" needs draw = function(w, h) ... end");
    f.draw = luaL_ref(L, LUA_REGISTRYINDEX);
    return f;
}

std::vector<SheetDesc> readFile(LuaState& lua)
{
    std::vector<SheetDesc> out;
    lua_State* L = lua.L();
    lua.forEachDeclaration("sheet", [&](int t) {
        SheetDesc s;
        s.path = needString(L, t, "name");
        const Where w = whereOf(L, t);
        if (!s.path.ends_with(".plist"))
            w.fail("a sheet's name ends in .plist: \"" + s.path + "\"");
        if (!pushTable(L, t, "frames"))
            w.fail("missing entry \"frames\" (a list)");
        const int list = lua_gettop(L);
        std::set<std::string> names;
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)); ++i) {
            lua_rawgeti(L, list, i);
            s.frames.push_back(readFrame(L, lua_gettop(L), w));
            if (!names.insert(s.frames.back().name).second)
                s.frames.back().where.fail("frame \"" + s.frames.back().name + "\" is listed twice");
            lua_settop(L, list);
        }
        lua_pop(L, 1);
        out.push_back(std::move(s));
    });
    lua.forEachDeclaration("picture", [&](int t) {
        SheetDesc s;
        s.picture = true;
        s.path = needString(L, t, "name");
        if (!s.path.ends_with(".png"))
            whereOf(L, t).fail("a picture's name ends in .png: \"" + s.path + "\"");
        s.frames.push_back(readFrame(L, t, whereOf(L, t)));
        out.push_back(std::move(s));
    });
    return out;
}

Image drawDesc(LuaState& lua, const FrameDesc& f, int margin)
{
    const int w = static_cast<int>(std::ceil(f.w * kPixelsPerPoint)) + 2 * margin;
    const int h = static_cast<int>(std::ceil(f.h * kPixelsPerPoint)) + 2 * margin;
    Image img(w, h);
    draw::pen().cr = img.cr();
    lua.protect([&] {
        cairo_save(img.cr());
        cairo_translate(img.cr(), margin, margin);
        cairo_scale(img.cr(), kPixelsPerPoint, kPixelsPerPoint);
        lua_rawgeti(lua.L(), LUA_REGISTRYINDEX, f.draw);
        lua_pushnumber(lua.L(), f.w);
        lua_pushnumber(lua.L(), f.h);
        lua_call(lua.L(), 2, 0);
        cairo_restore(img.cr());
    });
    draw::pen().cr = nullptr;
    return img;
}

// Draws one sheet or picture; a sheet may be declared in several files, whose
// frames are joined in file order. Notes in found the files that drawing
// read besides the descriptions: the library, and the units it drew.
void build(const fs::path& content, const fs::path& out, const std::vector<fs::path>& files, const std::string& path,
           std::vector<fs::path>& found)
{
    std::vector<TrimmedFrame> frames;
    std::set<std::string> names;
    for (const fs::path& file : files) {
        LuaState lua(content);
        lua.runFile(file);
        for (const SheetDesc& s : readFile(lua)) {
            if (s.path != path)
                continue;
            if (s.picture) {
                drawDesc(lua, s.frames[0], 0).savePng((out / s.path).string());
                for (const fs::path& m : lua.loadedModules())
                    found.push_back(m);
                return;
            }
            for (const FrameDesc& f : s.frames) {
                if (!names.insert(f.name).second)
                    f.where.fail("frame \"" + f.name + "\" of " + path + " is declared in two places");
                Image img = drawDesc(lua, f, kMarginPx);
                const Rect box{kMarginPx, kMarginPx, static_cast<int>(std::ceil(f.w * kPixelsPerPoint)),
                               static_cast<int>(std::ceil(f.h * kPixelsPerPoint))};
                frames.push_back(trimFrame({f.name, std::move(img), box}));
            }
        }
        for (const fs::path& m : lua.loadedModules())
            found.push_back(m);
    }
    // Interface and effect sheets stay truecolour: their soft glows and panels
    // band in a palette, and they are a small part of the whole.
    writeSheet(out, path, frames);
}

} // namespace

std::vector<fs::path> sheetDescriptionFiles(const fs::path& content)
{
    std::vector<fs::path> files = listFiles(content / "ui", ".lua");
    // The summoned objects and projectiles of content/units/ draw their frames into the shared sheets too.
    for (const char* more : {"effects", "units"})
        for (const fs::path& f : listFiles(content / more, ".lua"))
            files.push_back(f);
    return files;
}

std::vector<TrimmedFrame> drawSheetFrames(const fs::path& content, const std::set<std::string>& names)
{
    std::vector<TrimmedFrame> out;
    std::set<std::string> drawn;
    for (const fs::path& file : sheetDescriptionFiles(content)) {
        if (drawn.size() == names.size())
            break;
        LuaState lua(content);
        lua.runFile(file);
        for (const SheetDesc& s : readFile(lua))
            for (const FrameDesc& f : s.frames) {
                if (s.picture || !names.count(f.name) || !drawn.insert(f.name).second)
                    continue;
                Image img = drawDesc(lua, f, kMarginPx);
                const Rect box{kMarginPx, kMarginPx, static_cast<int>(std::ceil(f.w * kPixelsPerPoint)),
                               static_cast<int>(std::ceil(f.h * kPixelsPerPoint))};
                out.push_back(trimFrame({f.name, std::move(img), box}));
            }
    }
    return out;
}

void addInterfaceJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    const std::vector<fs::path> files = sheetDescriptionFiles(ctx.content);
    // Read and check every description now; note which files make each output.
    std::map<std::string, std::vector<fs::path>> makers;
    std::map<std::string, std::set<fs::path>> modules;
    std::map<std::string, bool> pictures;
    std::set<std::string> lookups;
    for (const fs::path& file : files) {
        LuaState lua(ctx.content);
        lua.runFile(file);
        for (const SheetDesc& s : readFile(lua)) {
            if (pictures.count(s.path) && (s.picture || pictures[s.path]))
                throw ContentError(displayPath(file), 0, s.path + " is declared twice");
            pictures[s.path] = s.picture;
            makers[s.path].push_back(file);
            for (const fs::path& m : lua.loadedModules())
                modules[s.path].insert(m);
            // A picture of the cast reads the units it draws while it draws: their files are found then and
            // kept in the job's stamp. A unit it names that no file declares yet may come with a new file.
            const std::string text = readFile(file);
            if (text.find("look_of(") != std::string::npos || text.find("fighter_names(") != std::string::npos)
                lookups.insert(s.path);
        }
    }
    std::string unitFiles;
    for (const char* folder : {"fighters", "guardians", "creeps"})
        for (const fs::path& f : listFiles(ctx.content / folder, ".lua"))
            unitFiles += f.generic_string() + "\n";
    for (const auto& [path, from] : makers) {
        Job job;
        job.name = path;
        job.inputs.assign(modules[path].begin(), modules[path].end());
        job.inputs.insert(job.inputs.end(), from.begin(), from.end());
        job.outputs = pictures[path] ? std::vector<std::string>{path} : sheetOutputs(path);
        if (lookups.count(path))
            job.key = unitFiles;
        job.found = std::make_shared<std::vector<fs::path>>();
        job.run = [content = ctx.content, out = ctx.out, files = from, path = path, found = job.found] {
            build(content, out, files, path, *found);
        };
        jobs.push_back(std::move(job));
    }
}

} // namespace assetgen
