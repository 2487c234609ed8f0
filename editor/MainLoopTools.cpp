/*
 * Carries out the main loop's small tools, which act on the shared editor state and return the
 * Resume value that tells the loop where to continue. Moves toggle the cursor dot at the old point
 * and then change the cursor. Leaving the program ends in a throw, not a return.
 */
#include "editor/MainLoopTools.h"

#include "editor/StatusRow.h"

namespace ds {

Resume moveTool(Editor& e, Move move) {
    // Has to precede the cursor change, because the toggle works at the current cursor.
    toggleCursorDot(e);
    e.state.cursor = applyMove(e.state.cursor, e.state.stepSize, move);
    return Resume::ShowCursor;
}

Resume pointerMoveTool(Editor& e) {
    toggleCursorDot(e);
    e.state.cursor = cursorPointFor(e.machine.keyboard.pointedAt);
    return Resume::ShowCursor;
}

Resume cursorDotToggleTool(Editor& e) {
    toggleCursorDot(e);
    return Resume::PollKey;
}

Resume stepSizeTool(Editor& e) {
    auto& step = e.state.stepSize;
    for (;;) {
        e.machine.positionCursor(kStatusRow, kRightZoneColumn);
        e.machine.printText("STEP <+/-> ");
        e.machine.printFormatted("##", step);
        for (;;) {
            const KeyString k = waitForKey(e);
            if (isEsc(k)) {
                showCoordinates(e);
                e.machine.beep();
                return Resume::CheckLettering;
            }
            if (k == "+") {
                // Steps wrap within 1 to 16: plus at 16 gives 1, minus at 1 gives 16. The break
                // leaves just the key wait, so the outer loop prints the new value.
                step = step + 1 > 16 ? 1 : step + 1;
                break;
            }
            if (k == "-") {
                step = step - 1 < 1 ? 16 : step - 1;
                break;
            }
        }
    }
}

Resume beepOnlyTool(Editor& e) {
    e.machine.beep();
    return Resume::CheckLettering;
}

Resume exitQuestionTool(Editor& e) {
    statusPrompt(e, "EXIT PROGRAM <Y/N> ");
    // programEnd throws, so the lines below run only for answers other than Y or y.
    if (isLetter(waitForKey(e), 'Y')) programEnd(e);
    restoreStatusRow(e);
    return Resume::ShowCoordinates;
}

void showExitScreen(Machine& m) {
    m.setScreenMode(ScreenMode::Text);
    m.setTextWidth(80);
    m.setTextColours(14, 1, 0);
    m.clearScreen();
}

void programEnd(Editor& e) {
    auto& m = e.machine;
    showExitScreen(m);
    m.fileSystem.closeAllFiles();
    m.present();
    throw ProgramEnded{};
}

}  // namespace ds
