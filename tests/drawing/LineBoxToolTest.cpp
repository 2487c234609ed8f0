/*
 * Plays the line, box and anchor tools from key presses and checks the pixels they draw. Line and
 * box join the anchor, which F9 puts at the cursor and which is (0, 0) before that, to the current
 * cursor, after asking for a colour. The tests cover the accepted and refused answers, the cursor
 * dot while a question waits, and the order of the two points, which matters for a line but not
 * for a box.
 */
#include <gtest/gtest.h>

#include <optional>

#include "support/ToolSession.h"

namespace ds::testing {
namespace {

TEST(LineTool, RunsFromTheAnchorToTheCursor) {
    // The two directions of the same segment light different pixels.
    ToolSession forward;
    // With x at the midpoint, y lies halfway between the rows and goes to the row of the end
    // point: (1, 1) here, (1, 0) on the way back.
    forward.moveBy(2, 1).press(scan::F10).type("1");
    forward.run();
    expectPage(forward, {{0, 0}, {1, 1}, {2, 1}});

    ToolSession backward;
    backward.moveBy(2, 1).press(scan::F9).moveBy(-2, -1).press(scan::F10).type("1");
    backward.run();
    expectPage(backward, {{2, 1}, {1, 0}, {0, 0}});
    // Drawing leaves the anchor where F9 put it; it does not move on to the line's end.
    EXPECT_EQ(backward.editor.state.anchor, (Point{2, 1}));
}

TEST(LineTool, ColourAnswers) {
    const PixelSet line{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    struct Case {
        const char* answer;
        std::optional<int> colour;  // none: the tool was cancelled
    } cases[] = {
        {"1", 1},
        {"0", 0},
        {"x", 0},
        {"\r", 0},
        {"5"
         "1",
         1},
        {"9"
         "0",
         0},
        {"\x1b", {}},
        {"7\x1b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both grounds are needed: colour 1 shows only on the blank page and colour 0 only on the
        // lit one.
        for (bool lit : {false, true}) {
            ToolSession s;
            if (lit) s.press(scan::CtrlF10);
            s.moveBy(5, 0).press(scan::F10).type(c.answer);
            s.run();
            PixelSet expected = lit ? wholeDrawingArea() : PixelSet{};
            // A cancelled tool has no colour, so it passes both conditions and the ground must
            // stay untouched.
            if (c.colour == 1) expected.insert(line.begin(), line.end());
            if (c.colour == 0)
                for (auto p : line) expected.erase(p);
            expectPage(s, expected);
            EXPECT_EQ(s.rightZone(), "X  5 Y  0 | 1");
        }
    }
}

TEST(LineTool, AsksWithTheDotHiddenAndAsksAgainForDigitsAboveOne) {
    ToolSession s;
    s.press(scan::Right, 3).press(scan::F10).type("5");
    const long before = s.beeps();
    s.run();
    EXPECT_EQ(s.rightZone(), "LINE COLOR?  ");
    // On a blank page a shown dot would light this pixel.
    EXPECT_FALSE(s.canvas().pixel(3, 0));  // no dot while asking
    EXPECT_EQ(s.beeps() - before, 2);      // the question, then again after the 5
}

// Left is taken as the answer here, not as a move: the line still ends at x 3 and is erased.
TEST(LineTool, ExtendedKeyAnswersZero) {
    ToolSession s;
    s.press(scan::CtrlF10).moveBy(3, 0).press(scan::F10).press(scan::Left);
    s.run();
    PixelSet expected = wholeDrawingArea();
    for (int x = 0; x <= 3; ++x) expected.erase({x, 0});
    expectPage(s, expected);
}

TEST(BoxTool, SameRectangleWhicheverCornerIsTheAnchor) {
    PixelSet outline;
    // The corners are inserted by both loops; the set keeps one of each, which leaves 14 pixels.
    for (int x = 3; x <= 7; ++x) outline.insert({x, 2}), outline.insert({x, 5});
    for (int y = 2; y <= 5; ++y) outline.insert({3, y}), outline.insert({7, y});

    ToolSession topLeftAnchor;
    topLeftAnchor.moveBy(3, 2).press(scan::F9).moveBy(4, 3).press(scan::F4).type("1");
    topLeftAnchor.run();
    expectPage(topLeftAnchor, outline);

    ToolSession bottomRightAnchor;
    bottomRightAnchor.moveBy(7, 5).press(scan::F9).moveBy(-4, -3).press(scan::F4).type("1");
    bottomRightAnchor.run();
    expectPage(bottomRightAnchor, outline);

    ToolSession otherDiagonal;
    otherDiagonal.moveBy(7, 2).press(scan::F9).moveBy(-4, 3).press(scan::F4).type("1");
    otherDiagonal.run();
    expectPage(otherDiagonal, outline);
    EXPECT_EQ(otherDiagonal.rightZone(), "X  3 Y  5 | 1");
}

// Unlike the line tool, the box leaves the cursor dot on the page while it asks.
TEST(BoxTool, AsksWithTheDotShownAndEscDrawsNothing) {
    ToolSession asking;
    asking.moveBy(4, 4).press(scan::F4);
    asking.run();
    EXPECT_EQ(asking.rightZone(), "BOX COLOR?   ");
    expectPage(asking, {});  // the dot is still there

    ToolSession cancelled;
    cancelled.moveBy(4, 4).press(scan::F4).type("\x1b");
    cancelled.run();
    expectPage(cancelled, {});
    EXPECT_EQ(cancelled.rightZone(), "X  4 Y  4 | 1");
}

// A line without length and a box whose four corners coincide must still light their one pixel
// instead of drawing nothing.
TEST(TwoPointTools, AnchorOnTheCursorSetsOnePixel) {
    for (std::uint8_t tool : {scan::F10, scan::F4}) {
        ToolSession s;
        s.moveBy(9, 6).press(scan::F9).press(tool).type("1");
        s.run();
        expectPage(s, {{9, 6}});
        // Lit under the cursor, so the dot shows as a dark pixel.
        EXPECT_FALSE(s.canvas().pixel(9, 6));
    }
}

TEST(AnchorTool, OnlyBeepsAndRemembersTheCursor) {
    ToolSession s;
    s.moveBy(20, 10);
    s.run();
    // This snapshot is taken with the dot shown, so comparing raw bytes also proves that F9 leaves
    // the dot and the StatusRow's pixels as they were.
    const Canvas before = s.canvas();
    const std::string row = s.statusRow();
    const long beeps = s.beeps();
    s.press(scan::F9);
    s.run(Resume::PollKey);
    EXPECT_EQ(s.editor.state.anchor, (Point{20, 10}));
    EXPECT_EQ(s.beeps() - beeps, 1);
    EXPECT_EQ(s.canvas().bytes, before.bytes);
    EXPECT_EQ(s.statusRow(), row);
}

}  // namespace
}  // namespace ds::testing
