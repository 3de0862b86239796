#pragma once

#include "core/Ptr.h"
#include "render/Renderer.h"
#include "scene/Node.h"
#include "text/TextLayout.h"

#include <string>

namespace engine {

class BitmapFont;

// A line or a block of text drawn from a bitmap font: UTF-8 text, wrapped at a width when one is set, each line
// aligned inside the block, tinted by the node's colour and faded by its opacity. Characters the font lacks are
// left out. A font that cannot be loaded gives an empty label (after one reported fault) that still keeps its
// text, so that code reading a number back from it works on.
//
// The content size is the laid-out block in points; the anchor starts at the centre.
class BitmapFontLabel : public Node
{
public:
    static BitmapFontLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                                   TextAlign align = TextAlign::Left);

    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float width = 0, TextAlign align = TextAlign::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    // Lines wrap at this width in points; 0 leaves them whole.
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return align_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // The glyphs as laid out, in this label's points (y up from its lower-left corner).
    const BitmapTextLayout& layout() const { return layout_; }
    std::size_t getLineCount() const { return layout_.lineCount; }
    bool hasFont() const { return font_.get() != nullptr; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void relayout();

    std::string text_;
    std::string fontFile_;
    float width_ = 0;
    TextAlign align_ = TextAlign::Left;
    BlendFunc blend_;
    Ptr<BitmapFont> font_;
    BitmapTextLayout layout_;
};

} // namespace engine
