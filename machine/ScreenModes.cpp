/*
 * Switches between the text and graphics screens and sets the colours, cursor, row 25 and key
 * strings of the one in use. Arguments are checked before anything is stored, so a refused call
 * throws with the display as it was. Both setScreenMode and setTextWidth go through switchScreen,
 * which resets the colours, the contents and the print position together.
 */
#include "base/ProgramError.h"
#include "machine/Machine.h"

namespace ds {
namespace {

constexpr std::uint8_t kGraphicsStartColourSelect = 0x3F;
constexpr std::size_t kFunctionKeyStringLength = 15;

[[noreturn]] void illegal() { throw ProgramError(kIllegalFunctionCall); }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Asking for the current mode returns early, so the picture, colours and print position survive.
void Machine::setScreenMode(ScreenMode mode) {
    if (mode != ScreenMode::Text && mode != ScreenMode::Graphics) illegal();
    if (mode == display.mode) return;
    switchScreen(mode, display.textWidth);
}

void Machine::setTextWidth(int width) {
    if (width != 40 && width != 80) illegal();
    // The graphics screen always has 80 columns; 40 columns means text.
    if (width == 80 && onGraphics()) return;
    // The width alone does not decide: graphics entered from a 40-column screen keeps textWidth at
    // 40, and asking for 40 there must still switch to text.
    if (width == display.textWidth && !onGraphics()) return;
    switchScreen(ScreenMode::Text, width);
}

void Machine::switchScreen(ScreenMode mode, int width) {
    // The mode is set first because blankRow below picks its screen through onGraphics().
    display.mode = mode;
    display.textWidth = width;
    display.rememberedFg = 7;
    display.rememberedBg = 0;
    display.rememberedBorder = 0;
    if (mode == ScreenMode::Graphics) {
        display.textAttr = 0;
        display.canvas.clearAll();
        display.graphicsChars.fill(0);
        display.colourSelect = kGraphicsStartColourSelect;
    } else {
        display.textAttr = 0x07;
        display.text.cells.fill(TextCell{' ', 0x07});
        display.text.border = 0;
    }
    // The middle of the 640 by 200 page.
    display.lastPoint = Point{320, 100};
    blankRow(kTextRows, ' ');
    display.printRow = 1;
    display.printCol = 1;
    display.touch();
}

void Machine::setTextColours(std::optional<int> fg, std::optional<int> bg, std::optional<int> border) {
    if (onGraphics()) illegal();
    int f = fg.value_or(display.rememberedFg);
    int b = bg.value_or(display.rememberedBg);
    int d = border.value_or(display.rememberedBorder);
    if (!inRange(f, 0, 31) || !inRange(b, 0, 15) || !inRange(d, 0, 15)) illegal();
    display.rememberedFg = f;
    display.rememberedBg = b;
    display.rememberedBorder = d;
    // Foregrounds 16-31 are colours 0-15 with bit 7 set, so backgrounds 8-15 fold onto 0-7. For
    // example, f = 20 and b = 1 give 16 + 4 + 128 = 148.
    display.textAttr = static_cast<std::uint8_t>((b % 8) * 16 + f % 16 + (f >= 16 ? 128 : 0));
    display.text.border = static_cast<std::uint8_t>(d);
    display.touch();
}

void Machine::clearScreen() {
    if (onGraphics()) {
        display.canvas.clearDisplayed();
        // The character codes go with the pixels, or they would name glyphs no longer on the page.
        display.graphicsChars.fill(0);
    } else {
        display.text.cells.fill(TextCell{' ', display.textAttr});
    }
    blankRow(kTextRows, ' ');
    display.lastPoint = Point{320, 100};
    display.printRow = 1;
    display.printCol = 1;
    display.touch();
}

void Machine::functionKeyLineOff() {
    display.functionKeyLineOn = false;
    blankRow(kTextRows, ' ');
    display.touch();
}

void Machine::setFunctionKeyString(int key, const std::string& text) {
    if (!inRange(key, 1, 10)) illegal();
    display.functionKeyStrings[key - 1] = text.substr(0, kFunctionKeyStringLength);
    if (display.functionKeyLineOn) return;
    // With the key line off, the line is still "redrawn" as 80 empty cells.
    blankRow(kTextRows, 0);
    display.touch();
}

void Machine::positionCursor(std::optional<int> row, std::optional<int> col, std::optional<int> visible) {
    int r = row.value_or(display.printRow);
    int c = col.value_or(display.printCol);
    // Remembered values are checked as well as given ones; row 25 passes only while the key line
    // is off.
    if (!inRange(r, 1, lastRow()) || !inRange(c, 1, columns())) illegal();
    display.printRow = r;
    display.printCol = c;
    if (visible) display.textCursorVisible = *visible != 0;
    // The graphics screen shows no text cursor, so nothing there changes.
    if (!onGraphics()) display.touch();
}

void Machine::writeColourSelect(int value) {
    if (!inRange(value, 0, 255)) illegal();
    display.colourSelect = static_cast<std::uint8_t>(value);
    display.touch();
}

}  // namespace ds
