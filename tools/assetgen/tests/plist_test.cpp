/*
 * Checks property lists and sprite sheets mostly by round trip: frames or strings are written out,
 * parsed again with parsePlist and compared with what went in. The trimming test instead compares
 * the computed geometry directly. The last test writes real sheets to a scratch directory and
 * checks the textures on disk against the parsed list.
 */
#include "formats/plist.h"
#include "image/sheet.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace assetgen;

namespace {

// A missing key and a value that is not a string both give "<missing>", so a comparison fails with
// readable text instead of dereferencing a null pointer.
std::string field(const PlistValue& frame, const char* key)
{
    const PlistValue* v = frame.at(key);
    return v && v->str() ? *v->str() : "<missing>";
}

} // namespace

// A written sheet parses back with every frame's geometry, including a frame
// that reaches past its source box and a turned frame.
TEST(Plist, SheetParsesBack)
{
    // Order of the values: name, x, y, width, height, rotated, offset x and y, source width and
    // height, colour rectangle x and y. The writer must pass them through unchanged.
    std::vector<SheetFrame> frames = {
        {"Hero_Walk_01", 2, 4, 90, 130, false, -3, 7, 96, 128, -1, -8},
        {"Hero_Attack_03", 100, 4, 150, 60, true, 30, -2, 96, 128, 10, 40},
    };
    const PlistValue root = parsePlist(sheetPlist(frames, "Hero.png", 512, 256));
    const PlistValue* all = root.at("frames");
    // Fatal checks, since the lines below dereference the dictionary and look up both frames in
    // it.
    ASSERT_TRUE(all && all->dict());
    ASSERT_EQ(all->dict()->size(), 2u);
    const PlistValue& walk = all->dict()->at("Hero_Walk_01");
    EXPECT_EQ(field(walk, "frame"), "{{2,4},{90,130}}");
    EXPECT_EQ(field(walk, "offset"), "{-3,7}");
    EXPECT_EQ(field(walk, "sourceSize"), "{96,128}");
    EXPECT_EQ(field(walk, "sourceColorRect"), "{{-1,-8},{90,130}}");
    EXPECT_EQ(std::get<bool>(walk.at("rotated")->v), false);
    const PlistValue& attack = all->dict()->at("Hero_Attack_03");
    EXPECT_EQ(std::get<bool>(attack.at("rotated")->v), true);
    // The size stays as given, 150 by 60, although the frame is turned; a reader has to swap the
    // sides itself to get the area covered on the texture.
    EXPECT_EQ(field(attack, "frame"), "{{100,4},{150,60}}");
    const PlistValue* meta = root.at("metadata");
    ASSERT_TRUE(meta);
    EXPECT_EQ(std::get<double>(meta->at("format")->v), 2);
    EXPECT_EQ(field(*meta, "textureFileName"), "Hero.png");
    EXPECT_EQ(field(*meta, "size"), "{512,256}");
}

TEST(Plist, StringTableKeepsMarkup)
{
    // The angle brackets and the ampersand have a meaning of their own in XML, so the text
    // survives only if the writer escapes them and the parser turns them back.
    const PlistValue root = parsePlist(stringTablePlist({{"tip_1", "Hold <Attack> & watch \"towers\""}, {"b", ""}}));
    ASSERT_TRUE(root.dict());
    EXPECT_EQ(*root.at("tip_1")->str(), "Hold <Attack> & watch \"towers\"");
    EXPECT_EQ(*root.at("b")->str(), "");
}

// Trimming keeps the drawn pixels where they were relative to the source box.
TEST(Sheet, TrimSetsOffsetAndColourRect)
{
    // The canvas is larger than the source box, which spans 50 to 150 both ways, leaving 50 pixels
    // on each side for drawing beyond it.
    CanvasFrame f{"dot", Image(200, 200), {50, 50, 100, 100}};
    cairo_rectangle(f.canvas.cr(), 130, 60, 40, 20); // top right, past the box's right edge
    cairo_set_source_rgb(f.canvas.cr(), 1, 0, 0);
    cairo_fill(f.canvas.cr());
    const TrimmedFrame t = trimFrame(std::move(f));
    EXPECT_EQ(t.meta.w, 40);
    EXPECT_EQ(t.meta.h, 20);
    // Measured from the box's corner, not the canvas's: 130 - 50 = 80 across and 60 - 50 = 10
    // down. With a width of 40 the rectangle ends at 120, 20 past the 100-wide box.
    EXPECT_EQ(t.meta.colorX, 80);
    EXPECT_EQ(t.meta.colorY, 10);
    EXPECT_EQ(t.meta.offsetX, 50); // centre 150 vs box centre 100
    EXPECT_EQ(t.meta.offsetY, 30); // centre 70 vs 100, y up
}

namespace {

// The box equals the canvas and the paint covers all of it, so trimming finds no empty border and
// the frame keeps the size asked for.
TrimmedFrame filledFrame(const std::string& name, int w, int h)
{
    CanvasFrame f{name, Image(w, h), {0, 0, w, h}};
    cairo_rectangle(f.canvas.cr(), 0, 0, w, h);
    cairo_set_source_rgb(f.canvas.cr(), 0.2, 0.6, 0.9);
    cairo_fill(f.canvas.cr());
    return trimFrame(std::move(f));
}

// Reads the size straight from the PNG header: 8 bytes of signature, then 4 of chunk length and 4
// of chunk type put the width at byte 16 and the height at byte 20. A file too short for that
// throws from bytes.at.
std::pair<int, int> pngSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto at = [&](size_t i) {
        // Big-endian, so bytes 0, 0, 2, 0 make 512. The cast to uint8_t comes first because a
        // plain char may be signed, and a byte of 128 or more would otherwise turn negative and
        // spoil the bits above it.
        return int(uint8_t(bytes.at(i))) << 24 | int(uint8_t(bytes.at(i + 1))) << 16 |
               int(uint8_t(bytes.at(i + 2))) << 8 | int(uint8_t(bytes.at(i + 3)));
    };
    return {at(16), at(20)};
}

} // namespace

