/*
 * Draws shapes through cairo with the thread's PenState, which holds the context, the current
 * pass, the light and the queue of late drawing. inked() runs a figure's function twice, and the
 * primitives read inkPass to decide whether to widen the silhouette or to paint. The painted pass
 * is collected in a group, whose alpha then serves as the mask for the rim light and the flash.
 * Entries queued by later() run last, outside the figure's clip.
 */
#include "draw/pen.h"

#include <cmath>

namespace assetgen::draw {

PenState& pen()
{
    // Outside a picture (while descriptions load) drawing goes to a scratch
    // surface, so that measuring text or a stray call is harmless.
    struct Scratch
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* cr = cairo_create(s);
        ~Scratch()
        {
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
    };
    thread_local PenState state;
    thread_local Scratch scratch;
    if (!state.cr)
        state.cr = scratch.cr;
    return state;
}

void setSource(const Paint& p)
{
    // A pattern takes precedence over the colour. Cairo holds its own reference to the source, so
    // the paint may be released straight after drawing.
    cairo_t* cr = pen().cr;
    if (p.pattern)
        cairo_set_source(cr, p.pattern);
    else
        cairo_set_source_rgba(cr, p.rgb.r, p.rgb.g, p.rgb.b, p.alpha);
}

Paint solid(std::string_view hexColour, double alpha) { return {hex(hexColour), alpha, nullptr}; }
Paint solid(Rgb c, double alpha) { return {c, alpha, nullptr}; }

static Paint withStops(cairo_pattern_t* pat, const std::vector<Stop>& stops)
{
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pat, s.at, s.c.r, s.c.g, s.c.b, s.alpha);
    // The returned paint owns the pattern and needs one release(). Copies of a Paint share the
    // pointer, so only one of them may be released.
    return {{}, 1, pat};
}

Paint linear(double x, double y, double X, double Y, const std::vector<Stop>& stops)
{
    return withStops(cairo_pattern_create_linear(x, y, X, Y), stops);
}

Paint radial(double x, double y, double r, const std::vector<Stop>& stops)
{
    return withStops(cairo_pattern_create_radial(x, y, 0, x, y, r), stops);
}

void release(Paint& p)
{
    if (p.pattern)
        cairo_pattern_destroy(p.pattern);
    p.pattern = nullptr;
}

void fill(const Shape& s, const Paint& p)
{
    if (pen().inkPass)
        return;
    tracePath(pen().cr, s, true);
    setSource(p);
    cairo_fill(pen().cr);
}

