#pragma once

#include "editor/Editor.h"

namespace ds {

// Shows help page `page` (1-10) on the text screen, pages with "-" and "+",
// and returns on Esc with the graphics page exactly as it was. The help
// state keeps the page shown last.
void helpViewer(Editor& e, int page);

}  // namespace ds
