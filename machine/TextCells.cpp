// Cell-level work of the text layer on either screen: drawing one glyph,
// blanking a row and scrolling rows 1-24.
#include <cstring>

#include "machine/Machine.h"
#include "text/Glyphs.h"

namespace ds {
namespace {

constexpr int kCellPixels = 8;
// Codes from here on never carry a meaning on output.
constexpr std::uint8_t kFirstPlainCode = 32;
constexpr int kScrollRows = kTextRows - 1;  // row 25 never scrolls
// Within one bank, a text row is four pixel rows of 80 bytes.
constexpr int kBankBytesPerTextRow = kCellPixels / 2 * kBytesPerRow;
// 24 rows of 320 bytes, 7680 in each bank.
constexpr int kBankBytesOfScrollArea = kScrollRows * kBankBytesPerTextRow;

// Offsets of the eight pixel rows of a cell from its top-left byte.
constexpr int kCellRowOffset[kCellPixels] = {0,
                                             kBankSize,
                                             kBytesPerRow,
                                             kBankSize + kBytesPerRow,
                                             2 * kBytesPerRow,
                                             kBankSize + 2 * kBytesPerRow,
                                             3 * kBytesPerRow,
                                             kBankSize + 3 * kBytesPerRow};

// Draws n glyphs side by side, one byte apart, and records their codes. Nothing here wraps or
// checks bounds, so the caller must keep the run inside its row.
void drawGraphicsCells(DisplayState& d, int row, int col, const char* text, std::size_t n) {
    // Rows and columns count from 1: row 2, column 3 starts at byte 320 + 2 = 322, and its code is
    // entry 80 + 2 = 82.
    std::uint8_t* top = d.canvas.bytes.data() + kBankBytesPerTextRow * (row - 1) + (col - 1);
    std::uint8_t* chars = d.graphicsChars.data() + (row - 1) * kTextColumns + (col - 1);
    for (std::size_t k = 0; k < n; ++k) {
        std::uint8_t code = static_cast<std::uint8_t>(text[k]);
        const GlyphBitmap& glyph = glyphBitmap(code);
        for (int i = 0; i < kCellPixels; ++i) top[k + kCellRowOffset[i]] = glyph[i];
        chars[k] = code;
    }
}

}  // namespace

// Neither moves the print position nor calls touch(); both are left to the callers.
void Machine::drawCell(int row, int col, std::uint8_t code) {
    if (onGraphics()) {
        char c = static_cast<char>(code);
        drawGraphicsCells(display, row, col, &c, 1);
    } else {
        display.text.at(row, col) = TextCell{code, display.textAttr};
    }
}

bool Machine::drawPlainRun(const char* text, std::size_t n) {
    // The run must leave the print position on this row. From column 71, nine characters end with
    // printCol at 80 and pass; a tenth would fill column 80 and need the line change that putGlyph
    // makes.
    if (!onGraphics() || display.printCol + static_cast<int>(n) > kTextColumns) return false;
    // The whole run is checked before any drawing, so after a false return printItem can write the
    // item from its start.
    for (std::size_t k = 0; k < n; ++k)
        if (static_cast<std::uint8_t>(text[k]) < kFirstPlainCode) return false;
    drawGraphicsCells(display, display.printRow, display.printCol, text, n);
    display.printCol += static_cast<int>(n);
    return true;
}

// On the graphics screen ch is ignored: pixels and character codes both become 0.
void Machine::blankRow(int row, std::uint8_t ch) {
    if (onGraphics()) {
        for (int y = kCellPixels * (row - 1); y < kCellPixels * row; ++y)
            std::memset(&display.canvas.bytes[Canvas::rowOffset(y)], 0, kBytesPerRow);
        std::memset(&display.graphicsChars[(row - 1) * kTextColumns], 0, kTextColumns);
    } else {
        // All 80 cells are written even at width 40, matching the 80-cell rows that scrollUp
        // moves.
        for (int col = 1; col <= kTextColumns; ++col) display.text.at(row, col) = TextCell{ch, display.textAttr};
    }
}

void Machine::scrollUp() {
    ++scrollCount_;
    if (onGraphics()) {
        // Each bank holds four of a text row's eight pixel rows, so moving both by 320 bytes
        // shifts the picture up by one text row.
        for (int bank = 0; bank < 2; ++bank) {
            std::uint8_t* base = display.canvas.bytes.data() + bank * kBankSize;
            // The areas overlap, hence memmove: 7360 bytes move up, and the last 320, which are
            // row 24, are cleared.
            std::memmove(base, base + kBankBytesPerTextRow, kBankBytesOfScrollArea - kBankBytesPerTextRow);
            std::memset(base + kBankBytesOfScrollArea - kBankBytesPerTextRow, 0, kBankBytesPerTextRow);
        }
        std::uint8_t* chars = display.graphicsChars.data();
        std::memmove(chars, chars + kTextColumns, (kScrollRows - 1) * kTextColumns);
        std::memset(chars + (kScrollRows - 1) * kTextColumns, 0, kTextColumns);
    } else {
        auto& cells = display.text.cells;
        std::copy(cells.begin() + kTextColumns, cells.begin() + kScrollRows * kTextColumns, cells.begin());
        // The copy leaves the old row 24 in place, so it is blanked here in the current attribute.
        blankRow(kScrollRows, ' ');
    }
}

}  // namespace ds
