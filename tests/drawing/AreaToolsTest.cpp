#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drawing/ColourCycle.h"
#include "drawing/Inversion.h"
#include "raster/ScreenRender.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

const std::string kLegend = statusLegendText();

TEST(EraseTool, BlanksThePageAndKeepsTheAnchor) {
    ToolSession s;
    // F9 sets the anchor at (30, 20). The cursor then moves on, so the two points differ when the
    // page is erased.
    s.moveBy(30, 20).press(scan::F9).press(scan::CtrlF10).press(scan::CtrlF10).moveBy(10, 10);
    s.press(scan::AltE);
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
    EXPECT_EQ(nextForegroundColour(7), 9);
    EXPECT_EQ(nextForegroundColour(15), 1);
    // From every colour of the cycle, through the register.
    for (int first = 0; first < 14; ++first) {
        const int start = cycle[first];
        SCOPED_TRACE(start);
        ToolSession s;
        s.editor.state.foregroundColour = start;
        s.machine.writeColourSelect(start);
        s.run();
        const Canvas page = s.canvas();
        std::set<int> seen;
        for (int i = 1; i <= 14; ++i) {
            const int expected = cycle[(first + i) % 14];
            s.press(scan::AltC);
            s.run(Resume::PollKey);
            EXPECT_EQ(s.editor.state.foregroundColour, expected);
            EXPECT_NE(expected, 0);
            EXPECT_NE(expected, 8);
            seen.insert(s.editor.state.foregroundColour);
            EXPECT_EQ(s.machine.display.colourSelect & 0x0F, expected);
            // Lit pixels show in the new colour at once: the dot at (0, 0) and
            // the legend's bar (lower half of column 22 on the StatusRow).
            std::vector<std::uint8_t> shown(kScreenPixels);
            renderScreenIndices(s.machine.display, RenderOptions{}, std::span<std::uint8_t, kScreenPixels>(shown));
            EXPECT_EQ(shown[0], expected);
            int barPixels = 0;
            for (int y = 192; y < 200; ++y)
                for (int x = 168; x < 176; ++x) {
                    const int colour = shown[y * kPageWidth + x];
                    EXPECT_TRUE(colour == 0 || colour == expected) << x << "," << y;
                    barPixels += colour == expected;
                }
            EXPECT_GT(barPixels, 8);
        }
        EXPECT_EQ(seen.size(), 14u);
        EXPECT_EQ(s.editor.state.foregroundColour, start);  // back where it started
        EXPECT_EQ(s.canvas().bytes, page.bytes);            // pixels unchanged
    }
}

// A page with an irregular pattern in every byte, hidden bytes included.
void patternPage(Canvas& c) {
    // The product varies from byte to byte and the shifted term changes the pattern every 128
    // bytes. The cast keeps the low 8 bits: byte 128 gets 4737 mod 256 = 129.
    for (int i = 0; i < kCanvasBytes; ++i) c.bytes[i] = static_cast<std::uint8_t>(i * 37 + (i >> 7));
}

TEST(InvertDrawingAreaTool, TwiceRestoresAndLeavesTheStatusRow) {
    // A box on a blank page: every pixel but the box lit, the dot's too.
    ToolSession s;
    s.moveBy(4, 3).press(scan::F9).moveBy(50, 40).press(scan::F4).type("1");
    s.run();
    const Canvas drawn = s.canvas();
    PixelSet box = s.litDrawing();

    s.press(scan::CtrlF10);
    s.run(Resume::PollKey);
    PixelSet inverted = wholeDrawingArea();
    for (auto p : box) inverted.erase(p);
    expectPage(s, inverted);  // the dotted pixel is inverted with the rest
    for (int y = 192; y < 200; ++y)
        for (int x = 0; x < kPageWidth; ++x) ASSERT_EQ(s.canvas().pixel(x, y), drawn.pixel(x, y)) << x << "," << y;

    s.press(scan::CtrlF10);
    s.run(Resume::PollKey);
    EXPECT_EQ(s.canvas().bytes, drawn.bytes);

    // A patterned page: rows 0-191 flip, the StatusRow's pixels and the
    // bytes never shown stay.
    patternPage(s.canvas());
    s.machine.display.touch();  // a change of the test's own, shown like one of the program's
    const Canvas before = s.canvas();
    s.press(scan::CtrlF10);
    s.run(Resume::PollKey);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            ASSERT_EQ(s.canvas().pixel(x, y) != before.pixel(x, y), y < 192) << x << "," << y;
    for (int bank : {0, 1})
        for (int i = 7680; i < kBankSize; ++i)
            ASSERT_EQ(s.canvas().bytes[bank * kBankSize + i], before.bytes[bank * kBankSize + i]);
    EXPECT_EQ(s.machine.display.lastPoint, (Point{639, 191}));
    s.press(scan::CtrlF10);
    s.run(Resume::PollKey);
    EXPECT_EQ(s.canvas().bytes, before.bytes);
}

