#include "drawing/Inversion.h"

#include <algorithm>
#include <cstdlib>

#include "base/ProgramError.h"
#include "raster/WideBytes.h"

namespace ds {

namespace {

void requireGraphics(const DisplayState& d) {
    if (d.mode != ScreenMode::Graphics) throw ProgramError(kIllegalFunctionCall);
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
    for (int bank = 0; bank < 2; ++bank) raster::invertBytes(d.canvas.bytes.data() + bank * kBankSize, bankBytes);
    // The last pixel set, as a pixel-by-pixel pass would leave it.
    d.lastPoint = Point{kPageWidth - 1, kDrawingAreaRows - 1};
    d.touch();
}

void invertBlock(DisplayState& d, const MarkedBlock& b) {
    requireGraphics(d);
    const int x0 = std::max(b.left, 0), x1 = std::min(b.left + b.columnSpan, kPageWidth - 1);
    const int y0 = std::max(b.top, 0), y1 = std::min(b.top + b.rowSpan, kPageHeight - 1);
    if (x0 > x1 || y0 > y1) return;
    const int first = x0 >> 3, last = x1 >> 3;
    const auto headMask = static_cast<std::uint8_t>(0xFFu >> (x0 & 7));
    const auto tailMask = static_cast<std::uint8_t>(0xFFu << (7 - (x1 & 7)));
    // The even rows lie in one bank, the odd in the other: one pass over each.
    for (int y = y0; y <= std::min(y0 + 1, y1); ++y)
        raster::invertRows(d.canvas.bytes.data() + Canvas::rowOffset(y), (y1 - y) / 2 + 1, first, last, headMask,
                           tailMask);
    // Rows go down and each row right to left: the last pixel set is here.
    d.lastPoint = Point{x0, y1};
    d.touch();
}

}  // namespace ds
