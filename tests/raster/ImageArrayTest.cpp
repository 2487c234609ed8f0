#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "raster/ImageArray.h"
#include "raster/Raster.h"
#include "support/ErrorOf.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

using testing::errorOf;
using testing::graphicsPage;
using Words = std::vector<std::uint16_t>;

Words capture(DisplayState& d, int x1, int y1, int x2, int y2, std::size_t words) {
    Words a(words, 0);
    captureImage(d, x1, y1, x2, y2, a);
    return a;
}

TEST(ImageArray, CaptureWritesTheExactWords) {
    auto d = graphicsPage();
    for (int x = 2; x <= 13; ++x) d.canvas.setPixel(x, 0, true);  // neighbours lit too
    d.canvas.setPixel(5, 5, true);
    d.canvas.setPixel(4, 6, true);
    d.canvas.setPixel(6, 7, true);

    EXPECT_EQ(capture(d, 5, 5, 5, 5, 3), (Words{1, 1, 0x0080}));
    EXPECT_EQ(capture(d, 6, 5, 6, 5, 3), (Words{1, 1, 0x0000}));
    // Bytes FF C0: the spare low bits stay 0 although pixel 13 is lit.
    EXPECT_EQ(capture(d, 3, 0, 12, 0, 3), (Words{10, 1, 0xC0FF}));
    EXPECT_EQ(d.lastPoint, (Point{12, 0}));
    // Each row starts on a new byte: rows 5, 6, 7 of columns 4-6 are 010, 100, 001.
    EXPECT_EQ(capture(d, 4, 5, 6, 7, 4), (Words{3, 3, 0x8040, 0x0020}));
    EXPECT_EQ(capture(d, 12, 7, 3, 0, 12), capture(d, 3, 0, 12, 7, 12));
}

TEST(ImageArray, CaptureMustFitTheArray) {
    auto d = graphicsPage();
    Words a(4000, 0x5A5A);
    captureImage(d, 0, 0, 639, 98, a);  // 7924 bytes
    EXPECT_EQ(a[0], 640);
    EXPECT_EQ(a[1], 99);
    EXPECT_EQ(a[3962], 0x5A5A);  // nothing past the image is touched

    Words b(4000, 0x5A5A);
    d.lastPoint = {1, 2};
    EXPECT_EQ(errorOf([&] { captureImage(d, 0, 0, 639, 99, b); }), kIllegalFunctionCall);  // 8004
    EXPECT_EQ(b, Words(4000, 0x5A5A));
    EXPECT_EQ(d.lastPoint, (Point{1, 2}));
    EXPECT_EQ(errorOf([&] { captureImage(d, 0, 0, 0, 0, std::span<std::uint16_t>(b).first(2)); }),
              kIllegalFunctionCall);
    EXPECT_EQ(errorOf([&] { captureImage(d, 0, 0, 640, 0, b); }), kIllegalFunctionCall);
}

// The stamp rule pixel by pixel, to hold the byte-wise stamp against.
bool imageBit(const Words& a, int col, int row) {
    const int rowBytes = (a[0] + 7) / 8;
    const int k = row * rowBytes + col / 8;
    const int byte = (a[2 + k / 2] >> (8 * (k & 1))) & 0xFF;
    return (byte & (0x80 >> (col % 8))) != 0;
}

bool combined(bool s, bool i, StampAction a) {
    switch (a) {
        case StampAction::Xor: return s != i;
        case StampAction::Pset: return i;
        case StampAction::Preset: return !i;
        case StampAction::Or: return s || i;
        case StampAction::And: return s && i;
    }
    return s;
}

TEST(ImageArray, StampCombinesOnlyTheImagePixels) {
    // Spare bits of every row's last byte are set: a stamp must ignore them.
    const Words images[] = {
        {10, 2, 0xFFA5, 0xFF3C},  // two bytes a row, 6 spare bits
        {1, 3, 0xFF80, 0x007F},   // one column
        {17, 1, 0x0FF0, 0xFF81},  // three bytes a row
        {8, 2, 0x5AC3},           // exactly one byte a row
    };
    const StampAction actions[] = {StampAction::Xor, StampAction::Pset, StampAction::Preset, StampAction::Or,
                                   StampAction::And};
    for (const auto& img : images)
        for (int x : {0, 3, 7, 8, 13, 640 - img[0]})
            for (auto action : actions) {
                auto d = graphicsPage();
                testing::scramble(d.canvas, static_cast<std::uint32_t>(x * 7 + img[0]));
                Canvas want = d.canvas;
                const int y = 198 - img[1] + 1;  // the last row is the page's 199
                for (int r = 0; r < img[1]; ++r)
                    for (int c = 0; c < img[0]; ++c)
                        want.setPixel(x + c, y + r, combined(want.pixel(x + c, y + r), imageBit(img, c, r), action));
                stampImage(d, x, y, img, action);
                ASSERT_EQ(d.canvas.bytes, want.bytes)
                    << "width " << img[0] << " at x " << x << " action " << static_cast<int>(action);
                EXPECT_EQ(d.lastPoint, (Point{x, y}));
            }
}

