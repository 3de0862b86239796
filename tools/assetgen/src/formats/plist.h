#pragma once
// XML property lists: the sprite-sheet layout of "format 2" and the string
// tables. A small reader parses them back, so the tool can check what it wrote.
#include <assetgen/Xml.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace assetgen {

// One frame of a sheet. All numbers are texture pixels (the engine divides by
// two for points); y of the offset points up, as the format has it.
struct SheetFrame
{
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // where the trimmed picture lies in the texture (w, h as drawn, unturned)
    bool rotated = false;            // stored turned 90 degrees clockwise
    double offsetX = 0, offsetY = 0; // centre of the trimmed picture from the centre of the source box
    int sourceW = 0, sourceH = 0;    // the untrimmed box
    int colorX = 0, colorY = 0;      // top-left of the trimmed picture within the source box (may be outside it)
    int page = 0;                    // which of the sheet's textures holds it
};

// `pages`, for a sheet on more than one texture: every texture's file, the first being textureFile. A frame on
// another than the first names its page's index.
std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFile, int texW, int texH,
                       const std::vector<std::string>& pages = {});
std::string stringTablePlist(const std::vector<std::pair<std::string, std::string>>& entries);

// A parsed property-list value.
struct PlistValue
{
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;
    std::variant<std::string, double, bool, std::shared_ptr<Dict>, std::shared_ptr<Array>> v;

    const Dict* dict() const;
    const std::string* str() const;
    const PlistValue* at(const std::string& key) const; // null when absent or not a dict
};
// Throws std::runtime_error on malformed input.
PlistValue parsePlist(const std::string& xml);

} // namespace assetgen
