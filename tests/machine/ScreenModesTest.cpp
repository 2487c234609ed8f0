/*
 * Checks the screen state that Machine keeps: mode, width, colours, print position, canvas and
 * StatusRow. The tests first put values into that state that differ from the defaults, then make
 * one call and look at what was reset and what was kept. A real change of mode or width clears,
 * while choosing the current one again leaves the screen alone. Calls with arguments out of range
 * must raise an error before they alter anything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/ProgramError.h"
#include "support/ErrorOf.h"
#include "support/FakeHost.h"

namespace ds {
namespace {

class ScreenModes : public ::testing::Test {
protected:
    FakeHost host;
    Machine m{host};
};

// Both rows are included in the check.
bool pixelRowsBlank(const Canvas& c, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (c.pixel(x, y)) return false;
    return true;
}

TEST_F(ScreenModes, SwitchToGraphicsResetsEverything) {
    // Colours, position, canvas, characters and last point are all moved off their reset values
    // first, so that a field the switch forgot would show.
    enterTextScreen(m);
    m.setTextColours(14, 1, 1);
    m.positionCursor(7, 9);
    m.canvas().bytes.fill(0xFF);
    m.display.graphicsChars.fill('Q');
    m.lastPoint() = {5, 5};

    m.setScreenMode(ScreenMode::Graphics);

    // A mode switch clears the whole buffer, including the bytes that are not displayed, which
    // clearScreen leaves alone.
    for (int i = 0; i < kCanvasBytes; ++i) ASSERT_EQ(m.canvas().bytes[i], 0) << i;
    for (auto ch : m.display.graphicsChars) ASSERT_EQ(ch, 0);
    EXPECT_TRUE(m.onGraphics());
    EXPECT_EQ(m.display.colourSelect, 0x3F);
    // The last point goes to the middle of the 640 by 200 page.
    EXPECT_EQ(m.lastPoint(), (Point{320, 100}));
    EXPECT_EQ(m.display.printRow, 1);
    EXPECT_EQ(m.display.printCol, 1);
    EXPECT_EQ(m.display.rememberedFg, 7);
    EXPECT_EQ(m.display.rememberedBg, 0);
    EXPECT_EQ(m.display.rememberedBorder, 0);
}

TEST_F(ScreenModes, SwitchToTextResetsColoursAndBorder) {
    enterTextScreen(m);
    m.setTextColours(14, 1, 1);
    m.setScreenMode(ScreenMode::Graphics);
    m.setScreenMode(ScreenMode::Text);
    EXPECT_EQ(m.display.text.border, 0);
    // Attribute 0x07 is foreground 7 on background 0, so nothing is left of the colours set before
    // the round trip through graphics.
    EXPECT_EQ(m.display.text.at(1, 1).attr, 0x07);
    // The help viewer's call: the border stays at the reset value.
    m.setTextColours(14, 1);
    EXPECT_EQ(m.display.text.border, 0);
    EXPECT_EQ(m.display.textAttr, 0x1E);
}

TEST_F(ScreenModes, SwitchingToTheCurrentScreenClearsNothing) {
    enterTextScreen(m);
    m.printText("KEEP");
    m.setScreenMode(ScreenMode::Text);
    m.setTextWidth(80);
    EXPECT_EQ(m.display.text.at(1, 1).ch, 'K');
    // The print position is kept as well: four letters from column 1 leave it at column 5.
    EXPECT_EQ(m.display.printCol, 5);

    m.setScreenMode(ScreenMode::Graphics);
    m.canvas().bytes[100] = 0x5A;
    m.setScreenMode(ScreenMode::Graphics);
    EXPECT_EQ(m.canvas().bytes[100], 0x5A);
}

TEST_F(ScreenModes, ClearScreenOnGraphicsKeepsTheHiddenBytes) {
    enterGraphicsScreen(m);
    m.canvas().bytes.fill(0xAA);
    m.display.graphicsChars.fill('Z');
    m.positionCursor(9, 9);
    m.lastPoint() = {1, 2};
    m.clearScreen();
    for (int i = 0; i < kCanvasBytes; ++i) {
        // The canvas has two halves of 8192 bytes, and each shows 100 rows of 80 bytes, or 8000.
        // The 192 bytes left at the end of each half are never displayed, and clearing the screen
        // must not touch them.
        bool hidden = (i >= 8000 && i < 8192) || i >= 16192;
        ASSERT_EQ(m.canvas().bytes[i], hidden ? 0xAA : 0) << i;
    }
    for (auto ch : m.display.graphicsChars) ASSERT_EQ(ch, 0);
    EXPECT_EQ(m.lastPoint(), (Point{320, 100}));
    EXPECT_EQ(m.display.printRow, 1);
    EXPECT_EQ(m.display.printCol, 1);
}

TEST_F(ScreenModes, TextColoursMakeTheAttributeAndClearScreenUsesIt) {
    enterTextScreen(m);
    struct Case {
        int fg, bg, border;
        std::uint8_t attr;
    };
    // The low four bits hold the foreground and the next three the background, and a foreground of
    // 16 or more sets the top bit. So 14 on 1 is 0x1E, and 30 on 9 is 0x80 + 0x10 + 0x0E = 0x9E,
    // because the background keeps only its low three bits.
    for (Case c : {Case{14, 1, 1, 0x1E}, Case{7, 0, 0, 0x07}, Case{30, 9, 3, 0x9E}, Case{16, 15, 15, 0xF0},
                   Case{31, 7, 2, 0xFF}}) {
        m.setTextColours(c.fg, c.bg, c.border);
        EXPECT_EQ(m.display.textAttr, c.attr) << c.fg << "," << c.bg;
        EXPECT_EQ(m.display.text.border, c.border);
    }
    m.setTextColours(14, 1, 1);
    // Clearing fills the cells with blanks in the current attribute, so the new background covers
    // the whole screen.
    m.clearScreen();
    for (const TextCell& cell : m.display.text.cells) {
        ASSERT_EQ(cell.ch, ' ');
        ASSERT_EQ(cell.attr, 0x1E);
    }
}

TEST_F(ScreenModes, OmittedColourArgumentsKeepTheirValues) {
    enterTextScreen(m);
    m.setTextColours(14, 1, 4);
    // Only the foreground changes: 0x1E becomes 0x12, with background 1 and border 4 kept.
    m.setTextColours(2);
    EXPECT_EQ(m.display.textAttr, 0x12);
    EXPECT_EQ(m.display.text.border, 4);
    m.setTextColours(std::nullopt, std::nullopt, 6);
    EXPECT_EQ(m.display.textAttr, 0x12);
    EXPECT_EQ(m.display.text.border, 6);
}

TEST_F(ScreenModes, IllegalCallsRaiseErrorFiveAndChangeNothing) {
    struct Case {
        const char* what;
        bool graphics;
        std::function<void(Machine&)> call;
    };
    // Most values lie just outside the allowed range, such as row 26, column 81 or colour select
    // 256. The graphics flag picks the screen the call is made on, since setting text colours is
    // illegal there whatever the values.
    const Case cases[] = {
        {"mode 3", false, [](Machine& machine) { machine.setScreenMode(static_cast<ScreenMode>(3)); }},
        {"mode -1", false, [](Machine& machine) { machine.setScreenMode(static_cast<ScreenMode>(-1)); }},
        {"width 60", false, [](Machine& machine) { machine.setTextWidth(60); }},
        {"fg 32", false, [](Machine& machine) { machine.setTextColours(32, 1, 1); }},
        {"fg -1", false, [](Machine& machine) { machine.setTextColours(-1); }},
        {"bg 16", false, [](Machine& machine) { machine.setTextColours(1, 16); }},
        {"border 16", false, [](Machine& machine) { machine.setTextColours(1, 1, 16); }},
        {"colours on graphics", true, [](Machine& machine) { machine.setTextColours(14, 1, 1); }},
        {"row 0", false, [](Machine& machine) { machine.positionCursor(0, 1); }},
        {"row 26", true, [](Machine& machine) { machine.positionCursor(26, 1); }},
        {"column 0", true, [](Machine& machine) { machine.positionCursor(1, 0); }},
        {"column 81", false, [](Machine& machine) { machine.positionCursor(1, 81); }},
        {"key 0", false, [](Machine& machine) { machine.setFunctionKeyString(0, ""); }},
        {"key 11", true, [](Machine& machine) { machine.setFunctionKeyString(11, ""); }},
        {"colour select 256", true, [](Machine& machine) { machine.writeColourSelect(256); }},
    };
    for (const Case& c : cases) {
        FakeHost h;
        Machine mc(h);
        if (c.graphics)
            enterGraphicsScreen(mc);
        else
            enterTextScreen(mc);
        // Row 3, column 4 and a hidden cursor differ from the state after a reset, so a call that
        // reset them before failing would be noticed.
        mc.positionCursor(3, 4, 0);
        // A copy, not a reference, or the comparisons below would compare the display with itself.
        DisplayState before = mc.display;
        EXPECT_EQ(testing::errorOf([&] { c.call(mc); }), kIllegalFunctionCall) << c.what;
        EXPECT_EQ(mc.display.mode, before.mode) << c.what;
        EXPECT_EQ(mc.display.printRow, 3) << c.what;
        EXPECT_EQ(mc.display.printCol, 4) << c.what;
        EXPECT_FALSE(mc.display.textCursorVisible) << c.what;
        EXPECT_EQ(mc.display.textAttr, before.textAttr) << c.what;
        EXPECT_EQ(mc.display.text.border, before.text.border) << c.what;
        EXPECT_EQ(mc.display.colourSelect, before.colourSelect) << c.what;
    }
}

TEST_F(ScreenModes, RowTwentyFiveIsReachableOnlyWithTheKeyLineOff) {
    m.setScreenMode(ScreenMode::Graphics);
    // The key line takes row 25 while it is on, so code that prints in the StatusRow has to turn
    // it off first.
    EXPECT_THROW(m.positionCursor(25, 1), ProgramError);
    m.functionKeyLineOff();
    m.positionCursor(25, 80);
    EXPECT_EQ(m.cursorRow(), 25);
}

TEST_F(ScreenModes, PositionCursorKeepsOmittedArguments) {
    enterTextScreen(m);
    m.positionCursor(5, 7);
    // The third argument sets the cursor's visibility, where 0 hides it and 2 shows it,
    // independently of row and column.
    m.positionCursor(std::nullopt, std::nullopt, 0);
    EXPECT_FALSE(m.display.textCursorVisible);
    EXPECT_EQ(m.display.printRow, 5);
    EXPECT_EQ(m.display.printCol, 7);
    m.positionCursor(9, std::nullopt, 2);
    EXPECT_TRUE(m.display.textCursorVisible);
    EXPECT_EQ(m.display.printRow, 9);
    EXPECT_EQ(m.display.printCol, 7);
}

TEST_F(ScreenModes, FunctionKeyStringBlanksTheStatusRowOnGraphics) {
    enterGraphicsScreen(m);
    m.canvas().bytes.fill(0xFF);
    m.display.graphicsChars.fill('W');
    m.positionCursor(12, 34);
    // The string has 20 letters and is cut to 15, ending at O. Key 3 is stored at index 2, as the
    // keys count from 1.
    m.setFunctionKeyString(3, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(m.display.functionKeyStrings[2], "ABCDEFGHIJKLMNO");
    // Text row 25 covers pixel rows 192 to 199. The lit row 191 and the characters of row 24 show
    // that the blanking stops at its edge.
    EXPECT_TRUE(pixelRowsBlank(m.canvas(), 192, 199));
    for (int x = 0; x < kPageWidth; ++x) ASSERT_TRUE(m.canvas().pixel(x, 191)) << x;
    for (int c = 0; c < kTextColumns; ++c) {
        EXPECT_EQ(m.display.graphicsChars[24 * kTextColumns + c], 0);
        EXPECT_EQ(m.display.graphicsChars[23 * kTextColumns + c], 'W');
    }
    // Blanking row 25 must not move the place where the program prints next.
    EXPECT_EQ(m.display.printRow, 12);
    EXPECT_EQ(m.display.printCol, 34);
}

TEST_F(ScreenModes, FortyColumnsSwitchToAClearedTextScreen) {
    enterGraphicsScreen(m);
    // There is no graphics screen of 40 columns, so asking for that width also leaves graphics
    // mode.
    m.setTextWidth(40);
    EXPECT_FALSE(m.onGraphics());
    EXPECT_EQ(m.columns(), 40);
    EXPECT_THROW(m.positionCursor(1, 41), ProgramError);
    m.printText("A");
    // Asking for the same width again keeps the A, while the change to 80 below clears it.
    m.setTextWidth(40);
    EXPECT_EQ(m.display.text.at(1, 1).ch, 'A');
    m.setTextWidth(80);
    EXPECT_EQ(m.display.text.at(1, 1).ch, ' ');
    EXPECT_EQ(m.columns(), 80);
}

TEST_F(ScreenModes, ColourSelectIsWrittenAsGiven) {
    enterGraphicsScreen(m);
    m.writeColourSelect(15);
    EXPECT_EQ(m.display.colourSelect, 15);
    m.setScreenMode(ScreenMode::Text);
    m.setScreenMode(ScreenMode::Graphics);
    // A value written by hand lasts until the next switch to graphics, which sets 0x3F again, so a
    // caller has to write its colour after the switch.
    EXPECT_EQ(m.display.colourSelect, 0x3F);
}

}  // namespace
}  // namespace ds
