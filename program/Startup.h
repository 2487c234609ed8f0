#pragma once

#include "editor/Editor.h"
#include "program/Program.h"

namespace ds {

// From the program's entry to the main loop: title screen, adapter check,
// the file-name dialog, the optional load and help page 1. Returns only by
// exception (ProgramEnded, or the host's NoMoreKeys).
[[noreturn]] void startProgram(Editor& e, const ProgramOptions& options);

}  // namespace ds
