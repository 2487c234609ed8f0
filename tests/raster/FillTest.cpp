#include <gtest/gtest.h>

#include <vector>

#include "raster/Raster.h"
#include "support/ErrorOf.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

using testing::errorOf;
using testing::graphicsPage;
using testing::litPixels;

// The fill rule pixel by pixel: the 4-connected region of non-border pixels.
Canvas referenceFill(Canvas c, int x, int y, bool colour) {
    if (c.pixel(x, y) == colour) return c;
    std::vector<std::pair<int, int>> stack{{x, y}};
    c.setPixel(x, y, colour);
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        for (auto [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}})
            if (Canvas::onPage(nx, ny) && c.pixel(nx, ny) != colour) {
                c.setPixel(nx, ny, colour);
                stack.push_back({nx, ny});
            }
    }
    return c;
}

TEST(Fill, PaintsTheRegionOfAScatteredPageExactly) {
    for (std::uint32_t seed : {1u, 2u, 3u})
        for (bool colour : {true, false}) {
            auto d = graphicsPage();
            Canvas noise, more;
            testing::scramble(noise, seed);
            testing::scramble(more, seed + 100);
            // About a quarter of the pixels are border: one large ragged region.
            for (int i = 0; i < kCanvasBytes; ++i) {
                const auto border = static_cast<std::uint8_t>(noise.bytes[i] & more.bytes[i]);
                d.canvas.bytes[i] = colour ? border : static_cast<std::uint8_t>(~border);
            }
            int x = 320, y = 100;
            while (d.canvas.pixel(x, y) == colour) ++x;
            const Canvas want = referenceFill(d.canvas, x, y, colour);
            floodFill(d, x, y, colour, colour);
            ASSERT_EQ(d.canvas.bytes, want.bytes) << seed << " colour " << colour;
            EXPECT_EQ(d.lastPoint, (Point{x, y}));
        }
}

TEST(Fill, StopsAtABoxOutlineAndDoesNothingFromTheOutline) {
    auto d = graphicsPage();
    drawBox(d, 100, 50, 300, 120, 1);
    const Canvas outline = d.canvas;
    floodFill(d, 200, 90, 1, std::nullopt);  // border not given: the paint colour
    Canvas want = outline;
    for (int y = 51; y <= 119; ++y)
        for (int x = 101; x <= 299; ++x) want.setPixel(x, y, true);
    EXPECT_EQ(d.canvas.bytes, want.bytes);

    auto e = graphicsPage();
    drawBox(e, 100, 50, 300, 120, 1);
    floodFill(e, 100, 70, 1, 1);
    EXPECT_EQ(e.canvas.bytes, outline.bytes);
    EXPECT_EQ(e.lastPoint, (Point{100, 70}));
}

TEST(Fill, LeavesAnInnerBoxEmpty) {
    // From beside the inner box and from above it, where a full-width run
    // meets the inner box's top row.
    for (auto [sx, sy] : {std::pair{20, 30}, {150, 15}}) {
        auto d = graphicsPage();
        drawBox(d, 10, 10, 300, 50);
        drawBox(d, 100, 20, 200, 40);
        floodFill(d, sx, sy, 1, 1);
        for (auto [x, y] : {std::pair{101, 21}, {150, 30}, {199, 39}})
            EXPECT_FALSE(d.canvas.pixel(x, y)) << sx << "," << sy;
        EXPECT_EQ(litPixels(d.canvas).size(), 291u * 41 - 99u * 19) << sx << "," << sy;
    }
}

TEST(Fill, ColourZeroClearsALitAreaInsideABlackOutline) {
    auto d = graphicsPage();
    d.canvas.bytes.fill(0xFF);
    drawBox(d, 10, 10, 20, 20, 0);
    floodFill(d, 15, 15, 0, 0);
    for (int y = 9; y <= 21; ++y)
        for (int x = 9; x <= 21; ++x) {
            const bool inside = x > 10 && x < 20 && y > 10 && y < 20;
            const bool outline = !inside && x >= 10 && x <= 20 && y >= 10 && y <= 20;
            EXPECT_EQ(d.canvas.pixel(x, y), !inside && !outline) << x << "," << y;
        }
    EXPECT_EQ(d.canvas.bytes[8100], 0xFF);  // hidden bytes are not page pixels
}

TEST(Fill, PaintUnlikeTheBorderChangesNothing) {
    auto d = graphicsPage();
    testing::scramble(d.canvas);
    const Canvas before = d.canvas;
    floodFill(d, 5, 5, 1, 0);
    floodFill(d, 6, 6, 0, 1);
    EXPECT_EQ(d.canvas.bytes, before.bytes);
}

TEST(Fill, StartIsClampedToThePageAndLastPointKeptAsGiven) {
    auto d = graphicsPage();
    drawLine(d, 0, 190, 10, 190);
    drawLine(d, 10, 190, 10, 199);
    floodFill(d, -5, 300, 1, 1);  // from (0, 199): only the pocket under the lines
    EXPECT_EQ(litPixels(d.canvas).size(), 11u * 10);
    EXPECT_EQ(d.lastPoint, (Point{-5, 300}));
}

// A diagonal wall that stops at row 191 leaves rows 192-199 open below it,
// so the fill goes round its end and covers the whole page; a wall down to
// the last row really does hold it above and to the right.
TEST(Fill, ADiagonalWallHoldsOnlyIfItReachesTheBottomRow) {
    auto d = graphicsPage();
    drawLine(d, 0, 0, 191, 191);
    floodFill(d, 100, 10, 1, 1);
    EXPECT_EQ(litPixels(d.canvas).size(), 640u * 200);

    auto e = graphicsPage();
    drawLine(e, 0, 0, 199, 199);
    floodFill(e, 100, 10, 1, 1);
    Canvas want;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = y; x < kPageWidth; ++x) want.setPixel(x, y, true);
    EXPECT_EQ(e.canvas.bytes, want.bytes);
}

// Pages that make the fill queue the most runs: one-pixel columns, so every
// row holds up to 320 runs of the one region.
TEST(Fill, TheWorstPagesNeverExhaustTheQueue) {
    auto snake = graphicsPage();  // walls open alternately at the top and the bottom
    for (int x = 1; x < kPageWidth; x += 2) {
        const bool openAtTop = (x / 2) % 2 == 0;
        drawLine(snake, x, openAtTop ? 1 : 0, x, openAtTop ? 199 : 198);
    }
    auto comb = graphicsPage();  // teeth hanging from row 0, open at the bottom edge
    for (int x = 1; x < kPageWidth; x += 2) drawLine(comb, x, 1, x, 199);
    auto teeth = graphicsPage();  // like the comb, with a gap in every wall at row 100
    for (int x = 1; x < kPageWidth; x += 2) {
        drawLine(teeth, x, 1, x, 99);
        drawLine(teeth, x, 101, x, 199);
    }
    for (auto* page : {&snake, &comb, &teeth}) {
        // Each queued run is a whole run of one row; a page has at most 64000.
        int runs = 0;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                runs += !page->canvas.pixel(x, y) && (x == 0 || page->canvas.pixel(x - 1, y));
        EXPECT_GT(runs, 63000);
        for (auto [x, y] : {std::pair{0, 199}, std::pair{638, 0}, std::pair{320, 100}}) {
            auto d = *page;
            EXPECT_EQ(errorOf([&] { floodFill(d, x, y, 1, 1); }), 0) << x << "," << y;
            ASSERT_EQ(litPixels(d.canvas).size(), 640u * 200) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace ds
