/*
 * Reads tile map XML into plain data and answers lookups on the result. load fetches the file and
 * reports faults, parse sets up a Loader, and Loader::readMap walks the document: header first,
 * then tilesets, then layers and object groups, then a check of the layers' tile numbers. These
 * steps share the Loader's state, and the header has to come first because later steps convert
 * with its sizes. Bad input is signalled by throwing ParseError, which parse turns into an error
 * text and an empty result, so a caller gets a complete map or none.
 */
#include "tilemap/TMXMapInfo.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "tilemap/TileData.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <tinyxml2.h>

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Limits that no real map comes near; past them a file is taken as broken rather than allocated for.
constexpr int kMaxSide = 1 << 14;                 // tiles across or down, pixels of a tile or an image
// At four bytes a cell this comes to 64 MiB of GIDs. A single layer of 4096 by 4096 cells uses it
// up exactly.
constexpr std::size_t kMaxCellsPerMap = 1u << 24; // cells of all layers together
// Bounds the recursion in readLayers, so deep nesting ends in an error and not in an exhausted
// stack.
constexpr int kMaxGroupDepth = 64;
// What is left of 32 set bits once the four flag bits are cleared: 0x0fffffff.
constexpr std::uint32_t kMaxGid = tmx::tileOf(0xffffffffu);

// Carries a message from deep inside the reading code up to parse, so the steps between need no
// error returns. readTileset catches it on the way to add the name of the tileset file.
struct ParseError
{
    std::string what;
};

[[noreturn]] void fail(const XMLElement* e, const std::string& what)
{
    throw ParseError{what + " (line " + std::to_string(e ? e->GetLineNum() : 0) + ")"};
}

// An absent attribute and one written as "" both give an empty view, so callers that test empty()
// treat them alike. The view points into the XML document and must not outlive it.
std::string_view attribute(const XMLElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    return v ? std::string_view(v) : std::string_view();
}

// A whole number attribute; fallback when absent, a fault when malformed or outside [low, high].
long long intAttribute(const XMLElement* e, const char* name, long long fallback, long long low, long long high)
{
    const std::string_view text = attribute(e, name);
    // The fallback skips the range check, so a caller can pass one outside the range to notice
    // absence: firstgid has a range from 1 and the fallback 0, so a result of 0 means it was not
    // given.
    if (text.empty())
        return fallback;
    long long v = 0;
    // from_chars stops at the first character that does not fit, so comparing end with the end of
    // the text is what refuses "32px".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        fail(e, "bad " + std::string(name) + " '" + std::string(text) + "' in <" + e->Name() + ">");
    return v;
}

// The narrowing loses nothing, as the range ends at kMaxSide. With low 1 and fallback 0, a result
// of 0 marks a side that was not given.
int sideAttribute(const XMLElement* e, const char* name, int fallback, int low = 0)
{
    return static_cast<int>(intAttribute(e, name, fallback, low, kMaxSide));
}

// A real attribute; the map editor writes object positions with fractions.
double realAttribute(const XMLElement* e, const char* name, double fallback)
{
    std::string_view text = attribute(e, name);
    if (text.empty())
        return fallback;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    constexpr double kMaxCoordinate = 1e9;
    // from_chars also accepts "inf" and "nan", hence the separate test for finite values.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
        fail(e, "bad " + std::string(name) + " '" + std::string(text) + "' in <" + e->Name() + ">");
    return v;
}

