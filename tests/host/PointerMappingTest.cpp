#include <gtest/gtest.h>

#include <cmath>

#include "host/PointerMapping.h"
#include "host/ScreenScale.h"

namespace ds {
namespace {

// The pixel found under the centre of each output pixel is the one the
// window draws there, for free and integer layouts of odd sizes alike.
TEST(PointerMapping, FindsThePixelTheScaledScreenShows) {
    const ScreenRect layouts[] = {layoutScreen(1280, 960, false), layoutScreen(1280, 960, true),
                                  layoutScreen(333, 250, false),  layoutScreen(3000, 1000, true),
                                  ScreenRect{7, 3, 640, 200},     ScreenRect{0, 0, 500, 150}};
    for (const ScreenRect& r : layouts) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        const ScreenScale scale(r);
        for (int x = 0; x < kPageWidth; ++x)
            for (int X = scale.left(x); X < scale.left(x + 1); ++X) {
                const PagePointer p = pagePixelAt(r, X + 0.5, r.y + 0.5);
                ASSERT_TRUE(p.onScreen) << X;
                ASSERT_EQ(p.pixel.x, x) << X;
            }
        for (int y = 0; y < kPageHeight; ++y)
            for (int Y = scale.top(y); Y < scale.top(y + 1); ++Y)
                ASSERT_EQ(pagePixelAt(r, r.x + 0.5, Y + 0.5).pixel.y, y) << Y;
    }
}

struct Off {
    double x, y;
    Point nearest;
};

// Off the screen (the border, or beyond the window in a drag) the pointer
// is off it, and the pixel is the nearest one of the page's edge.
TEST(PointerMapping, OffTheScreenGivesTheNearestEdgePixel) {
    const ScreenRect r{100, 50, 1280, 800};  // 2 x 4 output pixels a page pixel
    const Off cases[] = {
        {99.9, 60, {0, 2}},    {1380, 60, {639, 2}},  {200, 49.5, {50, 0}},
        {200, 850, {50, 199}}, {-1e9, 1e9, {0, 199}}, {1e300, -1e300, {639, 0}},
    };
    for (const Off& c : cases) {
        const PagePointer p = pagePixelAt(r, c.x, c.y);
        EXPECT_FALSE(p.onScreen) << c.x << "," << c.y;
        EXPECT_EQ(p.pixel, c.nearest) << c.x << "," << c.y;
    }
    EXPECT_TRUE(pagePixelAt(r, 100, 50).onScreen);
    EXPECT_EQ(pagePixelAt(r, 1379.99, 849.99).pixel, (Point{639, 199}));
}

TEST(PointerMapping, NoScreenOrNoNumberIsNeverOnIt) {
    EXPECT_FALSE(pagePixelAt(ScreenRect{}, 0, 0).onScreen);
    EXPECT_FALSE(pagePixelAt(layoutScreen(0, 0, false), 1, 1).onScreen);
    const PagePointer p = pagePixelAt(ScreenRect{0, 0, 640, 200}, std::nan(""), 5);
    EXPECT_FALSE(p.onScreen);
    EXPECT_EQ(p.pixel, (Point{0, 5}));
}

}  // namespace
}  // namespace ds
