/*
 * Tells whether the page has changed by comparing it, with the shown cursor dot accounted for,
 * against a read-only copy taken at the last filing.
 */
#include "editor/FiledDrawing.h"

#include <memory>

#include "editor/DrawingPage.h"

namespace ds {

Canvas currentDrawing(const Editor& e) { return drawingOf(e.machine.display.canvas, e.state.dotShownAt); }

void noteDrawingFiled(Editor& e) { e.state.files.filedDrawing = std::make_shared<const Canvas>(currentDrawing(e)); }

bool drawingUnsaved(const Editor& e) {
    const auto& filed = e.state.files.filedDrawing;
    // With no filed copy there is nothing to compare, so this reports no unsaved drawing.
    if (!filed) return false;
    return !holdsDrawing(e.machine.display.canvas, e.state.dotShownAt, *filed);
}

}  // namespace ds
