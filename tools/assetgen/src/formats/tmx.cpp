/*
 * Builds a Tiled map as text in one pass: the map header, the tileset, a single tile layer and
 * then one object group for each entry of groups. The header states the next free layer and object
 * ids, so these must agree with the ids written further down.
 */
#include "formats/tmx.h"

#include "formats/plist.h"

#include <sstream>

namespace assetgen {

std::string tmxXml(const TmxMap& m)
{
    // One above the highest id in use: ids 3 and 7 give 8, and a map without objects gives 1.
    int nextObject = 1;
    for (const auto& g : m.groups)
        for (const auto& o : g.second)
            nextObject = std::max(nextObject, o.id + 1);
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
      << m.width << "\" height=\"" << m.height << "\" tilewidth=\"" << m.tileW << "\" tileheight=\"" << m.tileH
      << "\" infinite=\"0\" nextlayerid=\"" << 2 + m.groups.size() << "\" nextobjectid=\"" << nextObject << "\">\n";
    // Partial tiles at the edge are dropped: a 130 x 64 image with 32 pixel tiles counts 4 x 2 =
    // 8. Tile sizes must not be zero.
    const int count = (m.imageW / m.tileW) * (m.imageH / m.tileH);
    x << " <tileset firstgid=\"1\" name=\"" << xmlEscape(m.tilesetName) << "\" tilewidth=\"" << m.tileW
      << "\" tileheight=\"" << m.tileH << "\" tilecount=\"" << count << "\" columns=\"" << m.columns << "\">\n"
      << "  <image source=\"" << xmlEscape(m.tilesetImage) << "\" width=\"" << m.imageW << "\" height=\"" << m.imageH
      << "\"/>\n </tileset>\n";
    x << " <layer id=\"1\" name=\"ground\" width=\"" << m.width << "\" height=\"" << m.height
      << "\">\n  <data encoding=\"csv\">\n";
    // A comma follows each gid except the very last, also at row ends.
    for (int r = 0; r < m.height; ++r) {
        for (int c = 0; c < m.width; ++c) {
            x << m.tiles[static_cast<size_t>(r * m.width + c)];
            if (r != m.height - 1 || c != m.width - 1)
                x << ',';
        }
        x << '\n';
    }
    x << "</data>\n </layer>\n";
    // The tile layer has id 1, so three groups take 2 to 4 and the header's next id is 5.
    int layer = 2;
    for (const auto& [name, objects] : m.groups) {
        x << " <objectgroup id=\"" << layer++ << "\" name=\"" << xmlEscape(name) << "\">\n";
        for (const TmxObject& o : objects) {
            x << "  <object id=\"" << o.id << "\" name=\"" << xmlEscape(o.name) << "\" x=\"" << o.x << "\" y=\"" << o.y
              << "\"";
            if (o.w > 0 || o.h > 0)
                x << " width=\"" << o.w << "\" height=\"" << o.h << "\"/>\n";
            else
                x << ">\n   <point/>\n  </object>\n";
        }
        x << " </objectgroup>\n";
    }
    x << "</map>\n";
    return x.str();
}

} // namespace assetgen
