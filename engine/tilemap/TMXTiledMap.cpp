/*
 * Builds a scene node from a map file and answers questions about the map's data. create leads to
 * init with a file name, which loads a TMXMapInfo and passes it to the other init; that one keeps
 * the data, loads the tileset images and adds a child for each tile layer. Later lookups read the
 * kept data or search the children.
 */
#include "tilemap/TMXTiledMap.h"

#include "render/Texture.h"
#include "tilemap/TMXLayer.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& file) { return engine::create<TMXTiledMap>(file); }

bool TMXTiledMap::init(const std::string& file)
{
    auto info = TMXMapInfo::load(file, Texture::defaultContentScale());
    return info && init(std::move(*info));
}

bool TMXTiledMap::init(TMXMapInfo info)
{
    // Stored first because the layers below are made from info_ and its entries, not from the
    // parameter.
    info_ = std::move(info);
    setContentSize(info_.sizeInPoints());
    setAnchorPoint(Vec2());

    // Each tileset's image is loaded once for all layers; a missing one was reported by the cache.
    std::vector<Ptr<Texture>> textures;
    // A tileset without an image still adds a null entry, so textures[i] belongs to tilesets[i].
    for (const auto& tileset : info_.tilesets)
        textures.emplace_back(tileset.image.empty() ? nullptr : TextureCache::shared().addImage(tileset.image));

    int z = 0;
    for (const auto& layer : info_.layers) {
        // A layer that cannot be made is left out and takes no z; the map itself still succeeds.
        if (TMXLayer* node = engine::create<TMXLayer>(info_, layer, textures))
            addChild(node, z++);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const
{
    // Children may be nodes of other kinds, so the cast filters them out.
    for (const auto& child : getChildren()) {
        if (auto* layer = dynamic_cast<TMXLayer*>(child.get()); layer && layer->getLayerName() == name)
            return layer;
    }
    return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& name) const
{
    const auto it = info_.properties.find(name);
    return it == info_.properties.end() ? Value() : it->second;
}

const ValueMap& TMXTiledMap::getPropertiesForGID(std::uint32_t gid) const
{
    // Static, so the returned reference stays valid when there is nothing to find.
    static const ValueMap kNone;
    const TMXTilesetInfo* tileset = info_.tilesetFor(gid);
    if (!tileset)
        return kNone;
    // Properties are keyed by the number inside the tileset: GID 103 with firstGid 101 looks up 2.
    const auto it = tileset->tileProperties.find(static_cast<int>(tmx::tileOf(gid) - tileset->firstGid));
    return it == tileset->tileProperties.end() ? kNone : it->second;
}

} // namespace engine
