#pragma once

#include "editor/Editor.h"

namespace ds {

// The main key loop, entered at `entry`; returns only by ProgramEnded.
void runMainLoop(Editor& e, Resume entry);

// One pass of the loop from a re-entry point up to the end of one tool;
// gives the re-entry point the tool continues at.
Resume runLoopFrom(Editor& e, Resume at);

}  // namespace ds
