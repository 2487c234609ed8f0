#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// Backspace: asks the eraser colour, moves the cursor back to the origin of
// the glyph drawn last and draws that glyph's passes again in that colour.
LetteringNext eraseLastGlyph(Editor& e);

}  // namespace ds
