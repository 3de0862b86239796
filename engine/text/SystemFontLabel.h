#pragma once

#include "scene/Sprite.h"
#include "text/SystemTextRaster.h"

#include <string>

namespace engine {

// Text in an installed font (or a font file of the assets): a name and a size in points, a colour, an optional
// stroke, a box with aligned lines. The text is drawn into a texture at two pixels to a point and shown by this
// sprite; an unknown font name falls back to one that is installed.
//
// Without a stroke the texture is white and the sprite's colour tints it, so that recolouring is free. With a
// stroke both colours are drawn into the texture and the colour redraws it.
class SystemFontLabel : public Sprite
{
public:
    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                   Size dimensions, TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);

    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
              TextAlign align = TextAlign::Left, VerticalAlign verticalAlign = VerticalAlign::Top);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return style_.font; }
    void setFontSize(float points);
    float getFontSize() const { return style_.size; }
    // The box in points; 0 for a side that fits the text. Lines wrap at a box width.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return style_.dimensions; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign getHorizontalAlignment() const { return style_.align; }
    void setVerticalAlignment(VerticalAlign align);
    VerticalAlign getVerticalAlignment() const { return style_.verticalAlign; }

    // An outline of that colour and width in points around every glyph; the label grows by the width on each side.
    void enableStroke(Color3B color, float width);
    void disableStroke();
    bool hasStroke() const { return style_.stroke.has_value(); }

    // The text colour.
    void setColor(Color3B color) override;

    void draw(Renderer& renderer, const Affine& transform) override;

protected:
    // Draws the texture again after a change of text or look.
    void refresh();
    // What the texture shows and in which colour; a text field shows its placeholder or its masks.
    virtual std::string displayedText() const { return text_; }
    virtual Color3B displayedColor() const { return getColor(); }
    // Whether the colour is drawn into the texture instead of tinting it.
    virtual bool bakesColor() const { return hasStroke(); }

private:
    std::string text_;
    SystemTextStyle style_;
    bool ready_ = false;
};

} // namespace engine
