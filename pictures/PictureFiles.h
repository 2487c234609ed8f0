#pragma once

#include "editor/Editor.h"

namespace ds {

// F2: the rename question, the save, then the restart question.
Resume savePictureTool(Editor& e);
// Ctrl-F1: the load question, the name, and the load.
Resume loadPictureTool(Editor& e);
// The load of StartupName that ends the start-up dialog.
void startupLoad(Editor& e);

}  // namespace ds