// Numbers as the game reads them back: whole numbers without a point, others as short as they stay exact.
std::string numberText(double v)
{
    // The size is tested before the cast, because casting a double too large for long long is
    // undefined. Negative zero passes here too and comes out as "0".
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buffer[32];
    // Narrowing to float first keeps the text short: a float 0.1 widened to double would otherwise
    // be written with its long tail of digits.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v));
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Joins a path found inside a file to that file's folder, as a name for the file utilities.
std::string besideFile(const std::string& file, std::string_view relative)
{
    const std::filesystem::path rel(relative);
    if (rel.is_absolute())
        return rel.lexically_normal().string();
    // For the file "maps/a.tmx" and the path "../tiles/b.png" this gives "tiles/b.png".
    // Normalizing lets different spellings of one path end up as the same name.
    return (std::filesystem::path(file).parent_path() / rel).lexically_normal().string();
}

// Adds to out without clearing it; when a name is repeated, the last value wins. A type given in
// the file is not looked at, as values are stored as text.
void readProperties(const XMLElement* owner, ValueMap& out)
{
    const XMLElement* props = owner->FirstChildElement("properties");
    if (!props)
        return;
    for (const XMLElement* p = props->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (!name)
            fail(p, "property without a name");
        // Long texts are written as the element's content instead of a value attribute.
        const char* value = p->Attribute("value");
        if (!value)
            value = p->GetText();
        out[name] = std::string(value ? value : "");
    }
}

// The state of one parse. parse fills it by position, so the order of the first five fields
// matters. map grows as elements are read and is moved out at the end; after a ParseError it is
// dropped half filled.
struct Loader
{
    std::string file;
    // Pixels to a point. parse has checked that it is above 0, so points may divide by it.
    float ppp = 1;
    TMXMapInfo map;
    // Running total over the layers read so far, held against kMaxCellsPerMap.
    std::size_t cellsSoFar = 0;
    // Kept in pixels because map.tileSize holds points. readMap sets it before objects are read.
    int tileHeightPixels = 0;

    float points(double pixels) const { return static_cast<float>(pixels / ppp); }
    double mapHeightPixels() const { return double(map.height) * tileHeightPixels; }

    // Reads what embedded and external tilesets have in common. ts.firstGid must be set beforehand
    // for the range check below, and origin must be the file that holds e, since image paths are
    // relative to that file.
    void readTilesetBody(const XMLElement* e, const std::string& origin, TMXTilesetInfo& ts)
    {
        ts.name = std::string(attribute(e, "name"));
        ts.tileWidth = sideAttribute(e, "tilewidth", 0, 1);
        ts.tileHeight = sideAttribute(e, "tileheight", 0, 1);
        // Tile sizes of at least 1 also keep the divisor in fits above 0.
        if (ts.tileWidth == 0 || ts.tileHeight == 0)
            fail(e, "tileset '" + ts.name + "' has no tile size");
        ts.spacing = sideAttribute(e, "spacing", 0);
        ts.margin = sideAttribute(e, "margin", 0);
        if (const XMLElement* offset = e->FirstChildElement("tileoffset")) {
            ts.offsetX = static_cast<int>(intAttribute(offset, "x", 0, -kMaxSide, kMaxSide));
            ts.offsetY = static_cast<int>(intAttribute(offset, "y", 0, -kMaxSide, kMaxSide));
        }
        if (const XMLElement* image = e->FirstChildElement("image")) {
            const std::string_view source = attribute(image, "source");
            if (source.empty())
                fail(image, "tileset image without a source");
            ts.image = besideFile(origin, source);
            ts.imageWidth = sideAttribute(image, "width", 0);
            ts.imageHeight = sideAttribute(image, "height", 0);
        }
        // Older files leave the counts out; the image size gives them.
        const auto fits = [](int image, int margin, int spacing, int tile) {
            // A row of n tiles has n - 1 gaps, so one spacing is added before dividing: 136 pixels
            // with margin 1, spacing 2 and tiles of 32 give (136 - 2 + 2) / 34 = 4. An image no
            // larger than its margins gives 0.
            return image > 2 * margin ? (image - 2 * margin + spacing) / (tile + spacing) : 0;
        };
        // Without an image size both counts are 0, and the file has to state tilecount itself or
        // the tileset is refused.
        const int across = fits(ts.imageWidth, ts.margin, ts.spacing, ts.tileWidth);
        const int down = fits(ts.imageHeight, ts.margin, ts.spacing, ts.tileHeight);
        ts.columns = sideAttribute(e, "columns", across);
        // The upper limit is 2^28, which still fits an int.
        ts.tileCount = static_cast<int>(intAttribute(e, "tilecount", static_cast<long long>(across) * down, 0,
                                                     static_cast<long long>(kMaxSide) * kMaxSide));
        if (ts.tileCount == 0)
            fail(e, "tileset '" + ts.name + "' holds no tiles");
        // Added in 64 bits so that the sum cannot wrap. A tileset of 50 tiles from 101 ends at 101
        // + 50 - 1 = 150.
        if (std::uint64_t(ts.firstGid) + std::uint64_t(ts.tileCount) - 1 > kMaxGid)
            fail(e, "tileset '" + ts.name + "' runs past the largest tile number");
        for (const XMLElement* t = e->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
            // The fallback -1 lies outside the range and so stands for a missing id. Ids count
            // from 0 inside the tileset, unlike GIDs.
            const int id = static_cast<int>(intAttribute(t, "id", -1, 0, ts.tileCount - 1));
            if (id < 0)
                fail(t, "tile without an id");
            // Indexing makes an entry even for a tile without properties, so finding a key here
            // does not mean the tile has some.
            readProperties(t, ts.tileProperties[id]);
        }
    }

    // An external tileset still takes its firstgid from the map, because that number depends on
    // the map's other tilesets. A source on the external file's own root is not followed, so
    // tileset files cannot chain.
    void readTileset(const XMLElement* e)
    {
        TMXTilesetInfo ts;
        ts.firstGid = static_cast<std::uint32_t>(intAttribute(e, "firstgid", 0, 1, kMaxGid));
        if (ts.firstGid == 0)
            fail(e, "tileset without a firstgid");
        const std::string_view source = attribute(e, "source");
        if (source.empty()) {
            readTilesetBody(e, file, ts);
        } else {
            const std::string name = besideFile(file, source);
            const auto bytes = FileUtils::shared().readFile(name);
            if (!bytes)
                fail(e, "tileset file '" + name + "' is missing");
            // Owns the tree that root points into. ts takes copies of the texts, so it stays valid
            // when this document goes.
            tinyxml2::XMLDocument doc;
            if (doc.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS)
                fail(e, "tileset file '" + name + "' is not well-formed: " + doc.ErrorStr());
            const XMLElement* root = doc.RootElement();
            if (!root || std::string_view(root->Name()) != "tileset")
                fail(e, "tileset file '" + name + "' holds no <tileset>");
            // Line numbers in a message from here count within the tileset file, so its name is
            // put in front.
            try {
                readTilesetBody(root, name, ts);
            } catch (const ParseError& error) {
                throw ParseError{"in '" + name + "': " + error.what};
            }
        }
        map.tilesets.push_back(std::move(ts));
    }

    // Gives exactly count GIDs, flips included, or throws. Without an encoding the cells are
    // <tile> children; otherwise the element's text goes through tmx::decodeTiles.
    std::vector<std::uint32_t> readCells(const XMLElement* layer, const XMLElement* data, std::size_t count)
    {
        if (data->FirstChildElement("chunk"))
            fail(data, "infinite maps are not supported");
        const std::string_view encoding = attribute(data, "encoding");
        if (encoding.empty()) {
            // The oldest form: one <tile gid="..."/> a cell.
            std::vector<std::uint32_t> cells;
            cells.reserve(count);
            for (const XMLElement* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
                // Tested before adding, so surplus elements cannot grow the vector past what was
                // reserved.
                if (cells.size() == count)
                    fail(t, "more tiles than cells in layer");
                // A <tile> without a gid is an empty cell. The range spans 32 bits because the
                // flip flags sit at the top.
                cells.push_back(static_cast<std::uint32_t>(intAttribute(t, "gid", 0, 0, 0xffffffffll)));
            }
            if (cells.size() != count)
                fail(data, "layer has fewer tiles than cells");
            return cells;
        }
        std::string error;
        const char* text = data->GetText();
        auto cells = tmx::decodeTiles(text ? text : "", encoding, attribute(data, "compression"), count, &error);
        if (!cells)
            fail(layer, "layer '" + std::string(attribute(layer, "name")) + "': " + error);
        // The vector sits inside the optional, so it has to be moved out explicitly to avoid a
        // copy.
        return std::move(*cells);
    }

    // Offsets add up and opacities multiply on the way down through the groups: 0.5 inside a group
    // of 0.5 gives 0.25. The y offset changes sign because the file counts downwards and the game
    // upwards.
    void readLayer(const XMLElement* e, Vec2 parentOffset, bool parentVisible, float parentOpacity)
    {
        TMXLayerInfo layer;
        layer.name = std::string(attribute(e, "name"));
        layer.width = sideAttribute(e, "width", map.width);
        layer.height = sideAttribute(e, "height", map.height);
        layer.visible = parentVisible && intAttribute(e, "visible", 1, 0, 1) == 1;
        layer.opacity = parentOpacity * static_cast<float>(realAttribute(e, "opacity", 1));
        layer.offset =
            parentOffset + Vec2(points(realAttribute(e, "offsetx", 0)), -points(realAttribute(e, "offsety", 0)));
        readProperties(e, layer.properties);
        const std::size_t count = std::size_t(layer.width) * std::size_t(layer.height);
        // Counted before the data is decoded, so an oversized map is refused before its cells take
        // memory. With both sides at most 16384, the product cannot overflow.
        cellsSoFar += count;
        if (cellsSoFar > kMaxCellsPerMap)
            fail(e, "the layers hold too many cells");
        const XMLElement* data = e->FirstChildElement("data");
        if (!data)
            fail(e, "layer '" + layer.name + "' has no data");
        layer.gids = readCells(e, data, count);
        map.layers.push_back(std::move(layer));
    }

    void readObject(const XMLElement* e, Vec2 groupOffset, ValueMap& object)
    {
        const double x = realAttribute(e, "x", 0);
        const double y = realAttribute(e, "y", 0);
        const double w = realAttribute(e, "width", 0);
        const double h = realAttribute(e, "height", 0);
        // The file's y is the top edge, y down; a tile object's is its bottom edge. Turned up, y is the bottom.
        const bool isTile = e->Attribute("gid") != nullptr;
        // On a map 320 pixels high, an object at y 64 with height 32 has its bottom at 320 - 64 -
        // 32 = 224; a tile object at y 64 has it at 320 - 64 = 256.
        const double upPixels = mapHeightPixels() - y - (isTile ? 0 : h);
        object["name"] = std::string(attribute(e, "name"));
        // Newer files call the type "class".
        object["type"] = std::string(e->Attribute("type") ? attribute(e, "type") : attribute(e, "class"));
        // The group's offset is already in points, so it is added after the conversion. It is
        // thereby part of x and y, and adding TMXObjectGroup::offset again would shift the object
        // twice.
        object["x"] = numberText(points(x) + groupOffset.x);
        object["y"] = numberText(points(upPixels) + groupOffset.y);
        object["width"] = numberText(points(w));
        object["height"] = numberText(points(h));
        object["id"] = numberText(static_cast<double>(intAttribute(e, "id", 0, 0, 0x7fffffff)));
        object["rotation"] = numberText(realAttribute(e, "rotation", 0));
        object["visible"] = intAttribute(e, "visible", 1, 0, 1) ? "1" : "0";
        // The flip bits stay in this number; tmx::tileOf clears them.
        if (isTile)
            object["gid"] = std::to_string(intAttribute(e, "gid", 0, 0, 0xffffffffll));
        if (e->FirstChildElement("ellipse"))
            object["ellipse"] = "1";
        if (e->FirstChildElement("point"))
            object["point"] = "1";
        for (const char* shape : {"polygon", "polyline"}) {
            if (const XMLElement* p = e->FirstChildElement(shape)) {
                object[shape] = "1";
                object["points"] = pointsText(p);
            }
        }
        // Custom properties come last so that they may override nothing the game relies on by accident.
        ValueMap custom;
        readProperties(e, custom);
        // try_emplace leaves a key that is already set alone, so a custom "x" is dropped while a
        // custom "speed" is added.
        for (auto& [key, value] : custom)
            object.try_emplace(key, std::move(value));
    }

    // A shape's corners relative to the object, turned into points with y up: "x,y x,y ...".
    std::string pointsText(const XMLElement* shape)
    {
        // With 2 pixels to a point, "0,0 32,-16" becomes "0,0 16,8". The corners are relative to
        // the object, so neither the map's height nor the group's offset enters.
        std::string out;
        std::string_view rest = attribute(shape, "points");
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view pair = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            // Doubled, leading or trailing blanks give empty pairs, which are skipped.
            if (pair.empty())
                continue;
            const std::size_t comma = pair.find(',');
            double px = 0, py = 0;
            const auto parsePart = [&](std::string_view part, double& v) {
                const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
                return ec == std::errc() && end == part.data() + part.size() && std::isfinite(v);
            };
            if (comma == std::string_view::npos || !parsePart(pair.substr(0, comma), px) ||
                !parsePart(pair.substr(comma + 1), py))
                fail(shape, "bad points '" + std::string(attribute(shape, "points")) + "'");
            if (!out.empty())
                out += ' ';
            out += numberText(points(px)) + "," + numberText(-points(py));
        }
        return out;
    }

    // Visibility and offset are inherited as for a tile layer, but a group of objects carries no
    // opacity. Objects are kept when the group is hidden; visible just records it.
    void readObjectGroup(const XMLElement* e, Vec2 parentOffset, bool parentVisible)
    {
        TMXObjectGroup group;
        group.name = std::string(attribute(e, "name"));
        group.visible = parentVisible && intAttribute(e, "visible", 1, 0, 1) == 1;
        group.offset =
            parentOffset + Vec2(points(realAttribute(e, "offsetx", 0)), -points(realAttribute(e, "offsety", 0)));
        readProperties(e, group.properties);
        // emplace_back makes an empty dictionary in place and readObject fills it through the
        // reference, before the next one can move the vector's storage.
        for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
            readObject(o, group.offset, group.objects.emplace_back());
        map.objectGroups.push_back(std::move(group));
    }

    // Layers and object groups in file order; group layers are flattened into them, passing on their offset,
    // visibility and opacity.
    void readLayers(const XMLElement* parent, Vec2 offset, bool visible, float opacity, int depth)
    {
        if (depth > kMaxGroupDepth)
            fail(parent, "layer groups nest too deep");
        // Children with other tags, such as <tileset> and <properties>, are passed over here.
        for (const XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const std::string_view tag = e->Name();
            if (tag == "layer")
                readLayer(e, offset, visible, opacity);
            else if (tag == "objectgroup")
                readObjectGroup(e, offset, visible);
            else if (tag == "group") {
                // A group leaves no entry of its own: its name and properties are not kept, just
                // its effect on what lies inside.
                const Vec2 inner =
                    offset + Vec2(points(realAttribute(e, "offsetx", 0)), -points(realAttribute(e, "offsety", 0)));
                readLayers(e, inner, visible && intAttribute(e, "visible", 1, 0, 1) == 1,
                           opacity * static_cast<float>(realAttribute(e, "opacity", 1)), depth + 1);
            }
        }
    }

    // Needs the tilesets and the layers, so it runs last. In a layer 10 wide, cell 23 is reported
    // as column 3, row 2. A layer of width 0 has no cells, so the division by the width is not
    // reached.
    void checkGids() const
    {
        for (const auto& layer : map.layers) {
            for (std::size_t i = 0; i < layer.gids.size(); ++i) {
                const std::uint32_t tile = tmx::tileOf(layer.gids[i]);
                if (tile != 0 && !map.tilesetFor(tile))
                    throw ParseError{"layer '" + layer.name + "' cell " + std::to_string(i % layer.width) + "," +
                                     std::to_string(i / layer.width) + " has tile " + std::to_string(tile) +
                                     " that no tileset holds"};
            }
        }
    }

    // The order matters: points needs ppp, layers take the map's size as their default, and
    // objects need map.height and tileHeightPixels to turn y around.
    void readMap(const XMLElement* root)
    {
        if (std::string_view(root->Name()) != "map")
            fail(root, "the root element is not <map>");
        const std::string_view orientation = attribute(root, "orientation");
        // A map that names no orientation is taken as orthogonal.
        if (!orientation.empty() && orientation != "orthogonal")
            fail(root, "only orthogonal maps are supported, not '" + std::string(orientation) + "'");
        if (intAttribute(root, "infinite", 0, 0, 1) == 1)
            fail(root, "infinite maps are not supported");
        map.pixelsPerPoint = ppp;
        map.width = sideAttribute(root, "width", 0, 1);
        map.height = sideAttribute(root, "height", 0, 1);
        const int tileWidth = sideAttribute(root, "tilewidth", 0, 1);
        const int tileHeight = sideAttribute(root, "tileheight", 0, 1);
        // A 0 here comes from an attribute that was not given; a written 0 has already failed in
        // sideAttribute.
        if (map.width == 0 || map.height == 0 || tileWidth == 0 || tileHeight == 0)
            fail(root, "the map has no size or no tile size");
        map.tileSize = Size(points(tileWidth), points(tileHeight));
        tileHeightPixels = tileHeight;
        readProperties(root, map.properties);
        for (const XMLElement* t = root->FirstChildElement("tileset"); t; t = t->NextSiblingElement("tileset"))
            readTileset(t);
        readLayers(root, Vec2(), true, 1, 0);
        checkGids();
    }
};

} // namespace

