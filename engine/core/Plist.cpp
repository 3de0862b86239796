/*
 * Turns XML property lists into Node trees and back. For reading, tinyxml2 builds the document and
 * Parser walks its elements recursively; for writing, writeNode recurses over the tree and appends
 * text. The scalar conversions of Node and the brace-string readers share the same number helpers,
 * which take a text as a whole or not at all. Failure travels upwards as an empty optional, with
 * the message kept in Parser, and readFile turns it into an asset fault.
 */
#include "core/Plist.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <tinyxml2.h>

namespace engine::plist {

namespace {

// Deeper nesting than this is taken as a broken or hostile file rather than data.
constexpr int kMaxDepth = 256;

using tinyxml2::XMLElement;

// The result points into the caller's text, so it must not outlive it.
std::string_view trim(std::string_view s)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The whole text as a number of type T, allowing surrounding white space and a leading '+'.
template<class T> std::optional<T> toNumber(std::string_view s)
{
    // std::from_chars accepts neither leading white space nor a '+', so both go first: " +12 "
    // reads as 12.
    s = trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text, so "12x" is no number rather than 12. A value out of
    // range for T arrives as an error code and is refused too.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<std::int64_t> toInteger(std::string_view s) { return toNumber<std::int64_t>(s); }
std::optional<double> toReal(std::string_view s) { return toNumber<double>(s); }

// GetText gives null for an element without text, such as an empty <string/>. Turned into "", it
// makes an empty string valid, while an empty <integer/> is still refused as a bad integer.
const char* textOf(const XMLElement* e)
{
    const char* t = e->GetText();
    return t ? t : "";
}

// Recursive walk from elements to nodes. One instance serves one document, as the error stays set
// once written.
struct Parser
{
    std::string error;

    // Returns the empty result so that callers can fail in one statement. The first message is
    // kept, since it names the place closest to the fault.
    std::optional<Node> fail(const XMLElement* e, const std::string& what)
    {
        if (error.empty())
            error = what + " at line " + std::to_string(e->GetLineNum());
        return std::nullopt;
    }

    std::optional<Node> value(const XMLElement* e, int depth)
    {
        // The root has depth 0, so depth 256 is still read and 257 is refused. This bounds the
        // recursion between value and dict.
        if (depth > kMaxDepth)
            return fail(e, "nesting too deep");
        const std::string_view tag = e->Name();
        if (tag == "dict")
            return dict(e, depth);
        if (tag == "array") {
            Array items;
            for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
                // One bad item fails the whole array, and through it the whole document; no
                // partial tree is returned. The failing call has already set the message.
                auto item = value(c, depth + 1);
                if (!item)
                    return std::nullopt;
                items.push_back(std::move(*item));
            }
            return Node(std::move(items));
        }
        if (tag == "string" || tag == "date" || tag == "data")
            return Node(std::string(textOf(e)));
        if (tag == "integer") {
            if (auto v = toInteger(textOf(e)))
                return Node(*v);
            return fail(e, "bad integer '" + std::string(textOf(e)) + "'");
        }
        if (tag == "real") {
            if (auto v = toReal(textOf(e)))
                return Node(*v);
            return fail(e, "bad real '" + std::string(textOf(e)) + "'");
        }
        if (tag == "true")
            return Node(true);
        if (tag == "false")
            return Node(false);
        return fail(e, "unknown element <" + std::string(tag) + ">");
    }

    // Reads children in pairs, a <key> and then the element after it as its value. The loop's own
    // step moves from that value to the next key, which is why c is set to v at the end.
    std::optional<Node> dict(const XMLElement* e, int depth)
    {
        Dict out;
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::string_view(c->Name()) != "key")
                return fail(c, "expected <key> in <dict>");
            std::string key = textOf(c);
            const XMLElement* v = c->NextSiblingElement();
            if (!v)
                return fail(c, "key '" + key + "' has no value");
            auto item = value(v, depth + 1);
            if (!item)
                return std::nullopt;
            // When a key occurs twice, the later value replaces the earlier one.
            out.insert_or_assign(std::move(key), std::move(*item));
            c = v;
        }
        return std::optional<Node>(std::in_place, std::move(out));
    }
};

