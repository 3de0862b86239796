/*
 * Parses the text form of a bitmap font description into glyphs, kerning pairs and page names, and
 * answers lookups on the result. parseBitmapFont cuts the text into lines, splitLine breaks each
 * into a tag and fields, and the tag picks a handler that reads bounded numbers through Reader
 * into the font. Totals carries what later lines depend on, so the common line must come before
 * page and char lines. Faults travel as strings, empty meaning success; the first one ends the
 * parse, and checkTotals looks for gaps once the lines are read.
 */
#include "text/BitmapFontData.h"

#include <charconv>
#include <unordered_set>

namespace engine {

namespace {

// Bounds that no real font comes near; they keep hostile input from asking for absurd sizes.
constexpr int kMaxPages = 64;
constexpr int kMaxPageSide = 16384;
constexpr int kMaxMetric = 4096;
constexpr long kMaxGlyphs = 70000;
constexpr long kMaxKernings = 1000000;
constexpr long kMaxCodePoint = 0x10FFFF;

// Both views point into the parsed text and are valid only as long as it is; what the font keeps
// has to be copied.
struct Field
{
    std::string_view key, value;
};

// One line split into its tag and its key=value fields; values may be quoted and then hold spaces.
struct Line
{
    std::string_view tag;
    std::vector<Field> fields;
    std::string error;

    // Returns the first match if a key is repeated, or null. The pointer leads into fields and
    // must not outlive the line.
    const std::string_view* find(std::string_view key) const
    {
        for (const Field& field : fields)
            if (field.key == key)
                return &field.value;
        return nullptr;
    }
};

// The carriage return counts as blank because lines are cut at the newline only, which leaves one
// at the end of each CRLF line.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// For example, page id=0 file="a b.png" gives the tag page and the fields id = 0 and file = a
// b.png, without the quotes.
Line splitLine(std::string_view text)
{
    Line line;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    skipBlanks();
    std::size_t start = at;
    while (at < text.size() && !isBlank(text[at]))
        ++at;
    line.tag = text.substr(start, at - start);
    for (skipBlanks(); at < text.size(); skipBlanks()) {
        std::size_t keyStart = at;
        // A key also ends at a blank, so "x =5" is refused as a field without a value.
        while (at < text.size() && text[at] != '=' && !isBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at] != '=') {
            line.error = "field without a value";
            return line;
        }
        Field field{text.substr(keyStart, at - keyStart), {}};
        ++at;
        if (at < text.size() && text[at] == '"') {
            // The value runs to the next quote; there is no escape for a quote inside it.
            std::size_t close = text.find('"', at + 1);
            if (close == std::string_view::npos) {
                line.error = "unclosed quote";
                return line;
            }
            field.value = text.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            std::size_t valueStart = at;
            while (at < text.size() && !isBlank(text[at]))
                ++at;
            // May be empty, as in "x="; number() refuses that later.
            field.value = text.substr(valueStart, at - valueStart);
        }
        if (field.key.empty()) {
            line.error = "field without a name";
            return line;
        }
        line.fields.push_back(field);
    }
    return line;
}

// Reads fields of one line as bounded integers, remembering the first problem.
class Reader
{
public:
    explicit Reader(const Line& line) : line_(line) {}

    // On any problem it records the fault and returns least, so a handler can read its fields in a
    // row and check error once at the end, with values that stay in range meanwhile.
    long number(std::string_view key, long least, long most)
    {
        const std::string_view* value = line_.find(key);
        if (!value) {
            fail("no " + std::string(key));
            return least;
        }
        long result = 0;
        auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), result);
        // from_chars stops at the first character that does not fit, so the end check is what
        // refuses "12px"; an overflowing number is caught through ec.
        if (ec != std::errc() || end != value->data() + value->size() || value->empty()) {
            fail("bad number for " + std::string(key));
            return least;
        }
        if (result < least || result > most) {
            fail(std::string(key) + " out of range");
            return least;
        }
        return result;
    }

    void fail(std::string problem)
    {
        // Later problems may only follow from the first, so that one is kept.
        if (error.empty())
            error = std::move(problem);
    }

    std::string error;

private:
    const Line& line_;
};

// What the whole file announces, checked once every line has been read.
struct Totals
{
    bool common = false;
    int pageCount = 0;
    // -1 means the file gave no count, and checkTotals then makes no comparison.
    long charCount = -1, kerningCount = -1;
    long charsRead = 0, kerningsRead = 0;
};

using LineHandler = std::string (*)(const Line&, BitmapFontData&, Totals&);

// Nothing is kept from this line, but it needs a handler or it would be refused as unknown.
std::string readInfo(const Line&, BitmapFontData&, Totals&) { return {}; }

std::string readCommon(const Line& line, BitmapFontData& font, Totals& totals)
{
    // Glyphs are checked against the page size as they are read, so it must not change afterwards.
    if (totals.common)
        return "second common line";
    Reader r(line);
    font.lineHeight = int(r.number("lineHeight", 1, kMaxMetric));
    font.base = int(r.number("base", -kMaxMetric, kMaxMetric));
    font.pageWidth = int(r.number("scaleW", 1, kMaxPageSide));
    font.pageHeight = int(r.number("scaleH", 1, kMaxPageSide));
    totals.pageCount = int(r.number("pages", 1, kMaxPages));
    totals.common = true;
    if (r.error.empty())
        font.pages.resize(std::size_t(totals.pageCount));
    return r.error;
}

