#include "PngBytes.h"

#include "core/Log.h"
#include "render/PixelImagePng.h"
#include "render/Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
using namespace engine::test;
namespace pb = engine::test::pngbytes;

namespace {

PixelImage premultiplied(const pb::Picture& p)
{
    PixelImage image{p.width, p.height, pb::straightRgba(p)};
    image.premultiply();
    return image;
}

class PngReader : public testing::Test
{
protected:
    void SetUp() override
    {
        setProblemSink([this](Problem kind, const std::string& text) {
            if (kind == Problem::MissingAsset)
                faults.push_back(text);
        });
    }
    void TearDown() override
    {
        setProblemSink(nullptr);
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    std::string writeFile(const std::string& name, const std::string& bytes)
    {
        if (folder.empty()) {
            folder = std::filesystem::temp_directory_path() / ("tazmel-png-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
        }
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::vector<std::string> faults;
    std::filesystem::path folder;
};

} // namespace

// Every kind of picture the reader takes, with every row filter over rows of odd length and the image data split
// over several chunks: the same premultiplied pixels as SDL_image gives and as the samples stand for.
TEST_F(PngReader, DecodesEachKindItTakesAsSdlImageDoes)
{
    struct Case
    {
        const char* what;
        pb::Picture picture;
    };
    pb::Picture translucent = pb::varied(pb::kPalette, 33, 21);
    // Fewer alphas than entries: the rest are opaque. Clear, opaque and between among them.
    for (int i = 0; i < 25; ++i)
        translucent.transparency.push_back(std::uint8_t(i == 0 ? 0 : i * 10 + 5));
    const Case cases[] = {
        {"palette", pb::varied(pb::kPalette, 33, 21)}, {"palette with alpha", translucent},
        {"grey", pb::varied(pb::kGrey, 37, 19)},       {"grey and alpha", pb::varied(pb::kGreyAlpha, 37, 19)},
        {"rgb", pb::varied(pb::kRgb, 31, 23)},         {"rgba", pb::varied(pb::kRgba, 31, 23)},
        {"one pixel", pb::varied(pb::kRgba, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = pb::file(c.picture);
        EXPECT_EQ(png::fault(bytes), "");
        EXPECT_EQ(png::size(bytes), std::make_optional(std::pair{c.picture.width, c.picture.height}));
        std::string fault = "stale";
        std::optional<png::Decoded> decoded = png::decode(bytes, fault);
        ASSERT_TRUE(decoded) << fault;
        EXPECT_EQ(fault, "");
        EXPECT_EQ(decoded->indexed, c.picture.colour == pb::kPalette);
        // A palette picture keeps one byte a pixel until its rows are asked for.
        EXPECT_EQ(decoded->bytes(), std::size_t(c.picture.width) * c.picture.height * (decoded->indexed ? 1 : 4));

        const png::Decoded kept = *decoded;
        const PixelImage image = std::move(*decoded).image();
        const std::optional<PixelImage> bySdl = png::decodeWithSdl(c.what, bytes);
        ASSERT_TRUE(bySdl);
        EXPECT_TRUE(samePixels(image, *bySdl));
        EXPECT_TRUE(samePixels(image, premultiplied(c.picture)));

        // A band of rows from the middle (or the one row) is those rows of the whole.
        const int first = c.picture.height / 3, count = std::max(1, c.picture.height / 2);
        const std::size_t rowBytes = std::size_t(c.picture.width) * 4;
        std::vector<std::uint8_t> band(rowBytes * std::size_t(count));
        kept.rows(first, count, band.data());
        EXPECT_TRUE(std::equal(band.begin(), band.end(), image.rgba.begin() + std::ptrdiff_t(first * rowBytes)));
    }
    EXPECT_TRUE(faults.empty());
}

// What the reader leaves alone goes to SDL_image with no fault, and still loads as a file.
TEST_F(PngReader, LeavesOtherPicturesToSdlImage)
{
    pb::Picture keyed = pb::varied(pb::kRgb, 12, 8);
    // A colour key: the first pixel's colour (16 bits a sample) is clear wherever it is.
    for (int c = 0; c < 3; ++c)
        keyed.transparency.insert(keyed.transparency.end(), {0, keyed.samples[std::size_t(c)]});
    pb::Picture interlaced = pb::varied(pb::kRgba, 19, 13);
    interlaced.interlaced = true;
    pb::Picture interlacedPalette = pb::varied(pb::kPalette, 19, 13);
    interlacedPalette.interlaced = true;
    const std::pair<const char*, pb::Picture> cases[] = {
        {"16-bit rgba", pb::varied(pb::kRgba, 11, 7, 16)},
        {"16-bit grey", pb::varied(pb::kGrey, 11, 7, 16)},
        {"interlaced rgba", interlaced},
        {"interlaced palette", interlacedPalette},
        {"rgb with a colour key", keyed},
    };
    for (const auto& [what, picture] : cases) {
        SCOPED_TRACE(what);
        const std::string bytes = pb::file(picture);
        std::string fault = "stale";
        EXPECT_FALSE(png::decode(bytes, fault));
        EXPECT_EQ(fault, "");

        PixelImage want = premultiplied(picture);
        if (!picture.transparency.empty()) {
            // The keyed pixels are clear, the others opaque.
            const PixelImage straight{picture.width, picture.height, pb::straightRgba(picture)};
            for (std::size_t i = 0; i < want.rgba.size(); i += 4)
                if (std::equal(straight.rgba.begin() + std::ptrdiff_t(i), straight.rgba.begin() + std::ptrdiff_t(i + 3),
                               straight.rgba.begin()))
                    std::fill_n(want.rgba.begin() + std::ptrdiff_t(i), 4, std::uint8_t(0));
        }
        const std::optional<PixelImage> loaded = PixelImage::load(writeFile("other.png", bytes));
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(samePixels(*loaded, want));
    }
    EXPECT_TRUE(faults.empty());
}

// A file cut anywhere or with any byte spoilt is told apart by its chunks; the decoder, which trusts them, never
// reads out of bounds whatever it is given (the sanitizer build watches that).
TEST_F(PngReader, CutOrSpoiltFilesAreFaultsAndNeverCrash)
{
    pb::Picture picture = pb::varied(pb::kPalette, 9, 7);
    picture.transparency = {0, 128, 255};
    picture.idatPiece = 20;
    const std::string whole = pb::file(picture);
    for (std::size_t length = 8; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        EXPECT_EQ(png::fault(cut), "PNG is cut short") << "cut to " << length;
        std::string fault;
        png::decode(cut, fault);
    }
    // The image data is the first chunk after the palette and the alphas: 8 + 25 + 132 + 15 bytes in.
    const std::size_t firstData = 8 + 25 + (12 + 40 * 3) + (12 + 3);
    ASSERT_EQ(whole.substr(firstData + 4, 4), "IDAT");
    for (std::size_t at = 8; at < whole.size(); ++at) {
        std::string spoilt = whole;
        spoilt[at] = char(spoilt[at] ^ 0x5a);
        const std::string fault = png::fault(spoilt);
        if (at >= firstData + 8 && at < firstData + 8 + picture.idatPiece)
            EXPECT_EQ(fault, "PNG is damaged (chunk check fails)") << "byte " << at;
        else
            EXPECT_NE(fault, "") << "byte " << at;
        std::string decodeFault;
        png::decode(spoilt, decodeFault);
    }
    EXPECT_EQ(png::fault("no picture at all"), "");
    EXPECT_TRUE(faults.empty());
}

// Chunks that are whole around image data that is not: the decoder's own faults, one each, naming the file.
TEST_F(PngReader, BrokenImageDataGivesOneFaultNamingTheFile)
{
    const pb::Picture picture = pb::varied(pb::kRgba, 10, 6);
    const std::string rows = pb::scanlines(picture);
    std::string unknownFilter = rows;
    unknownFilter[rows.size() / 2 / (1 + 40) * (1 + 40)] = 7; // the filter byte of a middle row
    std::string badHeader = pb::deflated(rows);
    badHeader[0] = 0;
    const std::string compressed = pb::deflated(rows);
    const struct
    {
        const char* what;
        std::string data;
        const char* fault;
    } cases[] = {
        {"damaged stream", badHeader, "PNG image data is damaged"},
        {"stream cut", compressed.substr(0, compressed.size() / 2), "PNG image data ends early"},
        {"stream of too few rows", pb::deflated(rows.substr(0, rows.size() / 2)), "PNG image data ends early"},
        {"unknown row filter", pb::deflated(unknownFilter), "PNG row filter is unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        faults.clear();
        const std::string bytes = pb::fileWithData(picture, c.data);
        EXPECT_EQ(png::fault(bytes), "");
        std::string fault;
        EXPECT_FALSE(png::decode(bytes, fault));
        EXPECT_EQ(fault, c.fault);
        EXPECT_FALSE(PixelImage::decode("units/broken.png", bytes));
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0], std::string("units/broken.png: ") + c.fault);
    }
}
