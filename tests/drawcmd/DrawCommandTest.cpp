/*
 * Checks drawing commands by their visible results: the pixels lit, the final pen position and the
 * error number. Most tests are tables handed to runCases, which executes each row on a page and
 * pen of its own, so the order of rows does not matter. Tests where settings must outlast a
 * string, or where the canvas is not blank at the start, call the interpreter themselves and keep
 * the display and pen between steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawcmd/DrawCommand.h"
#include "raster/Raster.h"
#include "support/DrawCommandTestSupport.h"
#include "support/ErrorOf.h"

namespace ds {
namespace {

using testing::Segment;

// The error number the commands raise, or 0.
int errorOf(DisplayState& d, DrawCommandState& pen, const std::string& text) {
    return testing::errorOf([&] { executeDrawCommands(d, pen, text); });
}

// The end point is checked for failing rows too, because commands ahead of the bad one keep their
// effect. It is the pen as stored, which may lie off the page while `drawn` holds the clamped
// points.
struct Case {
    const char* text;
    Point start;
    std::vector<Segment> drawn;  // exactly these, nothing else
    Point end;
    int error = 0;
};

void runCases(const std::vector<Case>& cases, DrawCommandState initial = {}) {
    for (const Case& c : cases) {
        DisplayState d = testing::graphicsPage(c.start);
        // A copy for each row keeps an S, A or C command from changing the scale, angle or colour
        // of the rows after it.
        DrawCommandState pen = initial;
        EXPECT_EQ(errorOf(d, pen, c.text), c.error) << c.text;
        EXPECT_EQ(d.lastPoint, c.end) << c.text << " ends at " << d.lastPoint.x << "," << d.lastPoint.y;
        Canvas want = testing::expectedCanvas(c.drawn);
        EXPECT_TRUE(d.canvas.bytes == want.bytes)
            << c.text << ": differs at" << testing::canvasDifference(d.canvas, want);
    }
}

constexpr Point kPen{100, 50};

// Blanks and semicolons inside a number are skipped, so "U 1 2" is U12 and ends at y = 38. Each
// minus flips the sign: in "U--3U+2U-+-1" the counts are 3, 2 and 1. A missing number means 1, as
// in "DL", but a sign without digits means 0, so "U-R2" still lights the starting point. B and N
// last until the next move and pass over C, S and A: "BNR5U2" spends both on R5, and U2 draws from
// the original point.
TEST(DrawCommand, MovesPrefixesAndNumberRules) {
    // Two traces for the off-page rows: "BM-200,0R5" moves to x = -100 without drawing, then R5
    // ends at -95 and both its ends clamp to column 0. "NR10" from x = -5 draws 0 to 5 and returns
    // to the clamped start, 0, not to -5. For wrapping, 65535 is -1 as a 16-bit number, so
    // "BR65535" ends at x = 99.
    runCases({
        {"U5R3", kPen, {{100, 50, 100, 45}, {100, 45, 103, 45}}, {103, 45}},
        {"u5r3", kPen, {{100, 50, 100, 45}, {100, 45, 103, 45}}, {103, 45}},
        {"", kPen, {}, kPen},
        {"E3F2G2H1", kPen, {{100, 50, 103, 47}, {103, 47, 105, 49}, {105, 49, 103, 51}, {103, 51, 102, 50}}, {102, 50}},
        {"DL", kPen, {{100, 50, 100, 51}, {100, 51, 99, 51}}, {99, 51}},
        {"U 1 2", kPen, {{100, 50, 100, 38}}, {100, 38}},
        {"U;1; 2;", kPen, {{100, 50, 100, 38}}, {100, 38}},
        {"U-3", kPen, {{100, 50, 100, 53}}, {100, 53}},
        {"U--3U+2U-+-1", kPen, {{100, 50, 100, 47}, {100, 47, 100, 45}, {100, 45, 100, 44}}, {100, 44}},
        {"U-R2", kPen, {{100, 50, 100, 50}, {100, 50, 102, 50}}, {102, 50}},
        // Prefixes
        {"BM10,20", kPen, {}, {10, 20}},
        {"NR5", kPen, {{100, 50, 105, 50}}, kPen},
        {"BR5R5", kPen, {{105, 50, 110, 50}}, {110, 50}},
        {"NR5R5", kPen, {{100, 50, 105, 50}, {100, 50, 105, 50}}, {105, 50}},
        {"BNR5U2", kPen, {{100, 50, 100, 48}}, {100, 48}},
        {"BC1S4A0R5", kPen, {}, {105, 50}},
        // M: a sign in front of x makes it relative; absolute points are clamped
        // for drawing but kept as the pen.
        {"M+2,-3", kPen, {{100, 50, 102, 47}}, {102, 47}},
        {"M-2,3", kPen, {{100, 50, 98, 53}}, {98, 53}},
        {"M2,-3", kPen, {{100, 50, 2, 0}}, {2, -3}},
        {"M 30 , 40", kPen, {{100, 50, 30, 40}}, {30, 40}},
        {"M700,300", kPen, {{100, 50, 639, 199}}, {700, 300}},
        {"M10,10", {700, -5}, {{639, 0, 10, 10}}, {10, 10}},
        {"NR10", {-5, 50}, {{0, 50, 5, 50}}, {0, 50}},
        {"BM-200,0R5", kPen, {{0, 50, 0, 50}}, {-95, 50}},
        // Counts are 16-bit: a fifth digit only at the very end, and wrapping.
        {"U12345", kPen, {{100, 50, 100, 0}}, {100, 50 - 12345}},
        {"BD40000", kPen, {}, {100, 50 - 25536}},
        {"BR65535", kPen, {}, {99, 50}},
        {"BR32768", kPen, {}, {100 - 32768, 50}},
    });
}

// A command runs as soon as its number ends, so a bad character after it cannot undo it: "R1,"
// draws the step and then fails on the comma, and "U," makes a move of 0 first. "U12345R1" draws
// nothing because the fifth digit is not at the very end of the string. S refuses 0 and 256, A
// refuses 4 and -1.
TEST(DrawCommand, BadCommandsRaiseErrorsAndKeepWhatWasDrawn) {
    runCases({
        {"Q", kPen, {}, kPen, 5},
        {"U,", kPen, {{100, 50, 100, 50}}, kPen, 5},
        {"R2\t", kPen, {{100, 50, 102, 50}}, {102, 50}, 5},
        {"U2 5", kPen, {{100, 50, 100, 25}}, {100, 25}},
        {"U12345R1", kPen, {}, kPen, 5},
        {"U12345 ", kPen, {}, kPen, 5},
        {"U2U123456", kPen, {{100, 50, 100, 48}}, {100, 48}, 5},
        {"R3S0", kPen, {{100, 50, 103, 50}}, {103, 50}, 5},
        {"S256", kPen, {}, kPen, 5},
        {"S-1", kPen, {}, kPen, 5},
        {"A4", kPen, {}, kPen, 5},
        {"A-1", kPen, {}, kPen, 5},
        {"S", kPen, {}, kPen, 5},
        {"AU", kPen, {}, kPen, 5},
        {"C", kPen, {}, kPen, 5},
        {"M", kPen, {}, kPen, 5},
        {"M10", kPen, {}, kPen, 5},
        {"M10,", kPen, {}, kPen, 5},
        {"M10;20", kPen, {}, kPen, 5},
        {"MU", kPen, {}, kPen, 5},
        {"U=", kPen, {}, kPen, 5},
        {"X", kPen, {}, kPen, 5},
        {"R1,", kPen, {{100, 50, 101, 50}}, {101, 50}, 5},
    });
}

// Scale counts in quarters and drops the fraction: S2U3 is 3 * 2 / 4 = 1.5, so one row. S1U3 comes
// to 0 and lights just the starting point. A quarter turn also corrects for the pixel shape, so
// ten rows up become 24 columns and ten columns become 4 rows.
TEST(DrawCommand, ScaleAndAngleApplyToRelativeMovesOnly) {
    runCases({
        {"S8U2", kPen, {{100, 50, 100, 46}}, {100, 46}},
        {"S2U3", kPen, {{100, 50, 100, 49}}, {100, 49}},
        {"S1U3", kPen, {{100, 50, 100, 50}}, kPen},
        {"A1U10", kPen, {{100, 50, 76, 50}}, {76, 50}},
        {"A1R10", kPen, {{100, 50, 100, 46}}, {100, 46}},
        {"A2U10", kPen, {{100, 50, 100, 60}}, {100, 60}},
        {"A3U10", kPen, {{100, 50, 124, 50}}, {124, 50}},
        {"S8M+2,-3", kPen, {{100, 50, 104, 44}}, {104, 44}},
        {"A1M+0,-10", kPen, {{100, 50, 76, 50}}, {76, 50}},
        {"S8A1BM10,20", kPen, {}, {10, 20}},
    });
}

TEST(DrawCommand, ScaleAngleAndColourLastFromOneStringToTheNext) {
    DisplayState d = testing::graphicsPage(kPen);
    DrawCommandState pen;
    executeDrawCommands(d, pen, "S8A2C0");
    // The bad Q must not roll back the BU2 before it, nor reset the settings made by the earlier
    // string.
    EXPECT_EQ(errorOf(d, pen, "BU2Q"), 5);
    EXPECT_EQ(d.lastPoint, (Point{100, 54}));  // down, doubled
    EXPECT_EQ(pen.scale, 8);
    EXPECT_EQ(pen.angle, 2);
    EXPECT_EQ(pen.colour, 0);
}

// C2 acts as 0 and C3 as 1, while 4, 99 and negative numbers leave the colour as it was. "C,"
// reads as 0.
TEST(DrawCommand, ColourCountsTheLowBitOfZeroToThreeOnly) {
    struct ColourCase {
        const char* text;
        int before, after;
    };
    for (ColourCase c : {ColourCase{"C0", 1, 0}, ColourCase{"C1", 0, 1}, ColourCase{"C2", 1, 0}, ColourCase{"C3", 0, 1},
                         ColourCase{"C4", 0, 0}, ColourCase{"C4", 1, 1}, ColourCase{"C99", 0, 0},
                         ColourCase{"C-1", 1, 1}, ColourCase{"C-3", 0, 0}, ColourCase{"C,", 1, 0}}) {
        DisplayState d = testing::graphicsPage(kPen);
        DrawCommandState pen{c.before, 0, 0};
        // An error is let pass here because the colour left in the pen is all that is judged.
        try {
            executeDrawCommands(d, pen, c.text);
        } catch (const ProgramError&) {
        }
        EXPECT_EQ(pen.colour, c.after) << c.text << " from " << c.before;
    }
}

TEST(DrawCommand, ColourZeroClearsLitPixels) {
    Canvas base = testing::expectedCanvas({{90, 50, 110, 50}});
    DisplayState d = testing::graphicsPage(kPen);
    d.canvas = base;
    DrawCommandState pen;
    executeDrawCommands(d, pen, "C0R5C1D1");
    // The fifth number of a segment is its colour. C0R5 clears columns 100 to 105, and the D1 in
    // colour 1 lights (105, 50) again, so the gap left in the row is 100 to 104.
    Canvas want = testing::expectedCanvas({{100, 50, 105, 50, 0}, {105, 50, 105, 51, 1}}, base);
    EXPECT_TRUE(d.canvas.bytes == want.bytes) << testing::canvasDifference(d.canvas, want);
}

TEST(DrawCommand, RefusesTheTextScreen) {
    DisplayState d;
    d.mode = ScreenMode::Text;
    DrawCommandState pen;
    EXPECT_EQ(errorOf(d, pen, "BR5"), 5);
    // B draws nothing, yet the move is refused as well: the pen stays at the point a new display
    // starts with.
    EXPECT_EQ(d.lastPoint, (Point{320, 100}));
}

}  // namespace
}  // namespace ds