std::string readPage(const Line& line, BitmapFontData& font, Totals& totals)
{
    if (!totals.common)
        return "page before common";
    Reader r(line);
    // With 2 pages the valid ids are 0 and 1. The error check below comes before id is used as an
    // index.
    auto id = std::size_t(r.number("id", 0, totals.pageCount - 1));
    const std::string_view* file = line.find("file");
    if (!r.error.empty())
        return r.error;
    if (!file || file->empty() || file->find('\0') != std::string_view::npos)
        return "page without a file";
    // An empty name marks a page not yet given, which is why an empty file name is refused above.
    if (!font.pages[id].empty())
        return "page " + std::to_string(id) + " given twice";
    font.pages[id] = std::string(*file);
    return {};
}

std::string readChars(const Line& line, BitmapFontData&, Totals& totals)
{
    Reader r(line);
    totals.charCount = r.number("count", 0, kMaxGlyphs);
    return r.error;
}

std::string readChar(const Line& line, BitmapFontData& font, Totals& totals)
{
    if (!totals.common)
        return "char before common";
    // Counts this line before it is read: glyph 70000 is accepted, the next one refused.
    if (++totals.charsRead > kMaxGlyphs)
        return "too many chars";
    Reader r(line);
    auto id = char32_t(r.number("id", 0, kMaxCodePoint));
    BitmapGlyph g;
    g.x = int(r.number("x", 0, font.pageWidth));
    g.y = int(r.number("y", 0, font.pageHeight));
    // The limit depends on x, which must be read first: on a page 256 wide with x = 250, width may
    // be at most 6. The glyph thus stays inside its page, and since x is never above the page
    // width, the limit is never negative.
    g.width = int(r.number("width", 0, font.pageWidth - g.x));
    g.height = int(r.number("height", 0, font.pageHeight - g.y));
    g.xOffset = int(r.number("xoffset", -kMaxMetric, kMaxMetric));
    g.yOffset = int(r.number("yoffset", -kMaxMetric, kMaxMetric));
    g.xAdvance = int(r.number("xadvance", -kMaxMetric, kMaxMetric));
    g.page = int(r.number("page", 0, totals.pageCount - 1));
    if (!r.error.empty())
        return "char " + std::to_string(id) + ": " + r.error;
    if (!font.glyphs.emplace(id, g).second)
        return "char " + std::to_string(id) + " given twice";
    return {};
}

std::string readKernings(const Line& line, BitmapFontData&, Totals& totals)
{
    Reader r(line);
    totals.kerningCount = r.number("count", 0, kMaxKernings);
    return r.error;
}

std::string readKerning(const Line& line, BitmapFontData& font, Totals& totals)
{
    if (++totals.kerningsRead > kMaxKernings)
        return "too many kerning pairs";
    Reader r(line);
    auto first = char32_t(r.number("first", 0, kMaxCodePoint));
    auto second = char32_t(r.number("second", 0, kMaxCodePoint));
    int amount = int(r.number("amount", -kMaxMetric, kMaxMetric));
    // A repeated pair replaces the earlier amount, unlike a repeated char, but both lines count
    // towards the total.
    if (r.error.empty())
        font.kernings[BitmapFontData::pairKey(first, second)] = amount;
    return r.error;
}

struct Tag
{
    std::string_view name;
    LineHandler read;
};
// Maps each accepted tag to its handler; a new kind of line needs an entry here.
constexpr Tag kTags[] = {
    {"info", readInfo}, {"common", readCommon},     {"page", readPage},       {"chars", readChars},
    {"char", readChar}, {"kernings", readKernings}, {"kerning", readKerning},
};

// Finds what no single line can show: a missing common line, pages without a name, and counts that
// differ from the lines read, such as 95 announced but 90 found.
std::string checkTotals(const BitmapFontData& font, const Totals& totals)
{
    if (!totals.common)
        return "no common line";
    for (std::size_t i = 0; i < font.pages.size(); ++i)
        if (font.pages[i].empty())
            return "page " + std::to_string(i) + " missing";
    if (totals.charCount >= 0 && totals.charsRead != totals.charCount)
        return "chars count " + std::to_string(totals.charCount) + " but " + std::to_string(totals.charsRead) +
               " chars (truncated?)";
    if (totals.kerningCount >= 0 && totals.kerningsRead != totals.kerningCount)
        return "kernings count " + std::to_string(totals.kerningCount) + " but " + std::to_string(totals.kerningsRead) +
               " pairs (truncated?)";
    return {};
}

} // namespace

// The pointer leads into the glyph map and is valid only while the entry stays there.
const BitmapGlyph* BitmapFontData::glyph(char32_t code) const
{
    auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

int BitmapFontData::kerning(char32_t first, char32_t second) const
{
    // Fonts without kerning skip building a key and searching for it.
    if (kernings.empty())
        return 0;
    auto found = kernings.find(pairKey(first, second));
    return found == kernings.end() ? 0 : found->second;
}

BitmapFontParse parseBitmapFont(std::string_view text)
{
    BitmapFontData font;
    Totals totals;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // The last line may lack a newline.
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(at, end - at);
        // May go one past the size after such a line; the loop condition then ends the parse.
        at = end + 1;
        // Blank lines are counted too, so the number in a fault matches the line in a text editor,
        // starting from 1.
        ++lineNumber;

        Line line = splitLine(raw);
        if (line.tag.empty() && line.error.empty())
            continue;
        std::string fault = line.error;
        if (fault.empty()) {
            const Tag* tag = nullptr;
            for (const Tag& candidate : kTags)
                if (candidate.name == line.tag)
                    tag = &candidate;
            fault = tag ? tag->read(line, font, totals) : "unknown line";
        }
        // The partly filled font is dropped, so a caller gets either a whole font or a fault.
        if (!fault.empty())
            return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + fault};
    }
    // Text without any content also ends here, as "no common line".
    std::string fault = checkTotals(font, totals);
    if (!fault.empty())
        return {std::nullopt, fault};
    return {std::move(font), {}};
}

} // namespace engine
