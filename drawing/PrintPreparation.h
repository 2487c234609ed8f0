#pragma once

#include "editor/Editor.h"

namespace ds {

// Ctrl-F2: takes the dot and all text off the screen while the user's own
// screen-dump program prints it, then puts them back.
Resume printPreparationTool(Editor& e);

}  // namespace ds
