/*
 * Marks a block by two cursor positions and inverts it, or inverts the whole drawing area. The
 * start tool only stores a corner; the set tool pairs it with the cursor, and the invert tool
 * reads that stored result, so a new corner has no effect until the block is set again.
 */
#include "drawing/Inversion.h"
#include "drawing/Tools.h"
#include "editor/StatusRow.h"

namespace ds {

namespace {

void showBlockMessage(Editor& e, const char* message) {
    printAt(e, kStatusRow, 1, std::string(25, ' '));
    e.machine.beep();
    printAt(e, kStatusRow, 1, message);
}

}  // namespace

Resume blockStartTool(Editor& e) {
    e.state.tools.blockStart = e.state.cursor;
    showBlockMessage(e, "START BLOCK");
    return Resume::CheckLettering;
}

Resume blockSetTool(Editor& e) {
    auto& t = e.state.tools;
    // The spans are differences, not pixel counts: corners (10, 5) and (4, 9) give left 4, top 5
    // and spans 6 and 4.
    t.markedBlock = markedBlockOf(t.blockStart, e.state.cursor);
    showBlockMessage(e, "BLOCK HAS BEEN SET!!");
    messagePause(e);
    restoreStatusRow(e);
    e.machine.beep();
    return Resume::ShowCoordinates;
}

// The dotted pixel is inverted with the rest and so stays marked.
Resume invertBlockTool(Editor& e) {
    invertBlock(e.display(), e.state.tools.markedBlock);
    e.machine.beep();
    return Resume::CheckLettering;
}

Resume invertDrawingAreaTool(Editor& e) {
    invertDrawingArea(e.display());
    e.machine.beep();
    return Resume::CheckLettering;
}

}  // namespace ds
