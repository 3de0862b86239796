#pragma once

#include "core/Geometry.h"
#include "render/Texture.h"
#include "text/TextLayout.h"

#include <optional>
#include <string>

struct _TTF_Font;

namespace engine {

// An outline drawn around system-font text: its colour and its width in points.
struct TextStroke
{
    Color3B color;
    float width = 1;
};

// How a system-font text looks: the font by name, its size in points, colours, an optional stroke, the box it is
// set in (0 for a side that fits the text) and the alignment of its lines inside that box.
struct SystemTextStyle
{
    std::string font;
    float size = 12;
    Color3B color = colors::kWhite;
    std::optional<TextStroke> stroke;
    Size dimensions;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

// Draws system-font text into pixels, two pixels to a point like every asset. Lines wrap at the box width; the
// stroke grows the image by its width on every side. Fonts are opened once per file, pixel size and outline, and
// kept until `purge`.
class SystemTextRaster
{
public:
    static SystemTextRaster& shared();
    ~SystemTextRaster();

    // Straight (not premultiplied) RGBA, top row first. Empty text gives an image of the box alone (maybe 0 x 0);
    // no usable font gives nothing.
    std::optional<PixelImage> render(const std::string& text, const SystemTextStyle& style);
    // The height of one line of the font at that size, in points.
    float lineHeight(const SystemTextStyle& style);
    void purge();

private:
    struct OpenFont
    {
        std::string path;
        int pixels;
        int outline;
        _TTF_Font* font;
    };

    bool start();
    _TTF_Font* open(const std::string& name, int pixels, int outline);
    _TTF_Font* openFile(const std::string& path, int pixels, int outline);

    std::vector<OpenFont> fonts_;
    bool started_ = false;
};

} // namespace engine
