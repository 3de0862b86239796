/*
 * Checks that map files become the right TMXMapInfo data and that broken ones are refused with a
 * reason. Intact fixtures go through load(), which reads by asset path and reports failures to the
 * problem sink, where the MapFiles fixture collects them in faults. Broken maps are made in memory
 * by editing the text of an intact fixture and go to parse(), which gives its reason in a string.
 * The TileData tests at the end do without MapFiles: one decodes base64, the other feeds parse()
 * randomly damaged copies.
 */
#include "tilemap/TMXMapInfo.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "tilemap/TileData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <zlib.h>

using namespace engine;

namespace {

// Our maps are drawn at 2 pixels to a point: the fixtures' 64-pixel tiles are 32-point tiles.
constexpr float kPixelsPerPoint = 2;

// Reads the file directly rather than through FileUtils, so it works without an asset root. Binary
// mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an empty
// string.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(TAZMEL_TEST_DATA "/tilemap/") + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Finds assets under the test data folder and collects reported faults.
class MapFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& files = FileUtils::shared();
        files.setSearchPaths({});
        files.setAssetRoot(TAZMEL_TEST_DATA);
        setLogSink([](const std::string&) {});
        // Problems of other kinds are swallowed, so faults counts missing-asset reports only.
        setProblemSink([this](Problem kind, const std::string& text) {
            if (kind == Problem::MissingAsset)
                faults.push_back(text);
        });
    }
    void TearDown() override
    {
        // The problem sink holds a pointer to this fixture, so it has to be removed before the
        // fixture is destroyed.
        setLogSink(nullptr);
        setProblemSink(nullptr);
        FileUtils::shared().setAssetRoot({});
    }

    std::vector<std::string> faults;
};

// The ground layer's 6 x 4 cells, row by row from the top: column c of row r is at r * 6 + c. A 0
// is an empty cell, and flip bits are kept in the value, as in the first cell of the third row.
const std::vector<std::uint32_t> kGround = {
    1,
    1,
    2,
    2,
    1,
    1, //
    3,
    0,
    0,
    0,
    0,
    4, //
    3 | tmx::kFlippedHorizontally,
    0,
    6,
    0,
    0,
    4 | tmx::kFlippedVertically, //
    1,
    2,
    3,
    4,
    5,
    2 | tmx::kFlippedHorizontally | tmx::kFlippedVertically | tmx::kFlippedDiagonally,
};

// A missing key gives a marker instead of throwing, so the comparison fails with readable text and
// the test goes on.
std::string text(const ValueMap& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? "<missing>" : it->second.asString();
}

} // namespace

// Every data form the map editor writes, and an external tileset, must give the same map.
TEST_F(MapFiles, EveryEncodingGivesTheSameMap)
{
    for (const char* name : {"csv.tmx", "base64.tmx", "zlib.tmx", "gzip.tmx", "external.tmx"}) {
        SCOPED_TRACE(name);
        const auto map = TMXMapInfo::load(std::string("tilemap/") + name, kPixelsPerPoint);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->width, 6);
        EXPECT_EQ(map->height, 4);
        EXPECT_EQ(map->tileSize, Size(32, 32));
        // 6 columns of 32 points give 192, and 4 rows give 128.
        EXPECT_EQ(map->sizeInPoints(), Size(192, 128));
        EXPECT_EQ(text(map->properties, "music"), "lane");

        ASSERT_EQ(map->layers.size(), 2u);
        EXPECT_EQ(map->layers[0].name, "ground");
        EXPECT_EQ(map->layers[0].gids, kGround);
        EXPECT_FLOAT_EQ(map->layers[1].opacity, 0.5f);
        EXPECT_EQ(map->layers[1].gidAt(2, 1), 5u);
        // Without a check on the column, 0 * 6 + 6 would read the first cell of the next row.
        EXPECT_EQ(map->layers[1].gidAt(6, 0), 0u) << "outside the grid";

        ASSERT_EQ(map->tilesets.size(), 2u);
        const auto& ground = map->tilesets[0];
        EXPECT_EQ(ground.image, "tilemap/ground.png") << "image paths are relative to the file naming them";
        EXPECT_EQ(ground.tileCount, 4);
        // Tile properties are keyed by the number within the tileset, from 0: key 3 is gid 4, as
        // this tileset starts at gid 1.
        EXPECT_EQ(text(ground.tileProperties.at(3), "solid"), "true");
        // Flip bits must be masked off before the lookup, or the gid would lie far past every
        // tileset.
        EXPECT_EQ(map->tilesetFor(4 | tmx::kFlippedVertically), &ground);
        EXPECT_EQ(map->tilesetFor(6)->name, "deco");
        // The ground tiles are gids 1 to 4 and the deco tiles end at 6, so 7 belongs to no
        // tileset, and 0 means an empty cell.
        EXPECT_EQ(map->tilesetFor(7), nullptr);
        EXPECT_EQ(map->tilesetFor(0), nullptr);
        // Rectangles are in image pixels, not points. Gid 4 is the fourth tile, in the second
        // column of the second row, hence 64, 64.
        EXPECT_EQ(ground.rectForGid(4), Rect(64, 64, 64, 64));
        EXPECT_EQ(map->tilesets[1].rectForGid(6), Rect(64, 0, 64, 64));
    }
    EXPECT_TRUE(faults.empty());
}

