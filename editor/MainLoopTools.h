#pragma once

#include "editor/CursorMoves.h"
#include "editor/Editor.h"

namespace ds {

// The small tools the main loop owns itself.
Resume moveTool(Editor& e, Move move);
// The cursor to the pointer's pixel (the keyboard's pointedAt), whatever
// the StepSize, as a cursor move goes.
Resume pointerMoveTool(Editor& e);
Resume cursorDotToggleTool(Editor& e);    // F1
Resume stepSizeTool(Editor& e);           // F7
Resume beepOnlyTool(Editor& e);           // F8, Ctrl-F5
Resume exitQuestionTool(Editor& e);       // F6
[[noreturn]] void programEnd(Editor& e);  // the orderly end
// The text screen the program leaves on: 80 columns, yellow on blue,
// black border, cleared.
void showExitScreen(Machine& m);

}  // namespace ds
