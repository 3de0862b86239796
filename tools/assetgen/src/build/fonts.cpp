// Bitmap fonts, described in content/ui/fonts.lua:
//   font 'Fonts/red.fnt' { size = 14, top = 'ff8a80', bottom = 'e01c30', outline = 3, chars = '0123456789' }
// Sizes are points; the page is drawn at 2 pixels to a point and every number
// in the .fnt file is in page pixels. Glyphs are the display face, outlined,
// with a vertical gradient, packed without turning.
#include "build/context.h"
#include "draw/text.h"
#include "image/image.h"
#include "image/packer.h"
#include "lua/state.h"

#include <cmath>
#include <sstream>

namespace assetgen {

namespace {

// Sizes are in points and colour parts run from 0 to 1. readFonts replaces these defaults,
// including the outline, which becomes a fifth of the size when the description gives none.
struct FontDesc
{
    std::string path;
    double size = 12;
    draw::Rgb top{1, 1, 1}, bottom{1, 1, 1}, ink{0.106, 0.071, 0.149};
    double outline = 2;
    std::string chars;
    Where where;
};

std::vector<FontDesc> readFonts(LuaState& lua)
{
    std::vector<FontDesc> out;
    lua_State* L = lua.L();
    lua.forEachDeclaration("font", [&](int t) {
        FontDesc f;
        f.where = whereOf(L, t);
        f.path = needString(L, t, "name");
        if (!f.path.ends_with(".fnt"))
            f.where.fail("a font's name ends in .fnt");
        f.size = needNumber(L, t, "size");
        try {
            f.top = draw::hex(stringOr(L, t, "top", "ffffff"));
            // Without a bottom colour the top one is used for both ends, which gives a flat fill.
            f.bottom = draw::hex(stringOr(L, t, "bottom", stringOr(L, t, "top", "ffffff")));
            f.ink = draw::hex(stringOr(L, t, "ink", "1b1226"));
        } catch (const std::exception& e) {
            f.where.fail(e.what());
        }
        f.outline = numberOr(L, t, "outline", f.size * 0.2);
        f.chars = stringOr(L, t, "chars", "");
        // No chars means the 95 printable ASCII characters, 32 to 126.
        if (f.chars.empty())
            for (char c = 32; c < 127; ++c)
                f.chars += c;
        // buildFont makes one glyph from each byte and hands it to cairo as a string, and a lone
        // byte of a multi-byte UTF-8 character is not valid text there.
        for (unsigned char c : f.chars)
            if (c < 32 || c > 126)
                f.where.fail("fonts hold printable ASCII only");
        out.push_back(f);
    });
    return out;
}

// Measures and draws each glyph on its own image, packs the images on one page, then writes the
// page and the .fnt. The pad leaves room for the half of the outline that falls outside the
// letter, plus 2 pixels: an outline of 3 points is 6 pixels wide, so the pad is 3 + 2 = 5.
void buildFont(const FontDesc& f, const fs::path& out)
{
    const double px = f.size * kPixelsPerPoint, pad = std::ceil(f.outline * kPixelsPerPoint / 2 + 2);
    // Measure with a scratch context.
    Image scratch(4, 4);
    cairo_t* m = scratch.cr();
    cairo_select_font_face(m, draw::kDisplayFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m, px);
    cairo_font_extents_t fe;
    cairo_font_extents(m, &fe);
    const int base = static_cast<int>(std::ceil(fe.ascent + pad));
    const int lineHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent + pad));
    struct Glyph
    {
        int id;
        Image img;
        int xoff, yoff, advance;
    };
    std::vector<Glyph> glyphs;
    for (unsigned char c : f.chars) {
        const char s[2] = {static_cast<char>(c), 0};
        cairo_text_extents_t e;
        cairo_text_extents(m, s, &e);
        Glyph g{c, Image(), 0, 0, static_cast<int>(std::lround(e.x_advance + f.outline * 0.5))};
        // A character without ink, such as the space, keeps an empty image and zero offsets; only
        // its advance counts.
        if (e.width > 0) {
            const int w = static_cast<int>(std::ceil(e.width + 2 * pad)),
                      h = static_cast<int>(std::ceil(e.height + 2 * pad));
            g.img = Image(w, h);
            cairo_t* cr = g.img.cr();
            // Cairo's bearings run from the text origin to the ink's top left corner, so this
            // origin puts that corner at (pad, pad).
            const double ox = pad - e.x_bearing, oy = pad - e.y_bearing;
            cairo_move_to(cr, ox, oy);
            cairo_select_font_face(cr, draw::kDisplayFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, px);
            cairo_text_path(cr, s);
            cairo_set_source_rgb(cr, f.ink.r, f.ink.g, f.ink.b);
            cairo_set_line_width(cr, f.outline * kPixelsPerPoint);
            // The stroke is centred on the letter's edge and the fill then covers its inner half,
            // so only the outer half shows. Filling first would let the ink eat into the letter.
            cairo_stroke_preserve(cr);
            // The gradient ends at the baseline; cairo carries the end colours on past both stops,
            // so descenders are wholly in the bottom colour.
            cairo_pattern_t* grad = cairo_pattern_create_linear(0, oy - px * 0.7, 0, oy);
            cairo_pattern_add_color_stop_rgb(grad, 0, f.top.r, f.top.g, f.top.b);
            cairo_pattern_add_color_stop_rgb(grad, 1, f.bottom.r, f.bottom.g, f.bottom.b);
            cairo_set_source(cr, grad);
            cairo_fill(cr);
            // The context holds its own reference to the pattern; this drops ours.
            cairo_pattern_destroy(grad);
            g.xoff = static_cast<int>(std::lround(e.x_bearing - pad));
            // Puts the baselines of all glyphs at base: with base 30, y_bearing -20 and pad 5 the
            // offset is 5, and the image's own baseline lies 25 pixels down, which makes 30.
            g.yoff = static_cast<int>(std::lround(base + e.y_bearing - pad));
        }
        glyphs.push_back(std::move(g));
    }
    std::vector<PackItem> items;
    for (const Glyph& g : glyphs)
        items.push_back({std::to_string(g.id), g.img.empty() ? 1 : g.img.width(), g.img.empty() ? 1 : g.img.height()});
    PackOptions po;
    // Glyphs are copied upright below, and the char lines have no field to mark a turned one.
    po.allowRotation = false;
    const PackResult packed = pack(items, po);
    Image page(packed.width, packed.height);
    // Cutting four characters relies on readFonts having insisted on ".fnt". addFontJobs derives
    // the page's path the same way for the outputs, so change both together.
    const std::string pagePath = f.path.substr(0, f.path.size() - 4) + ".png";
    std::ostringstream o;
    o << "info face=\"" << draw::kDisplayFont << "\" size=" << static_cast<int>(px)
      << " bold=1 italic=0 charset=\"\" unicode=1"
      << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
      << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << packed.width
      << " scaleH=" << packed.height << " pages=1 packed=0\n"
      << "page id=0 file=\"" << fs::path(pagePath).filename().string() << "\"\n"
      << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const Placement& p = packed.at[i];
        const int w = g.img.empty() ? 0 : g.img.width(), h = g.img.empty() ? 0 : g.img.height();
        if (!g.img.empty()) {
            cairo_set_source_surface(page.cr(), g.img.surface(), p.x, p.y);
            cairo_paint(page.cr());
        }
        o << "char id=" << g.id << " x=" << p.x << " y=" << p.y << " width=" << w << " height=" << h
          << " xoffset=" << g.xoff << " yoffset=" << g.yoff << " xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    o << "kernings count=0\n";
    page.savePng((out / pagePath).string());
    writeFileAtomic(out / f.path, o.str());
}

} // namespace

// Reads the .lua files of content/fonts at once, so a bad description fails before any job runs.
// Each font becomes a job that holds its own copy of the FontDesc and needs no Lua state when it
// runs.
void addFontJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    for (const fs::path& file : listFiles(ctx.content / "fonts", ".lua")) {
        LuaState lua(ctx.content);
        lua.runFile(file);
        for (const FontDesc& f : readFonts(lua)) {
            Job j;
            j.name = f.path;
            j.inputs = lua.loadedModules();
            j.inputs.push_back(file);
            j.outputs = {f.path, f.path.substr(0, f.path.size() - 4) + ".png"};
            j.run = [f, out = ctx.out] { buildFont(f, out); };
            jobs.push_back(std::move(j));
        }
    }
}

} // namespace assetgen
