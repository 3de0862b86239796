#include "text/TextLayout.h"

#include "text/BitmapFontData.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kNewline = U'\n';

bool isSpace(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }

// Breaks one paragraph (no newlines) into lines and appends them.
void breakParagraph(std::u32string_view text, std::size_t begin, std::size_t end, float maxWidth,
                    const PenAdvance& advance, std::vector<TextLine>& lines)
{
    std::size_t start = begin;
    do {
        float pen = 0;
        char32_t previous = 0;
        // The last place this line could end at a space, and its width there.
        std::size_t breakAt = start;
        float breakWidth = 0;
        std::size_t at = start;
        for (; at < end; ++at) {
            char32_t code = text[at];
            if (isSpace(code) && at > start && !isSpace(text[at - 1])) {
                breakAt = at;
                breakWidth = pen;
            }
            float next = pen + advance(previous, code);
            if (maxWidth > 0 && next > maxWidth && at > start && !isSpace(code))
                break;
            pen = next;
            previous = code;
        }
        if (at == end) {
            lines.push_back({start, end, pen});
            return;
        }
        if (breakAt > start) {
            lines.push_back({start, breakAt, breakWidth});
            start = breakAt;
        } else {
            lines.push_back({start, at, pen});
            start = at;
        }
        while (start < end && isSpace(text[start]))
            ++start;
    } while (start < end);
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, const PenAdvance& advance)
{
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find(kNewline, begin);
        if (end == std::u32string_view::npos)
            end = text.size();
        if (begin == end)
            lines.push_back({begin, end, 0});
        else
            breakParagraph(text, begin, end, maxWidth, advance, lines);
        if (end == text.size())
            break;
        begin = end + 1;
    }
    if (text.empty())
        lines.clear();
    return lines;
}

float alignOffset(TextAlign align, float lineWidth, float boxWidth)
{
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return (boxWidth - lineWidth) / 2;
    case TextAlign::Right:
        return boxWidth - lineWidth;
    }
    return 0;
}

float alignOffset(VerticalAlign align, float blockHeight, float boxHeight)
{
    switch (align) {
    case VerticalAlign::Top:
        return 0;
    case VerticalAlign::Center:
        return (boxHeight - blockHeight) / 2;
    case VerticalAlign::Bottom:
        return boxHeight - blockHeight;
    }
    return 0;
}

BitmapTextLayout layoutBitmapText(const BitmapFontData& font, std::u32string_view text, float maxWidth, TextAlign align)
{
    std::u32string known;
    known.reserve(text.size());
    for (char32_t code : text)
        if (code == kNewline || font.glyph(code))
            known.push_back(code);

    PenAdvance advance = [&font](char32_t previous, char32_t code) {
        return float(font.glyph(code)->xAdvance + (previous ? font.kerning(previous, code) : 0));
    };
    std::vector<TextLine> lines = breakLines(known, maxWidth, advance);

    BitmapTextLayout layout;
    layout.lineCount = lines.size();
    float widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    float boxWidth = maxWidth > 0 ? maxWidth : widest;
    layout.size = {boxWidth, float(lines.size()) * float(font.lineHeight)};

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const TextLine& line = lines[row];
        float top = layout.size.height - float(row) * float(font.lineHeight);
        float pen = alignOffset(align, line.width, boxWidth);
        char32_t previous = 0;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            char32_t code = known[at];
            const BitmapGlyph& g = *font.glyph(code);
            if (previous)
                pen += float(font.kerning(previous, code));
            if (g.width > 0 && g.height > 0) {
                PlacedGlyph placed;
                placed.code = code;
                placed.page = g.page;
                placed.source = Rect(float(g.x), float(g.y), float(g.width), float(g.height));
                placed.quad = Rect(pen + float(g.xOffset), top - float(g.yOffset) - float(g.height), float(g.width),
                                   float(g.height));
                layout.glyphs.push_back(placed);
            }
            pen += float(g.xAdvance);
            previous = code;
        }
    }
    return layout;
}

} // namespace engine
