#pragma once

#include <optional>
#include <string>

#include "editor/Editor.h"

namespace ds {

inline constexpr int kStatusRow = 25;
// The StatusRow's first pixel row; it reaches to the page's last.
inline constexpr int kStatusRowTop = 192;
inline constexpr int kRightZoneColumn = 66;
inline constexpr int kRightZoneWidth = 13;
inline constexpr double kMessagePauseMs = 1500;

// Prints text at row, column of the current screen (no line end).
void printAt(Editor& e, int row, int col, const std::string& text);

void clearStatusRow(Editor& e);    // beep, blank the row
void blankStatusRow(Editor& e);    // blank the row, no beep
void restoreStatusRow(Editor& e);  // beep, blank the row, legend
// Beeps twice (blanking the row between) and prints a question at column 1.
void statusPrompt(Editor& e, const std::string& text);
void showLegend(Editor& e);
void showCoordinates(Editor& e);
void toggleCursorDot(Editor& e);
void showLetteringStatus(Editor& e);
void plotCursorPixel(Editor& e);
void messagePause(Editor& e);
// Blanks the right zone (13 blanks at row 25, column 66).
void blankRightZone(Editor& e);

// Waits for a key and gives its KeyString.
KeyString waitForKey(Editor& e);
// The same, and with the extras the pointer too (isPointKeyString; the
// pixel in the keyboard's pointedAt): for the waits that follow the pointer.
KeyString waitForKeyOrPoint(Editor& e);

bool isEnter(const KeyString& k);
bool isEsc(const KeyString& k);
// A letter answer in either case; a two-character KeyString never matches.
bool isLetter(const KeyString& k, char upper);

enum class ColourForm { OneCharacter, Polling };
// Asks a 13-character colour question in the right zone. In the one-character
// form Esc gives no colour (the tool ends); otherwise Esc counts as 0.
std::optional<int> colourQuestion(Editor& e, const std::string& question, ColourForm form);

// The legend of the StatusRow: "0  =  BLACK    1  =  " and the thick bar.
std::string statusLegendText();

}  // namespace ds