// With firstGid 101 and 50 tiles, 101 to 150 belong. The first test keeps the unsigned subtraction
// from wrapping, and subtracting avoids a sum that could overflow.
bool TMXTilesetInfo::contains(std::uint32_t gid) const
{
    const std::uint32_t tile = tmx::tileOf(gid);
    return tile >= firstGid && tile - firstGid < static_cast<std::uint32_t>(tileCount);
}

// The GID must belong to this tileset, which is not checked here. With firstGid 101, 8 columns,
// tiles of 32, margin 1 and spacing 2, GID 111 is local tile 10: column 2, row 1, so x is 1 + 2 *
// 34 = 69 and y is 35.
Rect TMXTilesetInfo::rectForGid(std::uint32_t gid) const
{
    const int local = static_cast<int>(tmx::tileOf(gid) - firstGid);
    // columns may be 0, for instance when no image size is given; one tile a row then avoids
    // dividing by zero.
    const int perRow = columns > 0 ? columns : 1;
    const int column = local % perRow;
    const int row = local / perRow;
    return Rect(static_cast<float>(margin + column * (tileWidth + spacing)),
                static_cast<float>(margin + row * (tileHeight + spacing)), static_cast<float>(tileWidth),
                static_cast<float>(tileHeight));
}

std::uint32_t TMXLayerInfo::gidAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= width || row >= height)
        return 0;
    // Relies on gids holding width * height entries, which readCells ensures for a parsed layer.
    return gids[std::size_t(row) * std::size_t(width) + std::size_t(column)];
}

