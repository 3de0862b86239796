#include "tilemap/TMXLayer.h"

#include "render/Texture.h"
#include "scene/Sprite.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kQuarterTurnDegrees = 90;
constexpr float kFullOpacity = 255;

} // namespace

bool TMXLayer::init(const TMXMapInfo& map, const TMXLayerInfo& layer, const std::vector<Ptr<Texture>>& textures)
{
    name_ = layer.name;
    width_ = layer.width;
    height_ = layer.height;
    tileSize_ = map.tileSize;
    pixelsPerPoint_ = map.pixelsPerPoint;
    opacity_ = static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(layer.opacity, 0.0f), 1.0f) * kFullOpacity));
    properties_ = layer.properties;
    gids_ = layer.gids;
    tiles_.assign(gids_.size(), nullptr);
    setName(layer.name);
    setVisible(layer.visible);
    setPosition(layer.offset);
    setContentSize(Size(width_ * tileSize_.width, height_ * tileSize_.height));

    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const std::size_t index = std::size_t(row) * std::size_t(width_) + std::size_t(column);
            const std::uint32_t gid = gids_[index];
            const TMXTilesetInfo* tileset = map.tilesetFor(gid);
            if (!tileset)
                continue;
            const std::size_t which = static_cast<std::size_t>(tileset - map.tilesets.data());
            Texture* texture = which < textures.size() ? textures[which].get() : nullptr;
            if (!texture)
                continue;
            tiles_[index] = makeTile(*tileset, texture, gid, column, row);
        }
    }
    return true;
}

Sprite* TMXLayer::makeTile(const TMXTilesetInfo& tileset, Texture* texture, std::uint32_t gid, int column, int row)
{
    // The tileset counts the image's pixels; the texture may hold them at another scale than the map's.
    const float scale = texture->getContentScale();
    const Rect pixels = tileset.rectForGid(gid);
    const Rect rect(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale,
                    pixels.size.height / scale);
    Sprite* tile = Sprite::createWithTexture(texture, rect);
    if (!tile)
        return nullptr;

    // Turned with y up: a diagonal flip is a vertical flip and a quarter turn clockwise. A horizontal or vertical
    // flip after the turn is a vertical or horizontal one before it.
    const bool h = gid & tmx::kFlippedHorizontally;
    const bool v = gid & tmx::kFlippedVertically;
    if (gid & tmx::kFlippedDiagonally) {
        tile->setRotation(kQuarterTurnDegrees);
        tile->setFlipX(v);
        tile->setFlipY(!h);
    } else {
        tile->setFlipX(h);
        tile->setFlipY(v);
    }

    // A tile sits on the bottom-left corner of its cell, however big it is, moved by its tileset's offset.
    const Size size(tileset.tileWidth / pixelsPerPoint_, tileset.tileHeight / pixelsPerPoint_);
    const Vec2 offset(tileset.offsetX / pixelsPerPoint_, -tileset.offsetY / pixelsPerPoint_);
    tile->setAnchorPoint(Vec2(0.5f, 0.5f));
    tile->setPosition(getPositionAt(Vec2(float(column), float(row))) + offset + Vec2(size.width / 2, size.height / 2));
    tile->setOpacity(opacity_);
    addChild(tile);
    return tile;
}

long TMXLayer::indexOf(Vec2 cell) const
{
    if (!(cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_))
        return -1;
    return static_cast<long>(cell.y) * width_ + static_cast<long>(cell.x);
}

std::uint32_t TMXLayer::getTileGIDAt(Vec2 cell) const
{
    const long i = indexOf(cell);
    return i < 0 ? 0 : tmx::tileOf(gids_[std::size_t(i)]);
}

std::uint32_t TMXLayer::getTileFlagsAt(Vec2 cell) const
{
    const long i = indexOf(cell);
    return i < 0 ? 0 : gids_[std::size_t(i)] & tmx::kFlipMask;
}

Sprite* TMXLayer::getTileAt(Vec2 cell) const
{
    const long i = indexOf(cell);
    return i < 0 ? nullptr : tiles_[std::size_t(i)].get();
}

Vec2 TMXLayer::getPositionAt(Vec2 cell) const
{
    return {std::floor(cell.x) * tileSize_.width, (height_ - 1 - std::floor(cell.y)) * tileSize_.height};
}

void TMXLayer::removeTileAt(Vec2 cell)
{
    const long i = indexOf(cell);
    if (i < 0)
        return;
    gids_[std::size_t(i)] = 0;
    if (Sprite* tile = tiles_[std::size_t(i)].get())
        removeChild(tile);
    tiles_[std::size_t(i)] = nullptr;
}

Value TMXLayer::getProperty(const std::string& name) const
{
    const auto it = properties_.find(name);
    return it == properties_.end() ? Value() : it->second;
}

} // namespace engine