// The file counts pixels down from the top-left of each object; the game counts points up from the bottom-left.
TEST_F(MapFiles, ObjectsAreTurnedIntoPointsWithYUp)
{
    // The fixture map is 4 * 64 = 256 pixels high. A point object at 64, 176 becomes 64 / 2 = 32
    // and (256 - 176) / 2 = 40. For an object with a height, that is subtracted too: 32 pixels
    // high at y 192 gives (256 - 192 - 32) / 2 = 16.
    const auto map = TMXMapInfo::load("tilemap/csv.tmx", kPixelsPerPoint);
    ASSERT_TRUE(map);
    const auto* spawns = map->objectGroupNamed("object");
    ASSERT_TRUE(spawns);
    ASSERT_EQ(spawns->objects.size(), 3u);

    struct Expected
    {
        // Values are compared as text, which also checks that whole numbers carry no decimals
        // while 48.25 keeps its fraction.
        const char *name, *x, *y, *width, *height;
    } expected[] = {
        {"spawn0", "32", "40", "0", "0"},
        {"spawn1", "48.25", "48", "0", "0"},
        {"spawn2", "64", "16", "32", "16"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        const auto& o = spawns->objects[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(o, "name"), e.name);
        EXPECT_EQ(text(o, "x"), e.x);
        EXPECT_EQ(text(o, "y"), e.y);
        EXPECT_EQ(text(o, "width"), e.width);
        EXPECT_EQ(text(o, "height"), e.height);
    }
    EXPECT_EQ(spawns->objects[0].at("y").asInt(), 40);
    EXPECT_EQ(text(spawns->objects[1], "point"), "1");
    EXPECT_EQ(text(spawns->objects[2], "type"), "spawn");

    const auto* meta = map->objectGroupNamed("meta");
    ASSERT_TRUE(meta);
    const auto* tower = meta->objectNamed("EdrevanCenter");
    ASSERT_TRUE(tower);
    EXPECT_EQ(text(*tower, "x"), "160");
    EXPECT_EQ(text(*tower, "y"), "32");
    EXPECT_EQ(text(*tower, "width"), "32");
    EXPECT_EQ(text(*tower, "height"), "64");
    // Custom properties are found in the same map as the object's own attributes.
    EXPECT_EQ(text(*tower, "lane"), "mid");
    EXPECT_EQ(text(*tower, "note"), "two\nlines");
    // A tile object's y is its bottom edge already.
    EXPECT_EQ(text(*meta->objectNamed("banner"), "y"), "0");
    EXPECT_EQ(text(*meta->objectNamed("banner"), "gid"), "5");
    EXPECT_EQ(meta->objectNamed("nobody"), nullptr);
    EXPECT_EQ(map->objectGroupNamed("nothing"), nullptr);
}

TEST_F(MapFiles, BrokenMapsGiveNothingAndOneFaultNamingTheFile)
{
    const std::string csv = fixture("csv.tmx");
    const std::string zlib = fixture("zlib.tmx");
    // Changes the first match in a copy. The expectation matters: if the fixture's wording
    // changes, the case fails here by name instead of quietly testing an undamaged map.
    const auto replace = [](std::string s, const std::string& from, const std::string& to) {
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            s.replace(at, from.size(), to);
        return s;
    };
    // Swaps the opening tag and content of the first data element and keeps its closing tag. That
    // is the ground layer, which needs exactly 24 cells.
    const auto layerData = [&](const std::string& attrs, const std::string& data) {
        return replace(csv, csv.substr(csv.find("<data"), csv.find("</data>") - csv.find("<data")),
                       "<data " + attrs + ">" + data);
    };
    // A 10 MB run of zeros: it must not be inflated past what the layer can hold.
    const std::string bomb = [] {
        // 10 << 20 is 10,485,760 bytes, while the layer's 24 cells of 4 bytes need only 96.
        std::string zeros(10 << 20, '\0');
        // compressBound gives the largest size the result can have; compress then overwrites size
        // with the real one, to which the buffer is cut.
        uLongf size = compressBound(zeros.size());
        std::string out(size, '\0');
        compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
                 zeros.size());
        out.resize(size);
        static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string b64;
        // Three bytes become four characters of six bits, with = for bytes that are not there: the
        // two bytes of "Ma" give "TWE=". The casts to uint8_t stop a negative char from spreading
        // its sign over the higher bits.
        for (std::size_t i = 0; i < out.size(); i += 3) {
            std::uint32_t n = std::uint8_t(out[i]) << 16;
            if (i + 1 < out.size())
                n |= std::uint8_t(out[i + 1]) << 8;
            if (i + 2 < out.size())
                n |= std::uint8_t(out[i + 2]);
            b64 += kAlphabet[(n >> 18) & 63];
            b64 += kAlphabet[(n >> 12) & 63];
            b64 += i + 1 < out.size() ? kAlphabet[(n >> 6) & 63] : '=';
            b64 += i + 2 < out.size() ? kAlphabet[n & 63] : '=';
        }
        return b64;
    }();
    const std::string zlibPayload = zlib.substr(zlib.find("eJ"), zlib.find("\n", zlib.find("eJ")) - zlib.find("eJ"));

    // Each case breaks one thing in an otherwise good map, or is no map at all. 2147483655 is
    // 2147483648 + 7: gid 7 with the top flip bit set, so the range check must look at the gid
    // without its flags. 16384 x 16384 is 268,435,456 cells, which must be refused for its size.
    // "64px" and "inf" start like numbers or name one, but neither is an acceptable coordinate.
    struct Case
    {
        const char* what;
        std::string xml;
    } cases[] = {
        {"truncated", csv.substr(0, csv.size() / 2)},
        {"not a map", "<tileset/>"},
        {"empty", ""},
        {"a cell short", layerData("encoding=\"csv\"", "1,1,1")},
        {"a cell over", layerData("encoding=\"csv\"", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")},
        {"bad csv cell", layerData("encoding=\"csv\"", "1,1,x,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")},
        {"trailing comma", layerData("encoding=\"csv\"", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,")},
        {"tile past every tileset", layerData("encoding=\"csv\"", "7,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")},
        {"flipped tile past every tileset",
         layerData("encoding=\"csv\"", "2147483655,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")},
        {"bad base64", replace(zlib, zlibPayload, "eJ*xjZGBg")},
        {"truncated zlib", replace(zlib, zlibPayload, zlibPayload.substr(0, 24))},
        {"zlib bomb", replace(zlib, zlibPayload, bomb)},
        {"wrong compression", replace(zlib, "compression=\"zlib\"", "compression=\"zstd\"")},
        {"wrong layer size for the data", replace(zlib, "name=\"ground\" width=\"6\"", "name=\"ground\" width=\"7\"")},
        {"too many cells",
         replace(csv, "name=\"ground\" width=\"6\" height=\"4\"", "name=\"ground\" width=\"16384\" height=\"16384\"")},
        {"map too wide",
         replace(csv, "width=\"6\" height=\"4\" tilewidth", "width=\"99999999\" height=\"4\" tilewidth")},
        {"no tile size",
         replace(csv, "tilewidth=\"64\" tileheight=\"64\" infinite", "tilewidth=\"0\" tileheight=\"64\" infinite")},
        {"isometric", replace(csv, "orthogonal", "isometric")},
        {"infinite", replace(csv, "infinite=\"0\"", "infinite=\"1\"")},
        {"missing tileset file", replace(fixture("external.tmx"), "sets/ground.tsx", "sets/none.tsx")},
        {"tileset without firstgid", replace(csv, "firstgid=\"1\" ", "")},
        {"tile property past the tileset", replace(csv, "<tile id=\"3\">", "<tile id=\"4\">")},
        {"bad object coordinate", replace(csv, "x=\"64\" y=\"176\"", "x=\"64px\" y=\"176\"")},
        {"infinite coordinate", replace(csv, "x=\"64\" y=\"176\"", "x=\"inf\" y=\"176\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a message from the case before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(TMXMapInfo::parse(c.xml, "tilemap/broken.tmx", kPixelsPerPoint, &error));
        EXPECT_FALSE(error.empty());
    }

    // Through the loader, the fault is reported once and names the file.
    for (const char* name : {"tilemap/none.tmx", "tilemap/sets/ground.tsx"}) {
        // The first file does not exist; the second does, but holds a tileset rather than a map.
        // Clearing keeps the two counts apart.
        faults.clear();
        EXPECT_FALSE(TMXMapInfo::load(name, kPixelsPerPoint));
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(name), std::string::npos) << faults[0];
    }
}

TEST(TileData, Base64)
{
    struct Case
    {
        const char* in;
        // nullopt means the input is refused, which differs from the empty string that empty input
        // decodes to. Spaces and line breaks are skipped and padding may be left out, but a lone
        // character carries six bits, too few for a byte.
        std::optional<std::string> out;
    } cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TWE", "Ma"},
        {"TQ==", "M"},
        {" T W\nF u ", "Man"},
        {"T", std::nullopt},
        {"TW=u", std::nullopt}, // data after padding
        {"TWFu!", std::nullopt},
        {"TQ===", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(tmx::decodeBase64(c.in), c.out);
    }
}

// Damaged copies of every fixture: each must parse or fail with a reason, never crash or read out of bounds.
TEST(TileData, DamagedMapsFailCleanly)
{
    // The fixed seed repeats the same damage on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(20240601);
    constexpr int kCopiesPerFixture = 1500;
    for (const char* name : {"csv.tmx", "base64.tmx", "zlib.tmx", "gzip.tmx", "external.tmx"}) {
        const std::string original = fixture(name);
        for (int i = 0; i < kCopiesPerFixture; ++i) {
            std::string copy = original;
            // Both bounds are inclusive. The fixture must not be empty, or size() - 1 would wrap
            // round to the largest size_t.
            std::uniform_int_distribution<std::size_t> at(0, copy.size() - 1);
            switch (random() % 3) {
            case 0: // change a few bytes
                for (int n = 0; n < 4; ++n)
                    copy[at(random)] = static_cast<char>(random());
                break;
            case 1: // cut the file short
                // Leaves between 0 bytes and all but one.
                copy.resize(at(random));
                break;
            default: // repeat a stretch
                // Copies up to 64 bytes to another place; substr stops at the end of the text by
                // itself.
                copy.insert(at(random), copy.substr(at(random), 64));
                break;
            }
            std::string error;
            // Some copies still parse, as when the damage falls in a name, and that is fine. Only
            // a refusal without a reason fails the test.
            if (!TMXMapInfo::parse(copy, std::string("tilemap/") + name, kPixelsPerPoint, &error)) {
                ASSERT_FALSE(error.empty());
            }
        }
    }
}
