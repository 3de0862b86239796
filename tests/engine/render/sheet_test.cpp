/*
 * Follows sprite sheets from files on disk to pixels on screen. Helpers paint a small picture into
 * sheet images and write plists that describe it, the frame cache loads those, and sprites or
 * animations then show the frames. Much of the checking compares two descriptions of the same
 * picture, such as trimmed and turned against whole. The rest covers rejected input, the lifetime
 * of cached frames, textures and animations, and the timing of an animation. The caches are shared
 * objects, so the tests watch counts and references as well as pixels.
 */
#include "Canvas.h"

#include "action/Animate.h"
#include "core/FileUtils.h"
#include "scene/Sprite.h"

#include <fstream>

using namespace engine;
using namespace engine::test;

namespace {

// A 12 x 8 picture of four colours, drawn into a 20 x 16 source at column 2, row 5 (top row first).
constexpr int kPictureW = 12, kPictureH = 8;
// The margins around the picture all differ: 2 columns left, 6 right, 5 rows above and 3 below. A
// frame put back with a wrong sign or swapped axis therefore lands visibly elsewhere.
constexpr int kSourceW = 20, kSourceH = 16;
constexpr int kPictureX = 2, kPictureY = 5;

PixelImage picture() { return quartersImage(kPictureW, kPictureH, kRedPixel, kGreenPixel, kBluePixel, kYellowPixel); }

PixelImage untrimmedSheet()
{
    PixelImage sheet = solidImage(kSourceW, kSourceH, kClearPixel);
    PixelImage pic = picture();
    for (int y = 0; y < kPictureH; ++y)
        for (int x = 0; x < kPictureW; ++x)
            setPixel(sheet, kPictureX + x, kPictureY + y, getPixel(pic, x, y));
    return sheet;
}

// The picture stored turned 90 degrees clockwise at (3, 1) of a 16 x 16 sheet.
PixelImage turnedSheet()
{
    PixelImage sheet = solidImage(16, 16, kClearPixel);
    PixelImage pic = picture();
    // A clockwise turn makes the row count from the right and the column count from the top. The
    // top-left pixel (0, 0) goes to (10, 1) and the bottom-right (11, 7) to (3, 12), so the
    // picture takes 8 columns and 12 rows here.
    for (int y = 0; y < kPictureH; ++y)
        for (int x = 0; x < kPictureW; ++x)
            setPixel(sheet, 3 + (kPictureH - 1 - y), 1 + x, getPixel(pic, x, y));
    return sheet;
}

// Wraps frame entries in a complete plist. The format number is written as given, which lets tests
// ask for older formats or one that the loader must refuse.
std::string framePlist(const std::string& textureFile, const std::string& frames, int format = 2)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>)" +
           frames + R"(</dict>
<key>metadata</key><dict><key>format</key><integer>)" +
           std::to_string(format) + R"(</integer><key>textureFileName</key><string>)" + textureFile +
           R"(</string></dict>
</dict></plist>)";
}

