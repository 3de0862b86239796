/*
 * Writes sheet layouts and string tables as property-list text, and reads such text back into a
 * tree of values. The writers stream straight into a string, sharing one header and one helper for
 * key and string pairs, and escape the names they are given. For reading, tinyxml2 parses the text
 * and a recursive walk turns each element into a value, throwing on an element it does not know.
 */
#include "formats/plist.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <tinyxml2.h>

namespace assetgen {

namespace {

// No document type line: readers need none, and it would name an outside host.
const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\">\n";

// Whole numbers print without a point and others with one decimal, so 3 gives "3", 2.5 gives "2.5"
// and 1.26 gives "1.3". The value must fit in a long, because it is cast before the test.
std::string num(double v)
{
    char buf[32];
    if (v == static_cast<long>(v))
        std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(v));
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The format's point "{a,b}" and rectangle "{{x,y},{w,h}}". Built by
// appending: GCC's -Wrestrict misfires on chains of literal + string.
std::string point(double a, double b)
{
    std::string s = "{";
    s += num(a);
    s += ',';
    s += num(b);
    s += '}';
    return s;
}

std::string rect(double x, double y, double w, double h)
{
    std::string s = "{";
    s += point(x, y);
    s += ',';
    s += point(w, h);
    s += '}';
    return s;
}

// Rectangles and points pass through here too, since the format stores them as text inside a
// string element.
void key(std::ostringstream& o, int depth, const std::string& k, const std::string& s)
{
    const std::string pad(static_cast<size_t>(depth), '\t');
    o << pad << "<key>" << xmlEscape(k) << "</key>\n" << pad << "<string>" << xmlEscape(s) << "</string>\n";
}

} // namespace

std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFile, int texW, int texH,
                       const std::vector<std::string>& pages)
{
    std::ostringstream o;
    o << kHeader << "<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const SheetFrame& f : frames) {
        o << "\t\t<key>" << xmlEscape(f.name) << "</key>\n\t\t<dict>\n";
        // A turned frame occupies h x w texels, but the format lists the unturned size.
        key(o, 3, "frame", rect(f.x, f.y, f.w, f.h));
        key(o, 3, "offset", point(f.offsetX, f.offsetY));
        // Frames on the first texture carry no page key, so a sheet with one texture has none at
        // all.
        if (f.page > 0)
            o << "\t\t\t<key>page</key>\n\t\t\t<integer>" << f.page << "</integer>\n";
        o << "\t\t\t<key>rotated</key>\n\t\t\t<" << (f.rotated ? "true" : "false") << "/>\n";
        key(o, 3, "sourceColorRect", rect(f.colorX, f.colorY, f.w, f.h));
        key(o, 3, "sourceSize", point(f.sourceW, f.sourceH));
        o << "\t\t</dict>\n";
    }
    o << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
      << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
    // The order of this array matters: a frame's page number is an index into it.
    if (!pages.empty()) {
        o << "\t\t<key>pages</key>\n\t\t<array>\n";
        for (const std::string& page : pages)
            o << "\t\t\t<string>" << xmlEscape(page) << "</string>\n";
        o << "\t\t</array>\n";
    }
    key(o, 2, "realTextureFileName", textureFile);
    key(o, 2, "size", point(texW, texH));
    key(o, 2, "textureFileName", textureFile);
    o << "\t</dict>\n</dict>\n</plist>\n";
    return o.str();
}

// Entries keep the order given. A repeated key is written twice, and parsePlist then keeps the
// later value.
std::string stringTablePlist(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::ostringstream o;
    o << kHeader << "<dict>\n";
    for (const auto& [k, v] : entries)
        key(o, 1, k, v);
    o << "</dict>\n</plist>\n";
    return o.str();
}

// The pointer is borrowed. Copies of a PlistValue share one dictionary, which lives as long as any
// of them holds it.
const PlistValue::Dict* PlistValue::dict() const
{
    auto* d = std::get_if<std::shared_ptr<Dict>>(&v);
    return d ? d->get() : nullptr;
}

const std::string* PlistValue::str() const { return std::get_if<std::string>(&v); }

const PlistValue* PlistValue::at(const std::string& k) const
{
    const Dict* d = dict();
    if (!d)
        return nullptr;
    auto it = d->find(k);
    return it == d->end() ? nullptr : &it->second;
}

// Copies all text out of the element, so the result does not depend on the document's lifetime.
static PlistValue readValue(const tinyxml2::XMLElement* e)
{
    const std::string n = e->Name();
    PlistValue out;
    if (n == "dict") {
        auto d = std::make_shared<PlistValue::Dict>();
        for (const auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::string(c->Name()) != "key")
                throw std::runtime_error("plist dict: expected <key>, got <" + std::string(c->Name()) + ">");
            // Keys and values are siblings, so each pass consumes two elements: c moves on to the
            // value here, and the loop's own step then reaches the next key.
            const auto* val = c->NextSiblingElement();
            if (!val)
                throw std::runtime_error("plist dict: key without value");
            (*d)[c->GetText() ? c->GetText() : ""] = readValue(val);
            c = val;
        }
        out.v = d;
    } else if (n == "array") {
        auto a = std::make_shared<PlistValue::Array>();
        for (const auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            a->push_back(readValue(c));
        out.v = a;
    } else if (n == "string") {
        // GetText gives null for an empty element, and a std::string cannot be built from null.
        out.v = std::string(e->GetText() ? e->GetText() : "");
    } else if (n == "integer" || n == "real") {
        // Both number kinds become a double, so the tree no longer tells integer from real; whole
        // numbers stay exact up to 2 to the power 53.
        out.v = std::stod(e->GetText() ? e->GetText() : "0");
    } else if (n == "true" || n == "false") {
        out.v = n == "true";
    } else {
        throw std::runtime_error("plist: unknown element <" + n + ">");
    }
    return out;
}

PlistValue parsePlist(const std::string& xml)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error(std::string("plist: ") + doc.ErrorStr());
    const auto* root = doc.RootElement();
    // Only the first element under the root is read; later siblings are ignored.
    if (!root || std::string(root->Name()) != "plist" || !root->FirstChildElement())
        throw std::runtime_error("plist: no <plist> root with a value");
    return readValue(root->FirstChildElement());
}

} // namespace assetgen
