#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// Runs the lettering mode from `from` until it hands control back to the
// main loop; gives the re-entry point it continues at.
Resume runLettering(Editor& e, LetteringStep from);

// Alt-T: the font prompt, then the lettering mode.
Resume letteringTool(Editor& e);

}  // namespace ds
