/*
 * Calls the drawing primitives on a graphics page and reads the canvas back, as a set of lit
 * pixels or as raw bytes. The first two tests run every entry of primitives(), so a primitive
 * added there is checked both for refusing the text screen and for moving the generation. The
 * other tests pin exact pixels, the clamping to 640 by 200 and the point left in lastPoint, which
 * is the last point as the caller gave it, even when it lies off the page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "raster/ImageArray.h"
#include "raster/Raster.h"
#include "support/ErrorOf.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

using testing::errorOf;
using testing::graphicsPage;
using testing::litPixels;
using testing::PixelSet;

using Primitive = std::pair<std::string, std::function<void(DisplayState&)>>;

// Every primitive, with arguments that draw on a blank graphics page.
std::vector<Primitive> primitives() {
    return {
        {"setPixel", [](DisplayState& d) { setPixel(d, 1, 1); }},
        {"resetPixel", [](DisplayState& d) { resetPixel(d, 1, 1, 1); }},
        {"drawLine", [](DisplayState& d) { drawLine(d, 0, 0, 5, 5); }},
        {"drawBox", [](DisplayState& d) { drawBox(d, 0, 0, 5, 5); }},
        {"fillBox", [](DisplayState& d) { fillBox(d, 0, 0, 5, 5); }},
        {"drawCircle", [](DisplayState& d) { drawCircle(d, 50, 50, 10); }},
        {"floodFill", [](DisplayState& d) { floodFill(d, 5, 5, 1, 1); }},
        {"stampImage",
         [](DisplayState& d) {
             // The array holds the width, the height and then the bits: 8 by 1 pixels with all
             // eight bits set, so the stamp has something to light on a blank page.
             stampImage(d, 5, 5, std::vector<std::uint16_t>{8, 1, 0xFF}, StampAction::Pset);
         }},
        // The cursor dot's own path.
        {"stampImage of one pixel",
         [](DisplayState& d) {
             stampImage(d, 5, 5, std::vector<std::uint16_t>{1, 1, 0x80}, StampAction::Pset);
         }},
    };
}

TEST(Raster, EveryPrimitiveRefusesTheTextScreen) {
    std::vector<Primitive> calls = primitives();
    // readPixel joins only here: it draws nothing, and the generation test, which shares
    // primitives(), demands lit pixels from each entry.
    calls.emplace_back("readPixel", [](DisplayState& d) { readPixel(d, 1, 1); });
    for (const auto& [name, call] : calls) {
        DisplayState d;  // starts on the text screen
        EXPECT_EQ(errorOf([&] { call(d); }), kIllegalFunctionCall) << name;
        EXPECT_EQ(testing::litPixels(d.canvas), PixelSet{}) << name;
        // The point a new DisplayState starts with is the middle of the page; a refused call must
        // leave it there, not fail after moving it.
        EXPECT_EQ(d.lastPoint, (Point{320, 100})) << name;
    }
}

// A host draws a frame only when the generation moved: a primitive that
// draws without moving it leaves the screen showing the page before it.
TEST(Raster, EveryPrimitiveThatDrawsMovesTheGeneration) {
    for (const auto& [name, call] : primitives()) {
        // Each primitive gets a fresh page, so pixels lit by one entry cannot hide that the next
        // drew nothing.
        auto d = graphicsPage();
        call(d);
        EXPECT_NE(testing::litPixels(d.canvas), PixelSet{}) << name << " drew nothing";
        EXPECT_GT(d.generation, 0u) << name;
    }
}

TEST(Raster, SinglePixelsAreSkippedOffThePageButMoveLastPoint) {
    auto d = graphicsPage();
    setPixel(d, 640, 10);
    EXPECT_EQ(litPixels(d.canvas), PixelSet{});
    EXPECT_EQ(d.lastPoint, (Point{640, 10}));
    // Off the page the answer is -1, which keeps it apart from 0, a black pixel on the page.
    EXPECT_EQ(readPixel(d, 640, 10), -1);
    EXPECT_EQ(readPixel(d, 0, -1), -1);
    EXPECT_EQ(readPixel(d, 0, 0), 0);

    setPixel(d, 639, 199);  // colour not given: lit
    EXPECT_EQ(readPixel(d, 639, 199), 1);
    // Odd rows lie in the second bank of 8192 bytes: 8192 + (199 / 2) * 80 + 639 / 8 = 8192 + 7920
    // + 79 = 16191. The leftmost pixel of a byte is its top bit, so x = 639, the eighth, is 0x01.
    EXPECT_EQ(d.canvas.bytes[16191], 0x01);
    resetPixel(d, 639, 199);  // colour not given: black
    EXPECT_EQ(readPixel(d, 639, 199), 0);
    resetPixel(d, 7, 3, 1);  // the dot mode passes its colour
    EXPECT_EQ(litPixels(d.canvas), (PixelSet{{7, 3}}));
    setPixel(d, 7, 3, 0);
    EXPECT_EQ(litPixels(d.canvas), PixelSet{});
    EXPECT_EQ(d.lastPoint, (Point{7, 3}));
}

TEST(Raster, LinesStepFromTheFirstPointAndClampTheirEnds) {
    struct Case {
        int x1, y1, x2, y2;
        PixelSet lit;
    };
    // A tie steps at once, seen from the first point, so a line and its reverse can differ. From
    // 0,0 to 2,1 the middle is at y = 0.5 and lights 1,1; from 2,1 to 0,0 it lights 1,0. In the
    // last case 900,900 becomes 639,199, and the same tie lights 638,199.
    const Case cases[] = {
        {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        {2, 1, 0, 0, {{2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {10, 4, 9, 0, {{10, 4}, {10, 3}, {9, 2}, {9, 1}, {9, 0}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {5, 5, 5, 5, {{5, 5}}},
        // A far end is clamped, not clipped: the line changes direction.
        {-100, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {637, 198, 900, 900, {{637, 198}, {638, 199}, {639, 199}}},
    };
    for (const auto& c : cases) {
        auto d = graphicsPage();
        drawLine(d, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(litPixels(d.canvas), c.lit) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(d.lastPoint, (Point{c.x2, c.y2}));
    }
}

// The clamped ends themselves must be lit: -10 becomes column 0 and 700 becomes column 639, while
// lastPoint keeps 700.
TEST(Raster, ClampedHorizontalLinesCoverTheRowToTheEdge) {
    auto d = graphicsPage();
    drawLine(d, -10, 50, 100, 50);
    drawLine(d, 600, 10, 700, 10);
    PixelSet want;
    for (int x = 0; x <= 100; ++x) want.insert({x, 50});
    for (int x = 600; x <= 639; ++x) want.insert({x, 10});
    EXPECT_EQ(litPixels(d.canvas), want);
    EXPECT_EQ(d.lastPoint, (Point{700, 10}));
}

TEST(Raster, LineInColourZeroClearsOnlyItsPixels) {
    auto d = graphicsPage();
    // A fully lit page makes clearing visible; the count below then proves that just the five
    // pixels of the line went dark.
    d.canvas.bytes.fill(0xFF);
    drawLine(d, 0, 0, 4, 1, 0);
    for (auto [x, y] : PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}})
        EXPECT_EQ(readPixel(d, x, y), 0) << x << "," << y;
    EXPECT_EQ(litPixels(d.canvas).size(), 640u * 200 - 5);
}

TEST(Raster, BoxOutlineUsesClampedCorners) {
    auto d = graphicsPage();
    // The corners come with the larger one first, so the outline must be right in either order,
    // while lastPoint is still the second corner given.
    drawBox(d, 12, 8, 10, 5);
    PixelSet want;
    for (int x = 10; x <= 12; ++x) want.insert({x, 5}), want.insert({x, 8});
    for (int y = 5; y <= 8; ++y) want.insert({10, y}), want.insert({12, y});
    EXPECT_EQ(litPixels(d.canvas), want);
    EXPECT_EQ(d.lastPoint, (Point{10, 5}));

    auto page = graphicsPage();
    drawBox(page, -5, -5, 700, 300);
    // The corners belong to the two full rows, so each side adds only rows 1 to 198: 1280 + 396 =
    // 1676 pixels.
    EXPECT_EQ(litPixels(page.canvas).size(), 2u * 640 + 2u * 198);
    EXPECT_EQ(readPixel(page, 639, 199), 1);
    EXPECT_EQ(readPixel(page, 1, 1), 0);
    EXPECT_EQ(page.lastPoint, (Point{700, 300}));
}

TEST(Raster, FilledBoxesMatchThePixelRule) {
    struct Case {
        int x1, y1, x2, y2;
        std::optional<int> colour;
    };
    // The columns are chosen by where they fall in bytes of eight pixels: 5 to 10 touches bytes 0
    // and 1, while 1 to 630 has partial bytes 0 and 78 with whole ones between.
    const Case cases[] = {
        {2, 3, 5, 3, 1},                    // inside one byte
        {5, 0, 10, 2, 1},                   // two partial bytes
        {12, 7, 3, 1, 1},                   // corners in the other order
        {7, 9, 8, 9, 0},                    // two bytes, one pixel each
        {1, 10, 630, 14, 0},                // whole bytes between partial ends
        {-20, 180, 700, 250, std::nullopt}  // clamped, colour not given
    };
    for (const auto& c : cases) {
        auto d = graphicsPage();
        testing::scramble(d.canvas);
        const Canvas before = d.canvas;
        fillBox(d, c.x1, c.y1, c.x2, c.y2, c.colour);
        // The expected page is built one pixel at a time from sorted, clamped corners. Comparing
        // all the bytes also catches a change outside the box or in the part of a bank that is not
        // displayed.
        const int l = std::clamp(std::min(c.x1, c.x2), 0, 639), r = std::clamp(std::max(c.x1, c.x2), 0, 639);
        const int t = std::clamp(std::min(c.y1, c.y2), 0, 199), b = std::clamp(std::max(c.y1, c.y2), 0, 199);
        Canvas want = before;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) want.setPixel(x, y, c.colour.value_or(1) != 0);
        EXPECT_EQ(d.canvas.bytes, want.bytes) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(d.lastPoint, (Point{c.x2, c.y2}));
    }
}

TEST(Raster, BlankingTheStatusRowTouchesNothingElse) {
    auto d = graphicsPage();
    d.canvas.bytes.fill(0xFF);
    fillBox(d, 0, 192, 639, 199, 0);
    for (int i = 0; i < kCanvasBytes; ++i) {
        const int bank = i / kBankSize, rest = i % kBankSize;
        // Bank 0 holds the even rows and bank 1 the odd ones, so offset 7680 in a bank is row 192
        // or 193. Without the first condition the undisplayed tail of a bank would count as rows
        // from 200 on and be expected cleared.
        const bool statusRow = rest < kDisplayedBankBytes && 2 * (rest / kBytesPerRow) + bank >= 192;
        ASSERT_EQ(d.canvas.bytes[i], statusRow ? 0x00 : 0xFF) << i;
    }
}

}  // namespace
}  // namespace ds
