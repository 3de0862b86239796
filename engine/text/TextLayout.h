#pragma once

#include "core/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct BitmapFontData;

enum class TextAlign
{
    Left,
    Center,
    Right,
};

enum class VerticalAlign
{
    Top,
    Center,
    Bottom,
};

// How far the pen moves for a character that follows another (0 before the first of a line); this is where a
// font's advances and kerning meet the line breaker.
using PenAdvance = std::function<float(char32_t previous, char32_t code)>;

// One line of a laid-out text: code points [begin, end) of the text it came from, and its width.
struct TextLine
{
    std::size_t begin = 0, end = 0;
    float width = 0;
};

// Breaks a text into lines at '\n' and, when maxWidth is above 0, wherever the next word would pass maxWidth.
// Words break at spaces; a word wider than a whole line breaks between its characters. The spaces at a wrap
// belong to neither line. A line always keeps at least one character, however narrow maxWidth is.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, const PenAdvance& advance);

// Where a line of `lineWidth` starts inside a box of `boxWidth`.
float alignOffset(TextAlign align, float lineWidth, float boxWidth);
// Where a block of `blockHeight` starts, measured down from the top of a box of `boxHeight`.
float alignOffset(VerticalAlign align, float blockHeight, float boxHeight);

// A glyph placed by the bitmap layout: its rectangle in its page (pixels, y down) and the rectangle it covers in
// the text block (pixels, y up from the block's lower-left corner).
struct PlacedGlyph
{
    char32_t code = 0;
    int page = 0;
    Rect source;
    Rect quad;
};

struct BitmapTextLayout
{
    std::vector<PlacedGlyph> glyphs;
    // The block: the wrap width when one is given, else the widest line; the lines times the line height.
    Size size;
    std::size_t lineCount = 0;
};

// Lays out a text in a bitmap font, all in the font's pixels. Characters that the font lacks are skipped.
BitmapTextLayout layoutBitmapText(const BitmapFontData& font, std::u32string_view text, float maxWidth,
                                  TextAlign align);

} // namespace engine
