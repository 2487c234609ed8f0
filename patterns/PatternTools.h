#pragma once

#include "editor/Editor.h"

namespace ds {

// The pattern tools of the main key loop. Each is entered with the CursorDot
// shown and gives the re-entry point the loop continues at.
Resume startPatternTool(Editor& e);    // Alt-S
Resume capturePatternTool(Editor& e);  // Alt-F
Resume xorStampTool(Editor& e);        // Alt-P
Resume andStampTool(Editor& e);        // Alt-I
Resume orStampTool(Editor& e);         // Alt-O
Resume savePatternTool(Editor& e);     // Ctrl-F4
Resume loadPatternTool(Editor& e);     // Ctrl-F3

}  // namespace ds
