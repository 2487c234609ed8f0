/*
 * Separates the drawing on a page from the cursor dot and status row laid over it, so that it can
 * be copied out, compared and put back. The three functions share one bank layout: drawing rows,
 * then status rows, then hidden bytes, which count as part of the drawing.
 */
#include "editor/DrawingPage.h"

#include <algorithm>
#include <cstring>

namespace ds {

namespace {

// Rows 192-199 of each bank: bytes 7680-7999.
constexpr int kStatusStart = 96 * kBytesPerRow;
// 8000 - 7680 = 320 bytes, four rows in each bank.
constexpr int kStatusBytes = kDisplayedBankBytes - kStatusStart;

}  // namespace

Canvas drawingOf(const Canvas& page, std::optional<Point> dot) {
    Canvas drawing = page;
    // Inverting the dot's pixel a second time restores what was under it; the page itself is
    // untouched because this works on a copy.
    if (dot) drawing.invertPixel(dot->x, dot->y);
    for (int bank = 0; bank < 2; ++bank)
        std::memset(drawing.bytes.data() + bank * kBankSize + kStatusStart, 0, kStatusBytes);
    return drawing;
}

bool holdsDrawing(const Canvas& page, std::optional<Point> dot, const Canvas& drawing) {
    const auto* a = page.bytes.data();
    const auto* b = drawing.bytes.data();
    int dotOffset = -1;
    std::uint8_t dotMask = 0;
    if (dot) {
        dotOffset = Canvas::byteOffset(dot->x, dot->y);
        dotMask = Canvas::bitMask(dot->x);
        // The dot's byte is compared with its bit flipped back: page 0x80 under mask 0x80 matches
        // drawing 0x00. The range comparisons below then step around this byte.
        if ((a[dotOffset] ^ dotMask) != b[dotOffset]) return false;
    }
    // Each bank: the drawing rows, then the hidden bytes after the StatusRow.
    for (int bank = 0; bank < 2; ++bank) {
        const int start = bank * kBankSize;
        for (auto [from, to] :
             {std::pair{start, start + kStatusStart}, std::pair{start + kDisplayedBankBytes, start + kBankSize}}) {
            // Ranges exclude their end, and an offset of -1, meaning no dot, falls in neither.
            if (dotOffset >= from && dotOffset < to) {
                if (std::memcmp(a + from, b + from, dotOffset - from) != 0 ||
                    std::memcmp(a + dotOffset + 1, b + dotOffset + 1, to - dotOffset - 1) != 0)
                    return false;
            } else if (std::memcmp(a + from, b + from, to - from) != 0) {
                return false;
            }
        }
    }
    return true;
}

// A dot on the page is overwritten along with the rows, so a caller that records where it is shown
// must clear that record.
void putDrawing(Canvas& page, const Canvas& drawing) {
    for (int bank = 0; bank < 2; ++bank) {
        const int start = bank * kBankSize;
        std::copy_n(drawing.bytes.data() + start, kStatusStart, page.bytes.data() + start);
        std::copy_n(drawing.bytes.data() + start + kDisplayedBankBytes, kBankSize - kDisplayedBankBytes,
                    page.bytes.data() + start + kDisplayedBankBytes);
    }
}

}  // namespace ds
