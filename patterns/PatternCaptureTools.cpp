/*
 * Captures a rectangle of the drawing in two steps: the first tool stores the cursor as the
 * anchor, and the second captures from there to the current cursor. Both report on the status row.
 */
#include <span>

#include "editor/StatusRow.h"
#include "patterns/PatternSizeEstimate.h"
#include "patterns/PatternTools.h"
#include "raster/ImageArray.h"

namespace ds {

namespace {

// 25 characters: they cover the legend.
constexpr const char* kStartMessage = "START PATTERN            ";
constexpr const char* kTooLargeMessage = "PATTERN TOO LARGE !      ";
constexpr const char* kSetMessage = "PATTERN HAS BEEN SET !   ";

}  // namespace

Resume startPatternTool(Editor& e) {
    e.state.anchor = e.state.cursor;
    e.machine.beep();
    printAt(e, kStatusRow, 1, kStartMessage);
    return Resume::CheckLettering;
}

Resume capturePatternTool(Editor& e) {
    const Point anchor = e.state.anchor;
    const Point second = e.state.cursor;
    // Decided before anything is drawn or captured, so a refusal leaves patternImage as it was.
    const bool accepted = patternSizeEstimate(anchor, second) <= kPatternSizeLimit;
    if (accepted) {
        toggleCursorDot(e);  // hidden, so that the capture does not hold it
        captureImage(e.display(), anchor.x, anchor.y, second.x, second.y,
                     std::span<std::uint16_t>(e.state.patterns.patternImage));
        e.machine.beep();
        printAt(e, kStatusRow, 1, kSetMessage);
    } else {
        e.machine.beep();
        printAt(e, kStatusRow, 1, kTooLargeMessage);
        e.machine.beep();
    }
    messagePause(e);
    e.machine.beep();
    restoreStatusRow(e);
    // Undoes the toggle made before the capture; after a refusal there was none, and toggling here
    // would flip the dot.
    if (accepted) toggleCursorDot(e);
    return Resume::ShowCoordinates;
}

}  // namespace ds