// Pastes its strings in unchecked, so a test can also pass a malformed rect. The name must be
// plain text, as nothing is escaped for XML.
std::string format2Frame(const std::string& name, const std::string& frame, const std::string& offset, bool rotated,
                         const std::string& sourceSize)
{
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

class Sheets : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        folder = scratchFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void TearDown() override
    {
        DrawingTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string& name, const std::string& text)
    {
        std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::string writePng(const std::string& name, const PixelImage& image)
    {
        std::string path = (folder / name).string();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the path
        // is returned even when saving failed.
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    // Both sheets of the same picture: "whole" untrimmed, "turned" trimmed and rotated.
    void loadBothSheets()
    {
        writePng("whole.png", untrimmedSheet());
        writePng("turned.png", turnedSheet());
        std::string size = "{" + std::to_string(kSourceW) + "," + std::to_string(kSourceH) + "}";
        // Offset: from the source's centre (10, 8) to the picture's centre (8, 9 from the top), y up.
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(write(
            "whole.plist", framePlist("whole.png", format2Frame("whole", "{{0,0},{20,16}}", "{0,0}", false, size)))));
        // The frame's size stays that of the upright picture, 12 x 8, although it takes 8 x 12
        // pixels on the sheet. The rotated flag tells the loader to swap the sides.
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(
            write("turned.plist",
                  framePlist("turned.png", format2Frame("turned", "{{3,1},{12,8}}", "{-2,-1}", true, size)))));
    }

    std::filesystem::path folder;
    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(Sheets, TrimmedAndTurnedFrameLandsWhereTheWholeOneDoes)
{
    loadBothSheets();
    SpriteFrame* turned = SpriteFrameCache::shared().spriteFrameByName("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOriginalSize(), Size(kSourceW, kSourceH));

    struct Case
    {
        bool flipX;
        float rotation;
    };
    for (Case c : {Case{false, 0}, Case{true, 0}, Case{false, 90}}) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flipX << " rotation " << c.rotation);
        root->removeAllChildren();
        Ptr<Sprite> whole = Sprite::createWithSpriteFrameName("whole");
        Ptr<Sprite> trimmed = Sprite::createWithSpriteFrameName("turned");
        for (Sprite* sprite : {whole.get(), trimmed.get()}) {
            // Nearest filtering keeps texel colours unmixed, which the exact comparison below
            // depends on.
            sprite->getTexture()->setAliasTexParameters();
            // At scale 3 the source box is 60 x 48, or 48 x 60 after a quarter turn. Both fit in
            // the 70 x 70 window that is compared around each sprite.
            sprite->setScale(3);
            sprite->setFlipX(c.flipX);
            sprite->setRotation(c.rotation);
            // The trimmed sprite reports the size of the untrimmed source, so anchor, flip and
            // rotation work around the same centre for both.
            EXPECT_EQ(sprite->getContentSize(), Size(kSourceW, kSourceH));
        }
        whole->setPosition(40, 60);
        trimmed->setPosition(120, 60);
        root->addChild(whole);
        root->addChild(trimmed);
        Snapshot shot = canvas->draw(root);
        int mismatches = 0, coloured = 0;
        for (int y = 25; y < 95; ++y)
            for (int x = 5; x < 75; ++x) {
                // The sprites stand 80 pixels apart, so each pixel on the left has its partner at
                // x + 80.
                Color4B left = pixelAt(shot, float(x), float(y)), right = pixelAt(shot, float(x + 80), float(y));
                mismatches += !(left == right);
                coloured += !(left == kBlackPixel);
            }
        EXPECT_EQ(mismatches, 0);
        // Guards against two equally empty halves: 12 x 8 texels at 3 x 3 pixels each must give
        // 864 coloured pixels. The clear margins show the black background and are not counted.
        EXPECT_EQ(coloured, kPictureW * kPictureH * 9);
    }
    // And the picture sits where the source put it: its red top-left quarter starts 2 columns in, 5 rows down.
    root->removeAllChildren();
    Sprite* trimmed = Sprite::createWithSpriteFrameName("turned");
    // The corner anchor refers to the source box, not to the trimmed picture, so the clear margin
    // still shifts the picture by 2 columns.
    trimmed->setAnchorPoint({0, 0});
    root->addChild(trimmed);
    Snapshot shot = canvas->draw(root);
    // World y runs up while the source counts rows down. The top row of the picture is therefore
    // at 16 - 5 - 0.5 = 10.5, and its first column at 2.5.
    EXPECT_TRUE(near(pixelAt(shot, kPictureX + 0.5f, kSourceH - kPictureY - 0.5f), kRedPixel));
    EXPECT_TRUE(near(pixelAt(shot, kPictureX - 0.5f, kSourceH - kPictureY - 0.5f), kBlackPixel));
    // The last column is at 2 + 12 - 0.5 = 13.5 and the bottom row at 16 - 5 - 8 + 0.5 = 3.5,
    // which is the yellow quarter.
    EXPECT_TRUE(
        near(pixelAt(shot, kPictureX + kPictureW - 0.5f, kSourceH - kPictureY - kPictureH + 0.5f), kYellowPixel));
}

