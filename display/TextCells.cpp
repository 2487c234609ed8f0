// Cell-level work of the text layer on either screen: drawing one glyph,
// blanking a row and scrolling rows 1-24.
#include <cstring>

#include "display/Glyphs.h"
#include "display/Machine.h"

namespace ds {
namespace {

constexpr int kCellPixels = 8;
constexpr int kScrollRows = kTextRows - 1;  // row 25 never scrolls
// Within one bank, a text row is four pixel rows of 80 bytes.
constexpr int kBankBytesPerTextRow = kCellPixels / 2 * kBytesPerRow;
// 24 rows of 320 bytes make 7680 bytes in each bank; row 25 lies just beyond them.
constexpr int kBankBytesOfScrollArea = kScrollRows * kBankBytesPerTextRow;

}  // namespace

void Machine::drawCell(int row, int col, std::uint8_t code) {
    if (onGraphics()) {
        const GlyphBitmap& glyph = glyphBitmap(code);
        // Rows and columns count from 1, so row 2, column 3 starts at pixel x 16, y 8.
        int x = kCellPixels * (col - 1);
        int y = kCellPixels * (row - 1);
        // The offset is worked out anew for each pixel row because the eight rows are split
        // between two banks and do not lie together.
        for (int i = 0; i < kCellPixels; ++i)
            display.canvas.bytes[Canvas::byteOffset(x, y + i)] = glyph[i];
        display.graphicsChars[(row - 1) * kTextColumns + (col - 1)] = code;
    } else {
        display.text.at(row, col) = TextCell{code, display.textAttr};
    }
}

void Machine::blankRow(int row, std::uint8_t ch) {
    if (onGraphics()) {
        for (int y = kCellPixels * (row - 1); y < kCellPixels * row; ++y)
            std::memset(&display.canvas.bytes[Canvas::byteOffset(0, y)], 0, kBytesPerRow);
        // On the graphics page `ch` plays no part: pixels and remembered codes both become 0.
        std::memset(&display.graphicsChars[(row - 1) * kTextColumns], 0, kTextColumns);
    } else {
        for (int col = 1; col <= kTextColumns; ++col)
            display.text.at(row, col) = TextCell{ch, display.textAttr};
    }
}

void Machine::scrollUp() {
    ++scrollCount_;
    if (onGraphics()) {
        // Each bank holds half of every text row, so both must move by the same 320 bytes for the
        // glyphs to stay whole.
        for (int bank = 0; bank < 2; ++bank) {
            std::uint8_t* base = display.canvas.bytes.data() + bank * kBankSize;
            // Source and destination overlap, which memmove allows and memcpy does not. 7360 bytes
            // move up and the last 320 of the area are cleared.
            std::memmove(base, base + kBankBytesPerTextRow,
                         kBankBytesOfScrollArea - kBankBytesPerTextRow);
            std::memset(base + kBankBytesOfScrollArea - kBankBytesPerTextRow, 0,
                        kBankBytesPerTextRow);
        }
        std::uint8_t* chars = display.graphicsChars.data();
        std::memmove(chars, chars + kTextColumns, (kScrollRows - 1) * kTextColumns);
        std::memset(chars + (kScrollRows - 1) * kTextColumns, 0, kTextColumns);
    } else {
        auto& cells = display.text.cells;
        // A forward copy is correct here because the destination starts before the source. Row 24
        // keeps its old cells until blankRow fills it.
        std::copy(cells.begin() + kTextColumns, cells.begin() + kScrollRows * kTextColumns,
                  cells.begin());
        blankRow(kScrollRows, ' ');
    }
}

}  // namespace ds
