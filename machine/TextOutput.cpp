// The character-writing rules shared by every kind of printing.

#include "base/ControlCode.h"
#include "machine/Machine.h"
#include "text/NumberText.h"

namespace ds {
namespace {

constexpr int kTabStop = 8;
constexpr int kLastScrollingRow = kTextRows - 1;

}  // namespace

void Machine::newLine() {
    display.printCol = 1;
    // Rows 1-23 just step down. From row 24 or 25 the area above row 25 scrolls and printing goes
    // on in row 24.
    if (display.printRow < kLastScrollingRow) {
        ++display.printRow;
    } else {
        scrollUp();
        display.printRow = kLastScrollingRow;
    }
}

void Machine::putGlyph(std::uint8_t code) {
    drawCell(display.printRow, display.printCol, code);
    // The line changes as soon as the last column is filled, so printCol stays within the row for
    // the next character.
    if (++display.printCol > columns()) newLine();
}

void Machine::writeChar(std::uint8_t code) {
    switch (code) {
        case control::Bell: beep(); return;
        case control::Tab:
            // Writes at least one space: column 1 goes on to column 9. A tab that fills column 80
            // wraps to column 1, which also ends the loop.
            do putGlyph(' ');
            while ((display.printCol - 1) % kTabStop != 0);
            break;
        case control::LineFeed:
        case control::Enter: newLine(); break;
        case control::FormFeed: clearScreen(); return;
        case control::CursorRight:
            if (display.printCol >= columns())
                newLine();
            else
                ++display.printCol;
            break;
        // Moves without erasing; from column 1 it goes to the end of the row above, and at the top
        // left it stays put.
        case control::CursorLeft:
            if (display.printCol > 1) {
                --display.printCol;
            } else if (display.printRow > 1) {
                --display.printRow;
                display.printCol = columns();
            }
            break;
        default: putGlyph(code); break;
    }
    display.touch();
}

void Machine::printGlyph(std::uint8_t code) {
    putGlyph(code);
    display.touch();
}

void Machine::printItem(const char* text, std::size_t length) {
    std::size_t left = static_cast<std::size_t>(columns() - display.printCol + 1);
    // An item that does not fit moves whole to the next line: at column 75 of 80, six characters
    // fit and seven do not. One starting in column 1 stays there and wraps as it is written.
    if (length > left && display.printCol != 1) newLine();
    if (drawPlainRun(text, length)) {
        display.touch();
        return;
    }
    for (std::size_t i = 0; i < length; ++i) writeChar(static_cast<std::uint8_t>(text[i]));
    display.touch();
}

void Machine::printText(const std::string& text) { printItem(text.data(), text.size()); }

void Machine::printNumber(double value) {
    std::string item = numberToText(value);
    // The space counts towards the item's length, so it can send a number to the next line.
    item += ' ';
    printItem(item.data(), item.size());
}

void Machine::printFormatted(const std::string& field, int value) {
    char buffer[kFieldTextCapacity];
    std::size_t length = formatFieldInto(field, value, buffer);
    printItem(buffer, length);
}

}  // namespace ds
