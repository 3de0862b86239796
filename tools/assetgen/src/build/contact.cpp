// The contact sheet: every frame of one unit on one picture, a row per
// animation, each frame on the ground line with its body box outlined, for
// reviewing poses, reach and overhang.
#include "build/context.h"
#include "build/fighters.h"
#include "formats/unitxml.h"

#include <map>
#include <set>

#include <cairo.h>

namespace assetgen {

namespace {

struct Row
{
    std::string label;
    std::vector<const TrimmedFrame*> frames;
};

// A row per entry of a frame list: the frames it plays, each once in the
// order they first play (a loop written out is shown once), those not drawn
// left out.
std::vector<Row> rowsOf(const std::vector<std::pair<std::string, const UnitEntry*>>& entries,
                        const std::vector<TrimmedFrame>& frames)
{
    std::map<std::string, const TrimmedFrame*> byName;
    for (const TrimmedFrame& t : frames)
        byName[t.name] = &t;
    std::vector<Row> rows;
    for (const auto& [label, entry] : entries) {
        rows.push_back({label, {}});
        std::set<std::string> shown;
        for (const Event& e : entry->frames)
            if (e.key == "f" && byName.count(e.value) && shown.insert(e.value).second)
                rows.back().frames.push_back(byName[e.value]);
    }
    return rows;
}

void drawRows(const std::vector<Row>& rows, const fs::path& png)
{
    // A cell is a whole frame canvas, the feet where they stand on it, so
    // that what the canvas cuts off is cut off here too.
    const int cellW = kFrameCanvas.w, cellH = kFrameCanvas.h, labelW = 110;
    size_t cols = 1;
    for (const auto& r : rows)
        cols = std::max(cols, r.frames.size());
    Image sheet(labelW + static_cast<int>(cols) * cellW, static_cast<int>(std::max<size_t>(rows.size(), 1)) * cellH);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.36, 0.39, 0.6);
    cairo_paint(cr);
    cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (size_t row = 0; row < rows.size(); ++row) {
        const double y0 = row * cellH, ground = y0 + kFrameCanvas.feetY;
        cairo_set_source_rgba(cr, 1, 1, 1, row % 2 ? 0.06 : 0.12);
        cairo_rectangle(cr, 0, y0, sheet.width(), cellH);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.94, 0.93, 1);
        cairo_set_font_size(cr, 16);
        cairo_move_to(cr, 10, y0 + cellH / 2.0);
        cairo_show_text(cr, rows[row].label.c_str());
        for (size_t i = 0; i < rows[row].frames.size(); ++i) {
            const TrimmedFrame& t = *rows[row].frames[i];
            const double cx = labelW + i * cellW + kFrameCanvas.feetX;
            cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, labelW + i * cellW + 0.5, y0 + 0.5, cellW - 1, cellH - 1);
            cairo_stroke(cr);
            // Body box: bottom centre on the ground line, in texture pixels.
            const double bx = cx - t.meta.sourceW / 2.0, by = ground - t.meta.sourceH;
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, bx + 0.5, by + 0.5, t.meta.sourceW - 1, t.meta.sourceH - 1);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_rectangle(cr, labelW + i * cellW, y0, cellW, cellH);
            cairo_clip(cr);
            cairo_set_source_surface(cr, t.picture.surface(), bx + t.meta.colorX, by + t.meta.colorY);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 0.94, 0.93, 1);
            cairo_set_font_size(cr, 11);
            cairo_move_to(cr, labelW + i * cellW + 6, y0 + 16);
            cairo_show_text(cr, t.name.c_str());
        }
    }
    sheet.savePng(png.string());
}

std::vector<fs::path> unitDescriptionFiles(const fs::path& content)
{
    std::vector<fs::path> files = listFiles(content / "fighters", ".lua");
    for (const char* more : {"creeps", "guardians"})
        for (const fs::path& f : listFiles(content / more, ".lua"))
            files.push_back(f);
    return files;
}

// The frames of a unit file: those of the shared sheets, and any that a kit draws (a look-alike's borrowed ones).
std::vector<TrimmedFrame> drawUnitFileFrames(const fs::path& content, const std::vector<UnitEntry>& entries)
{
    std::set<std::string> wanted;
    for (const UnitEntry& e : entries)
        for (const Event& f : e.frames)
            if (f.key == "f")
                wanted.insert(f.value);
    std::vector<TrimmedFrame> frames = drawSheetFrames(content, wanted);
    for (const TrimmedFrame& t : frames)
        wanted.erase(t.name);
    for (const fs::path& file : unitDescriptionFiles(content)) {
        if (wanted.empty())
            break;
        LoadedKits l = loadFighterFile(content, file);
        for (const Kit& k : l.kits) {
            bool draws = false;
            for (const Anim& a : k.anims)
                for (int i = 0; i < a.frameCount() && !draws; ++i)
                    draws = wanted.count(k.frameName(a, i)) > 0;
            if (!draws)
                continue;
            for (TrimmedFrame& t : drawKit(*l.lua, k))
                if (wanted.erase(t.name))
                    frames.push_back(std::move(t));
        }
    }
    return frames;
}

} // namespace

void drawContactSheet(const BuildContext& ctx, const std::string& unit, const fs::path& png)
{
    for (const fs::path& file : unitDescriptionFiles(ctx.content)) {
        LoadedKits l = loadFighterFile(ctx.content, file);
        for (const Kit& k : l.kits) {
            if (k.name != unit)
                continue;
            // A row per animation, showing the frames its list plays (those it
            // borrows from another animation included).
            const std::vector<TrimmedFrame> frames = drawKit(*l.lua, k);
            const std::vector<UnitEntry> entries = kitEntries(k, 21);
            std::vector<std::pair<std::string, const UnitEntry*>> list;
            for (const Anim& a : k.anims)
                list.emplace_back(a.frameTag, &entries[static_cast<size_t>(a.entry)]);
            drawRows(rowsOf(list, frames), png);
            return;
        }
    }
    // A unit file of content/units: the gear trap, a summon, a projectile, a look-alike.
    if (const auto entries = unitFileEntries(ctx.content, unit)) {
        const std::vector<TrimmedFrame> frames = drawUnitFileFrames(ctx.content, *entries);
        std::vector<std::pair<std::string, const UnitEntry*>> list;
        for (const Slot& s : fighterSlots())
            if (static_cast<size_t>(s.entry) < entries->size() &&
                !(*entries)[static_cast<size_t>(s.entry)].frames.empty())
                list.emplace_back(s.tag, &(*entries)[static_cast<size_t>(s.entry)]);
        if (frames.empty())
            throw ContentError("", 0, "the unit file of \"" + unit + "\" shows no frame that any sheet draws");
        drawRows(rowsOf(list, frames), png);
        return;
    }
    std::string searched;
    for (const char* folder : {"fighters", "guardians", "creeps"})
        searched += displayPath(ctx.content / folder) + ", ";
    throw ContentError("", 0,
                       "no unit named \"" + unit + "\" in " + searched + "or the unit files of " +
                           displayPath(ctx.content / "units"));
}

} // namespace assetgen
