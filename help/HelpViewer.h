#pragma once

#include "editor/Editor.h"

namespace ds {

// Shows help page state.files.helpPage on the text screen, pages with "-"
// and "+", and returns on Esc with the graphics page exactly as it was.
void helpViewer(Editor& e);

}  // namespace ds
