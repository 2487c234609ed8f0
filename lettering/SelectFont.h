#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// The font prompt on the StatusRow: the key typed last names the font,
// Enter loads it (or, with nothing typed, keeps the table), Esc leaves.
LetteringNext selectFont(Editor& e);

}  // namespace ds
