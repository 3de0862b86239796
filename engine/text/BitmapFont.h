#pragma once

#include "core/Object.h"
#include "core/Ptr.h"
#include "text/BitmapFontData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// A bitmap font ready to draw: its description and the textures of its pages, which sit next to the description
// file. Pages have the textures' pixels to a point (2 for our assets).
class BitmapFont : public Object
{
public:
    // Reads the description through the file utilities and loads its pages. A missing, truncated or garbled file
    // or a missing page is reported once, naming the file and the fault, and the font is not made.
    bool init(const std::string& file);

    const std::string& getFile() const { return file_; }
    const BitmapFontData& data() const { return data_; }
    // The page texture; null for an index the font does not have.
    Texture* page(int index) const;
    // Pixels of the pages to a point.
    float contentScale() const { return scale_; }

private:
    std::string file_;
    BitmapFontData data_;
    std::vector<Ptr<Texture>> pages_;
    float scale_ = 1;
};

// Bitmap fonts by file name, loaded once. A font that failed is remembered as failed, so that the many labels
// asking for it give one report rather than one each.
class BitmapFontCache
{
public:
    static BitmapFontCache& shared();

    // The font, or null when it cannot be loaded.
    BitmapFont* font(const std::string& file);
    void remove(const std::string& file);
    // Forgets every font, the failed ones too.
    void purge();
    std::size_t count() const { return fonts_.size(); }

private:
    std::unordered_map<std::string, Ptr<BitmapFont>> fonts_;
};

} // namespace engine
