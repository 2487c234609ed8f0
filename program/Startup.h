#pragma once

#include "editor/Editor.h"
#include "program/Program.h"

namespace ds {

// From the program's entry to the main loop: title screen, adapter check,
// the file-name dialog, the optional load and help page 1. Returns only by
// exception (ProgramEnded, or the host's NoMoreKeys).
[[noreturn]] void startProgram(Editor& e, const ProgramOptions& options);

// Start-up after its dialog: the graphics screen with the text cursor
// hidden, the picture loaded if the dialog asked for it, the legend on the
// StatusRow; the editor is then as help page 1 and the main loop find it.
void enterEditor(Editor& e);

}  // namespace ds
