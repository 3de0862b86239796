/*
 * Draws a label by turning the string into a glyph path, stroking that path for the outline and
 * then filling it with a gradient. Both functions use the current pen's context and put their
 * font, colour and line changes between a save and a restore, so the caller's settings survive.
 */
#include "draw/text.h"

#include "draw/pen.h"

namespace assetgen::draw {

void text(const std::string& s, double x, double y, const TextStyle& st)
{
    cairo_t* cr = pen().cr;
    cairo_save(cr);
    cairo_select_font_face(cr, kDisplayFont, CAIRO_FONT_SLANT_NORMAL,
                           st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, st.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Removing the left bearing aligns the ink itself: x 100, bearing 2, width 40 and align 0.5
    // give X 78, with ink from 80 to 120.
    const double X = x - e.x_bearing - e.width * st.align;
    const double o = st.outline < 0 ? st.size * 0.26 : st.outline;
    if (o > 0) {
        for (double dy : {st.size * 0.07, 0.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, X, y + dy);
            cairo_text_path(cr, s.c_str());
            cairo_set_source_rgb(cr, st.outlineColour.r, st.outlineColour.g, st.outlineColour.b);
            cairo_set_line_width(cr, o);
            cairo_stroke(cr);
        }
    }
    // Filling last covers the inner half of the stroke, so only the outer half shows.
    cairo_new_path(cr);
    cairo_move_to(cr, X, y);
    cairo_text_path(cr, s.c_str());
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - st.size * 0.65, 0, y);
    cairo_pattern_add_color_stop_rgb(g, 0, st.top.r, st.top.g, st.top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.bottom.r, st.bottom.g, st.bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

double textWidth(const std::string& s, double size, bool bold)
{
    cairo_t* cr = pen().cr;
    cairo_save(cr);
    cairo_select_font_face(cr, kDisplayFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    // The advance counts side bearings and trailing spaces, which the ink width used for aligning
    // leaves out.
    return e.x_advance;
}

} // namespace assetgen::draw
