#include "host/ScreenScale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace ds {
namespace {

// Rectangles the layout gives: whole scales, free ones, and windows smaller
// than the screen, where some screen pixels get no output pixel at all.
const ScreenRect kRects[] = {
    {0, 0, 640, 400}, {320, 40, 1280, 1000}, {13, 7, 1000, 750}, {5, 3, 333, 250}, {0, 0, 2560, 1920},
};

// The screen pixel under the centre of output pixel X (0-based in the rectangle).
int under(int X, int size, int n) { return static_cast<int>((2L * X + 1) * n / (2L * size)); }

TEST(ScreenScale, EachOutputPixelShowsTheScreenPixelUnderItsCentre) {
    for (const ScreenRect& r : kRects) {
        const ScreenScale s(r);
        EXPECT_EQ(s.left(0), r.x);
        EXPECT_EQ(s.left(kPageWidth), r.x + r.w);
        EXPECT_EQ(s.top(0), r.y);
        EXPECT_EQ(s.top(kPageHeight), r.y + r.h);
        for (int x = 0; x < kPageWidth; ++x)
            for (int X = s.left(x); X < s.left(x + 1); ++X)
                ASSERT_EQ(under(X - r.x, r.w, kPageWidth), x) << r.w << " wide, column " << X;
        for (int y = 0; y < kPageHeight; ++y)
            for (int Y = s.top(y); Y < s.top(y + 1); ++Y)
                ASSERT_EQ(under(Y - r.y, r.h, kPageHeight), y) << r.h << " high, row " << Y;
    }
}

using Frame = std::vector<std::uint8_t>;

ScreenFrame view(const Frame& f) { return ScreenFrame(f.data(), kScreenPixels); }

TEST(ScreenScale, ChangedSpansRunFromTheFirstToTheLastDifferenceOfEachRow) {
    const Frame last(kScreenPixels, 3);
    Frame next = last;
    next[0] = 5;                     // row 0, column 0 alone
    next[7 * kPageWidth + 639] = 5;  // row 7, the last column
    next[9 * kPageWidth + 100] = 1;  // row 9, two pixels apart
    next[9 * kPageWidth + 300] = 1;
    for (int x = 0; x < kPageWidth; ++x) next[199 * kPageWidth + x] = 0;  // the whole last row
    std::vector<ScreenSpan> spans;
    findChangedSpans(view(last), view(next), spans);
    ASSERT_EQ(spans.size(), 4u);
    const ScreenSpan want[] = {{0, 0, 0}, {7, 639, 639}, {9, 100, 300}, {199, 0, 639}};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].y, want[i].y);
        EXPECT_EQ(spans[i].x0, want[i].x0);
        EXPECT_EQ(spans[i].x1, want[i].x1);
    }
    spans.clear();
    findChangedSpans(view(next), view(next), spans);
    EXPECT_TRUE(spans.empty());
}

struct Picture {
    int w, h;
    std::vector<std::uint32_t> pixels;
    Picture(int width, int height) : w(width), h(height), pixels(static_cast<std::size_t>(width) * height, 0xDEAD) {}
    PixelPlane plane() { return {reinterpret_cast<std::uint8_t*>(pixels.data()), w * 4}; }
};

constexpr std::array<std::uint32_t, 16> kColours = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void drawWhole(const ScreenScale& s, const Frame& f, Picture& p) {
    for (int y = 0; y < kPageHeight; ++y) drawScaledSpan(s, view(f), kColours, {y, 0, kPageWidth - 1}, p.plane());
}

// A frame drawn whole is the nearest-neighbour picture of it, and drawing
// only the spans that changed onto the picture of the frame before gives the
// same picture as drawing the new frame whole.
TEST(ScreenScale, DrawingTheChangedSpansGivesThePictureOfTheWholeFrame) {
    std::mt19937 rng(4711);
    for (const ScreenRect& r : kRects) {
        const ScreenScale s(r);
        Frame frame(kScreenPixels);
        for (auto& p : frame) p = static_cast<std::uint8_t>(rng() % 16);
        Picture picture(r.x + r.w + 3, r.y + r.h + 2);
        drawWhole(s, frame, picture);
        for (int Y = r.y; Y < r.y + r.h; Y += 7)
            for (int X = r.x; X < r.x + r.w; X += 5) {
                const int x = under(X - r.x, r.w, kPageWidth), y = under(Y - r.y, r.h, kPageHeight);
                ASSERT_EQ(picture.pixels[static_cast<std::size_t>(Y) * picture.w + X],
                          kColours[frame[y * kPageWidth + x]]);
            }
        EXPECT_EQ(picture.pixels.back(), 0xDEADu);  // nothing outside the rectangle

        for (int round = 0; round < 20; ++round) {
            Frame next = frame;
            const int changes = 1 + static_cast<int>(rng() % 50);
            for (int i = 0; i < changes; ++i) next[rng() % kScreenPixels] = static_cast<std::uint8_t>(rng() % 16);
            std::vector<ScreenSpan> spans;
            findChangedSpans(view(frame), view(next), spans);
            for (const ScreenSpan& span : spans) drawScaledSpan(s, view(next), kColours, span, picture.plane());
            Picture whole(picture.w, picture.h);
            drawWhole(s, next, whole);
            ASSERT_EQ(picture.pixels, whole.pixels) << r.w << "x" << r.h << " round " << round;
            frame = next;
        }
    }
}

}  // namespace
}  // namespace ds
