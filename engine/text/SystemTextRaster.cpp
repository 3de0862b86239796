/*
 * Renders text with SDL_ttf into straight RGBA images. render() opens the font, and a second
 * outlined one when there is a stroke, drops characters without a glyph, breaks the text into
 * lines and renders each as a surface. The surfaces are gathered as coverage on one canvas for the
 * fill and one for the stroke, and compose() colours and merges the two. Open fonts are kept by
 * path, pixel size and outline until purge(), and SDL_ttf is started at the first need.
 */
#include "text/SystemTextRaster.h"

#include "core/Log.h"
#include "text/FontLocator.h"
#include "text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Lines are rendered in opaque white because only their alpha is read; the real colours come in
// with compose().
constexpr SDL_Color kCoverage{255, 255, 255, 255};
// Guards against boxes that no screen needs and that would ask for huge images.
constexpr float kMaxSidePixels = 8192;

// One channel of coverage over a canvas, 0 to 255.
struct AlphaCanvas
{
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;

    AlphaCanvas(int w, int h) : width(w), height(h), alpha(std::size_t(w) * std::size_t(h), 0) {}

    // Adds a rendered line's coverage at (x, y), clipped to the canvas.
    void blit(SDL_Surface* surface, int x, int y)
    {
        // In ARGB8888 the alpha is the top byte of each 32-bit pixel, which the shift by 24 below
        // depends on. If the conversion fails, the line is left out.
        SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb)
            return;
        SDL_LockSurface(argb);
        for (int row = 0; row < argb->h; ++row) {
            int ty = y + row;
            if (ty < 0 || ty >= height)
                continue;
            // The pitch is the row length in bytes and may exceed four times the width, so the row
            // address is worked out on bytes before the cast.
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                        row * argb->pitch);
            for (int col = 0; col < argb->w; ++col) {
                int tx = x + col;
                if (tx < 0 || tx >= width)
                    continue;
                std::uint8_t& cell = alpha[std::size_t(ty) * std::size_t(width) + std::size_t(tx)];
                // Takes the larger value instead of the sum, so that overlapping lines cannot
                // overflow a byte: 200 over 100 stays 200.
                cell = std::max(cell, std::uint8_t(pixels[col] >> 24));
            }
        }
        SDL_UnlockSurface(argb);
        // Frees only a converted copy; the surface passed in still belongs to the caller.
        if (argb != surface)
            SDL_FreeSurface(argb);
    }
};

// Rounds to the nearest pixel, so at a content scale of 2, 12.3 points become 25 pixels. Zero and
// negative results pass through, and the callers clamp them.
int toPixels(float points) { return int(std::lround(points * Texture::defaultContentScale())); }

// Gives null for an empty line or a failed render; otherwise the caller has to free the surface.
SDL_Surface* renderLine(TTF_Font* font, std::u32string_view codes)
{
    std::string text = utf8::encode(codes);
    return text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, text.c_str(), kCoverage);
}

// Lays the fill over the stroke in their colours, as straight RGBA.
PixelImage compose(const AlphaCanvas& fill, Color3B fillColor, const AlphaCanvas* stroke, Color3B strokeColor)
{
    PixelImage image;
    image.width = fill.width;
    image.height = fill.height;
    image.rgba.resize(fill.alpha.size() * 4);
    for (std::size_t i = 0; i < fill.alpha.size(); ++i) {
        float fa = fill.alpha[i] / 255.0f;
        // The stroke shows only where the fill leaves room. A fill alpha of 51 is 0.2, so a full
        // stroke beneath adds 0.8 and the pixel is opaque; with a fill red of 255 over a stroke
        // red of 0, the result is 51.
        float sa = stroke ? stroke->alpha[i] / 255.0f * (1 - fa) : 0;
        float a = fa + sa;
        std::uint8_t* out = &image.rgba[i * 4];
        // Pixels without coverage keep the zeros from resize(), and the divisions by a below are
        // never reached with zero.
        if (a <= 0)
            continue;
        out[0] = std::uint8_t(std::lround((fillColor.r * fa + strokeColor.r * sa) / a));
        out[1] = std::uint8_t(std::lround((fillColor.g * fa + strokeColor.g * sa) / a));
        out[2] = std::uint8_t(std::lround((fillColor.b * fa + strokeColor.b * sa) / a));
        out[3] = std::uint8_t(std::lround(a * 255));
    }
    return image;
}

} // namespace

SystemTextRaster& SystemTextRaster::shared()
{
    static SystemTextRaster raster;
    return raster;
}

SystemTextRaster::~SystemTextRaster()
{
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit().
    purge();
    if (started_)
        TTF_Quit();
}

bool SystemTextRaster::start()
{
    if (!started_) {
        if (TTF_Init() != 0) {
            log("system fonts unavailable: %s", TTF_GetError());
            // started_ stays false after a failure, so the next request tries again.
            return false;
        }
        started_ = true;
    }
    return true;
}

// Every TTF_Font pointer handed out by open() dangles after this; fonts are opened again on
// demand.
void SystemTextRaster::purge()
{
    for (OpenFont& open : fonts_)
        TTF_CloseFont(open.font);
    fonts_.clear();
}

TTF_Font* SystemTextRaster::openFile(const std::string& path, int pixels, int outline)
{
    // The outline is part of the key because it is a setting of the font object itself: one shared
    // object would have to switch between fill and stroke. A failed open is not remembered.
    for (const OpenFont& open : fonts_)
        if (open.path == path && open.pixels == pixels && open.outline == outline)
            return open.font;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font)
        return nullptr;
    TTF_SetFontOutline(font, outline);
    fonts_.push_back({path, pixels, outline, font});
    return font;
}

