#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/ScreenLayout.h"
#include "raster/ScreenRender.h"

// Drawing the 640 x 200 screen into a larger picture of 32-bit pixels, and
// finding what changed between two frames, so that a window can be sent
// only the part of its picture that changed.
namespace ds {

using ScreenFrame = std::span<const std::uint8_t, kScreenPixels>;  // colour numbers, row by row

// Where the screen's pixels land in the rectangle r, nearest neighbour:
// output column X shows the screen column under its centre, (X - r.x + 1/2)
// * 640 / r.w rounded down, so screen column x covers output columns
// left(x) .. left(x + 1) - 1; rows alike.
class ScreenScale {
public:
    explicit ScreenScale(ScreenRect r);

    const ScreenRect& rect() const { return rect_; }
    int left(int x) const { return columns_[x]; }  // x in 0 .. 640
    int top(int y) const { return rows_[y]; }      // y in 0 .. 200

private:
    ScreenRect rect_;
    std::array<int, kPageWidth + 1> columns_;
    std::array<int, kPageHeight + 1> rows_;
};

// Screen pixels x0 .. x1 of row y.
struct ScreenSpan {
    int y, x0, x1;
};

// For each row of `next` that differs from `last`, the span from the first
// to the last pixel that differs, in order of the rows.
void findChangedSpans(ScreenFrame last, ScreenFrame next, std::vector<ScreenSpan>& out);

// 32-bit pixels, `pitch` bytes from one row to the next.
struct PixelPlane {
    std::uint8_t* pixels;
    int pitch;
};

// Draws a span of `frame` where the scale puts it, colour number n as
// colours[n].
void drawScaledSpan(const ScreenScale& scale, ScreenFrame frame, const std::array<std::uint32_t, 16>& colours,
                    ScreenSpan span, PixelPlane out);

}  // namespace ds
