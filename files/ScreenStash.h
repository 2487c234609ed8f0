#pragma once

#include "editor/Editor.h"

namespace ds {

// Below 3: the displayed graphics bytes go into the ScreenStash and the
// screen turns to 80-column text. 3 or more: the graphics screen comes back
// (cleared, gaps included) and the ScreenStash is copied onto it.
void swapScreenStash(Editor& e, int mode);

// The drawing as the ScreenStash holds it: the displayed bytes, gaps zero.
Canvas stashedCanvas(const Editor& e);

}  // namespace ds
