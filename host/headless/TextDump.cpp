/*
 * Walks the cells row by row; the two screen modes differ only in where a cell's byte comes from.
 */
#include "host/headless/TextDump.h"

#include "host/Cp437.h"

namespace ds {

std::string textDump(const DisplayState& display) {
    std::string out;
    out.reserve(kTextRows * (kTextColumns + 1) * 2);
    const bool graphics = display.mode == ScreenMode::Graphics;
    for (int row = 1; row <= kTextRows; ++row) {
        for (int col = 1; col <= kTextColumns; ++col) {
            // Rows and columns count from 1, cells from 0: row 2, column 1 is cell 80.
            const int cell = (row - 1) * kTextColumns + (col - 1);
            const std::uint8_t code = graphics ? display.graphicsChars[cell] : display.text.cells[cell].ch;
            appendUtf8(out, cp437ToUnicode(code));
        }
        out.push_back('\n');
    }
    return out;
}

}  // namespace ds
