// The contact sheet: every frame of one unit on one picture, a row per
// animation, each frame on the ground line with its body box outlined, for
// reviewing poses, reach and overhang.
#include "build/context.h"
#include "build/fighters.h"
#include "formats/unitxml.h"

#include <map>

#include <cairo.h>

namespace assetgen {

void drawContactSheet(const BuildContext& ctx, const std::string& unit, const fs::path& png)
{
    std::vector<fs::path> files = listFiles(ctx.content / "fighters", ".lua");
    for (const char* more : {"creeps", "guardians"})
        for (const fs::path& f : listFiles(ctx.content / more, ".lua"))
            files.push_back(f);
    for (const fs::path& file : files) {
        LoadedKits l = loadFighterFile(ctx.content, file);
        for (const Kit& k : l.kits) {
            if (k.name != unit)
                continue;
            std::vector<TrimmedFrame> frames = drawKit(*l.lua, k);
            std::map<std::string, const TrimmedFrame*> byName;
            for (const TrimmedFrame& t : frames)
                byName[t.name] = &t;
            // A row per animation, showing the frames its list plays (those it
            // borrows from another animation included).
            const std::vector<UnitEntry> entries = kitEntries(k, 21);
            std::vector<std::vector<const TrimmedFrame*>> rows;
            for (const Anim& a : k.anims) {
                rows.emplace_back();
                for (const Event& e : entries[static_cast<size_t>(a.entry)].frames)
                    if (e.key == "f" && byName.count(e.value))
                        rows.back().push_back(byName[e.value]);
            }
            const int cellW = 200, cellH = 190, labelW = 110;
            size_t cols = 1;
            for (const auto& r : rows)
                cols = std::max(cols, r.size());
            Image sheet(labelW + static_cast<int>(cols) * cellW, static_cast<int>(k.anims.size()) * cellH);
            cairo_t* cr = sheet.cr();
            cairo_set_source_rgb(cr, 0.36, 0.39, 0.6);
            cairo_paint(cr);
            cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            for (size_t row = 0; row < k.anims.size(); ++row) {
                const Anim& a = k.anims[row];
                const double y0 = row * cellH, ground = y0 + cellH - 30;
                cairo_set_source_rgba(cr, 1, 1, 1, row % 2 ? 0.06 : 0.12);
                cairo_rectangle(cr, 0, y0, sheet.width(), cellH);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0.94, 0.93, 1);
                cairo_set_font_size(cr, 16);
                cairo_move_to(cr, 10, y0 + cellH / 2.0);
                cairo_show_text(cr, a.frameTag.c_str());
                for (size_t i = 0; i < rows[row].size(); ++i) {
                    const TrimmedFrame& t = *rows[row][i];
                    const double cx = labelW + i * cellW + cellW / 2.0;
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
                    cairo_move_to(cr, labelW + i * cellW + 6, y0 + cellH - 8);
                    cairo_show_text(cr, t.name.c_str());
                }
            }
            sheet.savePng(png.string());
            return;
        }
    }
    throw ContentError("", 0, "no unit named \"" + unit + "\" in " + displayPath(ctx.content / "fighters"));
}

} // namespace assetgen
