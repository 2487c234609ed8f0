#pragma once

#include "editor/Editor.h"

namespace ds {

// The displayed graphics bytes go into the ScreenStash and the screen turns
// to 80-column text.
void stashDrawing(Editor& e);
// The graphics screen comes back (cleared, gaps included) and the
// ScreenStash is copied onto it.
void restoreDrawing(Editor& e);

// The drawing as the ScreenStash holds it: the displayed bytes, gaps zero.
Canvas stashedCanvas(const Editor& e);

}  // namespace ds
