/*
 * Plays whole key sequences into the circle tool and looks at the page, the status row and the
 * beeps. F9 sets the centre, the cursor is moved to give the radius, and F3 starts the questions:
 * colour, start, stop and aspect. Finished circles are compared with the pixels of the
 * circlePixels primitive, cut to the drawing area, or by their outermost rows and columns. A run
 * ends when the keys are used up, so a test can stop inside a question and inspect it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/CircleEntry.h"
#include "support/RasterTestSupport.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

const std::string kStartPrompt = "START POSITION <-6.28 to 6.28>";
const std::string kStopPrompt = "STOP POSITION  <-6.28 to 6.28>";

// Anchor at (cx, cy), cursor at (cx + dx, cy + dy), then F3.
void startCircle(ToolSession& s, int cx, int cy, int dx, int dy) {
    // With a step of 1 a cursor key moves one pixel, so the distances the tests ask for are exact.
    // The cursor must be in place before F9, which takes the centre from it.
    s.editor.state.stepSize = 1;
    s.editor.state.cursor = Point{cx, cy};
    s.press(scan::F9).moveBy(dx, dy).press(scan::F3);
}

// The circle of radius 60 round (320, 96) in colour 1, the answers to the
// start, stop and aspect questions typed after the colour.
PixelSet circleAnswered(const char* typed) {
    ToolSession s;
    startCircle(s, 320, 96, 60, 0);
    // The colour is taken from a single key, without Enter; the three answers after it each need
    // one.
    s.type("1").type(typed);
    s.run();
    return s.litDrawing();
}

// The limits start out crossed so that the first pixel replaces all four. An empty set leaves left
// greater than right.
struct Extent {
    int left = kPageWidth, right = -1, top = kPageHeight, bottom = -1;
};
Extent extentOf(const PixelSet& p) {
    Extent e;
    for (auto [x, y] : p) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
    return e;
}

TEST(CircleTool, EnterThreeTimesGivesTheDefaultCircle) {
    ToolSession s;
    startCircle(s, 320, 100, 100, 0);
    s.type("1\r\r\r");
    s.run();
    const PixelSet lit = s.litDrawing();
    // The expected angles and aspect go through toSingle because the tool's defaults are
    // single-precision numbers, and the primitive must get the same values for an exact match.
    EXPECT_EQ(lit, inDrawingArea(circlePixels(320, 100, 100, 0, toSingle(6.28), toSingle(5.0 / 12))));
    const Extent e = extentOf(lit);
    EXPECT_EQ(e.left, 220);
    EXPECT_EQ(e.right, 420);
    EXPECT_EQ(e.top, 100 - 42);  // (100 * 107 + 128) div 256
    EXPECT_EQ(e.bottom, 100 + 42);
    EXPECT_EQ(s.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(s.rightZone(), "X420 Y100 | 1");
}

TEST(CircleTool, RadiusIsTheHorizontalDistanceUnlessTheColumnIsShared) {
    struct Case {
        Point anchor, second;
        int radius;
    } cases[] = {
        {{100, 50}, {130, 90}, 30},  // the vertical 40 is not used
        {{100, 50}, {100, 90}, 40},  // same column: vertical distance
        {{100, 50}, {100, 10}, 40}, {{100, 50}, {75, 20}, 25}, {{100, 50}, {100, 20}, 30}, {{130, 90}, {100, 50}, 30},
        {{100, 50}, {101, 191}, 1}, {{7, 7}, {7, 7}, 0},       {{0, 0}, {639, 191}, 639},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y) + " " + std::to_string(c.second.x) +
                     "," + std::to_string(c.second.y));
        EXPECT_EQ(circleRadius(c.anchor, c.second), c.radius);
        ToolSession s;
        startCircle(s, c.anchor.x, c.anchor.y, c.second.x - c.anchor.x, c.second.y - c.anchor.y);
        s.type("1\r\r1\r");
        s.run();
        const PixelSet lit = s.litDrawing();
        EXPECT_EQ(lit, inDrawingArea(circlePixels(c.anchor.x, c.anchor.y, c.radius, 0, toSingle(6.28), 1)));
        // A circle reaching past the left or right side loses its outermost columns, so its extent
        // no longer shows the radius. With centre (0, 0) and radius 639 the left end would be
        // column -639. The pixel comparison above has already covered such cases.
        if (c.anchor.x - c.radius < 0 || c.anchor.x + c.radius >= kPageWidth) continue;
        const Extent e = extentOf(lit);
        EXPECT_EQ(e.left, c.anchor.x - c.radius);
        EXPECT_EQ(e.right, c.anchor.x + c.radius);
    }
}

TEST(CircleTool, TypedAnswersReachThePrimitive) {
    struct Case {
        const char* typed;  // start, stop and aspect, each ended by Enter
        double start, stop, aspect;
    } cases[] = {
        {"1.57\r4.71\r1\r", 1.57, 4.71, 1},         // left half
        {"4.71\r1.57\r1\r", 4.71, 1.57, 1},         // right half, through angle 0
        {"-.0001\r\r1\r", -0.0001, 6.28, 1},        // radius line to the east point
        {"1.5abc\rxyz\rq\r", 1.5, 6.28, 5.0 / 12},  // leading numbers; letters give 0
        {"6.281\r-6.281\r2\r", 6.281, -6.281, 2},   // the bounds themselves
        {"1 .\r 2\r181\r", 1, 2, 181},              // blanks are ignored
        {"\r\r-.001\r", 0, 6.28, -0.001},           // small negative aspect, unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const PixelSet primitive = circlePixels(320, 96, 60, toSingle(c.start), toSingle(c.stop), toSingle(c.aspect));
        EXPECT_EQ(circleAnswered(c.typed), inDrawingArea(primitive));
    }
}

// 1.57 and 4.71 fall just short of the exact quarter turns, so the halves may miss the centre
// column, 320, by one pixel. The outer ends are exact: 320 - 60 = 260 and 320 + 60 = 380.
TEST(CircleTool, ArcHalvesAndRadiusLine) {
    const Extent l = extentOf(circleAnswered("1.57\r4.71\r1\r"));
    EXPECT_EQ(l.left, 260);
    EXPECT_LE(l.right, 321);

    const Extent r = extentOf(circleAnswered("4.71\r1.57\r1\r"));
    EXPECT_GE(r.left, 319);
    EXPECT_EQ(r.right, 380);

    // The slightly negative start adds a line from the centre to the arc's east end, so row 96 is
    // lit from 320 to 380. Column 300 staying dark shows that it is a radius and not a diameter.
    const PixelSet lit = circleAnswered("-.0001\r\r1\r");
    for (int x = 320; x <= 380; ++x) EXPECT_TRUE(lit.count({x, 96})) << x;
    EXPECT_FALSE(lit.count({300, 96}));
}

// At radius 50 an aspect of .001 gives a height of 0.05 rows, which rounds to none, so the full
// width of 270 to 370 lies on row 96.
TEST(CircleTool, FlatAspectLiesOnTheHorizontalDiameter) {
    ToolSession s;
    startCircle(s, 320, 96, 50, 0);
    s.type("1\r\r-.001\r");
    s.run();
    const Extent e = extentOf(s.litDrawing());
    EXPECT_EQ(e.top, 96);
    EXPECT_EQ(e.bottom, 96);
    EXPECT_EQ(e.left, 270);
    EXPECT_EQ(e.right, 370);
}

TEST(CircleTool, OutOfRangeAnswersAskAgain) {
    struct Case {
        const char* typed;  // after the colour
        std::string rowStart;
        long moreBeeps;  // beeps of questions asked after the first start question
    } cases[] = {
        {"", kStartPrompt, 0},
        {"7\r", kStartPrompt, 1},     // asked again after a new clear
        {"1E39\r", kStartPrompt, 1},  // too large to convert: asked again
        {"6.2811\r", kStartPrompt, 1},
        {"1\r", kStopPrompt, 1},
        {"1\r7\r", kStopPrompt, 2},  // asked again, not cleared
        {"1\r-6.2811\r", kStopPrompt, 2},
        {"1\r2\r", "      ASPECT   <.001 to 180> >", 2},  // the stop's ">" stays
        {"1\r2\r181.0001\r", "      ASPECT   <.001 to 180> >", 3},
        {"1\r2\r-.0011\r", "      ASPECT   <.001 to 180> >", 3},
        {"1\r2\r-.002\r9E99\r", "      ASPECT   <.001 to 180> >", 4},
    };
    // This session stops at the first start question and gives the number of beeps up to there.
    // Subtracting it leaves the later questions: "1\r7\r" gives 2, one for the stop question and
    // one for asking it again.
    ToolSession first;
    startCircle(first, 320, 96, 60, 0);
    first.type("1");
    first.run();
    const long beepsAtStart = first.beeps();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ToolSession s;
        startCircle(s, 320, 96, 60, 0);
        s.type("1").type(c.typed);
        s.run();  // stops in the question that is waiting
        EXPECT_EQ(s.statusRow().substr(0, c.rowStart.size()), c.rowStart);
        // A refused start answer brings back the same prompt, so only the beep count tells a
        // repeated question from one still waiting.
        EXPECT_EQ(s.beeps() - beepsAtStart, c.moreBeeps);
        expectPage(s, {});  // nothing drawn yet, the dot still shown
    }
}

TEST(CircleTool, EscAtAnyQuestionDrawsNothing) {
    // The split literals keep finished answers apart from the one Esc interrupts. In the last case
    // the stop answer 7 is refused, Enter then takes the default, and Esc arrives at the aspect
    // question.
    for (const char* typed : {"\x1b", "7\x1b", "1\x1b",
                              "1"
                              "1.5\x1b",
                              "1\r"
                              "2\x1b",
                              "1\r\r"
                              "3\x1b",
                              "1\r7\r\r\x1b"}) {
        SCOPED_TRACE(typed);
        ToolSession s;
        startCircle(s, 320, 96, 60, 0);
        // The Right key shows that Esc has really ended the tool: it moves the cursor from 380 to
        // 381 only if the main loop receives it.
        s.type(typed).press(scan::Right);
        s.run();
        expectPage(s, {});
        EXPECT_EQ(s.statusRow().substr(0, 25), statusLegendText() + "   ");
        EXPECT_EQ(s.cursor(), (Point{381, 96}));  // back in the loop
    }
}

// The cursor has not left the centre, so the radius is 0, and the circle shrinks to one lit pixel
// instead of vanishing or failing.
TEST(CircleTool, RadiusZeroSetsTheCentre) {
    ToolSession s;
    startCircle(s, 30, 40, 0, 0);
    s.type("1\r\r\r");
    s.run();
    expectPage(s, {{30, 40}});
}

}  // namespace
}  // namespace ds::testing