// Searches in file order. The pointer refers into objects and holds until that vector is changed.
const ValueMap* TMXObjectGroup::objectNamed(const std::string& wanted) const
{
    for (const auto& object : objects) {
        const auto it = object.find("name");
        if (it != object.end() && it->second.asString() == wanted)
            return &object;
    }
    return nullptr;
}

// Picks the highest firstGid not above the tile, so the tilesets may come in any order. With
// ranges 1 to 100 and 101 to 150, tile 120 picks the second; 160 picks it too, but contains
// refuses it and the result is null.
const TMXTilesetInfo* TMXMapInfo::tilesetFor(std::uint32_t gid) const
{
    const std::uint32_t tile = tmx::tileOf(gid);
    const TMXTilesetInfo* best = nullptr;
    for (const auto& ts : tilesets) {
        if (ts.firstGid <= tile && (!best || ts.firstGid > best->firstGid))
            best = &ts;
    }
    return best && best->contains(tile) ? best : nullptr;
}

// Layers out of different groups share this one list, so names can repeat; the first in file order
// wins.
const TMXLayerInfo* TMXMapInfo::layerNamed(const std::string& name) const
{
    for (const auto& layer : layers) {
        if (layer.name == name)
            return &layer;
    }
    return nullptr;
}

const TMXObjectGroup* TMXMapInfo::objectGroupNamed(const std::string& name) const
{
    for (const auto& group : objectGroups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

std::optional<TMXMapInfo> TMXMapInfo::parse(std::string_view xml, const std::string& file, float pixelsPerPoint,
                                            std::string* error)
{
    const auto failWith = [&](std::string what) -> std::optional<TMXMapInfo> {
        if (error)
            *error = std::move(what);
        return std::nullopt;
    };
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerPoint > 0))
        return failWith("pixels to a point must be above 0");
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return failWith(std::string("not well-formed XML: ") + doc.ErrorStr());
    if (!doc.RootElement())
        return failWith("no root element");
    Loader loader{file, pixelsPerPoint, {}, 0, 0};
    try {
        // doc has to stay alive during this call, since the loader works on pointers into it.
        loader.readMap(doc.RootElement());
    } catch (const ParseError& e) {
        return failWith(e.what);
    }
    // A member of a local is not moved on return by itself, hence the explicit move.
    return std::move(loader.map);
}

std::optional<TMXMapInfo> TMXMapInfo::load(const std::string& file, float pixelsPerPoint)
{
    const auto bytes = FileUtils::shared().readFile(file);
    if (!bytes) {
        reportAssetFault(file, "missing or unreadable");
        return std::nullopt;
    }
    // parse hands its reason back without reporting it, so the one report for a broken map is made
    // here.
    std::string error;
    auto map = parse(*bytes, file, pixelsPerPoint, &error);
    if (!map)
        reportAssetFault(file, error);
    return map;
}

} // namespace engine
