/*
 * Plays queued keys through the editor's main loop and compares the page, the status row and the
 * editor's state with what each area tool must leave behind. A test queues keys on a ToolSession
 * and then calls run, which returns once the keys are used up. Later runs in the same session
 * enter with Resume::PollKey and carry on from the state the earlier one left. Page comparisons
 * allow for the dot shown at the cursor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/ScreenRender.h"
#include "tools/ToolSession.h"

namespace ds::testing {
namespace {

const std::string kLegend = statusLegendText();

// Both corners belong to the block, and they must be given top left first: with x1 < x0 or y1 < y0
// the set comes out empty.
Pixels blockPixels(int x0, int y0, int x1, int y1) {
    Pixels p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) p.insert({x, y});
    return p;
}

TEST(EraseTool, BlanksThePageAndKeepsTheAnchor) {
    ToolSession s;
    // The cursor is at (40, 30) when the erase key is played, so finding it at (0, 0) afterwards
    // is the tool's doing.
    s.moveBy(30, 20).press(scan::F9).press(key::CtrlF10).press(key::CtrlF10).moveBy(10, 10);
    s.press(key::AltE);
    s.run();
    EXPECT_EQ(s.cursor(), (Point{0, 0}));
    expectPage(s, {});
    EXPECT_EQ(s.statusRow().substr(0, 22), kLegend);
    EXPECT_EQ(s.rightZone(), "X  0 Y  0 | 1");
    // A later line still starts at the old anchor.
    s.moveBy(32, 20).press(scan::F10).type("1");
    s.run(Resume::PollKey);
    expectPage(s, {{30, 20}, {31, 20}, {32, 20}});
}

TEST(ColourTool, CyclesFourteenColoursThroughTheRegister) {
    const int cycle[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    ToolSession s;
    s.run();
    // This has to be a copy, since canvas() returns a reference to the live page and the last
    // check needs the bytes from before the colour changes.
    const Canvas page = s.canvas();
    for (int expected : cycle) {
        s.press(key::AltC);
        s.run(Resume::PollKey);
        EXPECT_EQ(s.editor.state.foregroundColour, expected);
        EXPECT_EQ(s.machine.display.colourSelect & 0x0F, expected);
        // Lit pixels show in the new colour at once: the dot at (0, 0) and the
        // legend's bar (lower half of column 22 on the StatusRow).
        std::vector<std::uint8_t> shown(kScreenPixels);
        renderScreenIndices(s.machine.display, RenderOptions{},
                            std::span<std::uint8_t, kScreenPixels>(shown));
        EXPECT_EQ(shown[0], expected);
        int barPixels = 0;
        // Text column 22 starts at pixel (22 - 1) * 8 = 168, and text row 25 at (25 - 1) * 8 =
        // 192.
        for (int y = 192; y < 200; ++y)
            for (int x = 168; x < 176; ++x) {
                const int colour = shown[y * kPageWidth + x];
                EXPECT_TRUE(colour == 0 || colour == expected) << x << "," << y;
                barPixels += colour == expected;
            }
        // A wholly black cell would pass the loop above, where 0 is accepted for every pixel; the
        // count rules that out.
        EXPECT_GT(barPixels, 8);
    }
    EXPECT_EQ(s.editor.state.foregroundColour, 15);  // back where it started
    EXPECT_EQ(s.canvas().bytes, page.bytes);         // pixels unchanged
}

TEST(InvertDrawingAreaTool, TwiceRestoresAndLeavesTheStatusRow) {
    ToolSession s;
    s.moveBy(4, 3).press(scan::F9).moveBy(50, 40).press(scan::F4).type("1");
    s.run();
    const Canvas drawn = s.canvas();
    // litDrawing takes the cursor's dot out again, so the box holds only what was drawn.
    Pixels box = s.litDrawing();

    s.press(key::CtrlF10);
    s.run(Resume::PollKey);
    Pixels inverted = wholeDrawingArea();
    for (auto p : box) inverted.erase(p);
    expectPage(s, inverted);  // the dotted pixel is inverted with the rest
    // expectPage stops at row 191, so the status row's pixels are compared here.
    for (int y = 192; y < 200; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            ASSERT_EQ(s.canvas().pixel(x, y), drawn.pixel(x, y)) << x << "," << y;

    s.press(key::CtrlF10);
    s.run(Resume::PollKey);
    EXPECT_EQ(s.canvas().bytes, drawn.bytes);
}

TEST(BlockTools, BothCornerOrdersInvertTheSameBlock) {
    const Pixels block = blockPixels(100, 20, 300, 80);
    struct Case {
        Point first, second;
    } cases[] = {{{300, 20}, {100, 80}}, {{100, 80}, {300, 20}}, {{100, 20}, {300, 80}}};
    for (const auto& c : cases) {
        ToolSession s;
        s.moveBy(c.first.x, c.first.y).press(key::CtrlF7);
        // Moves are relative, so the way from (300, 20) to (100, 80) is (-200, 60).
        s.moveBy(c.second.x - c.first.x, c.second.y - c.first.y).press(key::CtrlF8);
        s.press(key::CtrlF9);
        s.run();
        expectPage(s, block);
        EXPECT_EQ(s.litDrawing().size(), 201u * 61u);
        // The last two numbers are the distances between the corners, one less than the pixel
        // counts: 200 and 60 for 201 x 61 pixels.
        EXPECT_EQ(s.editor.state.tools.markedBlock, (MarkedBlock{100, 20, 200, 60}));
    }
}

TEST(BlockTools, BlockBeforeAnyMarkIsTheTopLeftPixel) {
    ToolSession s;
    // The cursor is moved away from (0, 0) first, so that a block taken from the cursor would show
    // up as a wrong pixel.
    s.moveBy(40, 30).press(key::CtrlF9);
    s.run();
    expectPage(s, {{0, 0}});
    s.press(key::CtrlF9);  // a second inversion restores it
    s.run(Resume::PollKey);
    expectPage(s, {});
}

TEST(BlockTools, StartCornerSurvivesOtherKeysAndSecondMarks) {
    ToolSession s;
    s.moveBy(10, 10).press(key::CtrlF7);
    s.run();
    // The 11 letters and 14 blanks make 25 characters, enough to cover the 22 of the legend.
    EXPECT_EQ(s.statusRow().substr(0, 25), "START BLOCK" + std::string(14, ' '));
    // Keys of other tools, then two second corners against the one start.
    s.press(scan::F9).press(key::AltC).press(scan::F8).press(scan::F1).press(scan::F1);
    s.moveBy(2, 1).press(key::CtrlF8);
    // The first mark was made at (12, 11), this one at (8, 12). Measured from the start (10, 10),
    // it gives the block at (8, 10) with distances 2 and 2.
    s.moveBy(-4, 1).press(key::CtrlF8);
    const double before = s.host.clockMs;
    s.run(Resume::PollKey);
    EXPECT_EQ(s.editor.state.tools.blockStart, (Point{10, 10}));
    EXPECT_EQ(s.editor.state.tools.markedBlock, (MarkedBlock{8, 10, 2, 2}));
    EXPECT_GE(s.host.clockMs - before, 2 * kMessagePauseMs);  // one pause per mark
    EXPECT_EQ(s.statusRow().substr(0, 25), kLegend + "   ");
    EXPECT_EQ(s.rightZone(), "X  8 Y 12 | 1");
}

}  // namespace
}  // namespace ds::testing