// std::to_chars without a precision gives the shortest text that reads back as the same double:
// 0.1 becomes "0.1" and 2.0 becomes "2". The <real> tag, not the text, keeps the latter a real on
// reading.
std::string formatReal(double v)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Text for element content. Carriage returns, and texts made only of white space, are written as character
// references: a parser would otherwise turn them into line feeds or drop them.
void appendEscaped(std::string& out, std::string_view text)
{
    // Two spaces become "&#32;&#32;", while the spaces in "a b" stay as they are. An empty text
    // has nothing to protect.
    const bool allSpace = !text.empty() && trim(text).empty();
    for (char c : text) {
        if (allSpace || c == '\r')
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
}

// Appends the node with one tab per level; containers call back in here with depth + 1.
void writeNode(std::string& out, const Node& node, int depth)
{
    constexpr int kIndentPerLevel = 1;
    const std::string indent(std::size_t(depth * kIndentPerLevel), '\t');
    const auto leaf = [&](const char* tag, std::string_view text) {
        out += indent + "<" + tag + ">";
        appendEscaped(out, text);
        out += std::string("</") + tag + ">\n";
    };
    // A local struct cannot capture, so it carries references to the locals it needs. They stay
    // valid because the visit ends before this function does.
    struct Visitor
    {
        std::string& out;
        const std::string& indent;
        int depth;
        decltype(leaf)& leafOf;
        // A null node has no element of its own: it is written as an empty string and reads back
        // as a string, not as null.
        void operator()(std::monostate) { leafOf("string", ""); }
        void operator()(const std::string& s) { leafOf("string", s); }
        void operator()(std::int64_t v) { leafOf("integer", std::to_string(v)); }
        void operator()(double v) { leafOf("real", formatReal(v)); }
        void operator()(bool v) { out += indent + (v ? "<true/>\n" : "<false/>\n"); }
        void operator()(const Array& a)
        {
            out += indent + "<array>\n";
            for (const auto& item : a)
                writeNode(out, item, depth + 1);
            out += indent + "</array>\n";
        }
        void operator()(const Dict& d)
        {
            out += indent + "<dict>\n";
            // Dict is an ordered map, so keys come out sorted and equal trees give the same text,
            // whatever the order in the file read.
            for (const auto& [key, item] : d) {
                out += indent + "\t<key>";
                appendEscaped(out, key);
                out += "</key>\n";
                writeNode(out, item, depth + 1);
            }
            out += indent + "</dict>\n";
        }
    };
    std::visit(Visitor{out, indent, depth, leaf}, node.data);
}

// Splits "{a,b}" into its two parts, which may themselves be braced. Nothing when the shape is wrong.
std::optional<std::pair<std::string_view, std::string_view>> splitPair(std::string_view text)
{
    text = trim(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    // With the outer braces gone, only a comma outside any inner pair splits. "{{1,2},{3,4}}"
    // becomes "{1,2},{3,4}": the comma at index 2 lies at depth 1 and is passed over, the one at
    // index 5 gives the parts "{1,2}" and "{3,4}".
    text = text.substr(1, text.size() - 2);
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth < 0)
            return std::nullopt;
        else if (text[i] == ',' && depth == 0) {
            // A third part makes the second one malformed, which its own parse then rejects.
            return std::pair{trim(text.substr(0, i)), trim(text.substr(i + 1))};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<float, float>> parseFloatPair(std::string_view text)
{
    auto parts = splitPair(text);
    if (!parts)
        return std::nullopt;
    auto a = toReal(parts->first);
    auto b = toReal(parts->second);
    // std::from_chars also reads "inf" and "nan" as doubles, so these are turned away here.
    if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b))
        return std::nullopt;
    return std::pair{static_cast<float>(*a), static_cast<float>(*b)};
}

} // namespace

std::string Node::string() const
{
    struct Visitor
    {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return formatReal(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const Array&) const { return {}; }
        std::string operator()(const Dict&) const { return {}; }
    };
    return std::visit(Visitor{}, data);
}