TEST_F(Sheets, OlderFormatsGiveTheSameFrame)
{
    writePng("whole.png", untrimmedSheet());
    // Format 0 gives each number its own key. The original height is negative here and must come
    // out as 16, so the sign has to be dropped.
    const std::string format0 = "<key>a</key><dict><key>x</key><integer>2</integer><key>y</key><integer>5</integer>"
                                "<key>width</key><integer>12</integer><key>height</key><integer>8</integer>"
                                "<key>offsetX</key><real>-2</real><key>offsetY</key><real>-1</real>"
                                "<key>originalWidth</key><integer>20</integer>"
                                "<key>originalHeight</key><integer>-16</integer></dict>";
    // Format 1 uses the strings of format 2 but has no rotated key; the frame must then count as
    // upright.
    const std::string format1 = "<key>b</key><dict><key>frame</key><string>{{2,5},{12,8}}</string>"
                                "<key>offset</key><string>{-2,-1}</string>"
                                "<key>sourceSize</key><string>{20,16}</string></dict>";
    ASSERT_TRUE(
        SpriteFrameCache::shared().addSpriteFramesWithFile(write("f0.plist", framePlist("whole.png", format0, 0))));
    ASSERT_TRUE(
        SpriteFrameCache::shared().addSpriteFramesWithFile(write("f1.plist", framePlist("whole.png", format1, 1))));
    for (const char* name : {"a", "b"}) {
        SpriteFrame* frame = SpriteFrameCache::shared().findSpriteFrame(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->getRect(), Rect(2, 5, 12, 8)) << name;
        EXPECT_EQ(frame->getOffset(), Vec2(-2, -1)) << name;
        EXPECT_EQ(frame->getOriginalSize(), Size(20, 16)) << name;
        EXPECT_FALSE(frame->isRotated());
    }
}

TEST_F(Sheets, ContentScaleTurnsSheetPixelsIntoPoints)
{
    Texture::setDefaultContentScale(2);
    writePng("whole.png", untrimmedSheet());
    // The result is kept in a variable so that the default scale can be put back before anything
    // is asserted. The texture is created during this load and takes the scale of 2 from the
    // default.
    bool loaded = SpriteFrameCache::shared().addSpriteFramesWithFile(write(
        "whole.plist", framePlist("whole.png", format2Frame("half", "{{2,5},{12,8}}", "{-2,-1}", false, "{20,16}"))));
    Texture::setDefaultContentScale(1);
    ASSERT_TRUE(loaded);
    Sprite* sprite = Sprite::createWithSpriteFrameName("half");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    // Halving the pixel rect may give fractions: y 5 becomes 2.5. The rect in pixels stays as the
    // sheet wrote it.
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(1, 2.5f, 6, 4));
    EXPECT_EQ(sprite->getSpriteFrame()->getRectInPixels(), Rect(2, 5, 12, 8));
}

TEST_F(Sheets, BrokenInputGivesOneFaultNamingTheFileAndAnEmptyResult)
{
    writePng("whole.png", untrimmedSheet());
    std::string png;
    {
        std::ifstream in(folder / "whole.png", std::ios::binary);
        // The valid file is read back as bytes, so the two broken copies below differ from it in
        // one known way each.
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    write("truncated.png", png.substr(0, png.size() / 2));
    std::string damaged = png;
    // XOR with a nonzero value is certain to change the byte. The length stays the same, so this
    // damage cannot be noticed by size alone.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5a);
    write("damaged.png", damaged);
    write("garbled.png", "this is no picture at all");
    // This frame fits within whole.png. Where it is used, the fault must come from the texture or
    // the format number, not from the frame.
    const std::string goodFrame = format2Frame("g", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}");

    struct Case
    {
        const char* what;
        std::string sheet; // a plist to load, or empty to load `image` alone
        std::string image;
        const char* named; // what the fault line must name
    };
    // The files are written while this table is built, before the first case runs. For a bad
    // texture the fault names the image, for a bad frame or format the sheet. The frame off its
    // texture reaches 10 + 12 = 22 columns and 10 + 8 = 18 rows in a 20 x 16 image.
    const Case cases[] = {
        {"missing sheet", "absent.plist", "", "absent.plist"},
        {"garbled sheet", write("garbled.plist", "<plist><dict><key>frames</key>"), "", "garbled.plist"},
        {"no frames",
         write("empty.plist", R"(<plist version="1.0"><dict><key>metadata</key><dict></dict></dict></plist>)"), "",
         "empty.plist"},
        {"missing texture", write("lost.plist", framePlist("lost.png", goodFrame)), "", "lost.png"},
        {"truncated texture", write("cut.plist", framePlist("truncated.png", goodFrame)), "", "truncated.png"},
        {"frame off its texture",
         write("off.plist", framePlist("whole.png", format2Frame("o", "{{10,10},{12,8}}", "{0,0}", false, "{12,8}"))),
         "", "off.plist"},
        {"malformed frame",
         write("bad.plist", framePlist("whole.png", format2Frame("m", "{{0,0}", "{0,0}", false, "{4,4}"))), "",
         "bad.plist"},
        {"unknown format", write("new.plist", framePlist("whole.png", goodFrame, 7)), "", "new.plist"},
        {"missing image", "", "absent.png", "absent.png"},
        {"truncated image", "", (folder / "truncated.png").string(), "truncated.png"},
        {"damaged image", "", (folder / "damaged.png").string(), "damaged.png"},
        {"garbled image", "", (folder / "garbled.png").string(), "garbled.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        faults.clear();
        // Compared after the load, so a refused sheet may not leave some of its frames behind.
        std::size_t frames = SpriteFrameCache::shared().count();
        if (!c.sheet.empty())
            EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile(c.sheet));
        else
            EXPECT_EQ(TextureCache::shared().addImage(c.image), nullptr);
        EXPECT_EQ(SpriteFrameCache::shared().count(), frames);
        // One broken input gives one line, even where a sheet fails because of its texture. ASSERT
        // protects the read of faults[0].
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.named), std::string::npos) << faults[0];
    }
}

