#pragma once
// Orthogonal TMX maps as Tiled saves them: one inline tileset, CSV tile
// layers, object groups. All coordinates are pixels with y down, as in the
// file; the engine turns them into points with y up.
#include <string>
#include <vector>

namespace assetgen {

struct TmxObject
{
    int id = 0;
    std::string name;
    double x = 0, y = 0, w = 0, h = 0; // a point object has no size
};

struct TmxMap
{
    int width = 0, height = 0; // in tiles
    int tileW = 0, tileH = 0;  // pixels
    std::string tilesetName, tilesetImage;
    int imageW = 0, imageH = 0, columns = 0;
    std::vector<int> tiles; // width * height gids, row by row, 0 = empty
    std::vector<std::pair<std::string, std::vector<TmxObject>>> groups;
};

std::string tmxXml(const TmxMap& map);

} // namespace assetgen