// A fighter's pictures ("*.png" frames) lie on a texture of their own beside its animations; the sheet lists both
// textures and names the second for each picture. With nothing else in the sheet they stay on the one texture.
TEST(Sheet, PicturesApartGoOnASecondTexture)
{
    const fs::path out = fs::temp_directory_path() / ("assetgen-sheetpages-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier run with the same process id, which could otherwise satisfy
    // the existence checks.
    fs::remove_all(out);
    const std::string sheet = "units/Hero.plist";
    auto frames = [](bool animations) {
        std::vector<TrimmedFrame> made;
        if (animations) {
            made.push_back(filledFrame("Hero_Walk_01", 40, 30));
            made.push_back(filledFrame("Hero_Walk_02", 36, 30));
        }
        made.push_back(filledFrame("Hero.png", 64, 64));
        made.push_back(filledFrame("Hero_icon.png", 20, 20));
        return made;
    };

    std::vector<TrimmedFrame> both = frames(true);
    const auto [w, h] = writeSheet(out, sheet, both, TextureColours::Palette, SheetPages::PicturesApart);
    const std::vector<std::string> outputs = sheetOutputs(sheet, SheetPages::PicturesApart);
    EXPECT_EQ(outputs, (std::vector<std::string>{sheet, "units/Hero.png", "units/Hero_pictures.png"}));
    for (const std::string& o : outputs)
        EXPECT_TRUE(fs::exists(out / o)) << o;
    // The size writeSheet returns is that of the first texture; the second one's is read from its
    // file.
    EXPECT_EQ(pngSize(out / "units/Hero.png"), std::make_pair(w, h));
    const auto [pw, ph] = pngSize(out / "units/Hero_pictures.png");
    EXPECT_GE(pw, 64 + 4);
    EXPECT_GE(ph, 64 + 4);

    std::ifstream in(out / sheet);
    const PlistValue root = parsePlist(std::string((std::istreambuf_iterator<char>(in)), {}));
    const PlistValue* meta = root.at("metadata");
    ASSERT_TRUE(meta);
    const auto* pages = std::get_if<std::shared_ptr<PlistValue::Array>>(&meta->at("pages")->v);
    // Two checks in one: pages is null if the value is not an array, and the shared pointer it
    // leads to may itself be empty.
    ASSERT_TRUE(pages && *pages);
    ASSERT_EQ((*pages)->size(), 2u);
    EXPECT_EQ(*(**pages)[0].str(), "Hero.png");
    EXPECT_EQ(*(**pages)[1].str(), "Hero_pictures.png");
    EXPECT_EQ(field(*meta, "textureFileName"), "Hero.png");
    const PlistValue::Dict& all = *root.at("frames")->dict();
    ASSERT_EQ(all.size(), 4u);
    for (const auto& [name, frame] : all) {
        const bool picture = name.ends_with(".png");
        const PlistValue* page = frame.at("page");
        // Only pictures carry a page entry. Its value counts from 0, so 1 means the second name in
        // the pages list, and no entry means the first texture.
        EXPECT_EQ(page != nullptr, picture) << name;
        if (page) {
            EXPECT_EQ(std::get<double>(page->v), 1) << name;
        }
        // Each frame lies inside its own texture.
        int x = 0, y = 0, fw = 0, fh = 0;
        // A result of 4 means all the numbers were read; "<missing>" would give 0.
        ASSERT_EQ(std::sscanf(field(frame, "frame").c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &fw, &fh), 4) << name;
        // The list holds the unturned size, so a turned 40 by 30 frame covers 30 by 40 on the
        // texture.
        if (std::get<bool>(frame.at("rotated")->v))
            std::swap(fw, fh);
        EXPECT_LE(x + fw, picture ? pw : w) << name;
        EXPECT_LE(y + fh, picture ? ph : h) << name;
    }

    // Pictures alone, or the pictures not asked apart: one texture, and no pages listed.
    for (const bool animations : {false, true}) {
        // The flag picks both the frames and the mode: false writes the two pictures with
        // PicturesApart, true writes all four frames with One.
        SCOPED_TRACE(animations ? "all on one" : "pictures alone");
        // Needed before each round, as the second texture written above would still be there and
        // fail the check that it is absent.
        fs::remove_all(out);
        std::vector<TrimmedFrame> some = frames(animations);
        writeSheet(out, sheet, some, TextureColours::Palette, animations ? SheetPages::One : SheetPages::PicturesApart);
        EXPECT_FALSE(fs::exists(out / "units/Hero_pictures.png"));
        std::ifstream again(out / sheet);
        const PlistValue one = parsePlist(std::string((std::istreambuf_iterator<char>(again)), {}));
        EXPECT_EQ(one.at("metadata")->at("pages"), nullptr);
        for (const auto& [name, frame] : *one.at("frames")->dict())
            EXPECT_EQ(frame.at("page"), nullptr) << name;
    }
    fs::remove_all(out);
}