TTF_Font* SystemTextRaster::open(const std::string& name, int pixels, int outline)
{
    if (!start())
        return nullptr;
    FontLocator& locator = FontLocator::shared();
    const std::string& path = locator.pathFor(name);
    if (path.empty())
        return nullptr;
    if (TTF_Font* font = openFile(path, pixels, outline))
        return font;
    std::string fallback = locator.folderFallback(name);
    // A fallback equal to the path has just failed to open, so it is not tried twice. The path
    // reference is still valid here, as folderFallback() does not touch the cache by name.
    TTF_Font* font = fallback.empty() || fallback == path ? nullptr : openFile(fallback, pixels, outline);
    if (!font)
        reportAssetFault(path, std::string("cannot open font: ") + TTF_GetError());
    return font;
}

float SystemTextRaster::lineHeight(const SystemTextStyle& style)
{
    TTF_Font* font = open(style.font, std::max(1, toPixels(style.size)), 0);
    return font ? float(TTF_FontLineSkip(font)) / Texture::defaultContentScale() : 0;
}

std::optional<PixelImage> SystemTextRaster::render(const std::string& text, const SystemTextStyle& style)
{
    int pixels = std::max(1, toPixels(style.size));
    // A stroke is at least one pixel wide, so a width that rounds to 0 still shows; 0 is left to
    // mean no stroke.
    int outline = style.stroke ? std::max(1, toPixels(style.stroke->width)) : 0;
    TTF_Font* font = open(style.font, pixels, 0);
    TTF_Font* outlined = outline ? open(style.font, pixels, outline) : nullptr;
    if (!font || (outline && !outlined))
        return std::nullopt;

    // Characters the font has no glyph for are left out rather than drawn as boxes.
    std::u32string codes;
    // A newline is kept whether or not the font has a glyph for it, because breakLines() works on
    // these codes, while a carriage return is dropped.
    for (char32_t code : utf8::decode(text))
        if (code == U'\n' || (code != U'\r' && TTF_GlyphIsProvided32(font, code)))
            codes.push_back(code);

    // A negative side counts as 0, which means fit to the text, and a side above the limit is cut
    // to it.
    float boxWidth = std::min(std::max(0.0f, float(toPixels(style.dimensions.width))), kMaxSidePixels);
    float boxHeight = std::min(std::max(0.0f, float(toPixels(style.dimensions.height))), kMaxSidePixels);
    PenAdvance advance = [font](char32_t previous, char32_t code) {
        // Kerning depends on the pair, so it is added only when there is a previous character; a
        // previous of 0 gives the plain advance.
        int step = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &step);
        return float(step + (previous ? TTF_GetFontKerningSizeGlyphs32(font, previous, code) : 0));
    };
    std::vector<TextLine> lines = breakLines(codes, boxWidth, advance);

    std::vector<SDL_Surface*> fills, strokes;
    int widest = 0;
    for (const TextLine& line : lines) {
        std::u32string_view part = std::u32string_view(codes).substr(line.begin, line.end - line.begin);
        // Both lists get one entry per line, null where there is nothing to draw, so that a row
        // number indexes lines, fills and strokes alike.
        fills.push_back(renderLine(font, part));
        strokes.push_back(outlined ? renderLine(outlined, part) : nullptr);
        if (fills.back())
            widest = std::max(widest, fills.back()->w);
    }
    int lineSkip = TTF_FontLineSkip(font);
    float blockHeight = float(lines.size()) * float(lineSkip);
    int width = int(std::ceil(boxWidth > 0 ? boxWidth : std::min(float(widest), kMaxSidePixels)));
    int height = int(std::ceil(boxHeight > 0 ? boxHeight : std::min(blockHeight, kMaxSidePixels)));
    // If either side is 0, both become 0 before the outline margin is added; otherwise an empty
    // text with a stroke would give a small blank image instead of one of zero width.
    if (width == 0 || height == 0) {
        width = height = 0;
    } else {
        width += 2 * outline;
        height += 2 * outline;
    }

    AlphaCanvas fill(width, height);
    // With a stroke this has the same size as the fill canvas, since compose() reads both with one
    // index.
    AlphaCanvas stroke(outline ? width : 0, outline ? height : 0);
    float top = alignOffset(style.verticalAlign, blockHeight, float(height - 2 * outline));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (!fills[row])
            continue;
        // Alignment works on the area inside the outline margin, and adding the outline then moves
        // the line past that margin.
        int x = outline + int(std::lround(alignOffset(style.align, float(fills[row]->w), float(width - 2 * outline))));
        int y = outline + int(std::lround(top)) + int(row) * lineSkip;
        if (width > 0)
            fill.blit(fills[row], x, y);
        // An outlined surface carries its rim on each side, so it starts one outline further up
        // and left to surround the fill: with an outline of 2, a fill at x = 2 has its stroke at x
        // = 0.
        if (strokes[row] && width > 0)
            stroke.blit(strokes[row], x - outline, y - outline);
    }
    // SDL_FreeSurface() ignores null, so the entries of empty lines need no check.
    for (SDL_Surface* surface : fills)
        SDL_FreeSurface(surface);
    for (SDL_Surface* surface : strokes)
        SDL_FreeSurface(surface);
    return compose(fill, style.color, outline ? &stroke : nullptr, style.stroke ? style.stroke->color : Color3B{});
}

} // namespace engine
