/*
 * Connects the editor's page with the history: undo and redo move the history one step and put its
 * drawing on the page, while recording takes the page's drawing as a new step. With no step to
 * take, the tools only beep.
 */
#include "history/UndoRedo.h"

#include "editor/DrawingPage.h"
#include "editor/FiledDrawing.h"
#include "editor/StatusRow.h"

namespace ds {

namespace {

Resume putBack(Editor& e, const Canvas& drawing) {
    putDrawing(e.machine.canvas(), drawing);
    // The remembered dot belonged to the page just replaced.
    e.state.dotShownAt.reset();
    e.display().touch();
    blankStatusRow(e);
    showLegend(e);
    return Resume::ShowCursor;
}

}  // namespace

Resume undoTool(Editor& e, PageHistory& history) {
    if (!history.canUndo()) {
        e.machine.beep();
        return Resume::CheckLettering;
    }
    return putBack(e, history.undo());
}

Resume redoTool(Editor& e, PageHistory& history) {
    if (!history.canRedo()) {
        e.machine.beep();
        return Resume::CheckLettering;
    }
    return putBack(e, history.redo());
}

bool recordDrawing(Editor& e, PageHistory& history) {
    // An unchanged page returns here, before a drawing is built for comparison.
    if (holdsDrawing(e.machine.canvas(), e.state.dotShownAt, history.current())) return false;
    return history.record(currentDrawing(e));
}

PageHistory startHistory(const Editor& e) { return PageHistory(currentDrawing(e)); }

}  // namespace ds
