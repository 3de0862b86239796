/*
 * Turns unit descriptions into jobs that each draw, pack and check one unit. addFighterJobs loads
 * a file once to catch mistakes early and learn the outputs; the job then loads it again in a Lua
 * state of its own, draws through drawKit and drawFrame, writes the sheet, its copies and the unit
 * file, and ends in checkFrames, which reads the written sheet back. Drawing goes through the
 * shared draw::pen(), whose target drawFrame sets for each frame. checkKitNames compares the kits
 * with the outputs of the listed jobs, so it must run after the builders have added theirs.
 */
#include "build/fighters.h"

#include "build/context.h"
#include "build/portraits.h"
#include "draw/pen.h"
#include "formats/plist.h"
#include "formats/unitxml.h"
#include "rig/puppet.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace assetgen {

namespace {

// The canvas a frame is drawn on, and the body box (the frame's content
// size, 48 x 64 points) standing on the feet.
constexpr int kCanvasW = kFrameCanvas.w, kCanvasH = kFrameCanvas.h;
constexpr double kFeetX = kFrameCanvas.feetX, kFeetY = kFrameCanvas.feetY;
// At 2 pixels to a point the box is 96 x 128, centred on feetX (200) with its bottom edge on feetY
// (286). The literals repeat the values in kFrameCanvas and must change with them.
constexpr Rect kBody{200 - 48, 286 - 128, 96, 128};
// Entries in the unit file of a kit that has portraits; the other kits get 8.
constexpr int kUnitEntries = 21;

// Runs a drawing hook kept in the Lua registry; LUA_NOREF means the beat has none. lua_call is
// unprotected, so this belongs inside LuaState::protect.
void callRef(lua_State* L, int ref)
{
    if (ref == LUA_NOREF)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_call(L, 0, 0);
}

CanvasFrame drawFrame(LuaState& lua, const Kit& kit, const Anim& anim, const Beat& beat, const rig::Pose& pose,
                      std::string name)
{
    // The body box grows with the unit while its bottom centre stays on the feet: at scale 1.5 it
    // is 144 x 192 with its corner at (200 - 72, 286 - 192) = (128, 94).
    const int bw = static_cast<int>(std::lround(kBody.w * kit.scale)),
              bh = static_cast<int>(std::lround(kBody.h * kit.scale));
    CanvasFrame f{std::move(name),
                  Image(kCanvasW, kCanvasH),
                  {static_cast<int>(kFeetX) - bw / 2, static_cast<int>(kFeetY) - bh, bw, bh}};
    draw::pen().cr = f.canvas.cr();
    lua.protect([&] {
        lua_State* L = lua.L();
        cairo_t* cr = f.canvas.cr();
        cairo_save(cr);
        cairo_translate(cr, kFeetX, kFeetY);
        // From here the origin is at the feet and lengths are in figure units, so at scale 1 a
        // 100-unit figure covers 128 pixels. The hooks before and after the figure draw under this
        // same transform.
        cairo_scale(cr, kUnitPx * kit.scale, kUnitPx * kit.scale);
        callRef(L, beat.pre);
        // An animation's own look takes the place of the kit's.
        lua_rawgeti(L, LUA_REGISTRYINDEX, anim.look != LUA_NOREF ? anim.look : kit.look);
        rig::drawFigure(L, -1, pose);
        lua_pop(L, 1);
        callRef(L, beat.post);
        cairo_restore(cr);
    });
    // The canvas leaves with the returned frame, so the pen must not keep pointing at it.
    draw::pen().cr = nullptr;
    return f;
}

} // namespace

