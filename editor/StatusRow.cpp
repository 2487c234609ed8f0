/*
 * Draws and erases the bottom row of the page, and reads the keys that answer its questions. Text
 * goes through printAt, while blanking clears both the pixels and the stored characters. The
 * cursor dot is xored onto the same canvas as the drawing, so dotShownAt records where it stands.
 * Colour questions repeat until they get a usable answer.
 */
#include "editor/StatusRow.h"

#include "base/ControlCode.h"
#include "raster/ImageArray.h"
#include "raster/Raster.h"
#include "text/NumberText.h"

namespace ds {

void printAt(Editor& e, int row, int col, const std::string& text) {
    e.machine.positionCursor(row, col);
    e.machine.printText(text);
}

std::string statusLegendText() { return std::string("0  =  BLACK    1  =  ") + '\x16'; }

void blankStatusRow(Editor& e) {
    fillBox(e.display(), 0, kStatusRowTop, kPageWidth - 1, kPageHeight - 1, 0);
    auto& chars = e.display().graphicsChars;
    // Rows count from 1, so row 25 starts at cell 24 * kTextColumns. Without this the erased text
    // would stay in the character record.
    std::fill(chars.begin() + (kStatusRow - 1) * kTextColumns, chars.end(), 0);
}

void clearStatusRow(Editor& e) {
    e.machine.beep();
    blankStatusRow(e);
}

void restoreStatusRow(Editor& e) {
    e.machine.beep();
    blankStatusRow(e);
    showLegend(e);
}

void statusPrompt(Editor& e, const std::string& text) {
    clearStatusRow(e);
    e.machine.beep();
    printAt(e, kStatusRow, 1, text);
}

void showLegend(Editor& e) { printAt(e, kStatusRow, 1, e.state.statusLegend); }

void showCoordinates(Editor& e) {
    const auto& s = e.state;
    std::string text;
    // The pieces take 1 + 3 + 2 + 3 + 2 + 2 = 13 cells, the width of the right zone, so a new
    // print covers the old one.
    text.reserve(kRightZoneWidth);
    text += 'X';
    text += formatField("###", s.cursor.x);
    text += " Y";
    text += formatField("###", s.cursor.y);
    text += " |";
    text += formatField("##", s.stepSize);
    printAt(e, kStatusRow, kRightZoneColumn, text);
}

void blankRightZone(Editor& e) { printAt(e, kStatusRow, kRightZoneColumn, std::string(kRightZoneWidth, ' ')); }

void toggleCursorDot(Editor& e) {
    const Point at = e.state.cursor;
    // Xor makes a second stamp at the same point undo the first, which brings back the pixels
    // beneath.
    stampImage(e.display(), at.x, at.y, e.state.cursorDot, StampAction::Xor);
    e.display().lastPoint = at;
    // A dot left shown elsewhere (F1, then a move) stays on as drawing.
    auto& shown = e.state.dotShownAt;
    // Toggling at the recorded point clears the record; toggling anywhere else moves it there.
    shown = shown == at ? std::nullopt : std::optional<Point>(at);
}

void showLetteringStatus(Editor& e) {
    const auto& l = e.state.lettering;
    std::string text = "INSERT TEXT [" + l.fontNumberText + "] [";
    // Takes the second character of the number's text, as the first is the place of the sign.
    text += numberToText(l.letterColour).substr(1, 1);
    text += "]";
    printAt(e, kStatusRow, 1, text);
}

void plotCursorPixel(Editor& e) {
    const Point at = e.state.cursor;
    resetPixel(e.display(), at.x, at.y, e.state.tools.dotColour);
}

void messagePause(Editor& e) { e.machine.delayMs(kMessagePauseMs); }

KeyString waitForKey(Editor& e) { return e.machine.waitForKey(); }

KeyString waitForKeyOrPoint(Editor& e) { return e.extras ? e.machine.waitForKeyOrPoint() : e.machine.waitForKey(); }

bool isEnter(const KeyString& k) { return k.size() == 1 && k[0] == control::Enter; }
bool isEsc(const KeyString& k) { return k.size() == 1 && k[0] == control::Esc; }
// The offset turns the capital into its small letter, so 'Y' also accepts 'y'; upper must be a
// capital.
bool isLetter(const KeyString& k, char upper) { return k.size() == 1 && (k[0] == upper || k[0] == upper - 'A' + 'a'); }

static int colourValueOf(const KeyString& k) {
    try {
        return nearestInteger(textToNumber(k));
    } catch (const ProgramError&) {
        // A key that is no number becomes -1, which lies outside the accepted colours.
        return -1;  // asks again
    }
}

std::optional<int> colourQuestion(Editor& e, const std::string& question, ColourForm form) {
    for (;;) {
        e.machine.beep();
        printAt(e, kStatusRow, kRightZoneColumn, question);
        KeyString answer;
        if (form == ColourForm::Polling) {
            showLegend(e);
            answer = waitForKey(e);
        } else {
            answer = e.machine.readChar();
        }
        // Tested before the conversion, so that Esc ends the question here and is not taken as a
        // colour value.
        if (form == ColourForm::OneCharacter && isEsc(answer)) return std::nullopt;
        const int value = colourValueOf(answer);
        // Just 0 and 1 pass; a 5, for example, beeps and prints the question again.
        if (value < 0 || value > 1) continue;
        return value;
    }
}

}  // namespace ds
