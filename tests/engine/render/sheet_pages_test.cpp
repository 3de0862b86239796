/*
 * Loads sprite sheets whose frames are spread over two textures and checks that each frame is tied
 * to the right one. The fixture writes two solid images of different size and colour to a scratch
 * folder, and the helpers build the plist text that refers to them. One test draws a frame from
 * each texture; the other loads sheets with one bad frame and expects a single fault and no frames
 * at all.
 */
#include "Canvas.h"

#include "scene/Sprite.h"

#include <fstream>

using namespace engine;
using namespace engine::test;

namespace {

// A sheet on two textures: its frames on the first, its pictures ("*.png" frames) on the second, listed as the
// asset tool writes them.
std::string frameEntry(const std::string& name, const std::string& rect, int page)
{
    std::string entry = "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                        "</string><key>offset</key><string>{0,0}</string>";
    // Page 0 is written by leaving the key out, so a frame without a page has to fall back to the
    // first texture.
    if (page != 0)
        entry += "<key>page</key><integer>" + std::to_string(page) + "</integer>";
    return entry + "<key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>";
}

std::string twoPageSheet(const std::string& frames)
{
    // The order of the pages array gives the numbers that frames use: 0 is hero.png, 1 is
    // hero_pictures.png. The metadata names the first texture a second time under textureFileName.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + R"(</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>pages</key><array><string>hero.png</string><string>hero_pictures.png</string></array>
<key>textureFileName</key><string>hero.png</string></dict></dict></plist>)";
}

class SheetPages : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The running test's name goes into the folder, so tests with different names do not write
        // over each other's files.
        folder = scratchFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Red on the first texture, 16 pixels a side; green on the second, 12.
        ASSERT_TRUE(solidImage(16, 16, kRedPixel).savePng((folder / "hero.png").string()));
        ASSERT_TRUE(solidImage(12, 12, kGreenPixel).savePng((folder / "hero_pictures.png").string()));
    }

    void TearDown() override
    {
        DrawingTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string writeSheet(const std::string& name, const std::string& frames)
    {
        const std::string path = (folder / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. The sheet lies beside the images because it names them without a
        // folder.
        std::ofstream(path, std::ios::binary) << twoPageSheet(frames);
        return path;
    }

    std::filesystem::path folder;
};

} // namespace

TEST_F(SheetPages, EachFrameIsDrawnFromItsOwnTexture)
{
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(writeSheet(
        "hero.plist", frameEntry("walk_01", "{{4,4},{8,8}}", 0) + frameEntry("face.png", "{{2,2},{8,8}}", 1))));
    SpriteFrame* walk = SpriteFrameCache::shared().findSpriteFrame("walk_01");
    SpriteFrame* face = SpriteFrameCache::shared().findSpriteFrame("face.png");
    // Stops here on a missing frame, since the next lines read through both pointers.
    ASSERT_TRUE(walk && face);
    EXPECT_EQ(walk->getTexture()->getPath(), (folder / "hero.png").string());
    EXPECT_EQ(face->getTexture()->getPath(), (folder / "hero_pictures.png").string());

    Ptr<Node> root = create<Node>();
    Sprite* walking = Sprite::createWithSpriteFrameName("walk_01");
    Sprite* portrait = Sprite::createWithSpriteFrameName("face.png");
    walking->setPosition(40, 60);
    portrait->setPosition(120, 60);
    root->addChild(walking);
    root->addChild(portrait);
    const Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 40, 60), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, 120, 60), kGreenPixel));
    EXPECT_TRUE(faults.empty());
}

TEST_F(SheetPages, AFrameOffItsPageIsOneFaultNamingTheSheet)
{
    const struct
    {
        const char* what;
        int page;
        const char* rect;
    } cases[] = {
        {"page past the last", 2, "{{0,0},{8,8}}"},
        {"negative page", -1, "{{0,0},{8,8}}"},
        // Inside the first texture, but not inside the smaller second one that it names.
        {"outside its own page", 1, "{{6,6},{8,8}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        faults.clear();
        const std::string sheet =
            writeSheet("bad.plist", frameEntry("walk_01", "{{0,0},{8,8}}", 0) + frameEntry("odd.png", c.rect, c.page));
        EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet));
        // The sheet also holds walk_01, which is valid. A count of zero shows that one bad frame
        // rejects the whole sheet, not just itself.
        EXPECT_EQ(SpriteFrameCache::shared().count(), 0u);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find("bad.plist"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("odd.png"), std::string::npos) << faults[0];
    }
}
