#pragma once
// A picture being drawn: a Cairo ARGB32 surface (premultiplied alpha) with a
// context. Pictures are drawn at 2 pixels to a point: callers scale by
// kPixelsPerPoint before drawing in points.
#include <cairo.h>
#include <string>

namespace assetgen {

inline constexpr double kPixelsPerPoint = 2;

struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
};

class Image
{
public:
    Image() = default;
    Image(int w, int h);
    ~Image();
    Image(Image&& o) noexcept;
    Image& operator=(Image&& o) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    cairo_surface_t* surface() const { return s_; }
    cairo_t* cr() const { return cr_; }
    bool empty() const { return s_ == nullptr; }

    // The smallest rectangle holding every pixel with alpha above zero
    // (an empty picture gives a 1 x 1 rectangle at its centre).
    Rect opaqueBounds() const;
    Image crop(const Rect& r) const;
    // PNG bytes; the encoder is deterministic for the same pixels.
    std::string png() const;
    void savePng(const std::string& path) const;

private:
    int w_ = 0, h_ = 0;
    cairo_surface_t* s_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace assetgen
