/*
 * Checks where layoutScreen puts the 640 x 200 screen in a window, with whole-number scaling and
 * with free scaling.
 */
#include "host/ScreenLayout.h"

#include <gtest/gtest.h>

namespace ds {
namespace {

TEST(ScreenLayout, IntegerScalingTakesTheLargestWholeScaleThatFits) {
    struct C {
        int w, h;
        ScreenRect r;
    };
    // The rows per pixel are 2.4 times the columns, to the nearest whole number: 4 across gives
    // 9.6, so 10.
    const C cases[] = {
        {640, 400, {0, 0, 640, 400}},         // 1 x 2
        {1280, 1000, {0, 0, 1280, 1000}},     // 2 x 5
        {1920, 1080, {320, 40, 1280, 1000}},  // 3 x 7 needs 1400 rows
        {3840, 2160, {640, 80, 2560, 2000}},  // 4 x 10: 5 x 12 needs 2400 rows
        {2000, 500, {680, 50, 640, 400}},     // wide but low: the shape wins over width
    };
    for (const C& c : cases) EXPECT_EQ(layoutScreen(c.w, c.h, true), c.r) << c.w << "x" << c.h;
}

TEST(ScreenLayout, FreeScalingKeepsFourToThreeWithABorder) {
    for (auto [w, h] : {std::pair{1280, 960}, {1920, 1080}, {800, 1200}, {333, 251}}) {
        const ScreenRect r = layoutScreen(w, h, false);
        // One pixel of rounding in the height shifts this comparison by 4, in the width by 3.
        EXPECT_NEAR(r.w * 3.0, r.h * 4.0, 4.0) << w << "x" << h;
        EXPECT_GT(r.x, 0);
        EXPECT_GT(r.y, 0);
        EXPECT_LE(r.x + r.w, w);
        EXPECT_LE(r.y + r.h, h);
        EXPECT_NEAR(r.x, w - r.x - r.w, 1);  // centred
    }
}

TEST(ScreenLayout, TooSmallForIntegerScalingFallsBackToFreeScaling) {
    // The smallest whole scale, 1 x 2, needs 640 x 400.
    EXPECT_EQ(layoutScreen(500, 300, true), layoutScreen(500, 300, false));
    EXPECT_EQ(layoutScreen(0, 300, true), ScreenRect{});
}

}  // namespace
}  // namespace ds