TEST(BlockTools, BothCornerOrdersInvertTheSameBlock) {
    const MarkedBlock wide{100, 20, 200, 60};
    struct Case {
        Point first, second;
        MarkedBlock block;
    } cases[] = {
        {{300, 20}, {100, 80}, wide}, {{100, 80}, {300, 20}, wide},   {{100, 20}, {300, 80}, wide},
        {{300, 80}, {100, 20}, wide}, {{5, 6}, {5, 6}, {5, 6, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first.x) + "," + std::to_string(c.first.y) + " first");
        EXPECT_EQ(markedBlockOf(c.first, c.second), c.block);
        const MarkedBlock& b = c.block;
        ToolSession s;
        s.moveBy(c.first.x, c.first.y).press(scan::CtrlF7);
        s.moveBy(c.second.x - c.first.x, c.second.y - c.first.y).press(scan::CtrlF8);
        s.press(scan::CtrlF9);
        s.run();
        expectPage(s, rectangle(b.left, b.top, b.left + b.columnSpan, b.top + b.rowSpan));
        EXPECT_EQ(s.litDrawing().size(), static_cast<std::size_t>((b.columnSpan + 1) * (b.rowSpan + 1)));
        EXPECT_EQ(s.editor.state.tools.markedBlock, b);
    }
}

TEST(BlockTools, BlockBeforeAnyMarkIsTheTopLeftPixel) {
    ToolSession s;
    s.moveBy(40, 30).press(scan::CtrlF9);
    s.run();
    // Without marks the block is at (0, 0) with both spans 0, which still covers one pixel. The
    // cursor at (40, 30) plays no part.
    expectPage(s, {{0, 0}});
    s.press(scan::CtrlF9);  // a second inversion restores it
    s.run(Resume::PollKey);
    expectPage(s, {});
}

TEST(BlockTools, StartCornerSurvivesOtherKeysAndSecondMarks) {
    ToolSession s;
    s.moveBy(10, 10).press(scan::CtrlF7);
    s.run();
    EXPECT_EQ(s.statusRow().substr(0, 25), "START BLOCK" + std::string(14, ' '));
    // Keys of other tools, then two second corners against the one start.
    s.press(scan::F9).press(scan::AltC).press(scan::F8).press(scan::F1).press(scan::F1);
    s.moveBy(2, 1).press(scan::CtrlF8);
    s.moveBy(-4, 1).press(scan::CtrlF8);
    const double before = s.host.nowMs();
    s.run(Resume::PollKey);
    EXPECT_EQ(s.editor.state.tools.blockStart, (Point{10, 10}));
    EXPECT_EQ(s.editor.state.tools.markedBlock, (MarkedBlock{8, 10, 2, 2}));
    EXPECT_GE(s.host.nowMs() - before, 2 * kMessagePauseMs);  // one pause per mark
    EXPECT_EQ(s.statusRow().substr(0, 25), kLegend + "   ");
    EXPECT_EQ(s.rightZone(), "X  8 Y 12 | 1");
}

}  // namespace
}  // namespace ds::testing
