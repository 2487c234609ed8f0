#pragma once

#include "editor/Editor.h"
#include "history/PageHistory.h"

namespace ds {

// The main key loop, entered at `entry`; returns only by ProgramEnded.
void runMainLoop(Editor& e, Resume entry);

// One pass of the loop from a re-entry point up to the end of one tool;
// gives the re-entry point the tool continues at. With a history, Ctrl-Z and
// Ctrl-Y undo and redo its steps.
Resume runLoopFrom(Editor& e, Resume at, PageHistory* history = nullptr);

}  // namespace ds
