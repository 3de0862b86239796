/*
 * Lays a UTF-8 string out with a bitmap font and draws it as one tinted quad per glyph. A change
 * of text, font, width or alignment is stored and then goes through relayout(), which rebuilds the
 * glyph quads and the content size. draw() works from that stored layout alone, so a colour or
 * opacity change needs no new layout.
 */
#include "text/BitmapFontLabel.h"

#include "render/Texture.h"
#include "text/BitmapFont.h"
#include "text/Utf8.h"

namespace engine {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

} // namespace

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile, float width,
                                         TextAlign align)
{
    return engine::create<BitmapFontLabel>(text, fontFile, width, align);
}

bool BitmapFontLabel::init() { return init("", "", 0, TextAlign::Left); }

bool BitmapFontLabel::init(const std::string& text, const std::string& fontFile, float width, TextAlign align)
{
    setAnchorPoint(kCentre);
    text_ = text;
    width_ = width;
    align_ = align;
    // Comes last because it runs the only relayout of init(), which needs the text, width and
    // alignment already stored.
    setFontFile(fontFile);
    return true;
}

void BitmapFontLabel::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void BitmapFontLabel::setFontFile(const std::string& fontFile)
{
    fontFile_ = fontFile;
    font_ = fontFile.empty() ? nullptr : BitmapFontCache::shared().font(fontFile);
    relayout();
}

void BitmapFontLabel::setWidth(float width)
{
    width_ = width;
    relayout();
}

void BitmapFontLabel::setAlignment(TextAlign align)
{
    align_ = align;
    relayout();
}

// Lays out in the font's pixels and keeps the result in points.
void BitmapFontLabel::relayout()
{
    // Without a font the layout and size are cleared, while text_ and the other settings stay for
    // a later setFontFile().
    if (!font_) {
        layout_ = {};
        setContentSize({});
        return;
    }
    float scale = font_->contentScale();
    // The wrap width goes in as font pixels and the results come back as points: at a scale of 2,
    // a width of 100 wraps at 200 pixels and a quad 30 pixels wide ends up 15 points wide.
    layout_ = layoutBitmapText(font_->data(), utf8::decode(text_), width_ * scale, align_);
    auto toPoints = [scale](Rect r) { return Rect(r.origin / scale, r.size * (1 / scale)); };
    for (PlacedGlyph& glyph : layout_.glyphs)
        glyph.quad = toPoints(glyph.quad);
    layout_.size = layout_.size * (1 / scale);
    setContentSize(layout_.size);
}

void BitmapFontLabel::draw(Renderer& renderer, const Affine& transform)
{
    if (!font_ || layout_.glyphs.empty() || getOpacity() == 0)
        return;
    Color3B tint = getColor();
    unsigned alpha = getOpacity();
    // Adding 127 before the division rounds to the nearest value: channel 200 at opacity 128 gives
    // 25727 / 255 = 100.
    auto premultiplied = [alpha](std::uint8_t channel) { return std::uint8_t((channel * alpha + 127) / 255); };
    Color4B color{premultiplied(tint.r), premultiplied(tint.g), premultiplied(tint.b), std::uint8_t(alpha)};

    for (const PlacedGlyph& glyph : layout_.glyphs) {
        const Texture* page = font_->page(glyph.page);
        if (!page)
            continue;
        float wide = float(page->getPixelsWide()), high = float(page->getPixelsHigh());
        float u0 = glyph.source.minX() / wide, u1 = glyph.source.maxX() / wide;
        float v0 = glyph.source.minY() / high, v1 = glyph.source.maxY() / high;
        const Rect& q = glyph.quad;
        Quad quad;
        // Quads run y up while v grows down the page, so the bottom corners take v1, the larger
        // value, and the top corners v0.
        quad.bl = {transform.apply({q.minX(), q.minY()}), color, u0, v1};
        quad.br = {transform.apply({q.maxX(), q.minY()}), color, u1, v1};
        quad.tl = {transform.apply({q.minX(), q.maxY()}), color, u0, v0};
        quad.tr = {transform.apply({q.maxX(), q.maxY()}), color, u1, v0};
        renderer.drawQuad(page, quad, blend_);
    }
}

} // namespace engine
