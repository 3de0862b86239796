#pragma once

#include "core/Geometry.h"
#include "core/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named values read from a map: custom properties, and the fields of an object. All are kept as texts, as the
// file has them; Value reads them as numbers where wanted.
using ValueMap = std::map<std::string, Value>;

// Tile GIDs carry flips in their top bits; the rest is the tile's number across all tilesets (0 = no tile).
namespace tmx {
constexpr std::uint32_t kFlippedHorizontally = 0x80000000u;
constexpr std::uint32_t kFlippedVertically = 0x40000000u;
constexpr std::uint32_t kFlippedDiagonally = 0x20000000u;
// Set by hexagonal maps for a 120-degree turn; meaningless here but cleared with the others.
constexpr std::uint32_t kRotatedHexagonal = 0x10000000u;
constexpr std::uint32_t kFlipMask = kFlippedHorizontally | kFlippedVertically | kFlippedDiagonally | kRotatedHexagonal;
constexpr std::uint32_t tileOf(std::uint32_t gid) { return gid & ~kFlipMask; }
} // namespace tmx

// A sheet of equally sized tiles cut from one image. Sizes here are in the image's pixels, as the file gives them.
struct TMXTilesetInfo
{
    std::string name;
    std::uint32_t firstGid = 1;
    int tileWidth = 0, tileHeight = 0;
    int spacing = 0, margin = 0;
    int tileCount = 0, columns = 0;
    // Drawing offset of every tile, in pixels, y down as in the file.
    int offsetX = 0, offsetY = 0;
    // The image as a name for the file utilities: relative to the map's (or tileset file's) folder.
    std::string image;
    int imageWidth = 0, imageHeight = 0;
    // Properties of single tiles, by their number inside this tileset.
    std::map<int, ValueMap> tileProperties;

    bool contains(std::uint32_t gid) const;
    // Where a tile lies on the image, in pixels from its top-left corner.
    Rect rectForGid(std::uint32_t gid) const;
};

// The tile grid of one layer: GIDs row by row, the top row first, as in the file.
struct TMXLayerInfo
{
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint32_t> gids;
    bool visible = true;
    float opacity = 1;
    // Offset in points, y up.
    Vec2 offset;
    ValueMap properties;

    // The GID at a cell (column, row from the top), flips included; 0 outside the grid.
    std::uint32_t gidAt(int column, int row) const;
};

// A named set of objects placed on the map (spawn points, towers). Each object is a dictionary of texts:
// "name", "type", "x", "y", "width", "height" in points with y up (x, y the bottom-left corner), "id", "rotation",
// "gid" when it shows a tile, "ellipse" / "point" when it is one, "points" for a polygon or polyline, and its
// custom properties.
struct TMXObjectGroup
{
    std::string name;
    Vec2 offset;
    bool visible = true;
    ValueMap properties;
    std::vector<ValueMap> objects;

    const std::string& getGroupName() const { return name; }
    const std::vector<ValueMap>& getObjects() const { return objects; }
    const ValueMap& getProperties() const { return properties; }
    // The first object of that name, or null.
    const ValueMap* objectNamed(const std::string& name) const;
    const ValueMap* getObject(const std::string& name) const { return objectNamed(name); }
};

// What an orthogonal map file says: its size, tile size, tilesets, layers and object groups, read into plain data
// before any node is made. Positions are turned into points with y up as the loader goes: the file counts pixels
// from the top, the game counts points from the bottom.
struct TMXMapInfo
{
    // Tiles across and down.
    int width = 0, height = 0;
    // Tile size in points.
    Size tileSize;
    // Pixels of the file to a point of the game.
    float pixelsPerPoint = 1;
    ValueMap properties;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroup> objectGroups;

    // The map's extent in points.
    Size sizeInPoints() const { return {width * tileSize.width, height * tileSize.height}; }
    // The tileset that a GID belongs to (flips ignored), or null for 0 and GIDs of no tileset.
    const TMXTilesetInfo* tilesetFor(std::uint32_t gid) const;
    const TMXLayerInfo* layerNamed(const std::string& name) const;
    const TMXObjectGroup* objectGroupNamed(const std::string& name) const;

    // Reads a map through the file utilities; external tilesets are looked up beside it. A missing or broken file
    // is reported once as an asset fault naming it, and gives nothing.
    static std::optional<TMXMapInfo> load(const std::string& file, float pixelsPerPoint);
    // Parses map XML. file names the map for relative tileset paths; on failure error says why.
    static std::optional<TMXMapInfo> parse(std::string_view xml, const std::string& file, float pixelsPerPoint,
                                           std::string* error);
};

} // namespace engine
