/*
 * Owns a Cairo surface together with its context: both are made in one constructor, freed in one
 * destructor and handed over by moves. Reading pixels or encoding flushes the surface first, so
 * that pending drawing reaches its memory.
 */
#include "image/image.h"

#include "core/fsutil.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace assetgen {

Image::Image(int w, int h) : w_(w), h_(h)
{
    s_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through the status of the returned surface, not through a null
    // pointer.
    if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(w) + " x " + std::to_string(h));
    cr_ = cairo_create(s_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Image::~Image()
{
    if (cr_)
        cairo_destroy(cr_);
    if (s_)
        cairo_surface_destroy(s_);
}

// The members start out null, so the swap leaves the source empty.
Image::Image(Image&& o) noexcept { *this = std::move(o); }

// The old surface passes to o and is freed when o is destroyed.
Image& Image::operator=(Image&& o) noexcept
{
    std::swap(w_, o.w_);
    std::swap(h_, o.h_);
    std::swap(s_, o.s_);
    std::swap(cr_, o.cr_);
    return *this;
}

Rect Image::opaqueBounds() const
{
    cairo_surface_flush(s_);
    const unsigned char* data = cairo_image_surface_get_data(s_);
    const int stride = cairo_image_surface_get_stride(s_);
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y) {
        // Each pixel is a native 32-bit word with alpha in its top byte, whatever the byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w_; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return {w_ / 2, h_ / 2, 1, 1};
    // Both ends are inclusive: columns 3 to 7 give a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Image::crop(const Rect& r) const
{
    Image out(r.w, r.h);
    cairo_set_source_surface(out.cr_, s_, -r.x, -r.y);
    // SOURCE copies alpha as it is, and parts of r outside the picture come out transparent; OVER
    // is then restored for later drawing.
    cairo_set_operator(out.cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr_);
    cairo_set_operator(out.cr_, CAIRO_OPERATOR_OVER);
    return out;
}

static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    // Cairo delivers the file in pieces, so each call appends.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Image::png() const
{
    cairo_surface_flush(s_);
    std::string out;
    if (cairo_surface_write_to_png_stream(s_, appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return out;
}

// Encoding finishes before the write begins, so a failed encode leaves the file untouched.
void Image::savePng(const std::string& path) const { writeFileAtomic(path, png()); }

} // namespace assetgen