double Node::number() const
{
    struct Visitor
    {
        double operator()(std::monostate) const { return 0; }
        // The text must be a number as a whole: "12" gives 12, but "12 px" gives 0.
        double operator()(const std::string& s) const { return toReal(s).value_or(0); }
        double operator()(std::int64_t v) const { return static_cast<double>(v); }
        double operator()(double v) const { return v; }
        double operator()(bool v) const { return v ? 1 : 0; }
        double operator()(const Array&) const { return 0; }
        double operator()(const Dict&) const { return 0; }
    };
    return std::visit(Visitor{}, data);
}

// Integers, and texts that hold one, are returned without passing through a double, which cannot
// hold every integer above 2^53: 9007199254740993 would come back as 9007199254740992. Other kinds
// go through number() and lose their fraction, so "3.7" gives 3 and -2.9 gives -2.
std::int64_t Node::integer() const
{
    if (const auto* v = std::get_if<std::int64_t>(&data))
        return *v;
    if (const auto* s = std::get_if<std::string>(&data)) {
        if (auto v = toInteger(*s))
            return *v;
    }
    const double d = number();
    // Clamp so that huge reals do not overflow the conversion.
    constexpr double kLimit = 9.2e18;
    // Infinity and NaN have no integer value and read as 0.
    if (!std::isfinite(d))
        return 0;
    return static_cast<std::int64_t>(std::fmax(-kLimit, std::fmin(kLimit, d)));
}

bool Node::boolean() const
{
    if (const auto* v = std::get_if<bool>(&data))
        return *v;
    if (const auto* s = std::get_if<std::string>(&data)) {
        const std::string_view t = trim(*s);
        // The words are matched with their exact case, so "True" falls through to the number test
        // and is false. "2" is true by that test.
        return t == "true" || t == "YES" || t == "yes" || number() != 0;
    }
    return number() != 0;
}

// The result points into this node's dictionary and is valid only while that entry stays there.
const Node* Node::find(const std::string& key) const
{
    const Dict* d = dict();
    if (!d)
        return nullptr;
    const auto it = d->find(key);
    return it == d->end() ? nullptr : &it->second;
}

std::optional<Node> parse(std::string_view xml, std::string* error)
{
    // Owns the elements that the parser walks. The nodes copy their texts, so the result outlives
    // the document.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        if (error)
            *error = std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "");
        return std::nullopt;
    }
    const XMLElement* root = doc.RootElement();
    if (!root) {
        if (error)
            *error = "no root element";
        return std::nullopt;
    }
    // The wrapper is optional: a bare <dict> as the root is read as well. Inside <plist> the first
    // element is the value, and later ones are ignored.
    if (std::string_view(root->Name()) == "plist") {
        root = root->FirstChildElement();
        if (!root) {
            if (error)
                *error = "empty <plist>";
            return std::nullopt;
        }
    }
    Parser parser;
    auto result = parser.value(root, 0);
    if (!result && error)
        *error = parser.error;
    return result;
}

std::optional<Node> readFile(const std::string& name)
{
    auto bytes = FileUtils::shared().readFile(name);
    // Both kinds of failure are reported here, so the caller learns of them only by the empty
    // result.
    if (!bytes) {
        reportAssetFault(name, "missing or unreadable");
        return std::nullopt;
    }
    std::string error;
    auto node = parse(*bytes, &error);
    if (!node)
        reportAssetFault(name, error);
    return node;
}

std::string write(const Node& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeNode(out, root, 0);
    out += "</plist>\n";
    return out;
}

std::optional<Vec2> parseVec2(std::string_view text)
{
    auto p = parseFloatPair(text);
    if (!p)
        return std::nullopt;
    return Vec2(p->first, p->second);
}

std::optional<Size> parseSize(std::string_view text)
{
    auto p = parseFloatPair(text);
    if (!p)
        return std::nullopt;
    return Size(p->first, p->second);
}

// Splits the outer pair, then reads each half as a pair of its own: "{{1,2},{3,4}}" gives origin
// (1,2) and size (3,4). A plain "{1,2}" fails, as its halves have no braces.
std::optional<Rect> parseRect(std::string_view text)
{
    auto parts = splitPair(text);
    if (!parts)
        return std::nullopt;
    auto origin = parseVec2(parts->first);
    auto size = parseSize(parts->second);
    if (!origin || !size)
        return std::nullopt;
    return Rect(*origin, *size);
}

} // namespace engine::plist
