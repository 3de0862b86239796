#include "image/packer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace assetgen;

namespace {

std::vector<PackItem> randomItems(unsigned seed, int n)
{
    std::mt19937 g(seed);
    std::vector<PackItem> items;
    for (int i = 0; i < n; ++i)
        items.push_back({std::string("f").append(std::to_string(i)), 1 + int(g() % 180), 1 + int(g() % 140)});
    return items;
}

struct Box
{
    int x, y, w, h;
};

Box placed(const PackItem& it, const Placement& p)
{
    return p.rotated ? Box{p.x, p.y, it.h, it.w} : Box{p.x, p.y, it.w, it.h};
}

} // namespace

// Frames never overlap, keep the padding between them and stay in the texture,
// whatever their sizes.
TEST(Packer, NoOverlapsAndInsideTexture)
{
    for (unsigned seed : {1u, 2u, 3u, 42u}) {
        const auto items = randomItems(seed, 120);
        PackOptions o;
        o.padding = 2;
        const PackResult r = pack(items, o);
        ASSERT_EQ(r.at.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const Box a = placed(items[i], r.at[i]);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.w, r.width);
            EXPECT_LE(a.y + a.h, r.height);
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Box b = placed(items[j], r.at[j]);
                const bool apart = a.x + a.w + o.padding <= b.x || b.x + b.w + o.padding <= a.x ||
                                   a.y + a.h + o.padding <= b.y || b.y + b.h + o.padding <= a.y;
                EXPECT_TRUE(apart) << items[i].name << " touches " << items[j].name << " (seed " << seed << ")";
            }
        }
    }
}

// The same frames give the same layout in whatever order they come.
TEST(Packer, DeterministicWhateverTheOrder)
{
    auto items = randomItems(7, 60);
    const PackResult a = pack(items);
    auto shuffled = items;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(99));
    const PackResult b = pack(shuffled);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t j =
            size_t(std::find_if(shuffled.begin(), shuffled.end(), [&](auto& s) { return s.name == items[i].name; }) -
                   shuffled.begin());
        EXPECT_EQ(a.at[i].x, b.at[j].x);
        EXPECT_EQ(a.at[i].y, b.at[j].y);
        EXPECT_EQ(a.at[i].rotated, b.at[j].rotated);
    }
}

TEST(Packer, TooLargeIsAnError)
{
    PackOptions o;
    o.maxSize = 256;
    EXPECT_THROW(pack({{"big", 300, 20}}, o), std::runtime_error);
}

// The texture is as small as its frames need: the least height that takes them at the width chosen, ending one
// padding after the last frame on the right and at the bottom.
TEST(Packer, TextureEndsOnePaddingAfterTheLastFrame)
{
    PackOptions o;
    o.padding = 2;
    std::vector<PackItem> squares;
    for (int i = 0; i < 7; ++i)
        squares.push_back({"s" + std::to_string(i), 30, 30});
    const struct
    {
        const char* what;
        std::vector<PackItem> items;
        int width, height;
    } cases[] = {
        {"one wide frame", {{"bar", 100, 20}}, 104, 24},
        // Too tall for the first sizes that hold its area: it lies turned.
        {"one tall frame", {{"pole", 20, 100}}, 104, 24},
        // 32-pixel cells, three across the 126 pixels that a 128-wide texture packs: three rows, 2 + 3 * 32 high;
        // one row less holds only six.
        {"seven squares", squares, 98, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PackResult r = pack(c.items, o);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
    }
    EXPECT_TRUE(pack({{"pole", 20, 100}}, o).at[0].rotated);

    for (unsigned seed : {1u, 5u, 42u}) {
        const auto items = randomItems(seed, 80);
        const PackResult r = pack(items, o);
        int right = 0, bottom = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const Box b = placed(items[i], r.at[i]);
            EXPECT_GE(b.x, o.padding);
            EXPECT_GE(b.y, o.padding);
            right = std::max(right, b.x + b.w), bottom = std::max(bottom, b.y + b.h);
        }
        EXPECT_EQ(r.width, right + o.padding) << "seed " << seed;
        EXPECT_EQ(r.height, bottom + o.padding) << "seed " << seed;
    }
}
