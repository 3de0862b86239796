#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One character of a bitmap font, in the pixels of its page: where it sits in the page, how far it is drawn from
// the pen (y down from the line's top) and how far the pen moves on.
struct BitmapGlyph
{
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

// What a text bitmap-font description says: line metrics, page image names (relative to the description's own
// folder), glyphs by code point and kerning pairs. Every glyph lies inside its page and names a page that exists.
struct BitmapFontData
{
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0, pageHeight = 0;
    std::vector<std::string> pages;
    std::unordered_map<char32_t, BitmapGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> kernings;

    const BitmapGlyph* glyph(char32_t code) const;
    // Pixels added to the pen between `first` and `second`; 0 for pairs the font does not list.
    int kerning(char32_t first, char32_t second) const;
    static std::uint64_t pairKey(char32_t first, char32_t second) { return (std::uint64_t(first) << 32) | second; }
};

// The outcome of reading a description: the font, or the first fault with its line number.
struct BitmapFontParse
{
    std::optional<BitmapFontData> font;
    std::string fault;
};

// Reads the text form of a bitmap-font description. Strict: an unknown line, a bad number, a glyph outside its
// page, a missing page, or fewer glyphs or kerning pairs than the counts announce (a truncated file) is a fault.
BitmapFontParse parseBitmapFont(std::string_view text);

} // namespace engine