TEST_F(Sheets, MissingFrameOrFileGivesAnEmptySpriteThatDrawsNothing)
{
    Sprite* byName = Sprite::createWithSpriteFrameName("nowhere");
    Sprite* byFile = Sprite::create("nowhere.png");
    Sprite* byNull = Sprite::createWithSpriteFrame(nullptr);
    // The unknown name and the missing file report one fault each; a null frame is accepted
    // silently.
    EXPECT_EQ(faults.size(), 2u);
    for (Sprite* sprite : {byName, byFile, byNull}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size());
        sprite->setPosition(50, 50);
        root->addChild(sprite);
    }
    canvas->draw(root);
    // Counting draw calls proves more than black pixels would: the empty sprites must not reach
    // the renderer at all.
    EXPECT_EQ(canvas->renderer->lastFrameStats().drawCalls, 0u);
    // Asking again for the same missing frame does not flood the log.
    SpriteFrameCache::shared().spriteFrameByName("nowhere");
    EXPECT_EQ(faults.size(), 2u);
}

TEST_F(Sheets, UnloadingASheetTakesItsFramesAndGivesItsPageBack)
{
    loadBothSheets();
    // Both images are small enough to be packed together, so two textures count as one shared
    // page.
    EXPECT_EQ(TextureCache::sharedPageCount(), 1u);
    EXPECT_TRUE(SpriteFrameCache::shared().isSheetLoaded((folder / "whole.plist").string()));
    Ptr<Sprite> shown = Sprite::createWithSpriteFrameName("whole");

    SpriteFrameCache::shared().removeSpriteFramesFromFile((folder / "whole.plist").string());
    SpriteFrameCache::shared().removeSpriteFramesFromFile((folder / "turned.plist").string());
    EXPECT_EQ(SpriteFrameCache::shared().findSpriteFrame("whole"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().count(), 0u);
    // Objects waiting in the pool still hold references. Without the drain the page count could
    // not tell what the sprite alone keeps alive.
    ReleasePool::shared().drain();
    // The sprite still shows its frame, so the page lives until it goes.
    EXPECT_EQ(TextureCache::sharedPageCount(), 1u);
    // Dropping the last holder is followed by another drain, as letting go of the sprite may leave
    // references in the pool.
    shown = nullptr;
    ReleasePool::shared().drain();
    EXPECT_EQ(TextureCache::sharedPageCount(), 0u);
}

TEST_F(Sheets, PurgingKeepsWhatIsInUse)
{
    loadBothSheets();
    Ptr<Sprite> shown = Sprite::createWithSpriteFrameName("whole");
    Ptr<Texture> loose = TextureCache::shared().addImage((folder / "whole.png").string());
    // The sheet had already loaded this file, so asking for the same path has to return the cached
    // texture and not a second copy.
    EXPECT_EQ(loose.get(), shown->getTexture());
    // References left in the pool would count as use and save the turned frame from the purge.
    ReleasePool::shared().drain();

    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    EXPECT_NE(SpriteFrameCache::shared().findSpriteFrame("whole"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().findSpriteFrame("turned"), nullptr);
    // Frames are purged first because a frame holds its texture. With the turned frame gone,
    // nothing but the cache refers to turned.png.
    TextureCache::shared().removeUnusedTextures();
    EXPECT_NE(TextureCache::shared().textureForKey((folder / "whole.png").string()), nullptr);
    EXPECT_EQ(TextureCache::shared().textureForKey((folder / "turned.png").string()), nullptr);

    Animation* walk = create<Animation>();
    AnimationCache::shared().addAnimation(walk, "walk");
    AnimationCache::shared().addAnimation(create<Animation>(), "idle");
    // This reference is what separates walk from idle: once the pool is drained, idle is held by
    // the cache alone and gets purged.
    Ptr<Animation> held = walk;
    ReleasePool::shared().drain();
    AnimationCache::shared().removeUnusedAnimations();
    EXPECT_EQ(AnimationCache::shared().animationByName("walk"), walk);
    EXPECT_EQ(AnimationCache::shared().animationByName("idle"), nullptr);
}

TEST_F(Sheets, AnimateShowsEachFrameForItsDelayAndLeavesMissingOnesOut)
{
    Ptr<Texture> texture = makeTexture(solidImage(30, 10, kWhitePixel));
    SpriteFrame* frames[3];
    for (int i = 0; i < 3; ++i) {
        // Three 10-pixel frames side by side on one strip, at x 0, 10 and 20. They are later told
        // apart by pointer, so their equal colour does not matter.
        frames[i] = create<SpriteFrame>(texture, Rect(float(10 * i), 0, 10, 10));
        SpriteFrameCache::shared().addSpriteFrame(frames[i], "run" + std::to_string(i));
    }
    Animation* run = create<Animation>();
    // The name "lost" was not registered. It costs one fault and adds no frame, so run2 follows
    // run1 without a gap.
    for (const char* name : {"run0", "run1", "lost", "run2"})
        run->addSpriteFrameWithName(name);
    run->setDelayPerUnit(0.1f);
    run->setLoops(2);
    ASSERT_EQ(run->getFrames().size(), 3u);
    EXPECT_EQ(faults.size(), 1u);

    // Starting on the last frame makes the first step's change to frame 0 visible.
    Ptr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[2]);
    Ptr<Animate> animate = Animate::create(run);
    // Three frames of 0.1 s played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    // Steps that land in the middle of each frame's 0.1 s, over both loops, and past the end.
    const int expected[] = {0, 1, 2, 0, 1, 2, 2};
    animate->startWithTarget(sprite);
    for (int i = 0; i < int(std::size(expected)); ++i) {
        // The half step first puts the samples at 0.05, 0.15, 0.25 and so on, away from frame
        // borders where rounding could choose either side. The seventh is at 0.65, past the end at
        // 0.6, and must keep the last frame.
        animate->step(i == 0 ? 0.05f : 0.1f);
        EXPECT_EQ(sprite->getSpriteFrame(), frames[expected[i]]) << "step " << i;
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    // Without the restore flag, stopping leaves the sprite on the last frame shown.
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2]);

    // Asked to restore, the sprite gets its first frame back when stopped midway.
    run->setRestoreOriginalFrame(true);
    sprite->setSpriteFrame(frames[1]);
    // The same action is started again, so it must forget its finished run and remember the frame
    // that the sprite has now, frames[1].
    animate->startWithTarget(sprite);
    // 0.25 s falls in the third frame, which differs from the one to be restored.
    animate->step(0.25f);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2]);
    animate->stop();
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);

    // An animation of no frames leaves the sprite alone.
    Ptr<Animate> empty = Animate::create(create<Animation>());
    // The empty animation has no frame to choose and no length to divide by, so starting and
    // stepping it must cope with zero.
    empty->startWithTarget(sprite);
    empty->step(1);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
}