TEST(ImageArray, CaptureThenStampCopiesARectangleToAnyAlignment) {
    auto d = graphicsPage();
    testing::scramble(d.canvas, 99);
    const Canvas source = d.canvas;
    Words a(4000, 0);
    captureImage(d, 5, 20, 27, 30, a);  // 23 x 11
    for (int x : {0, 1, 100, 617}) {
        stampImage(d, x, 150, a, StampAction::Pset);
        for (int r = 0; r <= 10; ++r)
            for (int c = 0; c <= 22; ++c) ASSERT_EQ(d.canvas.pixel(x + c, 150 + r), source.pixel(5 + c, 20 + r)) << x;
    }
}

TEST(ImageArray, StampsThatLeaveThePageChangeNothing) {
    const Words box(2 + 5 * 10 / 2 + 1, 0xFFFF);
    Words forty = box;
    forty[0] = 40;
    forty[1] = 10;
    struct Case {
        int x, y;
        bool fits;
    };
    const Case cases[] = {{600, 100, true},  {601, 100, false}, {600, 190, true},
                          {600, 191, false}, {-1, 0, false},    {0, -1, false}};
    for (const auto& c : cases) {
        auto d = graphicsPage();
        const int err = errorOf([&] { stampImage(d, c.x, c.y, forty, StampAction::Or); });
        EXPECT_EQ(err, c.fits ? 0 : kIllegalFunctionCall) << c.x << "," << c.y;
        EXPECT_EQ(testing::litPixels(d.canvas).size(), c.fits ? 400u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(d.lastPoint, (Point{c.x, c.y}));
    }
}

TEST(ImageArray, DamagedArraysNeverReadPastTheirEnd) {
    struct Case {
        Words array;
        int err;
    };
    const Case cases[] = {
        {{}, kIllegalFunctionCall},                 // no header at all
        {{8}, kIllegalFunctionCall},                // half a header
        {{8, 0}, 0},                                // height 0: nothing to draw
        {{0, 5}, 0},                                // width 0: nothing to draw
        {{8, 3, 0xFFFF}, kIllegalFunctionCall},     // 3 bytes asked, 2 held
        {{640, 99, 0xFFFF}, kIllegalFunctionCall},  // a huge header on a tiny array
        {{0xFFFF, 0xFFFF}, kIllegalFunctionCall},   // off the page whatever the data
    };
    for (const auto& c : cases) {
        // Copy into an exact-size heap block so a read past the end is caught by sanitizers.
        std::unique_ptr<std::uint16_t[]> exact(new std::uint16_t[c.array.size() + 1]);
        std::copy(c.array.begin(), c.array.end(), exact.get());
        std::span<const std::uint16_t> view(exact.get(), c.array.size());
        auto d = graphicsPage();
        EXPECT_EQ(errorOf([&] { stampImage(d, 0, 0, view, StampAction::Pset); }), c.err) << c.array.size();
        EXPECT_TRUE(testing::litPixels(d.canvas).empty());
    }
}

TEST(ImageArray, CursorDotTogglesOnePixelAndMovesLastPoint) {
    const std::array<std::uint16_t, 3> dot{1, 1, 0x0080};
    auto d = graphicsPage();
    testing::scramble(d.canvas);
    const Canvas before = d.canvas;
    for (auto [x, y] : {std::pair{639, 199}, std::pair{0, 0}, std::pair{333, 77}}) {
        stampImage(d, x, y, dot, StampAction::Xor);
        Canvas want = before;
        want.invertPixel(x, y);
        EXPECT_EQ(d.canvas.bytes, want.bytes) << x << "," << y;
        EXPECT_EQ(d.lastPoint, (Point{x, y}));
        stampImage(d, x, y, dot, StampAction::Xor);
        EXPECT_EQ(d.canvas.bytes, before.bytes);
    }
    DisplayState text;
    EXPECT_EQ(errorOf([&] { stampImage(text, 0, 0, dot, StampAction::Xor); }), kIllegalFunctionCall);
}

}  // namespace
}  // namespace ds
