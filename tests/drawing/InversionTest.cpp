/*
 * Checks inversion directly on a DisplayState, without keys or a session: a block flips its own
 * pixels and nothing else, and a text screen is refused. The block test compares the page before
 * and after, pixel by pixel, and then looks at bytes that hold no pixel.
 */
#include <gtest/gtest.h>

#include "base/ProgramError.h"
#include "drawing/Inversion.h"
#include "support/ErrorOf.h"

namespace ds {
namespace {

// A page with an irregular pattern in every byte, hidden bytes included.
DisplayState patternedPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    // The cast keeps the low eight bits: byte 128 is 4736 + 1, stored as 129.
    for (int i = 0; i < kCanvasBytes; ++i) d.canvas.bytes[i] = static_cast<std::uint8_t>(i * 37 + (i >> 7));
    return d;
}

TEST(InvertBlock, InvertsExactlyTheBlockPixels) {
    // Blocks inside one byte, across byte edges, whole rows and single pixels.
    const MarkedBlock blocks[] = {
        {0, 0, 0, 0},       {3, 5, 2, 0},     {7, 1, 1, 3},     {6, 2, 17, 4},    {8, 8, 7, 0},
        {100, 20, 200, 60}, {0, 0, 639, 191}, {632, 190, 7, 1}, {639, 191, 0, 0},
    };
    for (const auto& b : blocks) {
        DisplayState d = patternedPage();
        const Canvas before = d.canvas;
        invertBlock(d, b);
        int changed = 0;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                // The spans count the columns and rows after the first, so both edges are inside:
                // {3, 5, 2, 0} covers x 3 to 5 on row 5, three pixels.
                const bool inside = x >= b.left && x <= b.left + b.columnSpan && y >= b.top && y <= b.top + b.rowSpan;
                const bool flipped = d.canvas.pixel(x, y) != before.pixel(x, y);
                ASSERT_EQ(flipped, inside) << "block " << b.left << "," << b.top << " pixel " << x << "," << y;
                changed += flipped;
            }
        EXPECT_EQ(changed, (b.columnSpan + 1) * (b.rowSpan + 1));
        for (int i : {8000, 8191, 16192, 16383}) EXPECT_EQ(d.canvas.bytes[i], before.bytes[i]);
        // The last point becomes the bottom left corner: (100, 80) for {100, 20, 200, 60}.
        EXPECT_EQ(d.lastPoint, (Point{b.left, b.top + b.rowSpan}));
    }
}

TEST(Inversion, RefusedOnTheTextScreen) {
    DisplayState d;
    d.mode = ScreenMode::Text;
    EXPECT_EQ(testing::errorOf([&] { invertDrawingArea(d); }), 5);
    EXPECT_THROW(invertBlock(d, MarkedBlock{}), ProgramError);
}

}  // namespace
}  // namespace ds
