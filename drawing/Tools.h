#pragma once

#include "editor/Editor.h"

namespace ds {

// The drawing tools of the main key loop. Each is entered with the CursorDot
// shown and gives the re-entry point the loop continues at.
Resume anchorTool(Editor& e);             // F9
Resume lineTool(Editor& e);               // F10
Resume boxTool(Editor& e);                // F4
Resume circleTool(Editor& e);             // F3
Resume paintTool(Editor& e);              // F5
Resume eraseTool(Editor& e);              // Alt-E
Resume colourTool(Editor& e);             // Alt-C
Resume blockStartTool(Editor& e);         // Ctrl-F7
Resume blockSetTool(Editor& e);           // Ctrl-F8
Resume invertBlockTool(Editor& e);        // Ctrl-F9
Resume invertDrawingAreaTool(Editor& e);  // Ctrl-F10
Resume dotByDotTool(Editor& e);           // Alt-G

}  // namespace ds
