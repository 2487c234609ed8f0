#pragma once

// Checks on a whole-program run from a key script: the page as the Canvas
// holds it and row 25 as the replay's text dump writes it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/Cp437.h"
#include "host/headless/TextDump.h"
#include "support/GraphicsRows.h"
#include "support/PixelSet.h"
#include "support/RunScript.h"

namespace ds::testing {

// The StatusLegend; its bar is the character with code 22.
inline const std::string kLegendText = "0  =  BLACK    1  =  \x16";

// Line `row` (1-25) of the text dump, without its line end.
inline std::string dumpLine(const DisplayState& d, int row) {
    std::istringstream lines(textDump(d));
    std::string line;
    for (int r = 1; r <= row; ++r) std::getline(lines, line);
    return line;
}

// A row of 80 code-page characters: `left` from column 1 and `right` from
// column 66, blanks elsewhere.
inline std::string plainRow(const std::string& left, const std::string& right = "") {
    std::string cells(kTextColumns, ' ');
    cells.replace(0, left.size(), left);
    if (!right.empty()) cells.replace(kRightZoneColumn - 1, right.size(), right);
    return cells;
}

// The same row as the text dump writes it, in UTF-8.
inline std::string dumpRow(const std::string& left, const std::string& right = "") {
    std::string utf8;
    for (unsigned char c : plainRow(left, right)) appendUtf8(utf8, cp437ToUnicode(c));
    return utf8;
}

// The legend on the left and the coordinates on the right: the main loop's
// row after most tools.
inline std::string legendRow(int x, int y, int step = 1) { return dumpRow(kLegendText, coordinatesText(x, y, step)); }

// Rows 0-191 of the Canvas: the ground (blank, or lit throughout), every
// pixel of `changed` the other way, and the CursorDot inverting the pixel
// under the cursor when it is shown.
inline void expectPage(ScriptRun& run, bool litGround, const PixelSet& changed, bool dotShown = true) {
    const Point cursor = run.state().cursor;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            bool lit = litGround != (changed.count({x, y}) > 0);
            if (dotShown && x == cursor.x && y == cursor.y) lit = !lit;
            if (run.canvas().pixel(x, y) != lit && wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(wrong, 0) << "pixels wrong, the first at " << first;
}

// Rows 0-191 of the page without the CursorDot; the StatusRow's rows blank.
inline Canvas drawingArea(ScriptRun& run) {
    Canvas c = run.drawing();
    for (int y = 192; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) c.setPixel(x, y, false);
    return c;
}

inline std::string statusLine(ScriptRun& run) { return dumpLine(run.display(), kStatusRow); }

// The messages shown during the run's message pauses, row 25 of each.
inline std::vector<std::string> pauseMessages(ScriptRun& run) {
    std::vector<std::string> messages;
    for (const auto& p : run.pauses()) messages.push_back(p.row(kStatusRow));
    return messages;
}

// Straight one-pixel moves from (0, 0), as the script of a run.
inline std::string moveTo(int x, int y) {
    std::string keys;
    if (x > 0) keys += "Right*" + std::to_string(x) + " ";
    if (y > 0) keys += "Down*" + std::to_string(y) + " ";
    return keys;
}

// Straight one-pixel moves by (dx, dy).
inline std::string moveBy(int dx, int dy) {
    std::string keys;
    if (dx != 0) keys += (dx < 0 ? "Left*" : "Right*") + std::to_string(dx < 0 ? -dx : dx) + " ";
    if (dy != 0) keys += (dy < 0 ? "Up*" : "Down*") + std::to_string(dy < 0 ? -dy : dy) + " ";
    return keys;
}

}  // namespace ds::testing
