#include "formats/plist.h"
#include "image/sheet.h"

#include <gtest/gtest.h>

using namespace assetgen;

namespace {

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
    std::vector<SheetFrame> frames = {
        {"Hero_Walk_01", 2, 4, 90, 130, false, -3, 7, 96, 128, -1, -8},
        {"Hero_Attack_03", 100, 4, 150, 60, true, 30, -2, 96, 128, 10, 40},
    };
    const PlistValue root = parsePlist(sheetPlist(frames, "Hero.png", 512, 256));
    const PlistValue* all = root.at("frames");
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
    EXPECT_EQ(field(attack, "frame"), "{{100,4},{150,60}}");
    const PlistValue* meta = root.at("metadata");
    ASSERT_TRUE(meta);
    EXPECT_EQ(std::get<double>(meta->at("format")->v), 2);
    EXPECT_EQ(field(*meta, "textureFileName"), "Hero.png");
    EXPECT_EQ(field(*meta, "size"), "{512,256}");
}

TEST(Plist, StringTableKeepsMarkup)
{
    const PlistValue root = parsePlist(stringTablePlist({{"tip_1", "Hold <Attack> & watch \"towers\""}, {"b", ""}}));
    ASSERT_TRUE(root.dict());
    EXPECT_EQ(*root.at("tip_1")->str(), "Hold <Attack> & watch \"towers\"");
    EXPECT_EQ(*root.at("b")->str(), "");
}

// Trimming keeps the drawn pixels where they were relative to the source box.
TEST(Sheet, TrimSetsOffsetAndColourRect)
{
    CanvasFrame f{"dot", Image(200, 200), {50, 50, 100, 100}};
    cairo_rectangle(f.canvas.cr(), 130, 60, 40, 20); // top right, past the box's right edge
    cairo_set_source_rgb(f.canvas.cr(), 1, 0, 0);
    cairo_fill(f.canvas.cr());
    const TrimmedFrame t = trimFrame(std::move(f));
    EXPECT_EQ(t.meta.w, 40);
    EXPECT_EQ(t.meta.h, 20);
    EXPECT_EQ(t.meta.colorX, 80);
    EXPECT_EQ(t.meta.colorY, 10);
    EXPECT_EQ(t.meta.offsetX, 50); // centre 150 vs box centre 100
    EXPECT_EQ(t.meta.offsetY, 30); // centre 70 vs 100, y up
}
