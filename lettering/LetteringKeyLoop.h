#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

// The lettering mode's key loop, entered from the main loop while
// LetteringActive is set; it leaves by a re-entry point of the main loop.
Resume letteringKeyLoop(Editor& e);

// One key of that loop: waits for it and handles it.
LetteringNext letteringKey(Editor& e);

}  // namespace ds
