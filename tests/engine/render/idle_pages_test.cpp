#include "Canvas.h"
#include "PngBytes.h"

#include "core/Clock.h"
#include "render/TextureSource.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <chrono>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::test;
namespace pb = engine::test::pngbytes;

namespace {

bool isPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

std::size_t pageBytes(const TexturePage* page) { return std::size_t(page->width()) * page->height() * 4; }

// Idleness is counted on the engine's clock, which these tests move on by hand.
class IdlePages : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        if (!clock::isSimulated())
            clock::useSimulated(0);
        // Well past any look at the pages made before.
        clock::advance(1000);
        folder = scratchFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void TearDown() override
    {
        root->removeAllChildren();
        DrawingTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string writePng(const std::string& name, const pb::Picture& picture)
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << pb::file(picture);
        return path;
    }

    // Draws the texture with its bottom-left corner at the canvas's and checks every pixel shown against the
    // premultiplied picture (over black, so the colour alone).
    testing::AssertionResult drawsAs(Texture* texture, const PixelImage& want)
    {
        root->removeAllChildren();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        root->addChild(sprite);
        const Snapshot shot = canvas->draw(root);
        root->removeAllChildren();
        for (int y = 0; y < std::min(kCanvasHeight, want.height); ++y)
            for (int x = 0; x < std::min(kCanvasWidth, want.width); ++x) {
                Color4B w = getPixel(want, x, want.height - 1 - y);
                w.a = 255;
                if (auto result = near(pixelAt(shot, float(x), float(y)), w, 1); !result)
                    return result << " at " << x << ", " << y;
            }
        return testing::AssertionSuccess();
    }

    std::filesystem::path folder;
    Ptr<Node> root = create<Node>();
};

PixelImage premultiplied(const pb::Picture& picture)
{
    PixelImage image{picture.width, picture.height, pb::straightRgba(picture)};
    image.premultiply();
    return image;
}

pb::Picture translucentPalette(int width, int height)
{
    pb::Picture picture = pb::varied(pb::kPalette, width, height);
    for (int i = 0; i < 30; ++i)
        picture.transparency.push_back(std::uint8_t(i * 9));
    return picture;
}

} // namespace

