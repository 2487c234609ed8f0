#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// Draws the glyph of character `code` (32-132) at the DrawingCursor by the
// layout rules of the font key and moves the cursor on by its advance.
LetteringNext drawTypedGlyph(Editor& e, int code);

}  // namespace ds
