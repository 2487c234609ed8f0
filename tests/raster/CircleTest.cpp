/*
 * Compares drawn circles, arcs and ellipses with known sets of lit pixels. Some tests take the
 * pixels from circlePixels and hold them against a hand-written list, or against a full circle
 * that was filtered or extended; the others call drawCircle on their own page to look at extents,
 * errors, the last point or raw bytes. Rows grow downwards, so north has a negative vertical
 * offset, while angles run from east through north to west and south. A minus sign on an angle
 * asks for a line from the centre to that end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "raster/Raster.h"
#include "support/ErrorOf.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

using testing::circlePixels;
using testing::errorOf;
using testing::graphicsPage;
using testing::litPixels;
using testing::PixelSet;
using Angle = std::optional<double>;

// Turns offsets from the centre into page coordinates. Nothing is clipped here, so the expected
// figure has to lie wholly on the page.
PixelSet around(int cx, int cy, const PixelSet& offsets) {
    PixelSet s;
    for (auto [dx, dy] : offsets) s.insert({cx + dx, cy + dy});
    return s;
}

// Copies the pixels for which keep(x, y) holds and leaves the source set whole, so one full circle
// can supply both halves.
PixelSet where(const PixelSet& s, auto keep) {
    PixelSet out;
    for (auto p : s)
        if (keep(p.first, p.second)) out.insert(p);
    return out;
}

TEST(Circle, SmallFiguresFollowTheDoubledGridSteps) {
    struct Case {
        int r;
        // Empty means the argument is not given: without both angles the whole figure is drawn,
        // and without an aspect the default scale applies, which is not 1.0.
        Angle start, stop, aspect;
        PixelSet offsets;
    };
    // Scaling can make pixels coincide, which is why the lists differ in length. At the default
    // aspect the vertical offsets 3, 2 and 1 become 1, 1 and 0, by (3 * 107 + 128) div 256 = 1 and
    // so on. Thus (3, 1) and (3, -1) fall on (3, 0), and the 16 pixels of the round figure shrink
    // to 12.
    const Case cases[] = {
        {0, {}, {}, {}, {{0, 0}}},
        {2,
         {},
         {},
         1.0,
         {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}},
        {3,
         {},
         {},
         1.0,
         {{3, 0},
          {-3, 0},
          {0, 3},
          {0, -3},
          {3, 1},
          {3, -1},
          {-3, 1},
          {-3, -1},
          {1, 3},
          {1, -3},
          {-1, 3},
          {-1, -3},
          {2, 2},
          {2, -2},
          {-2, 2},
          {-2, -2}}},
        // Default aspect: vertical offsets scaled by 107/256.
        {3,
         {},
         {},
         {},
         {{3, 0}, {-3, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}},
        // Aspect 2: horizontal offsets scaled by 128/256.
        {3,
         {},
         {},
         2.0,
         {{2, 0},
          {-2, 0},
          {0, 3},
          {0, -3},
          {2, 1},
          {2, -1},
          {-2, 1},
          {-2, -1},
          {1, 3},
          {1, -3},
          {-1, 3},
          {-1, -3},
          {1, 2},
          {1, -2},
          {-1, 2},
          {-1, -2}}},
        // North through west to south, and the other way round through east.
        {3, 1.57, 4.71, 1.0, {{0, 3}, {0, -3}, {-3, 0}, {-1, 3}, {-1, -3}, {-3, 1}, {-3, -1}, {-2, 2}, {-2, -2}}},
        {3, 4.71, 1.57, 1.0, {{0, 3}, {0, -3}, {3, 0}, {1, 3}, {1, -3}, {3, 1}, {3, -1}, {2, 2}, {2, -2}}},
        // The start's radius line travels with it when the ends are exchanged.
        {3,
         -4.71,
         1.57,
         1.0,
         {{0, 3}, {0, -3}, {3, 0}, {1, 3}, {1, -3}, {3, 1}, {3, -1}, {2, 2}, {2, -2}, {0, 0}, {0, 1}, {0, 2}}},
        // Up to position 4 = X of the last step's (4, 3): the step after the
        // grid crosses the diagonal still counts.
        {5, 0.0, 0.785, 1.0, {{5, 0}, {5, -1}, {5, -2}, {4, -3}, {3, -4}}},
        // Two points share the stop's position 4; only the first gets the
        // radius line, the second is just set.
        {5, 0.0, -0.785, 1.0, {{5, 0}, {5, -1}, {5, -2}, {4, -3}, {3, -4}, {0, 0}, {1, -1}, {2, -2}, {2, -3}}},
        // Negative angles: radius lines to north and west, with the arc between.
        {3,
         -1.57,
         -3.14,
         1.0,
         {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {-1, 0}, {-2, 0}, {-3, 0}, {-1, -3}, {-3, -1}, {-2, -2}}},
    };
    for (const auto& c : cases) {
        // In the failure text 99 stands for a value that was not given.
        EXPECT_EQ(circlePixels(10, 10, c.r, c.start, c.stop, c.aspect), around(10, 10, c.offsets))
            << "r " << c.r << " start " << c.start.value_or(99) << " stop " << c.stop.value_or(99) << " aspect "
            << c.aspect.value_or(99);
    }
}

TEST(Circle, RadiusOneHundredAtEachAspect) {
    struct Case {
        Angle aspect;
        int left, right, top, bottom;
    };
    // An aspect of 5/12 must match the default: 256 * 5/12 is 106.67, which rounds to 107. The
    // scaled radius 42 then puts the top at 100 - 42 = 58 and the bottom at 100 + 42 = 142.
    const Case cases[] = {
        {1.0, 220, 420, 0, 199},  // the bottom point, row 200, is skipped
        {{}, 220, 420, 58, 142},  // (100 * 107 + 128) div 256 = 42
        {5.0 / 12, 220, 420, 58, 142},
        {2.0, 270, 370, 0, 199},  // (100 * 128 + 128) div 256 = 50
    };
    for (const auto& c : cases) {
        auto d = graphicsPage();
        drawCircle(d, 320, 100, 100, std::nullopt, {}, {}, c.aspect);
        const auto s = litPixels(d.canvas);
        // An empty set would make minmax_element return end iterators, which must not be
        // dereferenced below, so the test stops here.
        ASSERT_FALSE(s.empty());
        auto [minX, maxX] = std::minmax_element(s.begin(), s.end());
        // Pairs compare by x first, so the rows need their own ordering.
        auto [minY, maxY] = std::minmax_element(s.begin(), s.end(), [](auto a, auto b) { return a.second < b.second; });
        const auto label = c.aspect.value_or(0);
        EXPECT_EQ(minX->first, c.left) << label;
        EXPECT_EQ(maxX->first, c.right) << label;
        EXPECT_EQ(minY->second, c.top) << label;
        EXPECT_EQ(maxY->second, c.bottom) << label;
        // The extremes alone could come from stray pixels, so the points straight above, left and
        // right of the centre are checked as well.
        EXPECT_TRUE(s.count({320, c.top}) && s.count({c.left, 100}) && s.count({c.right, 100}));
        // The last point is left at the centre, not at the last pixel drawn.
        EXPECT_EQ(d.lastPoint, (Point{320, 100}));
    }
}

TEST(Circle, HalvesInBothOrdersSplitTheFullCircleAtTheCentreColumn) {
    const auto full = circlePixels(320, 100, 100, {}, {}, 1.0);
    // The two arcs share their north end. Their common south end would be (320, 200), one row
    // below the page, so it belongs to neither expected half.
    const auto north = PixelSet{{320, 0}};
    auto left = where(full, [](int x, int) { return x < 320; });
    // merge moves nodes out of its argument, so it gets a copy and north is still complete for the
    // right half.
    left.merge(PixelSet(north));
    auto right = where(full, [](int x, int) { return x > 320; });
    right.merge(PixelSet(north));
    EXPECT_EQ(circlePixels(320, 100, 100, 1.57, 4.71, 1.0), left);
    EXPECT_EQ(circlePixels(320, 100, 100, 4.71, 1.57, 1.0), right);
}

TEST(Circle, ARadiusLineGoesToEachMarkedEndThatIsOnThePage) {
    auto withEast = circlePixels(320, 100, 100, {}, {}, 1.0);
    // The line covers both the centre and the rim. The start -0.0001 asks for it although the
    // angle is almost 0, while the positive stop 6.28 adds none.
    for (int x = 320; x <= 420; ++x) withEast.insert({x, 100});
    EXPECT_EQ(circlePixels(320, 100, 100, -0.0001, 6.28, 1.0), withEast);

    // The west end is off the page: no line is drawn to the clamped point,
    // and the arc from west through south to east is clipped pixel by pixel.
    EXPECT_EQ(circlePixels(1, 10, 3, -3.14, {}, 1.0), (PixelSet{{1, 13}, {4, 10}, {2, 13}, {0, 13}, {4, 11}, {3, 12}}));
}

TEST(Circle, AspectsThatScaleNothingOrFlattenEverything) {
    const auto round = circlePixels(100, 100, 30, {}, {}, 1.0);
    // Negative aspects such as -0.5 leave the circle round, and 0.999 does too, since 0.999 * 256
    // = 255.7 rounds to a full 256.
    for (double a : {-0.5, -2.0, 0.999, 1.0}) EXPECT_EQ(circlePixels(100, 100, 30, {}, {}, a), round) << a;
    PixelSet diameter;
    for (int x = 70; x <= 130; ++x) diameter.insert({x, 100});
    // With either sign, 0.001 * 256 rounds to 0, so every vertical offset vanishes and the circle
    // collapses to its horizontal diameter.
    for (double a : {0.001, -0.001}) EXPECT_EQ(circlePixels(100, 100, 30, {}, {}, a), diameter) << a;
}

TEST(Circle, AnglesBeyondAFullTurnAreRefused) {
    struct Case {
        Angle start, stop;
        int err;
    };
    // The limit applies to the size of the angle, whatever its sign, and to both ends: 6.281 is
    // just under a full turn of about 6.283, and 6.3 is just over it.
    const Case cases[] = {{6.3, 1.0, kIllegalFunctionCall},
                          {-6.3, 1.0, kIllegalFunctionCall},
                          {1.0, 6.3, kIllegalFunctionCall},
                          {1.0, -7.0, kIllegalFunctionCall},
                          {6.281, -6.281, 0},
                          {0.0, 6.28, 0}};
    for (const auto& c : cases) {
        auto d = graphicsPage();
        EXPECT_EQ(errorOf([&] { drawCircle(d, 100, 100, 20, 1, c.start, c.stop, 1.0); }), c.err)
            << *c.start << " " << *c.stop;
        // A refused call must fail before its first pixel, not leave part of an arc behind.
        if (c.err) {
            EXPECT_TRUE(litPixels(d.canvas).empty());
        }
    }
}

// Clearing on a full page must be the exact complement of setting on an empty one. The centre near
// the corner, the marked start and the aspect of 0.7 bring clipping, a radius line and scaling
// into the same figure, and the loop over whole bytes also shows that hidden ones stay untouched.
TEST(Circle, ColourZeroClearsTheSamePixelsColourOneSets) {
    auto d = graphicsPage();
    d.canvas.bytes.fill(0xFF);
    drawCircle(d, 5, 5, 40, 0, -0.5, 5.0, 0.7);
    auto lit = graphicsPage();
    drawCircle(lit, 5, 5, 40, 1, -0.5, 5.0, 0.7);
    for (int i = 0; i < kCanvasBytes; ++i)
        ASSERT_EQ(d.canvas.bytes[i], static_cast<std::uint8_t>(~lit.canvas.bytes[i])) << i;
}

}  // namespace
}  // namespace ds
