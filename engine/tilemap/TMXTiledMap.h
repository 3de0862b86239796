#pragma once

#include "scene/Node.h"
#include "tilemap/TMXMapInfo.h"

#include <string>

namespace engine {

class TMXLayer;

// A map made in the tile editor, as a node: its tile layers are children drawn in file order, its object groups
// (spawn points, tower places) are plain data for the game to read. The node's content size is the map's size in
// points, with the origin at the map's bottom-left corner.
class TMXTiledMap : public Node
{
public:
    // Null (after one reported fault naming the file) when the map is missing or broken.
    static TMXTiledMap* create(const std::string& file);

    using Node::init;
    // Positions and sizes are turned from the file's pixels into points by the textures' content scale.
    bool init(const std::string& file);
    // From a map already read, e.g. one parsed from memory.
    bool init(TMXMapInfo info);

    // In tiles.
    Size getMapSize() const { return {float(info_.width), float(info_.height)}; }
    // In points.
    Size getTileSize() const { return info_.tileSize; }

    // The tile layer of that name, or null.
    TMXLayer* getLayer(const std::string& name) const;
    // The object group of that name, or null.
    const TMXObjectGroup* getObjectGroup(const std::string& name) const { return info_.objectGroupNamed(name); }
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return info_.objectGroups; }

    const ValueMap& getProperties() const { return info_.properties; }
    Value getProperty(const std::string& name) const;
    // The properties of a tile by its GID (flips ignored); empty when it has none.
    const ValueMap& getPropertiesForGID(std::uint32_t gid) const;

    const TMXMapInfo& getMapInfo() const { return info_; }

private:
    TMXMapInfo info_;
};

} // namespace engine
