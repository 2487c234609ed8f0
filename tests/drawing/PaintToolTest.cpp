#include <gtest/gtest.h>

#include "support/ToolSession.h"

namespace ds::testing {
namespace {

// A box outline (10, 10)-(20, 15) in colour `colour`, the anchor then put at
// `anchor` and the cursor at (50, 50), away from the box.
void boxThenAnchor(ToolSession& s, char colour, Point anchor) {
    s.moveBy(10, 10).press(scan::F9).moveBy(10, 5).press(scan::F4).type(std::string(1, colour));
    s.moveBy(anchor.x - 20, anchor.y - 15).press(scan::F9);
    s.moveBy(50 - anchor.x, 50 - anchor.y);
}

TEST(PaintTool, FillsFromTheAnchorNotTheCursor) {
    struct Case {
        Point anchor;
        const char* answers;
        PixelSet expected;
    } cases[] = {
        {{15, 12}, "11", rectangle(10, 10, 20, 15)},  // inside: filled up to the outline
        {{10, 12}, "11", outlineOf(10, 10, 20, 15)},  // on the outline: nothing
        {{15, 12}, "10", outlineOf(10, 10, 20, 15)},  // paint 1, border 0: nothing
        {{15, 12},
         "3"
         "11",
         rectangle(10, 10, 20, 15)},  // 3 asks again
        {{15, 12}, "1\x1b", outlineOf(10, 10, 20, 15)},
        {{15, 12}, "\x1b", outlineOf(10, 10, 20, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        ToolSession s;
        boxThenAnchor(s, '1', c.anchor);
        s.press(scan::F5).type(c.answers);
        s.run();
        expectPage(s, c.expected);
        EXPECT_EQ(s.rightZone(), "X 50 Y 50 | 1");
    }
}

TEST(PaintTool, PaintZeroClearsALitAreaEnclosedByBlack) {
    ToolSession s;
    s.press(scan::CtrlF10);
    boxThenAnchor(s, '0', {15, 12});
    s.press(scan::F5).type("00");
    s.run();
    PixelSet expected = wholeDrawingArea();
    for (auto p : rectangle(10, 10, 20, 15)) expected.erase(p);
    expectPage(s, expected);
}

TEST(PaintTool, QuestionsShowInTheRightZone) {
    ToolSession paint;
    paint.press(scan::F5);
    paint.run();
    EXPECT_EQ(paint.rightZone(), "PAINT COLOR? ");
    ToolSession border;
    border.press(scan::F5).type("1");
    border.run();
    EXPECT_EQ(border.rightZone(), "BORDER COLOR?");
    expectPage(border, {});  // the dot is not hidden while asking
}

TEST(PaintTool, WithoutAnAnchorTheFillStartsTopLeft) {
    ToolSession s;
    s.moveBy(300, 100).press(scan::F5).type("11");
    s.run();
    expectPage(s, wholeDrawingArea());
}

// A diagonal wall from (0, 0) to (191, 191) stops the fill only above row
// 192: the fill goes round its end through the StatusRow's pixel rows.
TEST(PaintTool, FillGoesRoundADiagonalWallThroughTheStatusRow) {
    ToolSession s;
    s.editor.state.cursor = Point{191, 191};
    s.press(scan::F10).type("1");  // the wall, from the anchor (0, 0)
    s.moveBy(-91, -181).press(scan::F9).moveBy(300, 0);
    s.press(scan::F5).type("11");
    s.run();
    // Both sides of the wall are painted: the whole drawing area is lit.
    expectPage(s, wholeDrawingArea());
    bool statusRowPainted = false;
    for (int x = 176; x < 520; ++x) statusRowPainted |= s.canvas().pixel(x, 195);
    EXPECT_TRUE(statusRowPainted);
}

}  // namespace
}  // namespace ds::testing
