/*
 * Checks the pixel walk between two pointer positions and the clamping of a pointer position to
 * the drawing area. pathOf gathers what forEachPixelBefore hands its callback; a path holds its
 * start but not its end, so paths joined end to end visit no joint twice.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "editor/CursorMoves.h"

namespace ds {
namespace {

std::vector<Point> pathOf(Point from, Point to) {
    std::vector<Point> path;
    forEachPixelBefore(from, to, [&path](Point p) { path.push_back(p); });
    return path;
}

TEST(PointerPath, FollowsTheStraightLineRoundedAwayFromTheStart) {
    // At column 11 the line is at row 10.5 and goes to 11, away from the start row 10. Walked back
    // from row 12, column 13 is at 11.5 and goes to 11, so the two directions touch different
    // pixels.
    EXPECT_EQ(pathOf({10, 10}, {14, 12}), (std::vector<Point>{{10, 10}, {11, 11}, {12, 11}, {13, 12}}));
    EXPECT_EQ(pathOf({14, 12}, {10, 10}), (std::vector<Point>{{14, 12}, {13, 11}, {12, 11}, {11, 10}}));
    EXPECT_EQ(pathOf({5, 5}, {5, 2}), (std::vector<Point>{{5, 5}, {5, 4}, {5, 3}}));
    EXPECT_TRUE(pathOf({7, 7}, {7, 7}).empty());
}

// Every step is one pixel to one of the eight neighbours, the path ends
// next to its end, and it never leaves the box of its two ends.
TEST(PointerPath, StepsOnePixelAtATimeToItsEnd) {
    const Point ends[] = {{0, 0}, {639, 191}, {639, 0}, {0, 191}, {320, 100}, {321, 0}, {3, 190}, {17, 18}};
    for (const Point from : ends)
        for (const Point to : ends) {
            SCOPED_TRACE(::testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
            const auto path = pathOf(from, to);
            ASSERT_EQ(static_cast<int>(path.size()), std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
            // Equal ends give an empty path, on which front() must not be called.
            if (path.empty()) continue;
            ASSERT_EQ(path.front(), from);
            Point last = path.front();
            for (std::size_t i = 1; i <= path.size(); ++i) {
                // The end is not in the path, so it stands in as the last point and the final step
                // is checked too.
                const Point next = i < path.size() ? path[i] : to;
                ASSERT_LE(std::abs(next.x - last.x), 1);
                ASSERT_LE(std::abs(next.y - last.y), 1);
                ASSERT_NE(next, last);
                ASSERT_GE(next.x, std::min(from.x, to.x));
                ASSERT_LE(next.x, std::max(from.x, to.x));
                ASSERT_GE(next.y, std::min(from.y, to.y));
                ASSERT_LE(next.y, std::max(from.y, to.y));
                last = next;
            }
        }
}

TEST(PointerPath, ThePointerKeepsTheCursorOffTheStatusRow) {
    EXPECT_EQ(cursorPointFor({639, 199}), (Point{639, 191}));
    EXPECT_EQ(cursorPointFor({12, 192}), (Point{12, 191}));
    EXPECT_EQ(cursorPointFor({12, 191}), (Point{12, 191}));
    EXPECT_EQ(cursorPointFor({-5, 99999}), (Point{0, 191}));
    EXPECT_EQ(cursorPointFor({99999, -5}), (Point{639, 0}));
}

}  // namespace
}  // namespace ds
