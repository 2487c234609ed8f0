/*
 * Checks what printing does to the two screens of a Machine: the text screen, read back as
 * characters and attributes, and the graphics screen, read back both as pixels and as the
 * character remembered for each cell. The fixtures put a fresh Machine into one of the screens,
 * and a test then places the cursor, prints and compares cells and print position. Rows and
 * columns count from 1. Rows 1 to 24 scroll while row 25 stays in place, which decides many of the
 * expected values. The last test checks that visible changes also move the display generation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "base/ProgramError.h"
#include "support/FakeHost.h"
#include "support/ScreenReading.h"
#include "text/Glyphs.h"
#include "text/NumberText.h"

namespace ds {
namespace {

std::uint8_t graphicsChar(const Machine& m, int row, int col) {
    // The array runs row by row from index 0, so with 80 columns row 25, column 1 is at 24 * 80 +
    // 0 = 1920.
    return m.display.graphicsChars[(row - 1) * kTextColumns + (col - 1)];
}

// The eight bytes of a character cell on the graphics page, top to bottom.
GlyphBitmap cellBytes(const Machine& m, int row, int col) {
    GlyphBitmap g{};
    // One byte holds eight pixels across, so a cell is one byte wide and eight pixel rows high.
    // Row 25 starts at pixel row 8 * 24 = 192. The offset comes from Canvas for every pixel row,
    // because the page has hidden bytes and its rows cannot be assumed to follow each other.
    for (int i = 0; i < 8; ++i) g[i] = m.display.canvas.bytes[Canvas::byteOffset(8 * (col - 1), 8 * (row - 1) + i)];
    return g;
}

class GraphicsText : public ::testing::Test {
protected:
    void SetUp() override { enterGraphicsScreen(m); }
    FakeHost host;
    Machine m{host};
};

class TextScreenText : public ::testing::Test {
protected:
    void SetUp() override { enterTextScreen(m); }
    FakeHost host;
    Machine m{host};
};

TEST_F(GraphicsText, GlyphsReplaceTheWholeCellOnTheStatusRow) {
    // With every pixel lit, a glyph that only added its own pixels would leave 0xFF behind. The
    // cells to the right and above must still be 0xFF afterwards, which shows that nothing outside
    // the two cells was touched.
    m.canvas().bytes.fill(0xFF);
    m.positionCursor(25, 1);
    m.printText("AB");
    EXPECT_EQ(cellBytes(m, 25, 1), glyphBitmap('A'));
    EXPECT_EQ(cellBytes(m, 25, 2), glyphBitmap('B'));
    EXPECT_EQ(cellBytes(m, 25, 3), (GlyphBitmap{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(cellBytes(m, 24, 1), (GlyphBitmap{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(graphicsChar(m, 25, 1), 'A');
    EXPECT_EQ(graphicsChar(m, 25, 2), 'B');
    EXPECT_EQ(m.display.printCol, 3);
}

TEST_F(GraphicsText, LowControlCodesWithoutMeaningAreDrawn) {
    m.positionCursor(25, 22);
    m.writeChar(22);
    EXPECT_EQ(cellBytes(m, 25, 22), glyphBitmap(22));
    EXPECT_EQ(graphicsChar(m, 25, 22), 22);
    EXPECT_EQ(m.display.printCol, 23);
}

TEST_F(TextScreenText, ControlCodesMoveThePrintPosition) {
    struct Case {
        std::uint8_t code;
        int row, col, toRow, toCol;
    };
    // Each case is a code, the start row and column, and the expected row and column. Tab (9) goes
    // to the next of columns 9, 17 and so on: from 8 to 9, but from 9 to 17. Moving on from row 25
    // ends in row 24, because rows 1 to 24 scroll. Code 29 steps back, from column 1 to column 80
    // of the row above, and stays put at 1,1.
    const Case cases[] = {
        {9, 3, 1, 3, 9},   {9, 3, 8, 3, 9},     {9, 3, 9, 3, 17},    {9, 3, 80, 4, 1},  {10, 3, 40, 4, 1},
        {13, 3, 40, 4, 1}, {13, 25, 40, 24, 1}, {28, 3, 5, 3, 6},    {28, 3, 80, 4, 1}, {29, 3, 5, 3, 4},
        {29, 3, 1, 2, 80}, {29, 1, 1, 1, 1},    {29, 25, 1, 24, 80},
    };
    for (const Case& c : cases) {
        m.clearScreen();
        m.positionCursor(c.row, c.col);
        m.writeChar(c.code);
        EXPECT_EQ(m.display.printRow, c.toRow) << int(c.code) << " from " << c.row << "," << c.col;
        EXPECT_EQ(m.display.printCol, c.toCol) << int(c.code) << " from " << c.row << "," << c.col;
        // Only the tab draws, and only blanks.
        for (int r = 1; r <= kTextRows; ++r) ASSERT_EQ(textRow(m, r), std::string(80, ' ')) << int(c.code);
    }
}

TEST_F(TextScreenText, TabWritesBlanksOverText) {
    m.printText("ABCDEFGHIJ");
    m.positionCursor(1, 3);
    m.writeChar(9);
    EXPECT_EQ(textRow(m, 1).substr(0, 10), "AB      IJ");
}

TEST_F(TextScreenText, BellBeepsAndFormFeedClears) {
    m.printText("X");
    m.writeChar(7);
    EXPECT_EQ(m.speaker.beepCount, 1);
    // The bell neither draws nor moves: X is still there and the print position is still just
    // after it.
    EXPECT_EQ(m.display.text.at(1, 1).ch, 'X');
    EXPECT_EQ(m.display.printCol, 2);
    m.positionCursor(5, 5);
    m.writeChar(12);
    EXPECT_EQ(m.display.text.at(1, 1).ch, ' ');
    EXPECT_EQ(m.display.printRow, 1);
    EXPECT_EQ(m.display.printCol, 1);
}

TEST_F(TextScreenText, AnItemThatDoesNotFitStartsANewLine) {
    struct Case {
        int col;
        std::size_t length;
        int row, startCol;
    };
    // From column 70 there are 11 columns left, too few for 13 characters, so the item moves to
    // row 4. From column 68 there are exactly 13 and it stays. The 100 characters fit on no line,
    // and from column 1 they start where they are rather than leaving an empty row.
    for (Case c : {Case{70, 13, 4, 1}, Case{66, 13, 3, 66}, Case{68, 13, 3, 68}, Case{1, 100, 3, 1}}) {
        m.clearScreen();
        m.positionCursor(3, c.col);
        std::string item(c.length, 'M');
        // The differing first letter shows where the item began.
        item[0] = 'S';
        m.printText(item);
        EXPECT_EQ(m.display.text.at(c.row, c.startCol).ch, 'S') << c.col << "/" << c.length;
    }
}

TEST_F(TextScreenText, GlyphCellsTakeTheCurrentAttribute) {
    m.setTextColours(14, 1, 1);
    m.printText("A");
    m.setTextColours(20, 2);
    m.printText("B");
    // Background 1 goes in the high digit and foreground 14 in the low one, giving 0x1E. Below,
    // foreground 20 is 16 + 4: the 16 becomes the top bit, so 0x80 + 0x20 + 4 = 0xA4.
    EXPECT_EQ(m.display.text.at(1, 1).attr, 0x1E);
    EXPECT_EQ(m.display.text.at(1, 2).attr, 0xA4);
}

TEST_F(TextScreenText, EightiethColumnOfTheLastRowsScrollsRowsOneToTwentyFour) {
    // Filling column 80 of either row wraps and scrolls rows 1 to 24 by one. A Z written in row 24
    // therefore moves up to row 23, while one written in row 25 stays there with the status text.
    for (int startRow : {24, 25}) {
        m.clearScreen();
        m.positionCursor(1, 1);
        m.printText("TOP");
        m.positionCursor(2, 1);
        m.printText("SECOND");
        m.positionCursor(25, 1);
        m.printText("STATUS");
        m.positionCursor(startRow, 80);
        m.printText("Z");
        EXPECT_EQ(textRow(m, 1).substr(0, 6), "SECOND") << startRow;
        EXPECT_EQ(textRow(m, 24), std::string(80, ' ')) << startRow;
        EXPECT_EQ(textRow(m, 25).substr(0, 6), "STATUS") << startRow;
        EXPECT_EQ(m.display.text.at(startRow == 24 ? 23 : 25, 80).ch, 'Z') << startRow;
        EXPECT_EQ(m.display.printRow, 24);
        EXPECT_EQ(m.display.printCol, 1);
    }
}

TEST_F(GraphicsText, ScrollingMovesPixelRowsAndForgetsTheBottomRow) {
    // A distinct byte per pixel row and column, so any misplaced row shows.
    auto pattern = [](int x, int y) { return static_cast<std::uint8_t>(y * 7 + x / 8 + 1); };
    for (int y = 0; y < 200; ++y)
        for (int xb = 0; xb < 80; ++xb) m.canvas().bytes[Canvas::byteOffset(xb * 8, y)] = pattern(xb * 8, y);
    m.canvas().bytes[8100] = 0x77;  // hidden bytes are no part of the page
    m.canvas().bytes[16300] = 0x66;
    m.display.graphicsChars.fill('C');
    m.positionCursor(24, 1);
    // A carriage return in row 24 has no row to move down to, so it scrolls without drawing
    // anything.
    m.printText("\r");

    for (int y = 0; y < 200; ++y)
        for (int xb = 0; xb < 80; ++xb) {
            // Pixel rows 0 to 183 take what was eight rows below. Rows 184 to 191, which are text
            // row 24, become blank, and rows 192 to 199, the status row, keep their bytes.
            std::uint8_t want = y < 184 ? pattern(xb * 8, y + 8) : y < 192 ? 0 : pattern(xb * 8, y);
            ASSERT_EQ(m.canvas().bytes[Canvas::byteOffset(xb * 8, y)], want) << xb << "," << y;
        }
    EXPECT_EQ(m.canvas().bytes[8100], 0x77);
    EXPECT_EQ(m.canvas().bytes[16300], 0x66);
    // The remembered characters scroll with the pixels: row 24 is reset to 0, not to a blank, and
    // row 25 keeps its C.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(graphicsChar(m, r, 40), r == 24 ? 0 : 'C') << r;
}

TEST_F(GraphicsText, PrintingPastColumnEightyOfRowTwentyFiveScrollsTheDrawing) {
    m.positionCursor(2, 1);
    m.printText("Q");
    m.positionCursor(25, 79);
    // XY fits columns 79 and 80 exactly, so it is not moved to a new line. The wrap after Y does
    // the scrolling, which takes Q from row 2 to row 1.
    m.printText("XY");
    EXPECT_EQ(graphicsChar(m, 1, 1), 'Q');
    EXPECT_EQ(graphicsChar(m, 25, 80), 'Y');
    EXPECT_EQ(m.display.printRow, 24);
}

TEST_F(TextScreenText, NumbersCarrySignAndTrailingBlank) {
    m.printNumber(5);
    m.printNumber(-4);
    m.printNumber(0);
    // A number that is not negative gets a blank where the minus would be, and each one ends in a
    // blank: " 5 ", "-4 " and " 0 " side by side.
    EXPECT_EQ(textRow(m, 1).substr(0, 10), " 5 -4  0  ");
    m.positionCursor(2, 78);
    m.printNumber(123);  // five characters: does not fit in three columns
    EXPECT_EQ(textRow(m, 3).substr(0, 5), " 123 ");
}

TEST(FormatField, RightAlignsAndMarksOverflow) {
    struct Case {
        const char* field;
        int value;
        const char* text;
    };
    // The number of # signs is the width, and a minus takes one of the places: -5 fills "###" as "
    // -5". A value too wide is not cut but printed whole after a %, so -10 in "##" gives "%-10".
    for (Case c : {Case{"###", 0, "  0"}, Case{"###", 5, "  5"}, Case{"###", 639, "639"}, Case{"##", 1, " 1"},
                   Case{"##", 16, "16"}, Case{"###", -5, " -5"}, Case{"###", 1000, "%1000"}, Case{"##", 100, "%100"},
                   Case{"##", -10, "%-10"}}) {
        EXPECT_EQ(formatField(c.field, c.value), c.text) << c.field << " " << c.value;
    }
    for (const char* bad : {"", "#X#", "#################"}) EXPECT_THROW(formatField(bad, 1), ProgramError) << bad;
}

TEST_F(GraphicsText, CoordinatesFillTheRightZoneExactly) {
    m.positionCursor(25, 66);
    m.printText("X");
    m.printFormatted("###", 0);
    m.printText(" Y");
    m.printFormatted("###", 0);
    m.printText(" |");
    m.printFormatted("##", 1);
    const char want[] = "X  0 Y  0 | 1";
    // The pieces are 1 + 3 + 2 + 3 + 2 + 2 = 13 characters, filling columns 66 to 78. The print
    // position stops at 79, so row 25 can be rewritten without a scroll.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(graphicsChar(m, 25, 66 + i), static_cast<std::uint8_t>(want[i])) << i;
    EXPECT_EQ(m.display.printRow, 25);
    EXPECT_EQ(m.display.printCol, 79);
}

// A host draws a frame only when the generation moved: every call that
// changes what either screen shows must move it, or the screen keeps
// showing what was there before. (The graphics screen has no text cursor
// to move, and refuses text colours.)
TEST(ScreenChanges, EveryTextCallMovesTheGeneration) {
    struct Call {
        const char* name;
        std::function<void(Machine&)> run;
        bool onGraphics = true;  // false: refused or not seen there
    };
    const Call calls[] = {
        {"printText", [](Machine& m) { m.printText("AB"); }},
        {"printText of a long run", [](Machine& m) { m.printText(std::string(90, 'x')); }},
        {"printNumber", [](Machine& m) { m.printNumber(12); }},
        {"printFormatted", [](Machine& m) { m.printFormatted("###", 7); }},
        {"writeChar", [](Machine& m) { m.writeChar('A'); }},
        {"printGlyph", [](Machine& m) { m.printGlyph(1); }},
        {"clearScreen", [](Machine& m) { m.clearScreen(); }},
        {"setTextColours", [](Machine& m) { m.setTextColours(2, 1, 3); }, false},
        {"writeColourSelect", [](Machine& m) { m.writeColourSelect(5); }},
        {"setFunctionKeyString", [](Machine& m) { m.setFunctionKeyString(3, "X"); }},
        {"functionKeyLineOff", [](Machine& m) { m.functionKeyLineOff(); }},
        {"setScreenMode",
         [](Machine& m) { m.setScreenMode(m.onGraphics() ? ScreenMode::Text : ScreenMode::Graphics); }},
        {"setTextWidth", [](Machine& m) { m.setTextWidth(40); }},
        {"enterLine", [](Machine& m) { (void)m.enterLine("?"); }},
        {"positionCursor", [](Machine& m) { m.positionCursor(10, 10); }, false},
        {"positionCursor hiding the cursor", [](Machine& m) { m.positionCursor(std::nullopt, std::nullopt, 0); },
         false},
    };
    for (bool graphics : {false, true}) {
        for (const Call& c : calls) {
            if (graphics && !c.onGraphics) continue;
            FakeHost host;
            // Typed for enterLine, which reads a line from the keyboard.
            host.type("A\r");
            // Each call gets its own machine, so a change made by one cannot count for another.
            Machine m{host};
            if (graphics)
                enterGraphicsScreen(m);
            else
                enterTextScreen(m);
            // Read after the screen is entered, so that only the call itself can account for a
            // move.
            const std::uint64_t before = m.display.generation;
            try {
                c.run(m);
            } catch (const ProgramError& e) {
                // An error is reported under the call's name and the loop goes on to the remaining
                // calls.
                ADD_FAILURE() << c.name << ": error " << e.number;
            }
            EXPECT_GT(m.display.generation, before)
                << c.name << (graphics ? " on the graphics screen" : " on the text screen");
        }
    }
}

}  // namespace
}  // namespace ds
