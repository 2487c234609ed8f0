#include "drawing/Tools.h"
#include "editor/CursorMoves.h"
#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "help/HelpViewer.h"

namespace ds {

namespace {

constexpr const char* kDotModeCaption = "DOT x DOT GRAPHICS       ";
constexpr int kDotModeHelpPage = 7;

void askDotColour(Editor& e) {
    // The polling form never cancels: Esc and every other non-digit give 0.
    e.state.tools.dotColour = colourQuestion(e, "DOT COLOR?   ", ColourForm::Polling).value_or(0);
    blankRightZone(e);
    e.machine.beep();
    printAt(e, kStatusRow, 1, kDotModeCaption);
    showCoordinates(e);
    e.machine.beep();
}

// The pixel takes the DotColour, which also takes the dot off it; then the
// cursor moves and the dot is shown at its new place.
void plotAndMove(Editor& e, Move move) {
    plotCursorPixel(e);
    e.state.cursor = applyMove(e.state.cursor, e.state.stepSize, move);
    toggleCursorDot(e);
    showCoordinates(e);
}

// The pointer draws as the keys do, one pixel a step: every pixel passed
// takes the DotColour, and the dot is shown where the pointer is.
void plotTrailTo(Editor& e, Point to) {
    if (to == e.state.cursor) return;
    forEachPixelBefore(e.state.cursor, to, [&e](Point p) {
        e.state.cursor = p;
        plotCursorPixel(e);
    });
    e.state.cursor = to;
    toggleCursorDot(e);
    showCoordinates(e);
}

}  // namespace

Resume dotByDotTool(Editor& e) {
    e.state.tools.dotColour = 0;
    e.machine.beep();
    printAt(e, kStatusRow, 1, kDotModeCaption);
    for (;;) {
        const KeyString k = waitForKeyOrPoint(e);
        if (isPointKeyString(k)) {
            plotTrailTo(e, cursorPointFor(e.machine.keyboard.pointedAt));
            continue;
        }
        if (!k.isExtended()) break;  // Esc or any other one-character key
        const std::uint8_t code = k.scanCode();
        if (code == scan::AltD) {
            askDotColour(e);
        } else if (code == scan::AltH) {
            helpViewer(e, kDotModeHelpPage);
        } else if (code == scan::F7) {
            // The main loop's step question has exactly the effects wanted
            // here; only where it continues differs, and that is ignored.
            stepSizeTool(e);
        } else if (const auto move = moveForScanCode(code)) {
            plotAndMove(e, *move);
        }
    }
    e.machine.beep();
    restoreStatusRow(e);
    return Resume::ShowCoordinates;
}

}  // namespace ds
