#pragma once

#include "core/Ptr.h"
#include "scene/Node.h"
#include "tilemap/TMXMapInfo.h"

#include <cstdint>
#include <vector>

namespace engine {

class Sprite;
class Texture;

// One tile layer of a map as a node: a sprite a filled cell, placed with y up so that row 0 of the file is the
// top row on screen. Flips in a cell's GID become sprite flips and turns. The layer's opacity is given to each
// tile, since a node's opacity does not pass to its children. A tileset whose image is missing leaves its cells
// empty on screen; their GIDs still read back.
class TMXLayer : public Node
{
public:
    using Node::init;
    // textures: one per tileset of the map, in its order; null where the image could not be loaded.
    bool init(const TMXMapInfo& map, const TMXLayerInfo& layer, const std::vector<Ptr<Texture>>& textures);

    const std::string& getLayerName() const { return name_; }
    // In tiles.
    Size getLayerSize() const { return {float(width_), float(height_)}; }
    // In points.
    Size getMapTileSize() const { return tileSize_; }
    const ValueMap& getProperties() const { return properties_; }
    Value getProperty(const std::string& name) const;

    // Cells are (column, row) with row 0 at the top, as in the file. The GID without its flip bits; 0 when empty
    // or outside the layer.
    std::uint32_t getTileGIDAt(Vec2 cell) const;
    // The flip bits of a cell (tmx::kFlipped...).
    std::uint32_t getTileFlagsAt(Vec2 cell) const;
    // The sprite drawing a cell, or null when the cell is empty or not drawn.
    Sprite* getTileAt(Vec2 cell) const;
    // The bottom-left corner of a cell in the layer's points.
    Vec2 getPositionAt(Vec2 cell) const;
    // Empties a cell: no GID, no sprite.
    void removeTileAt(Vec2 cell);

private:
    // Index of a cell in the grid, or -1 outside it.
    long indexOf(Vec2 cell) const;
    Sprite* makeTile(const TMXTilesetInfo& tileset, Texture* texture, std::uint32_t gid, int column, int row);

    std::string name_;
    int width_ = 0, height_ = 0;
    Size tileSize_;
    float pixelsPerPoint_ = 1;
    std::uint8_t opacity_ = 255;
    ValueMap properties_;
    std::vector<std::uint32_t> gids_;
    std::vector<Weak<Sprite>> tiles_;
};

} // namespace engine
