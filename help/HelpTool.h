#pragma once

#include "editor/Editor.h"

namespace ds {

// Alt-H in the main loop: help page 1, then back to the loop.
Resume helpTool(Editor& e);

}  // namespace ds
