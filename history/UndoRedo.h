#pragma once

#include "editor/Editor.h"
#include "history/PageHistory.h"

namespace ds {

// Ctrl-Z and Ctrl-Y in the main loop: the drawing before the last step, or
// after the step last undone, with the StatusRow and the dot as after a
// tool; nothing else changes. With nothing to undo or redo, a beep.
Resume undoTool(Editor& e, PageHistory& history);
Resume redoTool(Editor& e, PageHistory& history);

// After a tool: the drawing on the page, when it changed, is the history's
// next step. True when it was.
bool recordDrawing(Editor& e, PageHistory& history);

// The history of a run, from the drawing on the page now.
PageHistory startHistory(const Editor& e);

}  // namespace ds