void line(const Shape& s, const Paint& p, double width, bool close)
{
    if (pen().inkPass)
        return;
    cairo_t* cr = pen().cr;
    tracePath(cr, s, close);
    setSource(p);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void rod(const Shape& s, Rgb c, double width, bool close)
{
    PenState& st = pen();
    cairo_t* cr = st.cr;
    tracePath(cr, s, close);
    const Rgb inkc = hex(ink::Ink);
    if (st.inkPass) {
        cairo_set_source_rgb(cr, inkc.r, inkc.g, inkc.b);
        // The outline is added on both sides: a rod 4 wide with an outline of 2.3 is stroked 8.6
        // wide. The width is in the current frame, so a scaled rod has a scaled outline, unlike a
        // part.
        cairo_set_line_width(cr, width + 2 * st.outline);
        cairo_stroke(cr);
        return;
    }
    const Rgb edge = mix(c, inkc, 0.85), body = mix(c, hex("3a2060"), 0.3);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, body.r, body.g, body.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The lit top of the rod, shifted toward the light.
    with(width * 0.16, -width * 0.16, 0, 1, 1, [&] { line(s, solid(c), width * 0.6, close); });
}

void part(const Shape& s, Rgb k, const PartStyle& style, const Fn& sub)
{
    PenState& st = pen();
    cairo_t* cr = st.cr;
    tracePath(cr, s, true);
    const Rgb inkc = hex(ink::Ink);
    if (st.inkPass) {
        cairo_save(cr);
        // Cairo keeps the traced path in device space, so switching to the root matrix leaves the
        // shape where it is and changes only the stroke width. The outline is thus equally fat on
        // parts of any scale.
        cairo_set_matrix(cr, &st.root);
        cairo_set_source_rgb(cr, inkc.r, inkc.g, inkc.b);
        cairo_set_line_width(cr, 2 * st.outline);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // Clipping and filling consume the current path, so this copy is what shifted() replays. It is
    // in user coordinates, so sub must leave the transform as it found it.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The light is fixed in the figure's frame; find it in this part's frame.
    double lx = st.lightX, ly = st.lightY;
    // The stored light is a device vector; converting it makes a turned limb catch the light from
    // the same side as the rest of the figure.
    cairo_device_to_user_distance(cr, &lx, &ly);
    const double lh = std::hypot(lx, ly) > 0 ? std::hypot(lx, ly) : 1;
    lx /= lh, ly /= lh;
    // Builds the part's path moved t units toward the light. With outside set, a surrounding
    // rectangle is added, so that an even-odd fill covers everything except the moved shape;
    // inside the part's clip, that leaves a crescent.
    auto shifted = [&](double t, bool outside) {
        cairo_new_path(cr);
        if (outside)
            cairo_rectangle(cr, x0 - 40, y0 - 40, x1 - x0 + 80, y1 - y0 + 80);
        cairo_save(cr);
        cairo_translate(cr, lx * t, ly * t);
        cairo_append_path(cr, path);
        cairo_restore(cr);
    };
    if (st.casting && style.cast > 0) {
        // Contact shadow, only where something is already drawn.
        cairo_save(cr);
        // ATOP paints only where the target already has alpha. In the paint pass the target is
        // inked()'s group, which starts transparent, so the shadow falls on earlier parts and not
        // on the background.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        shifted(-2.6 * style.cast, false);
        const Rgb c = hex("4a1848");
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.26);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (st.dim > 0)
        k = mix(k, hex("2c2050"), st.dim);
    shifted(0, false);
    if (style.line > 0) {
        const Rgb lc = mix(k, inkc, 0.84);
        cairo_set_source_rgb(cr, lc.r, lc.g, lc.b);
        // The stroke is centred on the edge and the body then covers its inner half, so a line of
        // 0.8 is stroked at 1.6 and shows 0.8 outside.
        cairo_set_line_width(cr, style.line * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_save(cr);
    cairo_clip(cr);
    const double m = std::max(x1 - x0, y1 - y0) / 2, u = (x0 + x1) / 2, v = (y0 + y1) / 2;
    Paint g = linear(u + lx * m, v + ly * m, u - lx * m, v - ly * m,
                     {{0, mix(k, hex("fff4d0"), 0.14), 1}, {0.5, k, 1}, {1, mix(k, hex("502868"), 0.08), 1}});
    setSource(g);
    cairo_paint(cr);
    release(g);
    // The clip still holds here, so sub's drawing stays within the part, and the lit edge and the
    // shade go over it.
    if (sub)
        sub();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (style.lit > 0) {
        // Moving the shape away from the light bares a strip on the lit side; the shade below
        // moves it toward the light and bares the far side. With the light straight above, a shade
        // of 2.6 darkens the lowest 2.6 units.
        shifted(-style.lit, true);
        const Rgb c = mix(k, hex("fffbe6"), 0.6);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
        cairo_fill(cr);
    }
    if (style.shade > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        shifted(style.shade, true);
        cairo_set_source_rgb(cr, style.shadeTint.r, style.shadeTint.g, style.shadeTint.b);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void gem(double x, double y, double r, Rgb c)
{
    part(Shape::ellipse(x, y, r, r), c, {.shade = r * 0.5, .lit = 0, .line = 0.6, .cast = 0});
    fill(Shape::ellipse(x + r * 0.3, y - r * 0.35, r * 0.3, r * 0.3), solid("ffffff"));
}

void glow(double x, double y, double r, Rgb c, double a)
{
    cairo_t* cr = pen().cr;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    tracePath(cr, Shape::ellipse(x, y, r, r), true);
    Paint g = radial(x, y, r, {{0, c, a}, {0.35, c, a * 0.45}, {0.7, c, a * 0.1}, {1, c, 0}});
    setSource(g);
    cairo_fill(cr);
    release(g);
    cairo_restore(cr);
}

void later(Fn fn)
{
    // The figure runs twice, so queuing in the paint pass alone gives one entry per call. fn runs
    // after the figure's function has returned and must not refer to that function's locals.
    PenState& st = pen();
    if (st.inkPass)
        return;
    cairo_matrix_t m;
    cairo_get_matrix(st.cr, &m);
    st.later.push_back({m, std::move(fn)});
}

void with(double x, double y, double degrees, double sx, double sy, const Fn& body)
{
    cairo_t* cr = pen().cr;
    cairo_save(cr);
    // Points are scaled first, then turned, then moved: with(10, 0, 90, 2, 2) takes (1, 0) to (2,
    // 0), (0, 2) and finally (10, 2).
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, sx, sy);
    body();
    cairo_restore(cr);
}

void inked(const Fn& fig, const InkOptions& o)
{
    PenState& st = pen();
    cairo_t* cr = st.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, o.box[0], o.box[1], o.box[2], o.box[3]);
    cairo_clip(cr);
    // The outer queue is set aside so that a figure drawn inside another runs only its own
    // entries.
    auto saved = std::move(st.later);
    st.later.clear();
    cairo_get_matrix(cr, &st.root);
    const double oldOutline = st.outline, oldX = st.lightX, oldY = st.lightY;
    st.outline = o.outline;
    st.lightX = 0.6, st.lightY = -0.8;
    cairo_user_to_device_distance(cr, &st.lightX, &st.lightY);

    st.inkPass = true;
    fig();
    st.inkPass = false;

    cairo_push_group(cr);
    st.casting = true;
    fig();
    st.casting = false;
    cairo_pattern_t* g = cairo_pop_group(cr);
    cairo_set_source(cr, g);
    cairo_paint(cr);

    if (o.rim) {
        cairo_push_group(cr);
        const double shifts[3] = {0.9, 2.1, 0};
        const cairo_operator_t ops[3] = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_DEST_IN};
        // Draws the figure 0.9 to the right, cuts away the figure at 2.1, then keeps what lies
        // inside the unmoved figure at 60%. For a figure from x = 0 to 10 this leaves a band from
        // about 0.9 to 2.1, along the left side.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, shifts[i], shifts[i] * 0.25);
            cairo_set_operator(cr, ops[i]);
            // Set after the translate, because cairo fixes a pattern's position by the transform
            // in force when it becomes the source.
            cairo_set_source(cr, g);
            cairo_paint_with_alpha(cr, i == 2 ? 0.6 : 1);
            cairo_restore(cr);
        }
        cairo_pattern_t* m = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, o.rimColour.r, o.rimColour.g, o.rimColour.b);
        cairo_mask(cr, m);
        cairo_pattern_destroy(m);
    }
    if (o.flash > 0) {
        const Rgb f = hex("fff0e0");
        cairo_set_source_rgba(cr, f.r, f.g, f.b, o.flash);
        cairo_mask(cr, g);
    }
    cairo_pattern_destroy(g);
    cairo_restore(cr);

    auto list = std::move(st.later);
    // Put back before the loop, so that an entry which itself calls later() cannot grow the list
    // being walked.
    st.later = std::move(saved);
    for (auto& l : list) {
        cairo_save(cr);
        cairo_set_matrix(cr, &l.m);
        l.fn();
        cairo_restore(cr);
    }
    st.outline = oldOutline;
    st.lightX = oldX, st.lightY = oldY;
}

} // namespace assetgen::draw
