#include "drawing/Inversion.h"

#include <algorithm>
#include <cstdlib>

#include "base/BasicError.h"

namespace ds {

namespace {

void requireGraphics(const DisplayState& d) {
    if (d.mode != ScreenMode::Graphics) throw BasicError(kIllegalFunctionCall);
}

// Inverts pixels x0..x1 of row y, whole bytes at a time where it can.
void invertSpan(Canvas& c, int y, int x0, int x1) {
    std::uint8_t* row = &c.bytes[Canvas::byteOffset(0, y)];
    const int first = x0 >> 3, last = x1 >> 3;
    const auto leftMask = static_cast<std::uint8_t>(0xFFu >> (x0 & 7));
    const auto rightMask = static_cast<std::uint8_t>(0xFFu << (7 - (x1 & 7)));
    if (first == last) {
        row[first] ^= static_cast<std::uint8_t>(leftMask & rightMask);
        return;
    }
    row[first] ^= leftMask;
    for (int i = first + 1; i < last; ++i) row[i] ^= 0xFF;
    row[last] ^= rightMask;
}

}  // namespace

MarkedBlock markedBlockOf(Point blockStart, Point second) {
    return MarkedBlock{std::min(blockStart.x, second.x), std::min(blockStart.y, second.y),
                       std::abs(second.x - blockStart.x), std::abs(second.y - blockStart.y)};
}

void invertDrawingArea(DisplayState& d) {
    requireGraphics(d);
    // Rows 0-191 are the first 7680 bytes of each bank.
    const int bankBytes = kDrawingAreaRows / 2 * kBytesPerRow;
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < bankBytes; ++i) d.canvas.bytes[bank * kBankSize + i] ^= 0xFF;
    // The last pixel set, as a pixel-by-pixel pass would leave it.
    d.lastPoint = Point{kPageWidth - 1, kDrawingAreaRows - 1};
    d.touch();
}

void invertBlock(DisplayState& d, const MarkedBlock& b) {
    requireGraphics(d);
    const int x0 = std::max(b.left, 0), x1 = std::min(b.left + b.columnSpan, kPageWidth - 1);
    const int y0 = std::max(b.top, 0), y1 = std::min(b.top + b.rowSpan, kPageHeight - 1);
    if (x0 > x1 || y0 > y1) return;
    for (int y = y0; y <= y1; ++y) invertSpan(d.canvas, y, x0, x1);
    // Rows go down and each row right to left: the last pixel set is here.
    d.lastPoint = Point{x0, y1};
    d.touch();
}

}  // namespace ds
