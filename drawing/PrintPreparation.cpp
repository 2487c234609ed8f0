#include "drawing/PrintPreparation.h"

#include "editor/StatusRow.h"
#include "help/HelpViewer.h"

namespace ds {

namespace {

constexpr int kPrintHelpPage = 4;

bool isAltH(const KeyString& k) { return k.isExtended() && k.scanCode() == scan::AltH; }

// The first prompt, again after each help page; false when Esc gives up.
bool askToGoAhead(Editor& e) {
    for (;;) {
        statusPrompt(e, "Alt H > HELP   Esc > ABORT   any key continue");
        const KeyString k = waitForKey(e);
        if (!isAltH(k)) return !isEsc(k);
        helpViewer(e, kPrintHelpPage);
    }
}

// Hides the dot, waits for the printer and then for the dump; the dot
// comes back on every path.
void holdCleanScreen(Editor& e) {
    toggleCursorDot(e);
    e.machine.beep();
    printAt(e, kStatusRow, 1, "READY  PRINTER  AND  PRESS  ENTER            ");
    if (!isEsc(waitForKey(e))) {
        clearStatusRow(e);
        e.machine.beep();
        waitForKey(e);
    }
    toggleCursorDot(e);
}

}  // namespace

Resume printPreparationTool(Editor& e) {
    if (askToGoAhead(e)) holdCleanScreen(e);
    restoreStatusRow(e);
    showCoordinates(e);
    e.machine.beep();
    return Resume::PollKey;
}

}  // namespace ds
