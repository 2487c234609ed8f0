#pragma once

#include "editor/Editor.h"

namespace ds {

// The drawing on the page now, as F2 would write it when the dot is shown.
Canvas currentDrawing(const Editor& e);

// The page's drawing is the one on the drive now (just saved or loaded).
void noteDrawingFiled(Editor& e);

// Whether the drawing differs from the last picture saved or loaded.
bool drawingUnsaved(const Editor& e);

}  // namespace ds
