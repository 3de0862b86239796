/*
 * Renders a string in a system font into a texture and shows it as a sprite. The setters store
 * into text_ or style_ and call refresh(), which asks the shared SystemTextRaster for an image and
 * swaps the texture. The colour takes one of two paths, chosen by bakesColor(): either the texture
 * is white and Sprite tints it, or the colour is already in the pixels and draw() applies the
 * opacity alone.
 */
#include "text/SystemFontLabel.h"

#include "render/Texture.h"

namespace engine {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDefaultFontSize = 12;

} // namespace

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return engine::create<SystemFontLabel>(text, fontName, fontSize, Size(), TextAlign::Left, VerticalAlign::Top);
}

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         Size dimensions, TextAlign align, VerticalAlign verticalAlign)
{
    return engine::create<SystemFontLabel>(text, fontName, fontSize, dimensions, align, verticalAlign);
}

bool SystemFontLabel::init() { return init("", "", kDefaultFontSize); }

bool SystemFontLabel::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlign align, VerticalAlign verticalAlign)
{
    if (!Sprite::init())
        return false;
    setAnchorPoint(kCentre);
    text_ = text;
    style_.font = fontName;
    style_.size = fontSize;
    style_.dimensions = dimensions;
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    // Until this is set, refresh() returns at once, so a setter called earlier does not render a
    // half-filled style. It is set just before the first refresh().
    ready_ = true;
    refresh();
    return true;
}

void SystemFontLabel::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    refresh();
}

void SystemFontLabel::setFontName(const std::string& fontName)
{
    style_.font = fontName;
    refresh();
}

void SystemFontLabel::setFontSize(float points)
{
    style_.size = points;
    refresh();
}

void SystemFontLabel::setDimensions(Size dimensions)
{
    style_.dimensions = dimensions;
    refresh();
}

void SystemFontLabel::setHorizontalAlignment(TextAlign align)
{
    style_.align = align;
    refresh();
}

void SystemFontLabel::setVerticalAlignment(VerticalAlign align)
{
    style_.verticalAlign = align;
    refresh();
}

void SystemFontLabel::enableStroke(Color3B color, float width)
{
    style_.stroke = TextStroke{color, width};
    refresh();
}

void SystemFontLabel::disableStroke()
{
    style_.stroke.reset();
    refresh();
}

void SystemFontLabel::setColor(Color3B color)
{
    Sprite::setColor(color);
    // A tinted label needs no new texture, since Sprite keeps the colour for drawing.
    if (bakesColor())
        refresh();
}

void SystemFontLabel::refresh()
{
    if (!ready_)
        return;
    // Works on a copy because the colour is filled in for this render only; style_ keeps the
    // caller's settings. White leaves the later tint unchanged, as it multiplies by one.
    SystemTextStyle style = style_;
    style.color = bakesColor() ? displayedColor() : colors::kWhite;
    std::optional<PixelImage> image = SystemTextRaster::shared().render(displayedText(), style);
    // A failed render and an image of zero width both end without a texture, as for an empty
    // string without a box.
    Texture* texture =
        image && image->width > 0 ? engine::create<Texture>(*image, TexturePlacement::Alone, false) : nullptr;
    setTexture(texture);
    if (texture) {
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    } else {
        setTextureRect(Rect());
        // With nothing to show, the label still takes up the box it was given.
        setContentSize(style_.dimensions);
    }
}

// A baked colour draws untinted; the opacity still fades it.
void SystemFontLabel::draw(Renderer& renderer, const Affine& transform)
{
    if (!bakesColor()) {
        Sprite::draw(renderer, transform);
        return;
    }
    if (!getTexture() || getOpacity() == 0)
        return;
    std::uint8_t alpha = getOpacity();
    Quad quad = localQuad();
    for (Vertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        corner->position = transform.apply(corner->position);
        // The same value in all four channels is white premultiplied by the opacity: at 128 the
        // texture fades to about half with its colours kept. Using the node's colour here would
        // apply it twice.
        corner->color = {alpha, alpha, alpha, alpha};
    }
    renderer.drawQuad(getTexture(), quad, getBlendFunc());
}

} // namespace engine
