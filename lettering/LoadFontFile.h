#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// Reads DSMF-<font key>.FNT into the FontTable: 202 items, an advance and
// a command string for each of the 101 entries, in order. Errors go to the
// error trap; after a disk or device error the prompt comes back.
LetteringNext loadFontFile(Editor& e);

}  // namespace ds