// Kits come out grouped as fighters, creeps, then guardians, not in file order. Their looks and
// beat hooks are registry references that mean something only in the state returned beside them,
// so keep lua alive as long as the kits are drawn.
LoadedKits loadFighterFile(const fs::path& content, const fs::path& file)
{
    LoadedKits out;
    out.lua = std::make_unique<LuaState>(content);
    out.lua->runFile(file);
    out.lua->forEachDeclaration("fighter", [&](int t) { out.kits.push_back(readFighter(out.lua->L(), t)); });
    out.lua->forEachDeclaration("creep", [&](int t) { out.kits.push_back(readCreep(out.lua->L(), t)); });
    out.lua->forEachDeclaration("guardian", [&](int t) { out.kits.push_back(readGuardian(out.lua->L(), t)); });
    return out;
}

void checkFrames(const Kit& kit, const fs::path& out)
{
    const PlistValue sheet = parsePlist(readFile(out / kit.sheetPath()));
    const PlistValue* frames = sheet.at("frames");
    if (!frames || !frames->dict())
        kit.where.fail(kit.sheetPath() + " has no frames");
    // The entry count is chosen as it is when the unit file is written; if the two choices differ,
    // the check covers other entries than the file holds.
    for (const UnitEntry& e : kitEntries(kit, kit.portraits ? kUnitEntries : 8))
        for (const Event& f : e.frames)
            if (f.key == "f" && !frames->dict()->count(f.value))
                kit.where.fail(kit.unitPath() + " shows the frame \"" + f.value + "\", which " + kit.sheetPath() +
                               " lacks");
    if (!kit.portraits)
        return;
    for (const char* hud : {"_avator.png", "_select.png", "_skill1.png", "_skill2.png", "_skill3.png", "_skill4.png",
                            "_skill5.png", "_ulti"})
        if (!frames->dict()->count(kit.name + hud))
            kit.where.fail(kit.sheetPath() + " lacks the HUD picture " + kit.name + hud);
}

std::vector<TrimmedFrame> drawKit(LuaState& lua, const Kit& kit)
{
    std::vector<TrimmedFrame> frames;
    for (const Anim& a : kit.anims) {
        int index = 0;
        // Starting from the first beat's own pose makes that beat hold still instead of moving in
        // from some other pose. Each animation needs at least one beat.
        rig::Pose prev = a.beats.front().pose;
        for (const Beat& b : a.beats) {
            // A reused beat leaves both index and prev alone, so numbering counts drawn frames
            // only and the next beat blends from the last drawn beat's pose.
            if (!b.reuse.empty())
                continue; // drawn for the animation it comes from
            for (int i = 1; i <= b.frames; ++i) {
                // i starts at 1, so the last frame lands exactly on the beat's pose: 4 frames give
                // 0.25, 0.5, 0.75 and 1. The starting pose is not drawn again.
                const rig::Pose p = rig::blend(prev, b.pose, double(i) / b.frames);
                frames.push_back(trimFrame(drawFrame(lua, kit, a, b, p, kit.frameName(a, index++))));
            }
            prev = b.pose;
        }
    }
    return frames;
}

void addFighterJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    std::vector<fs::path> files = listFiles(ctx.content / "fighters", ".lua");
    for (const char* more : {"creeps", "guardians"})
        for (const fs::path& f : listFiles(ctx.content / more, ".lua"))
            files.push_back(f);
    for (const fs::path& file : files) {
        // Read and check now, so that a mistake stops the run before any job.
        const LoadedKits loaded = loadFighterFile(ctx.content, file);
        const std::vector<fs::path> modules = loaded.lua->loadedModules();
        // One job a unit, so that a file of many units still spreads over the cores.
        for (const Kit& k : loaded.kits) {
            Job job;
            job.name = "units/" + k.name;
            job.inputs = modules;
            job.inputs.push_back(file);
            // A fighter's portraits and HUD icons lie apart from its animations.
            const SheetPages pages = k.portraits ? SheetPages::PicturesApart : SheetPages::One;
            // The outputs must name what run writes, with the same page split; checkKitNames also
            // looks them up.
            job.outputs = sheetOutputs(k.sheetPath(), pages);
            for (const std::string& copy : k.copiesIn)
                for (const std::string& o : sheetOutputs(copy, pages))
                    job.outputs.push_back(o);
            job.outputs.push_back(k.unitPath());
            // The kits refer into the Lua state of loaded, which is gone after this pass of the
            // loop, so the closure keeps only paths and the unit's name and finds the kit again by
            // that name.
            job.run = [content = ctx.content, out = ctx.out, file, name = k.name] {
                LoadedKits l = loadFighterFile(content, file);
                for (const Kit& kit : l.kits) {
                    if (kit.name != name)
                        continue;
                    std::vector<TrimmedFrame> frames = drawKit(*l.lua, kit);
                    if (kit.portraits)
                        for (TrimmedFrame& p : drawPortraits(*l.lua, kit))
                            frames.push_back(std::move(p));
                    const SheetPages pages = kit.portraits ? SheetPages::PicturesApart : SheetPages::One;
                    writeSheet(out, kit.sheetPath(), frames, TextureColours::Palette, pages);
                    for (const std::string& copy : kit.copiesIn)
                        writeSheet(out, copy, frames, TextureColours::Palette, pages);
                    writeFileAtomic(out / kit.unitPath(),
                                    unitXml(kit.name, kitEntries(kit, kit.portraits ? kUnitEntries : 8)));
                    // Must follow writeSheet, since it reads the sheet from disk.
                    checkFrames(kit, out);
                }
            };
            jobs.push_back(std::move(job));
        }
    }
}

std::vector<std::string> unitsCalledUp(const Event& e)
{
    if (e.key == "setMon")
        return {"Unit/Mon/" + e.value + ".xml"};
    if (e.key == "setBullet")
        return {"Unit/Projectile/" + e.value + ".xml"};
    if (e.key == "setTrap") // the flame trap and the fighters' own traps are projectiles or summoned objects
        return {"Unit/Projectile/" + e.value + ".xml", "Unit/Mon/" + e.value + ".xml"};
    return {};
}

std::string unitCallError(const Event& e, const std::set<std::string>& made)
{
    const std::vector<std::string> wanted = unitsCalledUp(e);
    if (wanted.empty() || std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return made.count(w) > 0; }))
        return "";
    std::string expected;
    for (const std::string& w : wanted)
        expected += (expected.empty() ? "" : " or ") + w;
    return "\"" + e.key + "\" calls up \"" + e.value + "\", which no unit file in content/units makes (expected " +
           expected + ")";
}

void checkKitNames(const BuildContext& ctx, const std::vector<Job>& jobs)
{
    std::set<std::string> made;
    for (const Job& j : jobs)
        made.insert(j.outputs.begin(), j.outputs.end());
    // Every miss is listed, so that one run shows all that is to be fixed.
    std::string sounds, units;
    // The ContentError is built only for its text, which puts the position before the message;
    // nothing is thrown here.
    auto note = [](std::string& list, const Where& w, const std::string& what) {
        list += list.empty() ? "" : "\n";
        list += ContentError(w.file, w.line, what).what();
    };
    for (const char* folder : {"fighters", "guardians", "creeps"})
        for (const fs::path& file : listFiles(ctx.content / folder, ".lua")) {
            const LoadedKits loaded = loadFighterFile(ctx.content, file);
            for (const Kit& k : loaded.kits) {
                for (const std::string& path : soundsOf(k))
                    if (!made.count(path))
                        note(sounds, k.where, k.name + " names the sound " + path);
                for (const Anim& a : k.anims)
                    for (const Beat& b : a.beats)
                        for (const Event& e : b.events)
                            if (const std::string why = unitCallError(e, made); !why.empty())
                                note(units, lineOf(a.where, {e.key, e.value}), k.name + ": " + why);
            }
        }
    if (!sounds.empty())
        sounds += "\n(expected each to be made by an effect or fighter line in content/sound)";
    // Each line already carries its own position, so the error that wraps them has none. The
    // newline between the lists is added only when both have entries.
    if (!sounds.empty() || !units.empty())
        throw ContentError("", 0, sounds + (sounds.empty() || units.empty() ? "" : "\n") + units);
}

} // namespace assetgen
