/*
 * Tests the text code that needs no renderer: parsing font descriptions, breaking lines, placing
 * glyphs and handling UTF-8. The stages build on one another, since layout takes a parsed font and
 * decoded characters and gives back quads in font pixels. Line breaking is tested apart from fonts
 * by giving each character a width of one. The expected numbers for parsing and layout rest on
 * tiny.fnt, so a change to that file's metrics changes them too.
 */
#include "text/BitmapFontData.h"
#include "text/TextLayout.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Binary mode keeps line ends and damaged bytes as they are on disk. A file that cannot be opened
// gives an empty string, which the parser then faults.
std::string readData(const std::string& name)
{
    std::ifstream in(std::string(TAZMEL_TEST_DATA "/text/") + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

BitmapFontData tinyFont()
{
    BitmapFontParse parse = parseBitmapFont(readData("tiny.fnt"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. After a failure the caller gets an empty font.
    EXPECT_TRUE(parse.font) << parse.fault;
    return parse.font.value_or(BitmapFontData{});
}

// Every character one unit wide, so that widths count characters.
float unitAdvance(char32_t, char32_t) { return 1; }

// Lines come back as begin and end positions in the decoded text, so they are cut out there and
// encoded to UTF-8 for readable failures.
std::vector<std::string> lineTexts(const std::u32string& text, float width)
{
    std::vector<std::string> out;
    for (const TextLine& line : breakLines(text, width, unitAdvance))
        out.push_back(utf8::encode(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    return out;
}

} // namespace

TEST(BitmapFontParse, ReadsMetricsGlyphsAndKerning)
{
    BitmapFontData font = tinyFont();
    EXPECT_EQ(font.lineHeight, 10);
    EXPECT_EQ(font.base, 8);
    EXPECT_EQ(font.pageWidth, 32);
    ASSERT_EQ(font.pages.size(), 1u);
    EXPECT_EQ(font.pages[0], "tiny.png");
    ASSERT_NE(font.glyph(U'B'), nullptr);
    EXPECT_EQ(font.glyph(U'B')->x, 8);
    EXPECT_EQ(font.glyph(U'B')->xOffset, 1);
    EXPECT_EQ(font.glyph(U'B')->xAdvance, 6);
    EXPECT_NE(font.glyph(U'好'), nullptr);
    EXPECT_EQ(font.glyph(U'C'), nullptr);
    EXPECT_EQ(font.kerning(U'A', U'B'), -2);
    // Kerning belongs to an ordered pair: 'A' before 'B' has an entry, the reverse has none and
    // counts as 0.
    EXPECT_EQ(font.kerning(U'B', U'A'), 0);
}

TEST(BitmapFontParse, BrokenDescriptionsNameTheirFault)
{
    const std::string good = readData("tiny.fnt");
    // Changes the first match only. The text sought must be in tiny.fnt: otherwise find gives npos
    // and replace throws std::out_of_range.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        const char* what;
        std::string text;
        const char* fault;
    };
    // Each case breaks one thing in a good file, so the fault can be tied to it. For example, a
    // glyph moved to x = 30 with a width of 10 would end at 40 on a page 32 wide, and it is the
    // width that gets the blame.
    const Case cases[] = {
        {"cut at a line end", readData("truncated.fnt"), "truncated"},
        {"cut inside a line", good.substr(0, good.find("xadvance=6")), "xadvance"},
        {"kerning pairs missing", good.substr(0, good.find("kerning first")), "truncated"},
        {"garbled bytes", readData("garbled.fnt"), "line 1"},
        {"empty", "", "no common"},
        {"glyph outside its page", replaced("x=16 y=0 width=10", "x=30 y=0 width=10"), "width out of range"},
        {"glyph on a missing page", replaced("xadvance=8  page=0", "xadvance=8  page=3"), "page out of range"},
        {"negative position", replaced("x=8  y=0", "x=-8  y=0"), "x out of range"},
        {"number with junk", replaced("x=8  y=0", "x=8q y=0"), "bad number for x"},
        {"huge number", replaced("xadvance=6", "xadvance=99999999999999999999"), "bad number"},
        {"page never named", replaced("page id=0 file=\"tiny.png\"", ""), "page 0 missing"},
        {"page without a file", replaced("file=\"tiny.png\"", "file=\"\""), "page without a file"},
        {"unclosed quote", replaced("\"tiny.png\"", "\"tiny.png"), "unclosed quote"},
        {"glyph given twice", replaced("char id=66", "char id=65"), "given twice"},
        {"no line height", replaced("lineHeight=10", "lineHeight=0"), "lineHeight out of range"},
        {"unknown line", good + "banana split=1\n", "unknown line"},
    };
    for (const Case& c : cases) {
        BitmapFontParse parse = parseBitmapFont(c.text);
        EXPECT_FALSE(parse.font) << c.what;
        EXPECT_NE(parse.fault.find(c.fault), std::string::npos) << c.what << ": " << parse.fault;
    }
}

TEST(BitmapFontParse, AcceptsWindowsLineEndsAndBlankLines)
{
    std::string text = readData("tiny.fnt");
    std::string crlf;
    // Each line end becomes two Windows ones, so a blank line follows each line of the file.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    BitmapFontParse parse = parseBitmapFont(crlf);
    ASSERT_TRUE(parse.font) << parse.fault;
    EXPECT_EQ(parse.font->glyphs.size(), 4u);
}

TEST(LineBreaking, WrapsAtWordsAndInsideLongWords)
{
    struct Case
    {
        std::u32string text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 means no limit, so only line breaks split the text. At 8, "one two" takes 7 and
    // " three" would make 13, so it wraps. A word longer than the line starts on a fresh one and
    // is then cut, and a line takes at least one character even when that is too wide, as "x" at
    // 0.5 shows. Empty text has no lines, but two breaks in a row leave an empty one.
    const Case cases[] = {
        {U"hello world", 5, {"hello", "world"}},
        {U"hello world", 11, {"hello world"}},
        {U"hello world", 0, {"hello world"}},
        {U"one two three", 8, {"one two", "three"}},
        {U"abcdefgh", 3, {"abc", "def", "gh"}},
        {U"ab abcdefg", 4, {"ab", "abcd", "efg"}},
        {U"a   b", 1, {"a", "b"}},
        {U"a\n\nb", 0, {"a", "", "b"}},
        {U"a b\nc", 1, {"a", "b", "c"}},
        {U"x", 0.5f, {"x"}},
        {U"", 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(c.text, c.width), c.lines) << utf8::encode(c.text) << " at " << c.width;
}

TEST(LineBreaking, WidthLeavesOutTheSpacesAtAWrap)
{
    std::vector<TextLine> lines = breakLines(U"ab  cd", 3, unitAdvance);
    ASSERT_EQ(lines.size(), 2u);
    // The two spaces at the wrap count in neither line. Counting them would shift centred and
    // right-aligned text.
    EXPECT_EQ(lines[0].width, 2);
    EXPECT_EQ(lines[1].width, 2);
}

TEST(BitmapLayout, PlacesGlyphsWithOffsetsKerningAndLineHeight)
{
    BitmapFontData font = tinyFont();
    BitmapTextLayout layout = layoutBitmapText(font, U"AB\nB", 0, TextAlign::Left);
    // The line break takes up a line but gives no glyph.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.lineCount, 2u);
    // "AB" is 8 + 6 - 2 wide; two lines of 10.
    EXPECT_EQ(layout.size, Size(12, 20));
    // y is up from the bottom: the first line's top is at 20, and a glyph hangs its yoffset below it.
    EXPECT_EQ(layout.glyphs[0].quad, Rect(0, 10, 8, 8));
    EXPECT_EQ(layout.glyphs[1].quad, Rect(8 - 2 + 1, 10, 6, 8));
    EXPECT_EQ(layout.glyphs[1].source, Rect(8, 0, 6, 8));
    // A new line starts again at x = 0, so only the offset of 1 remains. Its top is at 10, and 10
    // - 2 - 8 (offset, height) puts the bottom of the quad at 0.
    EXPECT_EQ(layout.glyphs[2].quad, Rect(0 + 1, 0, 6, 8));
}

TEST(BitmapLayout, AlignsEachLineInsideTheBox)
{
    BitmapFontData font = tinyFont();
    struct Case
    {
        TextAlign align;
        float width;
        float firstX, secondX;
    };
    // "AB" is 12 wide and "A" 8; with no width the box is the widest line.
    const Case cases[] = {
        {TextAlign::Left, 0, 0, 0},    {TextAlign::Center, 0, 0, 2},  {TextAlign::Right, 0, 0, 4},
        {TextAlign::Center, 20, 4, 6}, {TextAlign::Right, 20, 8, 12},
    };
    for (const Case& c : cases) {
        BitmapTextLayout layout = layoutBitmapText(font, U"AB\nA", c.width, c.align);
        ASSERT_EQ(layout.glyphs.size(), 3u);
        EXPECT_EQ(layout.glyphs[0].quad.origin.x, c.firstX) << int(c.align) << " in " << c.width;
        // Glyph 2 is the 'A' that makes up the second line. In a box of 20 it has 20 - 8 = 12 to
        // spare: centring puts it at 6 and right alignment at 12.
        EXPECT_EQ(layout.glyphs[2].quad.origin.x, c.secondX) << int(c.align) << " in " << c.width;
        EXPECT_EQ(layout.size.width, c.width > 0 ? c.width : 12);
    }
}

TEST(BitmapLayout, WrapsAtTheWidthAndSkipsUnknownCharacters)
{
    BitmapFontData font = tinyFont();
    // "AB" (12) + space (4) + "AB" passes 20, so the second word wraps; '#' and 'z' are not in the font.
    BitmapTextLayout layout = layoutBitmapText(font, U"A#B zAB", 20, TextAlign::Left);
    EXPECT_EQ(layout.lineCount, 2u);
    // Only the four letters are placed: neither the space nor the unknown characters yield a quad.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].quad.origin.x, 7) << "kerning still joins A and B across the unknown character";
    EXPECT_EQ(layout.glyphs[2].quad.origin, Vec2(0, 0));

    BitmapTextLayout wide = layoutBitmapText(font, utf8::decode("好A好"), 15, TextAlign::Left);
    // Any two neighbours together pass 15, so each character gets a line of its own.
    EXPECT_EQ(wide.lineCount, 3u) << "text without spaces breaks between characters";
    EXPECT_EQ(wide.glyphs[0].code, U'好');
}

TEST(Utf8, DecodesReplacesMalformedAndDropsWholeCharacters)
{
    EXPECT_EQ(utf8::decode("a好€"), U"a好€");
    // The literal is split because a hex escape takes in as many hex digits as follow, and 'a' is
    // one. The last two bytes begin a three-byte character that never ends, and they give one
    // replacement together.
    EXPECT_EQ(utf8::decode("\xff"
                           "a\xe5\xa5"),
              std::u32string({utf8::kReplacement, U'a', utf8::kReplacement}));
    EXPECT_EQ(utf8::decode("\xc0\xaf"), std::u32string(1, utf8::kReplacement)) << "overlong slash";
    EXPECT_EQ(utf8::decode("\xed\xa0\x80"), std::u32string(1, utf8::kReplacement)) << "surrogate";
    EXPECT_EQ(utf8::encode(U"a好😀"), "a好😀");
    // Counts characters, not bytes: the text is 1 + 3 + 4 = 8 bytes long.
    EXPECT_EQ(utf8::length("a好😀"), 3u);
    // Removes the three bytes of the last character together, since cutting a single byte would
    // leave malformed text.
    EXPECT_EQ(utf8::dropLast("a好"), "a");
    EXPECT_EQ(utf8::dropLast("😀"), "");
    EXPECT_EQ(utf8::dropLast(""), "");
}
