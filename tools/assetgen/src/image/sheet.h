#pragma once
// Sprite sheets: frames drawn on a roomy canvas are trimmed to their opaque
// pixels, packed, and written as a texture PNG with a "format 2" property list.
//
// Units: the texture and every number in the property list are in texture
// pixels, at 2 pixels to a point; the engine divides them by two. A frame has
// a source box (its content size, e.g. a fighter's body) placed on the canvas;
// what is drawn outside the box (a weapon, a smear) is kept and shows through
// the frame's offset and a colour rectangle that reaches past the box.
#include "core/fsutil.h"
#include "formats/plist.h"
#include "image/image.h"

#include <string>
#include <vector>

namespace assetgen {

struct CanvasFrame
{
    std::string name;
    Image canvas;
    Rect box; // the source box on the canvas, in pixels
};

// A trimmed frame, ready to pack.
struct TrimmedFrame
{
    std::string name;
    Image picture;
    SheetFrame meta; // everything but the texture position
};

TrimmedFrame trimFrame(CanvasFrame&& f);

// How a texture is written: truecolour, or reduced to a 256-colour palette
// (image/palette.h), which suits drawn figures and effects.
enum class TextureColours
{
    Truecolour,
    Palette,
};

// How a sheet's frames lie on textures: all on one, or its pictures (the frames
// named like files, "*.png": the portraits and icons that screens show apart
// from the fighter) on a second texture of their own, <name>_pictures.png, when
// the sheet has other frames too. A screen that shows only a fighter's picture
// then reads that small texture and not the fighter's whole sheet.
enum class SheetPages
{
    One,
    PicturesApart,
};

// Packs the frames and writes <plistPath> and its texture (same name, .png)
// below outDir; returns the (first) texture's size. Throws on a duplicate name.
std::pair<int, int> writeSheet(const fs::path& outDir, const std::string& plistPath, std::vector<TrimmedFrame>& frames,
                               TextureColours colours = TextureColours::Truecolour, SheetPages pages = SheetPages::One);

// The paths written by writeSheet, relative to the output folder; the pictures'
// texture is one of them when the sheet has pictures and other frames.
std::vector<std::string> sheetOutputs(const std::string& plistPath, SheetPages pages = SheetPages::One);

} // namespace assetgen
