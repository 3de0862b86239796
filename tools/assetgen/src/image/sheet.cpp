/*
 * Trims drawn frames to their opaque part, packs them and writes one or two textures with the
 * property list that describes them. trimFrame fills in a frame's metadata except its place;
 * writeSheet then divides the frames into pages, and writePage packs and paints a page and adds
 * the places. Both pages append to one metadata list, which is written last, after the textures.
 */
#include "image/sheet.h"

#include "image/packer.h"
#include "image/palette.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace assetgen {

TrimmedFrame trimFrame(CanvasFrame&& f)
{
    const Rect t = f.canvas.opaqueBounds();
    TrimmedFrame out;
    out.name = f.name;
    out.picture = f.canvas.crop(t);
    SheetFrame& m = out.meta;
    m.name = f.name;
    m.w = t.w, m.h = t.h;
    m.sourceW = f.box.w, m.sourceH = f.box.h;
    // Measured from the source box, so drawing past its left or top edge goes negative: a box at x
    // 100 with opaque pixels from x 90 gives colorX -10.
    m.colorX = t.x - f.box.x, m.colorY = t.y - f.box.y;
    // The offset runs from the box's centre to the picture's, with y negated because the canvas
    // counts downwards. A box at 100, 40 wide, and pixels at 90, 70 wide, give 125 - 120 = 5.
    m.offsetX = (t.x + t.w / 2.0) - (f.box.x + f.box.w / 2.0);
    m.offsetY = -((t.y + t.h / 2.0) - (f.box.y + f.box.h / 2.0));
    // Whole pixels keep the quad on the texel grid.
    m.offsetX = std::round(m.offsetX), m.offsetY = std::round(m.offsetY);
    return out;
}

static std::string texturePath(const std::string& plistPath)
{
    // The path has to end in .plist, since the cut goes by length alone: "ui/hero.plist" gives
    // "ui/hero.png".
    return plistPath.substr(0, plistPath.size() - std::string(".plist").size()) + ".png";
}

static std::string picturesPath(const std::string& plistPath)
{
    return plistPath.substr(0, plistPath.size() - std::string(".plist").size()) + "_pictures.png";
}

static bool isPicture(const std::string& frameName)
{
    return frameName.size() > 4 && frameName.compare(frameName.size() - 4, 4, ".png") == 0;
}

std::vector<std::string> sheetOutputs(const std::string& plistPath, SheetPages pages)
{
    std::vector<std::string> outputs{plistPath, texturePath(plistPath)};
    if (pages == SheetPages::PicturesApart)
        outputs.push_back(picturesPath(plistPath));
    return outputs;
}

namespace {

// Packs frames (the indices `which` of `frames`) onto one texture, writes it and
// fills in their places; returns the texture's size.
std::pair<int, int> writePage(const fs::path& outDir, const std::string& texture, std::vector<TrimmedFrame>& frames,
                              const std::vector<size_t>& which, int page, TextureColours colours,
                              std::vector<SheetFrame>& metas)
{
    std::vector<PackItem> items;
    for (size_t i : which)
        items.push_back({frames[i].name, frames[i].meta.w, frames[i].meta.h});
    const PackResult packed = pack(items);
    Image image(packed.width, packed.height);
    cairo_t* cr = image.cr();
    for (size_t k = 0; k < which.size(); ++k) {
        const Placement& p = packed.at[k];
        const TrimmedFrame& f = frames[which[k]];
        SheetFrame m = f.meta;
        m.x = p.x, m.y = p.y, m.rotated = p.rotated, m.page = page;
        cairo_save(cr);
        if (p.rotated) {
            // A quarter turn maps (x, y) to (-y, x), so the origin first moves right by the
            // frame's height. A 30 by 10 frame then fills 10 by 30 pixels, while m.w and m.h keep
            // the unturned size.
            cairo_translate(cr, p.x + m.h, p.y);
            cairo_rotate(cr, M_PI / 2);
        } else {
            cairo_translate(cr, p.x, p.y);
        }
        cairo_set_source_surface(cr, f.picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        metas.push_back(m);
    }
    if (colours == TextureColours::Palette)
        writeFileAtomic(outDir / texture, palettePng(reduceColours(image)));
    else
        image.savePng((outDir / texture).string());
    return {packed.width, packed.height};
}

} // namespace

std::pair<int, int> writeSheet(const fs::path& outDir, const std::string& plistPath, std::vector<TrimmedFrame>& frames,
                               TextureColours colours, SheetPages pages)
{
    std::set<std::string> names;
    std::vector<size_t> main, pictures;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Names must be unique across both pages; a duplicate throws before any file is written.
        if (!names.insert(frames[i].name).second)
            throw std::runtime_error(plistPath + ": frame \"" + frames[i].name + "\" is drawn twice");
        (pages == SheetPages::PicturesApart && isPicture(frames[i].name) ? pictures : main).push_back(i);
    }
    // A sheet of pictures alone puts them on the first texture, and no second one is written.
    if (main.empty())
        main.swap(pictures);
    std::vector<SheetFrame> metas;
    const std::string tex = texturePath(plistPath);
    const std::pair<int, int> size = writePage(outDir, tex, frames, main, 0, colours, metas);
    // Stays empty for a single texture; otherwise its positions match the page numbers stored in
    // the frames.
    std::vector<std::string> pageFiles;
    if (!pictures.empty()) {
        const std::string second = picturesPath(plistPath);
        writePage(outDir, second, frames, pictures, 1, colours, metas);
        pageFiles = {fs::path(tex).filename().string(), fs::path(second).filename().string()};
    }
    // With unique names, the sorted order doesn't depend on the order of the frames or pages.
    std::sort(metas.begin(), metas.end(), [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    writeFileAtomic(outDir / plistPath,
                    sheetPlist(metas, fs::path(tex).filename().string(), size.first, size.second, pageFiles));
    return size;
}

} // namespace assetgen
