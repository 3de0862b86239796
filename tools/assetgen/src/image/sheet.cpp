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
    m.colorX = t.x - f.box.x, m.colorY = t.y - f.box.y;
    m.offsetX = (t.x + t.w / 2.0) - (f.box.x + f.box.w / 2.0);
    m.offsetY = -((t.y + t.h / 2.0) - (f.box.y + f.box.h / 2.0));
    // Whole pixels keep the quad on the texel grid.
    m.offsetX = std::round(m.offsetX), m.offsetY = std::round(m.offsetY);
    return out;
}

static std::string texturePath(const std::string& plistPath)
{
    return plistPath.substr(0, plistPath.size() - std::string(".plist").size()) + ".png";
}

std::vector<std::string> sheetOutputs(const std::string& plistPath) { return {plistPath, texturePath(plistPath)}; }

std::pair<int, int> writeSheet(const fs::path& outDir, const std::string& plistPath, std::vector<TrimmedFrame>& frames,
                               TextureColours colours)
{
    std::set<std::string> names;
    std::vector<PackItem> items;
    for (const auto& f : frames) {
        if (!names.insert(f.name).second)
            throw std::runtime_error(plistPath + ": frame \"" + f.name + "\" is drawn twice");
        items.push_back({f.name, f.meta.w, f.meta.h});
    }
    const PackResult packed = pack(items);
    Image texture(packed.width, packed.height);
    cairo_t* cr = texture.cr();
    std::vector<SheetFrame> metas;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Placement& p = packed.at[i];
        SheetFrame m = frames[i].meta;
        m.x = p.x, m.y = p.y, m.rotated = p.rotated;
        cairo_save(cr);
        if (p.rotated) {
            cairo_translate(cr, p.x + m.h, p.y);
            cairo_rotate(cr, M_PI / 2);
        } else {
            cairo_translate(cr, p.x, p.y);
        }
        cairo_set_source_surface(cr, frames[i].picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        metas.push_back(m);
    }
    std::sort(metas.begin(), metas.end(), [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    const std::string tex = texturePath(plistPath);
    if (colours == TextureColours::Palette)
        writeFileAtomic(outDir / tex, palettePng(reduceColours(texture)));
    else
        texture.savePng((outDir / tex).string());
    writeFileAtomic(outDir / plistPath,
                    sheetPlist(metas, fs::path(tex).filename().string(), packed.width, packed.height));
    return {packed.width, packed.height};
}

} // namespace assetgen