// A picture file's pixels reach the GPU when its page is first drawn, and again, the same, after the page has
// given its storage back; meanwhile nothing of them is held in memory.
TEST_F(IdlePages, FilePicturesAreDrawnAgainAfterTheirPageIsEmptied)
{
    struct Case
    {
        const char* what;
        pb::Picture picture;
        TexturePlacement placement;
        bool lazy; // large enough to be decoded when first drawn rather than as it loads
    };
    const Case cases[] = {
        {"large rgba alone", pb::varied(pb::kRgba, 300, 260), TexturePlacement::Alone, true},
        {"large rgba shared", pb::varied(pb::kRgba, 300, 260), TexturePlacement::SharedWhenSmall, true},
        {"large palette alone", translucentPalette(256, 256), TexturePlacement::Alone, true},
        {"large palette shared", translucentPalette(270, 250), TexturePlacement::SharedWhenSmall, true},
        {"small rgba shared", pb::varied(pb::kRgba, 60, 40), TexturePlacement::SharedWhenSmall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t residentBefore = TexturePage::residentBytes();
        const std::size_t decodedBefore = TextureSource::decodedBytes();
        const PixelImage want = premultiplied(c.picture);

        Texture* texture = TextureCache::shared().addImage(writePng("picture.png", c.picture), c.placement);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->source(), nullptr);
        TexturePage* page = texture->page();
        EXPECT_FALSE(page->isResident());
        EXPECT_TRUE(page->isRestorable());
        if (c.lazy) {
            EXPECT_EQ(TextureSource::decodedBytes(), decodedBefore);
        }

        EXPECT_TRUE(drawsAs(texture, want));
        EXPECT_TRUE(page->isResident());
        EXPECT_EQ(TexturePage::residentBytes(), residentBefore + pageBytes(page));
        EXPECT_EQ(TextureSource::decodedBytes(), decodedBefore);
        EXPECT_FALSE(isPowerOfTwo(page->width()));
        EXPECT_FALSE(isPowerOfTwo(page->height()));
        if (texture->isShared()) {
            // A shared page ends below its one picture and the clear ring around it.
            const PixelRect& region = texture->pageRegion();
            EXPECT_GE(page->height(), region.y + region.height + 2);
            EXPECT_LE(page->height(), region.y + region.height + 3);
        }
        auto shown = page->read(texture->pageRegion());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(samePixels(*shown, want));

        EXPECT_EQ(TexturePage::emptyIdlePages(0, 0, 0), pageBytes(page));
        EXPECT_FALSE(page->isResident());
        EXPECT_EQ(TexturePage::residentBytes(), residentBefore);

        EXPECT_TRUE(drawsAs(texture, want));
        EXPECT_TRUE(page->isResident());
        EXPECT_EQ(TexturePage::residentBytes(), residentBefore + pageBytes(page));
        EXPECT_EQ(TextureSource::decodedBytes(), decodedBefore);
        shown = page->read(texture->pageRegion());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(samePixels(*shown, want));

        TextureCache::shared().removeAllTextures();
        ReleasePool::shared().drain();
        EXPECT_EQ(TexturePage::residentBytes(), residentBefore);
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Pixels that come from no file cannot be put back: their pages keep their storage however long they wait.
TEST_F(IdlePages, PagesWithPixelsOfTheirOwnAreNeverEmptied)
{
    const pb::Picture small = pb::varied(pb::kRgba, 30, 20);
    Ptr<Texture> fromFile =
        TextureCache::shared().addImage(writePng("small.png", small), TexturePlacement::SharedWhenSmall);
    Ptr<Texture> besideIt = makeTexture(solidImage(20, 20, kBluePixel), TexturePlacement::Shared);
    ASSERT_EQ(fromFile->page(), besideIt->page());
    Ptr<Texture> alone = makeTexture(solidImage(20, 20, kGreenPixel));
    Ptr<RenderTexture> target = RenderTexture::create(32, 32);
    target->beginWithClear({1, 0, 0, 1});
    target->end();

    const std::pair<const char*, Texture*> cases[] = {
        {"shared with a file picture", besideIt.get()},
        {"made in memory", alone.get()},
        {"drawn into", target->getTexture()},
    };
    std::vector<PixelImage> before;
    for (const auto& [what, texture] : cases) {
        auto pixels = texture->page()->read(texture->pageRegion());
        ASSERT_TRUE(pixels) << what;
        before.push_back(*pixels);
    }
    // Nothing holds them in a cache, and a long while passes.
    TextureCache::shared().removeAllTextures();
    clock::advance(100);
    TexturePage::emptyIdlePages(0, 0, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        TexturePage* page = cases[i].second->page();
        EXPECT_FALSE(page->isRestorable());
        EXPECT_TRUE(page->isResident());
        auto pixels = page->read(cases[i].second->pageRegion());
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(samePixels(*pixels, before[i]));
    }
    EXPECT_FALSE(isPowerOfTwo(target->getTexture()->page()->width()));
}

// Drawing looks over the pages now and then, by the engine's clock: one that no cache holds goes soon after it
// was last drawn, one that a cache holds stays while there is room; either is drawn right again.
TEST_F(IdlePages, DrawingGivesBackPagesThatWaitTooLong)
{
    const pb::Picture kept = pb::varied(pb::kRgba, 256, 256), dropped = translucentPalette(256, 300);
    Texture* cached = TextureCache::shared().addImage(writePng("kept.png", kept), TexturePlacement::Alone);
    Ptr<Texture> released = TextureCache::shared().addImage(writePng("dropped.png", dropped), TexturePlacement::Alone);
    ASSERT_TRUE(cached && released);
    EXPECT_TRUE(drawsAs(cached, premultiplied(kept)));
    EXPECT_TRUE(drawsAs(released, premultiplied(dropped)));
    TextureCache::shared().removeTexture(released);
    EXPECT_FALSE(released->isCached());

    // Something else is drawn meanwhile: that is what looks.
    Ptr<Texture> other = makeTexture(solidImage(8, 8, kWhitePixel));
    Ptr<Sprite> sprite = Sprite::createWithTexture(other);
    root->addChild(sprite);
    canvas->draw(root);
    EXPECT_TRUE(cached->page()->isResident());
    EXPECT_TRUE(released->page()->isResident());

    clock::advance(2);
    canvas->draw(root);
    EXPECT_TRUE(cached->page()->isResident());
    EXPECT_FALSE(released->page()->isResident());

    // Long idle, but far below the bytes that may stay.
    clock::advance(60);
    canvas->draw(root);
    EXPECT_TRUE(cached->page()->isResident());
    EXPECT_TRUE(other->page()->isResident());

    EXPECT_TRUE(drawsAs(released, premultiplied(dropped)));
    EXPECT_TRUE(released->page()->isResident());
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// A page decoded ahead is filled at a look in the middle of a frame; the page the renderer has bound for the
// draws after it must still be the one they read.
TEST_F(IdlePages, FillingAPageDecodedAheadKeepsWhatIsBound)
{
    Ptr<Texture> red = makeTexture(solidImage(20, 20, kRedPixel));
    Ptr<Sprite> left = Sprite::createWithTexture(red), right = Sprite::createWithTexture(red);
    left->setPosition(30, 60);
    right->setPosition(120, 60);
    canvas->draw(left);

    pb::Picture green = pb::varied(pb::kRgb, 256, 256);
    for (std::size_t i = 0; i < green.samples.size(); i += 3)
        green.samples[i] = 0, green.samples[i + 1] = 255, green.samples[i + 2] = 0;
    Texture* ahead = TextureCache::shared().addImage(writePng("ahead.png", green), TexturePlacement::Alone);
    ASSERT_NE(ahead, nullptr);
    ahead->decodeAhead();
    for (int i = 0; i < 500 && !ahead->source()->isDecoded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(ahead->source()->isDecoded());

    GlRenderer& renderer = *canvas->renderer;
    renderer.beginFrame({0, 0, 0, 1});
    left->visit(renderer, Affine{});
    renderer.flush();
    clock::advance(1);
    right->visit(renderer, Affine{});
    renderer.endFrame();
    const Snapshot shot = canvas->surface->readPixels();
    EXPECT_TRUE(ahead->page()->isResident());
    EXPECT_TRUE(near(pixelAt(shot, 30, 60), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 120, 60), kRedPixel));
}

TEST(PageSides, AreNeverAPowerOfTwo)
{
    for (int side = 2; side <= 5000; ++side) {
        const int page = TexturePage::sideFor(side);
        ASSERT_FALSE(isPowerOfTwo(page)) << side;
        ASSERT_TRUE(page == side || page == side + 1) << side;
    }
}
