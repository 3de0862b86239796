/*
 * Draws progress timers on a canvas and samples single pixels to see which part of a sprite a
 * percentage uncovers, as a radial sweep or as a bar. The timers fill the box 30..70 both ways
 * around (50, 50), so a sample's offset from that centre gives its angle in the sweep. The action
 * test draws nothing: it steps actions by hand and reads the percentage back.
 */
#include "Canvas.h"

#include "action/Progress.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace engine::test;

namespace {

class Progress : public DrawingTest
{
protected:
    // A white 40 x 40 timer centred at (50, 50).
    ProgressTimer* timer()
    {
        ProgressTimer* made =
            ProgressTimer::create(Sprite::createWithTexture(makeTexture(solidImage(40, 40, kWhitePixel))));
        made->setPosition(50, 50);
        root->addChild(made);
        return made;
    }

    // Which quarters of the timer show white: top-right, bottom-right, bottom-left, top-left (clockwise).
    std::string quarters(const Snapshot& shot)
    {
        // Each spot lies on the diagonal of its quarter, so the answer is clear only for sweeps
        // that end on a quarter's edge, in steps of 25%.
        const Vec2 spots[] = {{60, 60}, {60, 40}, {40, 40}, {40, 60}};
        std::string shown;
        for (Vec2 spot : spots)
            shown += near(pixelAt(shot, spot.x, spot.y), kWhitePixel) ? 'X' : '.';
        return shown;
    }

    Ptr<Node> root = create<Node>();
};

} // namespace

TEST_F(Progress, RadialSweepsClockwiseFromTwelveOrReversed)
{
    struct Case
    {
        float percentage;
        bool reverse;
        const char* shown;
    };
    // Reversed, the sweep leaves twelve o'clock anticlockwise: 75% covers top-left, bottom-left
    // and bottom-right, leaving only the top-right dark.
    const Case cases[] = {
        {0, false, "...."},   {25, false, "X..."}, {50, false, "XX.."},
        {100, false, "XXXX"}, {25, true, "...X"},  {75, true, ".XXX"},
    };
    ProgressTimer* sweep = timer();
    for (const Case& c : cases) {
        // One timer serves all cases, so both settings are written each time; otherwise the last
        // case's would carry over.
        sweep->setPercentage(c.percentage);
        sweep->setReverseDirection(c.reverse);
        EXPECT_EQ(quarters(canvas->draw(root)), c.shown) << c.percentage << "% reversed " << c.reverse;
    }
}

TEST_F(Progress, RadialEdgeFollowsTheAngleInsideAQuarter)
{
    ProgressTimer* sweep = timer();
    sweep->setPercentage(12.5f); // to the top-right corner: the diagonal splits the quarter
    Snapshot shot = canvas->draw(root);
    // 12.5% is 45 degrees. The three samples lie at about 18, 72 and 342 degrees clockwise from
    // twelve, so only the first is covered.
    EXPECT_TRUE(near(pixelAt(shot, 55, 65), kWhitePixel)); // above the diagonal
    EXPECT_TRUE(near(pixelAt(shot, 65, 55), kBlackPixel)); // below it
    EXPECT_TRUE(near(pixelAt(shot, 45, 65), kBlackPixel)); // left of twelve o'clock
}

TEST_F(Progress, BarGrowsFromItsMidpointAlongItsRate)
{
    ProgressTimer* bar = timer();
    bar->setType(ProgressTimer::Type::Bar);
    // Anchored at the left edge and growing in width alone, 50% of 40 covers x 30..50 over the
    // full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    Snapshot shot = canvas->draw(root);
    EXPECT_TRUE(near(pixelAt(shot, 35, 65), kWhitePixel));
    EXPECT_TRUE(near(pixelAt(shot, 45, 35), kWhitePixel));
    EXPECT_TRUE(near(pixelAt(shot, 55, 50), kBlackPixel));
}

TEST_F(Progress, ActionsSweepThePercentage)
{
    ProgressTimer* sweep = timer();
    sweep->setPercentage(20);
    // The start value is the timer's own 20, so half of the 2 seconds gives 20 + 80 / 2 = 60.
    Ptr<ProgressTo> to = ProgressTo::create(2, 100);
    to->startWithTarget(sweep);
    to->step(1);
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 60);
    to->step(1);
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 100);
    EXPECT_TRUE(to->isDone());

    Ptr<ProgressFromTo> fromTo = ProgressFromTo::create(1, 100, 0);
    fromTo->startWithTarget(sweep);
    fromTo->step(0.25f);
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 75);
    // The reverse runs from its own 0 to 100, not from the 75 the timer stands at, so a quarter
    // gives 25.
    Ptr<FiniteTimeAction> back = fromTo->reverse();
    back->startWithTarget(sweep);
    back->step(0.25f);
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 25);
}

TEST_F(Progress, SweepCoversTheUntrimmedBoxOfATrimmedFrame)
{
    // A 10 x 10 picture trimmed out of a 20 x 20 source, lying in its top-right or bottom-left quarter.
    Ptr<Texture> texture = makeTexture(solidImage(10, 10, kWhitePixel));
    struct Case
    {
        Vec2 offset;
        float percentage;
        bool shown;
    };
    // At scale 2 the source box is 40 x 40 and the picture fills one 20 x 20 quarter of it. The
    // sample (68, 52) lies at about 84 degrees around the box's centre: beyond 12.5%, within 25%.
    // Around the picture's own centre, (60, 60), it would be at 135 degrees and still dark at 25%.
    const Case cases[] = {
        {{5, 5}, 12.5f, false},
        {{5, 5}, 25, true}, // half the quarter: the picture's corner at (60, 60) stays uncovered
        {{-5, -5}, 25, false},
        {{-5, -5}, 75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << " " << c.percentage);
        root->removeAllChildren();
        SpriteFrame* frame = create<SpriteFrame>(texture, Rect(0, 0, 10, 10), false, c.offset, Size(20, 20));
        ProgressTimer* sweep = ProgressTimer::create(Sprite::createWithSpriteFrame(frame));
        sweep->setScale(2);
        sweep->setPosition(50, 50);
        sweep->setPercentage(c.percentage);
        root->addChild(sweep);
        Snapshot shot = canvas->draw(root);
        Vec2 corner = c.offset.x > 0 ? Vec2(68, 52) : Vec2(32, 48); // far from twelve o'clock within the picture
        EXPECT_EQ(near(pixelAt(shot, corner.x, corner.y), kWhitePixel), c.shown);
        // The mirrored point falls in the opposite quarter, which the trimmed picture leaves
        // empty, so it is black at any percentage.
        EXPECT_TRUE(near(pixelAt(shot, 100 - corner.x, 100 - corner.y), kBlackPixel));
    }
}
